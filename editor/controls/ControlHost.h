#pragma once
#include <string>

#include "editor/controls/SkinPainter.h"

namespace editor::controls {

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// Key code of Enter (Return and the keypad's Enter alike).
constexpr int kKeyEnter = 13;

struct TextSize {
  double width = 0;  // pixels
  double height = 0;
};

// What a control asks of the window it lives in. The widgets implement it over the window
// system; tests record the calls.
class ControlHost {
 public:
  virtual ~ControlHost() = default;
  // Takes the mouse capture for this control's window; one window holds it at a time.
  virtual void CaptureMouse() = 0;
  // Releases the capture, whichever window holds it (as the window system's release does).
  virtual void ReleaseMouse() = 0;
  // Pixel size of Text in Font: the size of a label that sizes itself to its text.
  virtual TextSize MeasureText(const std::string& text, const FontSpec& font) const = 0;
  // Horizontal twips per pixel of the screen (15 at 96 DPI).
  virtual double TwipsPerPixel() const { return kSkinTwipsPerPixel; }
  // Makes Entry's mouse pointer the pointer of the control (for entries that carry one).
  virtual void SetPointer(const SkinEntry& entry) { (void)entry; }
};

}  // namespace editor::controls
