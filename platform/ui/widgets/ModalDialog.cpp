/*
 * Runs dialogs modally and records in OkClicked how they ended. Ok hides without accept(), so
 * callers must read OkClicked rather than the dialog's result code.
 */
#include "platform/ui/widgets/ModalDialog.h"

#include <QCloseEvent>

#include "platform/service/Service.h"

namespace platform::ui {
namespace {
// The process's runner; empty (exec) by default.
struct ModalRunners {
  ModalRunner run;
  static std::unique_ptr<ModalRunners> MakeDefault() { return std::make_unique<ModalRunners>(); }
};
ModalRunner& Runner() { return Service<ModalRunners>::Get().run; }
}  // namespace

ModalDialog::ModalDialog(QWidget* parent) : QDialog(parent) {}

void ModalDialog::Ok() {
  OkClicked = true;
  hide();
}

void ModalDialog::Cancel() {
  OkClicked = false;
  hide();
}

void ModalDialog::closeEvent(QCloseEvent* event) {
  OkClicked = false;
  event->accept();
  QDialog::closeEvent(event);
}

void ModalDialog::reject() {
  OkClicked = false;
  QDialog::reject();
}

void SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }

void CenterOnParent(QWidget& window) {
  // Subtracts half the window's size from the owner's centre: a 400-wide window over an owner
  // centred at x = 499 goes to x = 299.
  if (QWidget* owner = window.parentWidget())
    window.move(owner->frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
}

void RunModal(QDialog& dialog) {
  if (!Runner()) {
    dialog.exec();
    return;
  }
  // Must come before show(): changing modality has no effect on a visible window.
  dialog.setModal(true);
  dialog.show();
  Runner()(dialog);
  if (dialog.isVisible()) dialog.hide();
}

}  // namespace platform::ui
