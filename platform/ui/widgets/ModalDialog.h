#pragma once
#include <QDialog>
#include <functional>

namespace platform::ui {

// The modal-dialog pattern: the caller presets the dialog, shows it with RunModal, reads
// OkClicked, then deletes it or keeps it for the next time. Ok() sets OkClicked and hides;
// Cancel() and the close box clear it and hide.
class ModalDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ModalDialog(QWidget* parent = nullptr);
  bool OkClicked = false;

 public slots:
  void Ok();
  void Cancel();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape acts as Cancel
};

// Runs a shown modal dialog. The default runner calls exec(). A test installs a runner that
// receives the dialog already shown and acts on it (clicks, keys, timer ticks); the dialog must
// be hidden when the runner returns, or RunModal hides it.
using ModalRunner = std::function<void(QDialog&)>;
void SetModalRunner(ModalRunner runner);  // empty: back to exec()
void RunModal(QDialog& dialog);
// Centres Window on its parent window, when it has one.
void CenterOnParent(QWidget& window);

}  // namespace platform::ui
