/*
 * Asks whether to save one file and returns the number of the button pressed. The presenter's Ask
 * fills a model with the question, binds a window to it, runs the window modally and reads the
 * answer from the model. Bind has to come before the window is shown, because the buttons and the
 * close handlers reach the model through the pointer it stores.
 */
#include "editor/editwindow/ui/SaveDialogFrm.h"

#include <QCloseEvent>

#include "editor/controls/skins/SkinFont.h"
#include "editor/core/Neighbours.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::editwindow::ui {
namespace {

using editor::core::SaveDialogModel;

constexpr int kWidth = 412, kHeight = 93;
constexpr int kButtonWidth = 76, kButtonHeight = 25, kButtonGap = 5, kButtonTop = 58;

}  // namespace

SaveDialogFrm::SaveDialogFrm(QWidget* parent) : QDialog(parent) {
  setObjectName("SaveDialogFrm");
  // A fixed dialog: no minimise or maximise box, no task-bar entry.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kHeight);
  const QFont font = editor::controls::skins::SkinFont(editor::controls::FontSpec{"Tahoma", 8.25, false});
  setFont(font);

  FileRemLbl = new QLabel(this);
  FileRemLbl->setObjectName("FileRemLbl");
  FileRemLbl->setGeometry(12, 8, kWidth - 24, 18);
  Label2 = new QLabel(SaveDialogModel::kSecondLine, this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(12, 28, kWidth - 24, 18);

  // The row is 5 * 76 + 4 * 5 = 400 wide, so it starts at (412 - 400) / 2 = 6 and button 3 stands
  // at 6 + 2 * 81 = 168.
  const int row = 5 * kButtonWidth + 4 * kButtonGap;
  for (int i = 1; i <= 5; ++i) {
    auto* b = new editor::controls::ui::userButton(this);
    b->setObjectName(QString("ReplyBtn%1").arg(i));
    b->setFont(font);
    b->setGeometry((kWidth - row) / 2 + (i - 1) * (kButtonWidth + kButtonGap), kButtonTop, kButtonWidth,
                   kButtonHeight);
    b->Update(SaveDialogModel::kReplyCaptions[i]);
    // Hiding ends the modal run without a close event, so CloseBox is not called after an answer.
    connect(b, &editor::controls::ui::userButton::Click, this, [this, i] {
      if (model_) model_->ReplyBtnClick(i);
      hide();
    });
    ReplyBtn[i] = b;
  }
}

void SaveDialogFrm::Bind(SaveDialogModel& model) {
  model_ = &model;
  model.Load();
  setWindowTitle(QString::fromStdString(model.Caption));
  FileRemLbl->setText(QString::fromStdString(model.FileRemLbl));
  model.Visible = true;
}

// QDialog's own close handling goes on to reject, so both overrides test Visible before they call
// CloseBox.
void SaveDialogFrm::closeEvent(QCloseEvent* event) {
  if (model_ && model_->Visible) model_->CloseBox();
  QDialog::closeEvent(event);
}

void SaveDialogFrm::reject() {
  if (model_ && model_->Visible) model_->CloseBox();
  QDialog::reject();
}

namespace {

class QtSaveDialog final : public editor::core::SaveDialogPresenter {
 public:
  int32_t Ask(const std::string& question) override {
    // Loaded for one file and unloaded after its answer.
    SaveDialogModel model;
    model.FileRemLbl = question;
    model.ButtonNoClicked = 0;
    // Declared after the model, the window is destroyed before it, so its model pointer stays
    // valid throughout.
    SaveDialogFrm window(platform::ui::OwnerWindow());
    window.Bind(model);
    platform::ui::CenterOnParent(window);
    platform::ui::RunModal(window);
    return model.ButtonNoClicked;
  }
};

}  // namespace

void InstallSaveDialog() {
  editor::core::SaveDialogPresenters::Install(std::make_unique<QtSaveDialog>());
}

}  // namespace editor::editwindow::ui
