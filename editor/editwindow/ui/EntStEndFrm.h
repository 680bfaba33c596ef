#pragma once
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/DurationPair.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/editwindow/EntStEndModel.h"

namespace editor::editwindow::ui {

using editor::controls::ui::DurationTextBox;

// " Enter Start/End Positions" (530 × 220 px, Help and F1 open topic 942): the start and the end
// of the selection, each as a duration (DurationTextBox1, DurationTextBox2) and in samples
// (EnterSmp1Txt, EnterSmp2Txt), beside the file's size. Each position is kept in step on its own;
// only the user's edits change a sample count.
class EntStEndFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit EntStEndFrm(EntStEndModel& model, QWidget* parent = nullptr);
  DurationTextBox* DurationTextBox1;
  DurationTextBox* DurationTextBox2;
  QLineEdit* EnterSmp1Txt;
  QLineEdit* EnterSmp2Txt;
  QLabel* CurSizeDurLbl;
  QLabel* CurSizeSmpLbl;

 protected:
  void Activate() override;

 private:
  EntStEndModel& model_;
  editor::controls::ui::DurationPair* pairs_[2];
};

// Makes the window the presenter of the start-and-end dialog's model.
void InstallEntStEndFrm();

}  // namespace editor::editwindow::ui
