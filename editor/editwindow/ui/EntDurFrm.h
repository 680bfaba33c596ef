#pragma once
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/DurationPair.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/editwindow/EntDurModel.h"

namespace editor::editwindow::ui {

using editor::controls::ui::DurationTextBox;

// The length dialog (400 × 200 px, F1 opens help topic 941): the caller's caption and prompt, the
// length as a duration (DurationTextBox1, whole seconds) and in samples (EnterSmpTxt) beside the
// reference value. Only the user's edits change the sample count, so OK with no edit hands back
// the caller's value exactly.
class EntDurFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit EntDurFrm(EntDurModel& model, QWidget* parent = nullptr);
  QLabel* PromptLbl;
  QLabel* RefSizeLbl;
  QLabel* CurSizeDurLbl;
  QLabel* CurSizeSmpLbl;
  DurationTextBox* DurationTextBox1;
  QLineEdit* EnterSmpTxt;

 protected:
  void Activate() override;

 private:
  EntDurModel& model_;
  editor::controls::ui::DurationPair* pair_;
};

// Makes the window the presenter of the length dialog's model.
void InstallEntDurFrm();

}  // namespace editor::editwindow::ui
