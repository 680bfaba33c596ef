#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/PushButtons.h"
#include "editor/files/EncChoseAppModel.h"

namespace editor::files::ui {

using editor::controls::ui::userButton;

// The encoder-location dialog: a fixed dialog over an EncChoseAppModel (InitilizeForm has run).
// The text box edits the model's path; OK hides the dialog once the model has stored an existing
// file; Cancel and the close box hide it without storing. The link label and Help ask for the
// model's help topic.
class EncChoseAppFrm : public QDialog {
  Q_OBJECT
 public:
  explicit EncChoseAppFrm(EncChoseAppModel& model, QWidget* parent = nullptr);

  QLabel* RemLbl;
  QLineEdit* FileNameTxt;
  QLabel* Label1;
  QLabel* Rem2Lbl;
  QLabel* WebSiteLbl;
  userButton* BrowseBtn;
  userButton* OkBtn;
  userButton* CancelBtn;
  userButton* HelpBtn;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  QLabel* NewText(const QString& text, int y, int height);
  userButton* NewButton(const char* caption, int x, int y, int width);

  EncChoseAppModel& model_;
};

// Makes EncChoseAppFrm the dialog FindEncoderExe shows (call once after the QApplication exists).
void InstallEncChoseAppDialog();

}  // namespace editor::files::ui
