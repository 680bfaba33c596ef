#pragma once
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/DurationPair.h"
#include "editor/effectdialogs/InstSilenModel.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::CheckBox;
using editor::controls::ui::DurationTextBox;

// " Insert Silence" (6375 × 5100 twips, help topic 640): the silence as a duration
// (DurationTextBox1) and in samples (EnterSmpTxt) beside the file's length, "Repeat Insert at
// fixed intervals:" (chkRepeat), the interval as a duration (DurationTextBox2) and in samples
// (RepeatSmpTxt), and the number of repeats.
//
// Only the user's changes of a duration box reach its pair (DurationPair): they write the box's
// whole seconds into the duration text, whose sample count follows; typing a sample count sets
// the duration text and the box. A count past the 32-bit range shows "Overflow" and keeps the
// partner.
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
  // The silence's and the interval's duration box and sample count, kept in step.
  editor::controls::ui::DurationPair* Bind(DurationTextBox* box, QLineEdit* samples,
                                           InstSilenModel::Followed (InstSilenModel::*setDur)(const std::string&),
                                           InstSilenModel::Followed (InstSilenModel::*setSmp)(const std::string&),
                                           std::string InstSilenModel::*smpTxt);
  void EnableRepeat();
  InstSilenModel& model_;
  editor::controls::ui::DurationPair* silence_ = nullptr;
  editor::controls::ui::DurationPair* interval_ = nullptr;
};

}  // namespace editor::effectdialogs::ui
