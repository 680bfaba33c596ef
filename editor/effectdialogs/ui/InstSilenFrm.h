#pragma once
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TimeBoxes.h"
#include "editor/effectdialogs/InstSilenModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::CheckBox;
using editor::controls::ui::DurationTextBox;

// " Insert Silence" (6375 × 5100 twips, help topic 640): the silence as a duration
// (DurationTextBox1) and in samples (EnterSmpTxt) beside the file's length, "Repeat Insert at
// fixed intervals:" (chkRepeat), the interval as a duration (DurationTextBox2) and in samples
// (RepeatSmpTxt), and the number of repeats.
//
// After each of its own setTime calls the dialog notes the box's value; a ValueChanged counts as
// the user's only when the box's value differs from the noted one, so repaints (show, focus) and
// the dialog's own settings never touch the pair. A user's change writes the box's whole seconds
// into the duration text, whose sample count follows; typing a sample count sets the duration
// text and the box. A count past the 32-bit range shows "Overflow" and keeps the partner.
class InstSilenFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit InstSilenFrm(InstSilenModel& model, QWidget* parent = nullptr);
  DurationTextBox* DurationTextBox1;
  DurationTextBox* DurationTextBox2;
  QLineEdit* EnterSmpTxt;
  QLineEdit* RepeatSmpTxt;
  QLineEdit* RepeatTimesTxt;
  QLabel* CurSizeDurLbl;
  QLabel* CurSizeSmpLbl;
  CheckBox* chkRepeat;
  QLabel* RptLabel1;     // "Number of repeats:"
  QLabel* RepeatSmpLbl;  // "Number of Samples:" of the interval

 protected:
  void Activate() override;

 private:
  struct Pair {
    DurationTextBox* Box;
    QLineEdit* Samples;
    InstSilenModel::Followed (InstSilenModel::*SetDur)(const std::string&);
    InstSilenModel::Followed (InstSilenModel::*SetSmp)(const std::string&);
    std::string InstSilenModel::*SmpTxt;
    float Noted = 0;
    bool Setting = false;
  };
  void Bind(Pair& pair);
  void SetBox(Pair& pair, float seconds);
  void ShowFollowed(Pair& pair, const InstSilenModel::Followed& followed);
  void EnableRepeat();
  InstSilenModel& model_;
  Pair silence_{}, interval_{};
};

}  // namespace editor::effectdialogs::ui
