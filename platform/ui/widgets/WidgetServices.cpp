/*
 * Implements the program's message, notice, menu, file, colour, pointer and clipboard services
 * with Qt Widgets, and converts twips to pixels. InstallWidgetServices hands one object of each
 * kind to its registry. The boxes, menus and dialogs read the shared owner window at the moment
 * they open, so the owner may be set or changed after installation. Message boxes, menus and
 * dialogs block in a nested event loop until answered, while notices return at once. Text crosses
 * between std::string in UTF-8 and QString at these borders.
 */
#include "platform/ui/widgets/WidgetServices.h"

#include <map>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cstdio>

#include "platform/ui/Clipboard.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Twips.h"

namespace platform::ui {
namespace {

// A QPointer turns null by itself when the owner widget is destroyed, so a dialog opened later
// gets no parent instead of a dangling one.
QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}

// The pair has to be replaced first: with the lone '\r' handled first, "a\r\nb" would become
// "a\n\nb" and show an empty line.
QString ToLines(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

// Maps the service's button sets and icons to Qt's and the pressed button back to a MsgAnswer.
class QtMessages final : public MessagePresenter {
 public:
  MsgAnswer Show(const std::string& text, const std::string& title, MsgButtons buttons,
                 MsgIcon icon) override {
    QMessageBox box(Owner());
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(ToLines(text));
    switch (icon) {
      case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
      case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
      case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
      case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
      case MsgIcon::None: break;
    }
    QMessageBox::StandardButtons b;
    switch (buttons) {
      case MsgButtons::Ok: b = QMessageBox::Ok; break;
      case MsgButtons::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
      case MsgButtons::YesNo: b = QMessageBox::Yes | QMessageBox::No; break;
      case MsgButtons::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
      case MsgButtons::RetryCancel: b = QMessageBox::Retry | QMessageBox::Cancel; break;
      case MsgButtons::AbortRetryIgnore: b = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
    }
    box.setStandardButtons(b);
    // The nested event loop of exec keeps timers and other events running, so program state may
    // have changed by the time Show returns.
    switch (box.exec()) {
      case QMessageBox::Ok: return MsgAnswer::Ok;
      case QMessageBox::Yes: return MsgAnswer::Yes;
      case QMessageBox::No: return MsgAnswer::No;
      case QMessageBox::Retry: return MsgAnswer::Retry;
      case QMessageBox::Abort: return MsgAnswer::Abort;
      case QMessageBox::Ignore: return MsgAnswer::Ignore;
      // Cancel arrives here, as does a result that matches none of the cases above. A box with
      // just an Ok button has no Cancel to report, so its answer is Ok.
      default: return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
  }
};

// A message box that shows and returns; it deletes itself when closed. A copy of the text goes to
// stderr, so a run started from a terminal (or a test) keeps a record of what it said.
class QtNotices final : public NoticePresenter {
 public:
  void Show(const std::string& text, const std::string& title) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), NoticeLine(text).c_str());
    std::fflush(stderr);
    // On the heap because Show returns while the box is still open. As a child of the owner it is
    // also destroyed with the owner if that goes first.
    auto* box = new QMessageBox(Owner());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QString::fromStdString(title));
    box->setText(ToLines(text));
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->show();
  }
};

// Shows a menu at the mouse pointer and reports the choice as a path of 0-based indexes, one for
// each menu level.
class QtMenus final : public PopupMenuService {
 public:
  int Popup(const std::vector<MenuItem>& items) override {
    const std::vector<int> path = PopupTree(items);
    // A path of one index is a top-level item. An empty path (nothing chosen) and a longer one (an
    // item in a sub-menu) both give -1, so callers with sub-menus need PopupTree.
    return path.size() == 1 ? path[0] : -1;
  }
  std::vector<int> PopupTree(const std::vector<MenuItem>& items) override {
    QMenu menu(Owner());
    if (const auto rgb = PopupMenuColor()) {
      // The menus take the colour whole, sub-menus included; text stays dark on the light grey.
      menu.setStyleSheet(QString("QMenu { background-color: #%1; color: black; } QMenu::item:disabled { color: #5a5a5a; }"
                                 " QMenu::item:selected { background-color: #3c5a8c; color: white; }")
                             .arg(*rgb, 6, 16, QLatin1Char('0')));
    }
    // Keyed by the actions' addresses, which hold while the menu and its sub-menus live, that is,
    // until this method returns.
    std::map<QAction*, std::vector<int>> paths;
    Fill(menu, items, {}, paths);
    // A dismissed menu gives a null action. Null is not a key in the map, so the lookup misses and
    // the result is an empty path.
    QAction* chosen = menu.exec(QCursor::pos());
    const auto found = paths.find(chosen);
    return found == paths.end() ? std::vector<int>{} : found->second;
  }

 private:
  // Adds the items to the menu and calls itself for sub-menus, passing the path so far as the
  // prefix. The third item of a sub-menu that is itself the second entry gets {1, 2}.
  static void Fill(QMenu& menu, const std::vector<MenuItem>& items, const std::vector<int>& prefix,
                   std::map<QAction*, std::vector<int>>& paths) {
    for (size_t i = 0; i < items.size(); ++i) {
      const MenuItem& it = items[i];
      std::vector<int> path = prefix;
      path.push_back(static_cast<int>(i));
      // A separator gets no action in the map but still uses up its index: in "Open", "-", "Quit"
      // the last item is 2, so results match positions in the caller's vector.
      if (it.caption == "-") {
        menu.addSeparator();
        continue;
      }
      // The heading of a sub-menu is not entered in the map; its leaf items are.
      if (!it.children.empty()) {
        QMenu* sub = menu.addMenu(QString::fromStdString(it.caption));
        sub->setEnabled(it.enabled);
        Fill(*sub, it.children, path, paths);
        continue;
      }
      QAction* a = menu.addAction(QString::fromStdString(it.caption));
      a->setEnabled(it.enabled);
      // Checkable just when ticked, so an item without a tick is an ordinary action.
      a->setCheckable(it.checked);
      a->setChecked(it.checked);
      paths[a] = path;
    }
  }
};

// "Wave files (*.wav)|*.wav|All (*.*)|*.*" to Qt's "Wave files (*.wav);;All (*.*)". The patterns
// stay as written; the dialogs match them without regard to letter case.
QString QtFilter(const std::string& filter, int index, QString* selected) {
  // Captions and patterns alternate, so the loop takes them in pairs, and a last caption without a
  // pattern is dropped.
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList each = parts[i + 1].split(';', Qt::SkipEmptyParts);
    // Blanks around a pattern go, as Qt separates patterns by spaces: "*.wav; *.mp3" ends as
    // "(*.wav *.mp3)".
    for (QString& p : each) p = p.trimmed();
    // The caption loses its own closing bracket group ("Wave files (Wav)"), not an opening one.
    QString caption = parts[i].trimmed();
    const auto open = caption.lastIndexOf('(');
    // The test for a position above 0 keeps a caption that is nothing but a bracket group, which
    // would otherwise become empty.
    if (open > 0 && caption.endsWith(')')) caption = caption.left(open).trimmed();
    out << caption + " (" + each.join(' ') + ")";
  }
  // The index is 1-based. One outside the list leaves the caller's string as it was, which the
  // dialog's constructor takes as no preset.
  if (index >= 1 && index <= out.size()) *selected = out[index - 1];
  return out.join(";;");
}

// A file dialog over Options: its filters (the preset one selected), folder and case-insensitive
// matching. The preset name is put in after the filter is chosen, so it stands as given (choosing
// a filter rewrites the name's extension).
class FileDialog : public QFileDialog {
 public:
  FileDialog(const FileDialogOptions& o, AcceptMode mode, FileMode files)
      : QFileDialog(Owner(), QString::fromStdString(o.title), QString::fromStdString(o.initialDir)) {
    setAcceptMode(mode);
    setFileMode(files);
    QString selected;
    const QString filters = QtFilter(o.filter, o.filterIndex, &selected);
    if (!filters.isEmpty()) setNameFilters(filters.split(";;"));
    // Comes after setNameFilters, because the selection is made among the filters already
    // installed.
    if (!selected.isEmpty()) selectNameFilter(selected);
    setFilter(filter() & ~QDir::CaseSensitive);
    // Qt asks before overwriting unless told otherwise, so the option is needed just to switch the
    // question off.
    if (mode == AcceptSave && !o.overwritePrompt) setOption(DontConfirmOverwrite);
    if (!o.fileName.empty()) selectFile(QString::fromStdString(o.fileName));
  }
  // The chosen paths, none on Cancel; Entry gets the 1-based filter left selected.
  QStringList Run(int* entry, int otherwise) {
    // Cancel leaves before the filter number is written, so the caller's variable keeps its old
    // value.
    if (exec() != QDialog::Accepted) return {};
    if (entry) {
      // Finds the filter by its text, so of two identical entries the first is reported. If the
      // text is not in the list, the caller's fallback number is used.
      const int at = nameFilters().indexOf(selectedNameFilter());
      *entry = at >= 0 ? at + 1 : otherwise;
    }
    return selectedFiles();
  }
};

// A saved name whose extension a filter's wildcard pattern left ("song.*") loses it.
QString WithoutWildcardExtension(const QString& path) {
  // The suffix is what follows the last dot. For "song.*" it is "*", and 6 - 1 - 1 = 4 characters
  // remain: "song".
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.contains('*') || suffix.contains('?') || suffix.contains('['))
    return path.left(path.size() - suffix.size() - 1);
  return path;
}

// File dialogs return no value on Cancel; the paths come back in UTF-8.
class QtDialogs final : public CommonDialogService {
 public:
  std::optional<std::string> OpenFile(const FileDialogOptions& o, int* chosenFilter) override {
    FileDialog dialog(o, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    const QStringList paths = dialog.Run(chosenFilter, o.filterIndex);
    if (paths.isEmpty()) return std::nullopt;
    return paths.first().toStdString();
  }
  std::optional<std::vector<std::string>> OpenFiles(const FileDialogOptions& o) override {
    FileDialog dialog(o, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles);
    const QStringList paths = dialog.Run(nullptr, o.filterIndex);
    if (paths.isEmpty()) return std::nullopt;
    std::vector<std::string> out;
    for (const QString& p : paths) out.push_back(p.toStdString());
    return out;
  }
  std::optional<std::string> SaveFile(const FileDialogOptions& o, int* chosenFilter) override {
    FileDialog dialog(o, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    const QStringList paths = dialog.Run(chosenFilter, o.filterIndex);
    if (paths.isEmpty() || paths.first().isEmpty()) return std::nullopt;
    // The wildcard goes first so that the default extension can take its place: with "wav",
    // "song.*" becomes "song" and then "song.wav". A name such as "take.1" already has a suffix
    // and keeps it.
    QString path = WithoutWildcardExtension(paths.first());
    if (!o.defaultExt.empty() && QFileInfo(path).suffix().isEmpty())
      path += "." + QString::fromStdString(o.defaultExt);
    return path.toStdString();
  }
  std::optional<uint32_t> ChooseColor(uint32_t initial, const std::string& title) override {
    // Red sits in the lowest byte, then green, then blue: 0xFF8000 is red 0, green 128, blue 255.
    // The top byte is ignored here and is 0 in the result.
    QColor c(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    QColor r = QColorDialog::getColor(c, Owner(), QString::fromStdString(title));
    // Cancel gives an invalid colour, which keeps it apart from black, a valid choice with the
    // value 0.
    if (!r.isValid()) return std::nullopt;
    return static_cast<uint32_t>(r.red() | (r.green() << 8) | (r.blue() << 16));
  }
};

class QtPointer final : public PointerService {
 public:
  void Set(PointerShape s) override {
    // Kept for Get whatever the shape, Custom included. Qt stacks override cursors, so the loop
    // below empties the stack first; otherwise repeated calls would pile up and one restore would
    // uncover an older shape.
    shape_ = s;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    // With the stack empty, widgets show their own cursors again.
    if (s == PointerShape::Default || s == PointerShape::Custom) return;
    QGuiApplication::setOverrideCursor(QCursor(ToQt(s)));
  }
  PointerShape Get() const override { return shape_; }

 private:
  static Qt::CursorShape ToQt(PointerShape s) {
    switch (s) {
      case PointerShape::Wait: return Qt::WaitCursor;
      case PointerShape::IBeam: return Qt::IBeamCursor;
      case PointerShape::Cross: return Qt::CrossCursor;
      case PointerShape::SizeWE: return Qt::SizeHorCursor;
      case PointerShape::SizeNS: return Qt::SizeVerCursor;
      case PointerShape::Hand: return Qt::PointingHandCursor;
      case PointerShape::NoDrop: return Qt::ForbiddenCursor;
      // A shape without a Qt counterpart in this list shows as the arrow.
      default: return Qt::ArrowCursor;
    }
  }
  PointerShape shape_ = PointerShape::Default;
};

// The desktop's clipboard through Qt; text in UTF-8.
class QtClipboard final : public ClipboardService {
 public:
  std::string GetText() override { return QGuiApplication::clipboard()->text().toStdString(); }
  void SetText(const std::string& text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
  void Clear() override { QGuiApplication::clipboard()->clear(); }
};

double LogicalDpiX(const QWidget* w) {
  if (w) return w->logicalDpiX();
  QScreen* s = QGuiApplication::primaryScreen();
  // Without a screen 96 DPI is assumed, so conversions still give usable sizes.
  return s ? s->logicalDotsPerInchX() : 96.0;
}
double LogicalDpiY(const QWidget* w) {
  if (w) return w->logicalDpiY();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchY() : 96.0;
}

}  // namespace

void InstallWidgetServices() {
  Messages::Install(std::make_unique<QtMessages>());
  Notices::Install(std::make_unique<QtNotices>());
  PopupMenus::Install(std::make_unique<QtMenus>());
  CommonDialogs::Install(std::make_unique<QtDialogs>());
  Pointers::Install(std::make_unique<QtPointer>());
  Clipboards::Install(std::make_unique<QtClipboard>());
}

// Makes a separate object, which still opens over the same shared owner window as the installed
// services.
std::unique_ptr<PopupMenuService> MakeWidgetPopupMenus() { return std::make_unique<QtMenus>(); }

void SetOwnerWindow(QWidget* owner) { Owner() = owner; }
QWidget* OwnerWindow() { return Owner(); }

// A twip is 1/1440 inch, so at 96 DPI 15 twips make one pixel. X and Y have their own functions
// because a screen's two resolutions may differ.
int TwipsToPixelsX(double twips, const QWidget* widget) {
  return TwipsToPixels(twips, LogicalDpiX(widget));
}
int TwipsToPixelsY(double twips, const QWidget* widget) {
  return TwipsToPixels(twips, LogicalDpiY(widget));
}

void PlaceTwips(QWidget* widget, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  widget->move(TwipsToPixelsX(leftTwips, widget), TwipsToPixelsY(topTwips, widget));
  // The width alone decides. At 0 or below the height is ignored too; with a positive width the
  // height is used as given, even 0.
  if (widthTwips > 0)
    widget->resize(TwipsToPixelsX(widthTwips, widget), TwipsToPixelsY(heightTwips, widget));
  else
    widget->adjustSize();
}

}  // namespace platform::ui
