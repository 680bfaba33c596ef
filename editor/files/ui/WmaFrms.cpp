/*
 * Runs two WMA dialogs, one for choosing a profile and one for choosing a bit rate, each passing
 * its presses to a model. The profile window is kept between showings, so a model is bound to it
 * each time and its selection set again. The bit-rate window is built anew for each call and takes
 * its labels and rows from the model in its constructor. Installing registers both as services,
 * and releasing puts null in their place.
 */
#include "editor/files/ui/WmaFrms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/widgets/KeptWindow.h"

namespace editor::files::ui {
namespace {

using editor::controls::FontSpec;
using editor::controls::skins::SkinFont;

// Puts the dialog's middle on the middle of the owner's frame; with no parent it stays where it
// is.
void CentreOnOwner(QDialog& dialog) {
  if (QWidget* owner = dialog.parentWidget())
    dialog.move(owner->frameGeometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

}  // namespace

WmaProfileFrm::WmaProfileFrm(QWidget* parent) : SkinnedDialog(frameOk_, "WmaProfileFrm", parent) {

  Label1 = new QLabel(WmaProfileModel::kLabel, this);
  Label1->setFont(SkinFont(FontSpec{"Arial", 9, true}));
  Label1->setStyleSheet("color: rgb(204, 204, 204); background: transparent;");
  Label1->move(20, 40);
  Label1->adjustSize();

  ProfileList = new editor::controls::ui::ListBox(this);
  ProfileList->setObjectName("ProfileList");
  ProfileList->isFontChange = true;
  ProfileList->fontNameU = "Arial";
  ProfileList->fontSizeU = 9;
  ProfileList->IsFontBold = false;
  ProfileList->setGeometry(20, 60, width() - 160, 110);
  // The rows belong to the model class, not to one model, so they are filled once and Bind only
  // changes the selection.
  for (const std::string& row : WmaProfileModel::Profiles()) ProfileList->Add(QString::fromStdString(row));

  AddButtonColumn("och", width() - 120, 60);
  btnOK = btnOk;
  connect(ProfileList, &editor::controls::ui::ListBox::MouseClick, this, [this] {
    // No model is bound until the first Bind, hence the check here and in the other handlers.
    if (model_) model_->ListClick(ProfileList->SelectIndex);
  });
  EnterAnswersOk = false;  // only the OK button answers OK
  RaiseFrame();
}

void WmaProfileFrm::OkBtnClick() {
  if (model_) model_->OkBtnClick();
  // Hides rather than destroys, since the window is used again.
  hide();
}

void WmaProfileFrm::CancelBtnClick() {
  if (model_) model_->CancelBtnClick();
  hide();
}

void WmaProfileFrm::HelpBtnClick() {
  if (model_) model_->HelpBtnClick();
}

// Replaces the model of the previous showing. The list is redrawn here only if visible; otherwise
// showEvent does it.
void WmaProfileFrm::Bind(WmaProfileModel& model) {
  model_ = &model;
  ProfileList->SelectIndex = static_cast<int16_t>(model.selectedRow);
  if (ProfileList->isVisible()) ProfileList->Update();
}

// Takes the row from the model again at each showing, then redraws the list and puts the focus on
// OK.
void WmaProfileFrm::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  if (model_) ProfileList->SelectIndex = static_cast<int16_t>(model_->selectedRow);
  ProfileList->Update();
  btnOK->setFocus();
}

void WmaProfileFrm::closeEvent(QCloseEvent* event) {
  if (model_) model_->CancelBtnClick();
  SkinnedDialog::closeEvent(event);
}

WmaParamFrm::WmaParamFrm(WmaParamModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("WmaParamFrm");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(WmaParamModel::kCaption);
  setFixedSize(420, 250);
  CurFreqLbl = new QLabel(QString::fromStdString(model.CurFreqLbl), this);
  CurFreqLbl->setGeometry(16, 12, 250, 18);
  CurChnLbl = new QLabel(QString::fromStdString(model.CurChnLbl), this);
  CurChnLbl->setGeometry(16, 32, 250, 18);
  Label1 = new QLabel(WmaParamModel::kListLabel, this);
  Label1->setGeometry(16, 62, 200, 18);
  BitRateList = new QListWidget(this);
  BitRateList->setObjectName("BitRateList");
  BitRateList->setGeometry(16, 82, 200, 150);
  // rows and itemData run in parallel, so itemData needs at least as many entries as rows.
  for (size_t i = 0; i < model.rows.size(); ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(model.rows[i]), BitRateList);
    item->setData(Qt::UserRole, model.itemData[i]);
  }
  // A negative selectedRow means no row is preselected.
  if (model.selectedRow >= 0) BitRateList->setCurrentRow(model.selectedRow);
  Label2 = new QLabel(WmaParamModel::kHint, this);
  Label2->setWordWrap(true);
  Label2->setGeometry(232, 82, 172, 60);
  OkBtn = new QPushButton("OK", this);
  CancelBtn = new QPushButton("Cancel", this);
  HelpBtn = new QPushButton("Help", this);
  // As the default button, OK is also pressed by Enter.
  OkBtn->setDefault(true);
  OkBtn->setObjectName("OkBtn");
  CancelBtn->setObjectName("CancelBtn");
  HelpBtn->setObjectName("HelpBtn");
  OkBtn->setGeometry(236, 178, 80, 24);
  CancelBtn->setGeometry(324, 178, 80, 24);
  HelpBtn->setGeometry(324, 208, 80, 24);

  // Connected after the preselection above, so setting that row does not reach the model as a
  // click. The signal also fires when the row is changed from the keyboard.
  connect(BitRateList, &QListWidget::currentRowChanged, this, [this](int row) { model_.ListClick(row); });
  connect(OkBtn, &QPushButton::clicked, this, [this] {
    model_.OkBtnClick();
    hide();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    model_.CancelBtnClick();
    hide();
  });
  connect(HelpBtn, &QPushButton::clicked, this, [this] { model_.HelpBtnClick(); });
}

// Covers Escape and the close box alike, because QDialog::closeEvent calls reject on a visible
// dialog. The Cancel button calls the model itself and only hides, so the handler runs once on
// either path.
void WmaParamFrm::reject() {
  model_.CancelBtnClick();
  QDialog::reject();
}

void WmaParamFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    model_.HelpBtnClick();
    // F1 stops here; other keys go on to QDialog, which handles Enter and Escape.
    return;
  }
  QDialog::keyPressEvent(event);
}

namespace {

class QtWmaProfileDialog final : public WmaProfileDialog {
 public:
  void ShowModal(WmaProfileModel& model) override {
    // Loaded on first use and kept, hidden, for the run.
    WmaProfileFrm& frm = frm_.Get(platform::ui::OwnerWindow());
    // Bound before the modal run, because the kept window may still show the row of an earlier
    // call.
    frm.Bind(model);
    CentreOnOwner(frm);
    platform::ui::RunModal(frm);
  }

 private:
  platform::ui::KeptWindow<WmaProfileFrm> frm_;
};

// Nothing is kept between calls: the constructor copies the model's texts, so a reused window
// would show old rows.
class QtWmaParamDialog final : public WmaParamDialog {
 public:
  void ShowModal(WmaParamModel& model) override {
    WmaParamFrm dialog(model, platform::ui::OwnerWindow());
    CentreOnOwner(dialog);
    platform::ui::RunModal(dialog);
  }
};

}  // namespace

// Each service object is handed over by unique_ptr, so the registry takes ownership.
void InstallWmaDialogs() {
  WmaProfileDialogs::Install(std::make_unique<QtWmaProfileDialog>());
  WmaParamDialogs::Install(std::make_unique<QtWmaParamDialog>());
}

// Undoes InstallWmaDialogs for both dialogs.
void ReleaseWmaDialogs() {
  WmaProfileDialogs::Install(nullptr);
  WmaParamDialogs::Install(nullptr);
}

}  // namespace editor::files::ui
