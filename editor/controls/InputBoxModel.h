#pragma once
#include <string>

namespace editor::controls {

// The plain side of the two input boxes that commands ask one value with (InputBoxFrm and,
// for a question with a slider range, InputBoxSliderFrm in ui/). The caller sets the title, the
// prompt (may hold line breaks) and the starting text, and for a number the slider's range and
// value; shows the box; then reads OkClicked and, when it is true, Text. The box checks nothing:
// the text is returned exactly as the user left it.
class InputBoxModel {
 public:
  std::string Caption = "Input Box";  // the title, lblCaption
  std::string Prompt = "q";           // lbl
  std::string Text = "Text1";         // Text1
  bool HasSlider = false;             // shown with InputBoxSliderFrm
  double SliderMin = 0, SliderMax = 100, SliderValue = 0;
  bool OkClicked = false;             // false until OK is clicked; never reset by the box

  // The text changed, typed or set: it stays exactly as it is; one that wholly reads as a number
  // moves the slider there (not limited to its range). True when the slider moved.
  bool TextChanged(const std::string& text);
  // The user moved the thumb to Value: the text becomes Value's shortest decimal form.
  void ThumbMoved(double value);
  void OkBtnClick() { OkClicked = true; }
  // Cancel and the close box: OkClicked stays as it is.
  void CancelBtnClick() {}

  // The shortest decimal text that reads back as Value ("20", "12.5").
  static std::string ShortestText(double value);
};

}  // namespace editor::controls
