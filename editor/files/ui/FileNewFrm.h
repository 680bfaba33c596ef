#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/files/FileNewModel.h"

namespace editor::files::ui {

using editor::controls::ui::OptionBtn;
using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

// " Create New Wave File": a skinned dialog on the shared frame over a FileNewModel. Choosing a rate row
// writes its rate into the rate box; the skinned option buttons set channels and resolution; OK
// (and Return) accepts, Cancel, Escape and the close box cancel; Help and F1 open its help page.
// Every answer only hides it. The title strip drags the window.
class FileNewFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit FileNewFrm(QWidget* parent = nullptr);
  // Shows Model's state and acts on Model until the next Bind.
  void Bind(FileNewModel& model);

  QLabel* TitleLbl;  // the frame's caption
  editor::controls::ui::ListBox* SampleRateLst;  // the skinned list, in Arial 9
  QLineEdit* UserSampleRateTxt;
  QLineEdit* DurationTxt;
  OptionBtn* optMono;
  OptionBtn* optStereo;
  OptionBtn* opt8bit;
  OptionBtn* opt16bit;
  userButton* btnOK;  // the frame's OK button

 protected:
  void OkBtnClick() override { Answer(true); }
  void CancelBtnClick() override { Answer(false); }
  void HelpBtnClick() override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* NewLabel(const QString& text, int leftTwips, int topTwips);
  OptionBtn* NewOption(const QString& caption, int leftTwips, int topTwips);
  // Every control shows the model.
  void ShowModel();
  void Answer(bool ok);

  bool frameOk_ = false;
  FileNewModel* model_ = nullptr;
};

// Makes FileNewFrm the dialog the new-file command shows (after the QApplication exists).
void InstallFileNewDialog();

}  // namespace editor::files::ui
