#include "platform/ui/widgets/WidgetServices.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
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

QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}

QString ToLines(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace("\r\n", "\n");
  s.replace('\r', '\n');
  return s;
}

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
    switch (box.exec()) {
      case QMessageBox::Ok: return MsgAnswer::Ok;
      case QMessageBox::Yes: return MsgAnswer::Yes;
      case QMessageBox::No: return MsgAnswer::No;
      case QMessageBox::Retry: return MsgAnswer::Retry;
      case QMessageBox::Abort: return MsgAnswer::Abort;
      case QMessageBox::Ignore: return MsgAnswer::Ignore;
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
    auto* box = new QMessageBox(Owner());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QString::fromStdString(title));
    box->setText(ToLines(text));
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->show();
  }
};

class QtMenus final : public PopupMenuService {
 public:
  int Popup(const std::vector<MenuItem>& items) override {
    QMenu menu(Owner());
    std::vector<QAction*> actions;
    for (const auto& it : items) {
      if (it.caption == "-") {
        actions.push_back(menu.addSeparator());
        continue;
      }
      QAction* a = menu.addAction(QString::fromStdString(it.caption));
      a->setEnabled(it.enabled);
      a->setCheckable(it.checked);
      a->setChecked(it.checked);
      actions.push_back(a);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    for (size_t i = 0; i < actions.size(); ++i)
      if (actions[i] == chosen) return static_cast<int>(i);
    return -1;
  }
};

// A file pattern that matches without regard to letter case: "*.Wav" becomes "*.[wW][aA][vV]".
QString AnyCase(const QString& pattern) {
  QString out;
  for (QChar c : pattern) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      out += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
    else
      out += c;
  }
  return out;
}

// "Wave files (*.wav)|*.wav|All (*.*)|*.*" to Qt's "Wave files (*.[wW][aA][vV]);;All (*.*)":
// extensions match in any letter case.
QString QtFilter(const std::string& filter, int index, QString* selected) {
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList each = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : each) p = AnyCase(p.trimmed());
    QString patterns = each.join(' ');
    out << parts[i].split('(').first().trimmed() + " (" + patterns + ")";
  }
  if (index >= 1 && index <= out.size()) *selected = out[index - 1];
  return out.join(";;");
}

// The 1-based entry of Selected among the Qt filter list Filters; Otherwise when not found.
int FilterEntry(const QString& filters, const QString& selected, int otherwise) {
  const QStringList list = filters.split(";;");
  const int at = list.indexOf(selected);
  return at >= 0 ? at + 1 : otherwise;
}

class QtDialogs final : public CommonDialogService {
 public:
  std::optional<std::string> OpenFile(const FileDialogOptions& o, int* chosenFilter) override {
    QString sel;
    QString f = QtFilter(o.filter, o.filterIndex, &sel);
    QString start = QString::fromStdString(o.initialDir);
    if (!o.fileName.empty()) start += "/" + QString::fromStdString(o.fileName);
    QString path = QFileDialog::getOpenFileName(Owner(), QString::fromStdString(o.title), start, f, &sel);
    if (path.isEmpty()) return std::nullopt;
    if (chosenFilter) *chosenFilter = FilterEntry(f, sel, o.filterIndex);
    return path.toStdString();
  }
  std::optional<std::vector<std::string>> OpenFiles(const FileDialogOptions& o) override {
    QString sel;
    QString f = QtFilter(o.filter, o.filterIndex, &sel);
    QString start = QString::fromStdString(o.initialDir);
    if (!o.fileName.empty()) start += "/" + QString::fromStdString(o.fileName);
    const QStringList paths = QFileDialog::getOpenFileNames(Owner(), QString::fromStdString(o.title), start, f, &sel);
    if (paths.isEmpty()) return std::nullopt;
    std::vector<std::string> out;
    for (const QString& p : paths) out.push_back(p.toStdString());
    return out;
  }
  std::optional<std::string> SaveFile(const FileDialogOptions& o, int* chosenFilter) override {
    QString sel;
    QString f = QtFilter(o.filter, o.filterIndex, &sel);
    QString start = QString::fromStdString(o.initialDir);
    if (!o.fileName.empty()) start += "/" + QString::fromStdString(o.fileName);
    QFileDialog::Options opts;
    if (!o.overwritePrompt) opts |= QFileDialog::DontConfirmOverwrite;
    QString path = QFileDialog::getSaveFileName(Owner(), QString::fromStdString(o.title), start, f, &sel, opts);
    if (path.isEmpty()) return std::nullopt;
    if (chosenFilter) *chosenFilter = FilterEntry(f, sel, o.filterIndex);
    if (!o.defaultExt.empty() && QFileInfo(path).suffix().isEmpty())
      path += "." + QString::fromStdString(o.defaultExt);
    return path.toStdString();
  }
  std::optional<uint32_t> ChooseColor(uint32_t initial) override {
    QColor c(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
    QColor r = QColorDialog::getColor(c, Owner());
    if (!r.isValid()) return std::nullopt;
    return static_cast<uint32_t>(r.red() | (r.green() << 8) | (r.blue() << 16));
  }
};

class QtPointer final : public PointerService {
 public:
  void Set(PointerShape s) override {
    shape_ = s;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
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

void SetOwnerWindow(QWidget* owner) { Owner() = owner; }
QWidget* OwnerWindow() { return Owner(); }

int TwipsToPixelsX(double twips, const QWidget* widget) {
  return TwipsToPixels(twips, LogicalDpiX(widget));
}
int TwipsToPixelsY(double twips, const QWidget* widget) {
  return TwipsToPixels(twips, LogicalDpiY(widget));
}

void PlaceTwips(QWidget* widget, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  widget->move(TwipsToPixelsX(leftTwips, widget), TwipsToPixelsY(topTwips, widget));
  if (widthTwips > 0)
    widget->resize(TwipsToPixelsX(widthTwips, widget), TwipsToPixelsY(heightTwips, widget));
  else
    widget->adjustSize();
}

}  // namespace platform::ui
