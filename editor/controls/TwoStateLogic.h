#pragma once
#include <functional>
#include <string>

#include "editor/controls/ControlHost.h"
#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// The three two-state controls: `CheckBox`, `OptionBtn` and the user-guide windows'
// `UserGuideChkBox`. They behave alike and differ in pictures, mark size and colours.
enum class TwoStateKind { CheckBox, OptionBtn, UserGuideChkBox };

// The behaviour of the skinned check box and option button without a window: a mark picture in
// one of seven looks with a caption to its right whose colour follows the look. A press inverts
// `checked` and raises Toggled; an option button knows nothing of its group (the host keeps a
// group exclusive). Public variables are plain data: writing one paints nothing until the host
// calls `show` or `Update`. Positions are twips relative to the control.
class TwoStateLogic {
 public:
  // Looks (PaintState): 1 normal checked, 2 normal unchecked, 3 hover checked, 4 hover
  // unchecked, 5 pressed checked, 6 pressed unchecked, 7 disabled; 0 before the first paint.
  static constexpr int kLooks = 7;

  TwoStateLogic(TwoStateKind kind, SkinPainter& painter, ControlHost& host);

  bool checked = false;
  bool Enabled = true;
  std::function<void()> Toggled;

  // Disabled look when not Enabled, else the normal look of `checked`.
  void show();
  // Hover and pressed looks of `checked`; neither looks at Enabled.
  void showUp();
  void ShowDown();
  // Sets the caption, then `show`.
  void Update(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& text);  // paints nothing but the caption text

  void Resize(double widthTwips, double heightTwips);
  void MouseMove(double x, double y);
  void MouseDown(MouseButton button, double x, double y);
  void MouseUp(MouseButton button, double x, double y);

  int PaintState() const { return paintState_; }
  bool IsTracking() const { return isTracking_; }
  Rect MarkBox() const { return mark_; }
  Rect CaptionBox() const { return caption_box_; }
  Rgb CaptionColour() const { return caption_colour_; }

  // The picture and caption colour of a look (1 to 7) for a kind.
  static const SkinEntry& LookPicture(TwoStateKind kind, int look);
  static Rgb LookColour(TwoStateKind kind, int look);

 private:
  void PaintLook(int look);
  void ShowCaption();
  void MeasureCaption();

  TwoStateKind kind_;
  SkinPainter& painter_;
  ControlHost& host_;
  double width_ = 0;
  double height_ = 0;
  int paintState_ = 0;
  bool isTracking_ = false;
  std::string caption_ = "Label1";
  Rect mark_;
  Rect caption_box_;
  Rgb caption_colour_;
  LabelStyle style_;
};

}  // namespace editor::controls
