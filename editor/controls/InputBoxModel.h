#pragma once
#include <cstdint>
#include <string>

namespace editor::controls {

// The plain side of the input box that commands ask one value with (InputBoxFrm in ui/ shows
// it). The caller sets the title, the prompt (may hold line breaks) and the starting text, and for
// a number the slider's range and value; shows the box; then reads OkClicked and, when it is true,
// Text. The box checks nothing: typed text is returned exactly as typed.
class InputBoxModel {
 public:
  std::string Caption = "Input Box";  // the title, lblCaption
  std::string Prompt = "q";           // lbl
  std::string Text = "Text1";         // Text1
  bool HasSlider = true;              // a box that asks for text only has none
  int32_t SliderMin = 0, SliderMax = 100, SliderValue = 0;
  bool OkClicked = false;             // false until OK is clicked; never reset by the box

  // Typing: a number (surrounding blanks allowed, any form the C locale reads) moves the slider
  // there, clamped to its range; other text leaves the slider where it is.
  void TextEdited(const std::string& text);
  // The slider moved by the user: its value, in decimal digits, becomes the text.
  void SliderMoved(int32_t value);
  void OkBtnClick() { OkClicked = true; }
  // Cancel and the close box: OkClicked stays as it is.
  void CancelBtnClick() {}
};

}  // namespace editor::controls
