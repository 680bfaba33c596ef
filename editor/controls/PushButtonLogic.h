#pragma once
#include <functional>
#include <string>

#include "editor/controls/ControlHost.h"
#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// Which of the three skinned push buttons: the text button `userButton`, the image button
// `UserImgButton` (an icon at the left, the caption after it) and the dialogs' close box
// `WinClosebtn`.
enum class PushButtonKind { Text, Image, Close };

// The behaviour of the skinned push buttons without a window: looks, hover tracking by mouse
// capture, clicks, Enter and focus. Positions are twips relative to the control.
//
// Hover tracking: the first move inside only takes the capture; later moves inside show the
// hover look (and raise MouseHover); a move outside shows the normal look and releases the
// capture; any release ends tracking. A look already painted is not painted again.
class PushButtonLogic {
 public:
  enum Look { kNoLook = 0, kNormal = 1, kHover = 2, kPressed = 3 };

  PushButtonLogic(PushButtonKind kind, SkinPainter& painter, ControlHost& host);

  // Events without arguments. WinClosebtn raises no MouseHover.
  std::function<void()> Click;
  std::function<void()> MouseHover;

  // Lays the control out for its new size and paints the normal face (PaintState unchanged).
  void Resize(double widthTwips, double heightTwips);

  const std::string& Caption() const { return caption_; }
  // Sets the caption text only: the label keeps its left edge and nothing is laid out.
  void Caption(const std::string& text);
  // Sets the caption, then lays out and paints as on a resize.
  void Update(const std::string& caption);
  // Image button: caption and the icon's normal, hover and pressed pictures (null: no picture in
  // that look); the normal picture goes into the icon area at once.
  void Update(const std::string& caption, const SkinEntry* normal, const SkinEntry* up,
              const SkinEntry* down);

  // Mouse input as the window system delivers it (moves outside arrive only under capture).
  void MouseMove(double x, double y);
  void MouseDown(MouseButton button, double x, double y);
  void MouseUp(MouseButton button, double x, double y);
  void KeyDown(int keyCode);
  void FocusIn();
  void FocusOut();

  int PaintState() const { return paintState_; }
  bool IsTracking() const { return isTracking_; }
  Rect CaptionBox() const { return caption_box_; }
  // The icon area of an image button at (15, 15) twips, sized to its last picture.
  Rect IconBox() const { return icon_box_; }
  PushButtonKind Kind() const { return kind_; }

 private:
  bool Outside(double x, double y) const;
  bool OverIcon(double x, double y) const;
  void Layout();
  void PaintLook(int look);
  void PaintFace(int look);
  void ShowCaption();
  void MeasureCaption();

  PushButtonKind kind_;
  SkinPainter& painter_;
  ControlHost& host_;
  double width_ = 0;
  double height_ = 0;
  int paintState_ = kNoLook;
  bool isTracking_ = false;
  int pressedButtons_ = 0;  // close box: buttons pressed on it and not yet released
  std::string caption_ = "Label1";
  Rect caption_box_;
  Rect icon_box_{15, 15, 0, 0};
  const SkinEntry* icons_[4] = {nullptr, nullptr, nullptr, nullptr};  // by look
};

}  // namespace editor::controls
