#pragma once
#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <string>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TwoStateButtons.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::CheckBox;

// The frame of the dialogs that take one value or a start and an end (frequency, percentage):
// the heading and its range under it on the left (Label1(2), Label1(0)), "Start:" and "End:"
// over their boxes (StaEndLbl, the value boxes 1 and 2) and the check "Use Two Values" under
// them. The texts and the check are the model's, kept in step as the user types: while the check
// is clear the end box is disabled and follows the start text.
class TwoValueDialog : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  QLabel* Label1[3] = {nullptr, nullptr, nullptr};    // 2 the heading, 0 the range
  QLabel* StaEndLbl[3] = {nullptr, nullptr, nullptr};  // 1 "Start:", 2 "End:"
  QLineEdit* ValueTxt[3] = {nullptr, nullptr, nullptr};  // 1 start, 2 end
  CheckBox* chkUseTwo;

 protected:
  struct Values {
    std::string& Start;
    std::string& End;
    int32_t& UseTwo;  // 1 ticked
  };
  // Boxes at BoxesLeft twips (975 wide, 120 apart), the check under them at CheckLeft.
  TwoValueDialog(bool& okFlag, const char* store, int widthTwips, int heightTwips, Values values,
                 const QString& heading, const QString& range, int boxesLeft, int checkLeft, QWidget* parent);

  // Shows the check and the two boxes as the model holds them.
  void ShowValues();

 private:
  void FollowStart();
  Values values_;
};

}  // namespace editor::effectdialogs::ui
