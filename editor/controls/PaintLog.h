#pragma once
#include <string>
#include <vector>

#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// One call made on a SkinPainter.
struct PaintOp {
  enum class Kind { Draw, DrawPart, Show, Print, Label, Clear, Refresh };
  Kind kind = Kind::Draw;
  std::string entry;  // picture name (Draw, DrawPart, Show; empty for an emptied area)
  std::string area;   // picture area (Show) or label name (Label)
  Rect rect;          // target, area position or label box
  Rect source;        // DrawPart: pixel rectangle of the picture
  std::string text;   // Print, Label
  Rgb colour;         // Print, Label
};

// A painter that records every call in order, for tests and for reviewing what a control drew.
// It can pass every call on to another painter.
class PaintLog : public SkinPainter {
 public:
  explicit PaintLog(SkinPainter* forward = nullptr) : forward_(forward) {}
  std::vector<PaintOp> ops;

  void Draw(const SkinEntry& entry, const Rect& target) override;
  void DrawPart(const SkinEntry& entry, const Rect& sourcePx, const Rect& target) override;
  void Show(std::string_view area, const SkinEntry* entry, const Rect& at) override;
  void Print(const std::string& text, double x, double y, Rgb colour) override;
  void Label(std::string_view label, const std::string& text, const Rect& box, Rgb colour,
             const LabelStyle& style) override;
  void Clear() override;
  void Refresh() override;

  // The recorded calls of one kind (and, when given, of one picture or area name).
  std::vector<PaintOp> Of(PaintOp::Kind kind, const std::string& name = "") const;
  void Forget() { ops.clear(); }

 private:
  SkinPainter* forward_;
};

}  // namespace editor::controls
