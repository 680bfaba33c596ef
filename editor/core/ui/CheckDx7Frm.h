#pragma once
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "editor/controls/ui/PushButtons.h"
#include "editor/core/CheckDx7Model.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::core::ui {

// The DirectX information window: a fixed dialog centred on the screen with the red message
// Msg1Lbl(1), the links box Dx7LinksTxt and OK, which hides it. Bind loads the model.
class CheckDx7Frm : public QDialog {
  Q_OBJECT
 public:
  explicit CheckDx7Frm(QWidget* parent = nullptr);
  // Shows Model's message and links.
  void Bind(CheckDx7Model& model);

  QLabel* Msg1Lbl;
  QPlainTextEdit* Dx7LinksTxt;
  editor::controls::ui::userButton* OkBtn;

 private:
  CheckDx7Model* model_ = nullptr;
};

// Makes CheckDx7Frm the window shown for a CheckDx7Model (platform::ui::ShowModal).
void InstallCheckDx7Dialog();

}  // namespace editor::core::ui
