/*
 * Shows the folder chooser as a modal dialog over a ChosFldrModel that holds the drive, folder,
 * filter and file rows. User choices go to the model first, and then ShowDrive and ShowFolder
 * refill the widgets from it, so the lists never hold state of their own. OK and Cancel tell the
 * model before the dialog closes. An event filter supplies the status guide texts.
 */
#include "editor/editwindow/ui/ChosFldrFrm.h"

#include <QEvent>
#include <memory>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/core/Guides.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::editwindow::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

class ChosFldrPresenter final : public platform::ui::ModalPresenter<ChosFldrModel> {
 public:
  // The form lives on the stack for one modal run, so each showing starts with fresh widgets; the
  // results stay in the model.
  void Show(ChosFldrModel& model) override {
    ChosFldrFrm form(model, platform::ui::OwnerWindow());
    platform::ui::RunModal(form);
  }
};

// Shared by the row ShowFolder adds and the click handler that recognises it, so the two texts
// cannot drift apart.
const char kParent[] = "[..]";

}  // namespace

ChosFldrFrm::ChosFldrFrm(ChosFldrModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("ChosFldrFrm");
  setWindowTitle(Q(model_.Caption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  editor::controls::ui::ApplySkinPalette(*this);
  setFixedSize(401, 282);
  setMouseTracking(true);
  // There is no layout, so each label is placed by hand and sized to its text. Tracking and the
  // filter let a move over a label clear the guide.
  auto label = [this](const char* text, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->move(x, y);
    l->adjustSize();
    l->setMouseTracking(true);
    l->installEventFilter(this);
    return l;
  };
  label("Drives:", 8, 6);
  DriveLst = new QComboBox(this);
  DriveLst->setObjectName("DriveLst");
  DriveLst->setGeometry(8, 22, 185, 22);
  label("Folders:", 8, 50);
  FolderLst = new QListWidget(this);
  FolderLst->setObjectName("FolderLst");
  FolderLst->setGeometry(8, 66, 185, 150);
  label("File Filter:", 8, 222);
  FileTypeCmb = new QComboBox(this);
  FileTypeCmb->setObjectName("FileTypeCmb");
  FileTypeCmb->setGeometry(8, 238, 185, 22);
  for (int i = 0; i < ChosFldrModel::kFilters; ++i) FileTypeCmb->addItem(QString::fromUtf8(ChosFldrModel::FilterText(i)));
  label("Folder Chosen:", 205, 6);
  SelTxt = new QLineEdit(this);
  SelTxt->setObjectName("SelTxt");
  SelTxt->setReadOnly(true);
  SelTxt->setGeometry(205, 22, 188, 22);
  label("Files:", 205, 50);
  FilesLbl = label("(0 files selected)", 245, 50);
  FilesLbl->setObjectName("FilesLbl");
  FileLst = new QListWidget(this);
  FileLst->setObjectName("FileLst");
  FileLst->setSelectionMode(QAbstractItemView::MultiSelection);
  FileLst->setGeometry(205, 66, 188, 150);
  FileLst->setEnabled(false);
  OkBtn = new QPushButton(QStringLiteral("OK"), this);
  OkBtn->setObjectName("OkBtn");
  OkBtn->setGeometry(205, 240, 90, 26);
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setGeometry(303, 240, 90, 26);
  for (QWidget* w : std::initializer_list<QWidget*>{OkBtn, CancelBtn, FolderLst, SelTxt, DriveLst}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  // A list's mouse events arrive at its viewport, not at the list widget itself, so the viewport
  // needs tracking and the filter too.
  FolderLst->viewport()->setMouseTracking(true);
  FolderLst->viewport()->installEventFilter(this);
  installEventFilter(this);

  ShowDrive();
  FileTypeCmb->setCurrentIndex(model_.FileTypeCmb);
  ShowFolder();
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    model_.Ok();
    hide();
    done(QDialog::Accepted);
  });
  connect(CancelBtn, &QPushButton::clicked, this, &ChosFldrFrm::reject);
  // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
  // boxes in code does not call back into the model.
  connect(FileTypeCmb, &QComboBox::activated, this, [this](int item) {
    model_.ChooseFilter(item);
    ShowFolder();
  });
  connect(FolderLst, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The text is copied out before ShowFolder, whose clear() deletes the clicked item.
    model_.OpenSubFolder(item->text() == kParent ? std::string("..") : item->text().toStdString());
    ShowFolder();
  });
  connect(DriveLst, &QComboBox::activated, this, [this](int row) {
    model_.ChooseDrive(DriveLst->itemText(row).toStdString());
    ShowDrive();
    ShowFolder();
  });
}

void ChosFldrFrm::ShowDrive() {
  const QSignalBlocker block(DriveLst);
  DriveLst->clear();
  for (const std::string& d : model_.ListDrives()) DriveLst->addItem(Q(d));
  // A drive missing from the list is appended so that the box can still show it: with two drives
  // listed and a third in the model, it becomes row 2.
  int at = DriveLst->findText(Q(model_.Drive));
  if (at < 0) {
    DriveLst->addItem(Q(model_.Drive));
    at = DriveLst->count() - 1;
  }
  DriveLst->setCurrentIndex(at);
}

void ChosFldrFrm::ShowFolder() {
  FolderLst->clear();
  // At the drive's own folder there is nothing further up, so the parent row is left out.
  if (model_.FolderLst != model_.Drive) FolderLst->addItem(QString::fromUtf8(kParent));
  for (const std::string& f : model_.SubFolders) FolderLst->addItem(Q(f));
  SelTxt->setText(Q(model_.FolderLst));
  FileLst->clear();
  for (const auto& row : model_.FileLst) {
    // Passing the list to the constructor inserts the item at once. That must come before
    // setSelected, as the selection belongs to the list.
    auto* item = new QListWidgetItem(Q(row.Name), FileLst);
    item->setSelected(row.Selected);
  }
  FilesLbl->setText(Q(model_.CountText()));
  FilesLbl->adjustSize();
}

// Qt also calls this for Esc and the title bar's close button, so every such way out reaches the
// model's Cancel.
void ChosFldrFrm::reject() {
  model_.Cancel();
  hide();
  done(QDialog::Rejected);
}

// The drive box sets its guide on focus, and moves over it leave the text alone. Moves over the
// other watched widgets without a text of their own clear it. The base class's answer is returned,
// so the events still reach their widgets.
bool ChosFldrFrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DriveLst && event->type() == QEvent::FocusIn) editor::core::ShowStatusGuide("Choose the drive here");
  if (event->type() == QEvent::MouseMove) {
    if (watched == FolderLst || watched == FolderLst->viewport())
      editor::core::ShowStatusGuide("Choose the folder here");
    else if (watched == SelTxt)
      editor::core::ShowStatusGuide("Current folder chosen under which the files are selected");
    else if (watched != DriveLst)
      editor::core::ShowStatusGuide("");
  }
  return QDialog::eventFilter(watched, event);
}

// The presenter is handed over by unique_ptr and holds no data, so one instance serves every run.
void InstallChosFldrFrm() {
  platform::ui::ModalPresenters<ChosFldrModel>::Install(std::make_unique<ChosFldrPresenter>());
}

}  // namespace editor::editwindow::ui
