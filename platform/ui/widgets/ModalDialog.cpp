#include "platform/ui/widgets/ModalDialog.h"

#include <QCloseEvent>

namespace platform::ui {
namespace {
ModalRunner& Runner() {
  static ModalRunner runner;
  return runner;
}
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

void RunModal(QDialog& dialog) {
  if (!Runner()) {
    dialog.exec();
    return;
  }
  dialog.setModal(true);
  dialog.show();
  Runner()(dialog);
  if (dialog.isVisible()) dialog.hide();
}

}  // namespace platform::ui
