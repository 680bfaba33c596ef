#pragma once
#include <QLineEdit>
#include <array>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/Slider.h"
#include "editor/effectdialogs/EchoModel.h"
#include "editor/effectdialogs/preview/EchoPreview.h"

namespace editor::effectdialogs::ui {

using editor::controls::ui::ComboBox;
using editor::controls::ui::Slider;
using editor::controls::ui::UserImgButton;

// "Enter Echo Parameters:" (10500 × 8850 twips, help topic 540) over the echo model and the
// shared EchoParams. The boxes EcoTxt[1..6] are the record's six fields; each is checked when it
// loses the focus (and the focused one when OK is pressed): a new value in range is taken, the
// box keeps its text, anything else puts the field's value back without a message. Five boxes
// have a slider (Slider1, Slider2 the delays 0 to 10 s; Slider3, Slider4, Slider5 the variation,
// volume and hi-fi 0 to 100 %); typing does not move a slider, the check does, and moving a
// thumb checks its box at once. The presets list ComboBox1 fills all six; "Short Preview" plays
// the echo on the first 3 s of the selection, computed again only after an accepted change.
class EchoFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit EchoFrm(EchoModel& model, QWidget* parent = nullptr);
  std::array<QLineEdit*, EchoModel::kBoxes + 1> EcoTxt{};  // 1..6
  std::array<Slider*, 6> Sliders{};                       // Slider1..Slider5 at 1..5
  ComboBox* ComboBox1;
  UserImgButton* btnPreview;

  // The check of box Index (1..6), as when it loses the focus.
  void ValidateEchoBox(int index);
  editor::effectdialogs::preview::EchoPreview& Preview() { return preview_; }

  void OkBtnClick() override;
  void CancelBtnClick() override;

 protected:
  void Activate() override;

 private:
  // The slider of box Index (null for the repeats): it takes the box's number, and the box its
  // value's text.
  void SliderFollowsBox(int index);
  Slider* SliderOf(int index) const;
  void SetBoxText(int index, const QString& text);
  void PresetChosen();

  EchoModel& model_;
  editor::effectdialogs::preview::EchoPreview preview_;
  bool checking_ = false;
};

}  // namespace editor::effectdialogs::ui
