#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/controls/SkinCatalog.h"

namespace editor::controls {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A rectangle in the units of the surface it is drawn on (twips or pixels, as each control's
// surface is scaled).
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool Contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const Rect&) const = default;
};

// A font as the controls name it; "Arial" is drawn with Liberation Sans.
struct FontSpec {
  std::string family = "Arial";
  double points = 9;
  bool bold = false;
  bool operator==(const FontSpec&) const = default;
};

// How a caption label is drawn: its font and, for an opaque label, its background colour.
struct LabelStyle {
  FontSpec font;
  std::optional<Rgb> back;
};

// The drawing surface of one control, in the surface's own units. A control paints through it
// and never touches a window itself, so tests can record what was painted (PaintLog) and the
// widgets draw it (editor/controls/ui). Drawing persists until the next Clear, like a picture box
// with a persistent image; picture areas and labels are separate layers above the drawing.
class SkinPainter {
 public:
  virtual ~SkinPainter() = default;
  // Copies the whole picture of Entry into Target (scaled to Target's size).
  virtual void Draw(const SkinEntry& entry, const Rect& target) = 0;
  // Copies the pixel rectangle SourcePx of Entry's picture into Target.
  virtual void DrawPart(const SkinEntry& entry, const Rect& sourcePx, const Rect& target) = 0;
  // Makes Entry (null: none) the whole picture of the picture area Area, at At's top-left and at
  // the picture's natural size; At carries that size in surface units.
  virtual void Show(std::string_view area, const SkinEntry* entry, const Rect& at) = 0;
  // Prints Text with its cell's top-left at (x, y), in the surface's font.
  virtual void Print(const std::string& text, double x, double y, Rgb colour) = 0;
  // The caption label Label now shows Text in Box with the text colour Colour.
  virtual void Label(std::string_view label, const std::string& text, const Rect& box, Rgb colour,
                     const LabelStyle& style) = 0;
  // Removes all drawing: the surface's background shows again (areas and labels stay).
  virtual void Clear() = 0;
  // Shows what was drawn at once (a synchronous repaint).
  virtual void Refresh() = 0;
};

}  // namespace editor::controls
