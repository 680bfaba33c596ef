/*
 * Each painter call is appended to ops as a PaintOp and then repeated with the same arguments on
 * the forward painter, if one was given. Recording comes first, so ops keeps the order of the
 * calls made on this log. Names and texts are copied into strings, so a record does not depend on
 * the entry or view passed in.
 */
#include "editor/controls/PaintLog.h"

namespace editor::controls {

void PaintLog::Draw(const SkinEntry& entry, const Rect& target) {
  ops.push_back({PaintOp::Kind::Draw, std::string(entry.name), {}, target, {}, {}, {}});
  if (forward_) forward_->Draw(entry, target);
}

void PaintLog::DrawPart(const SkinEntry& entry, const Rect& sourcePx, const Rect& target) {
  ops.push_back({PaintOp::Kind::DrawPart, std::string(entry.name), {}, target, sourcePx, {}, {}});
  if (forward_) forward_->DrawPart(entry, sourcePx, target);
}

void PaintLog::Show(std::string_view area, const SkinEntry* entry, const Rect& at) {
  // A null entry is recorded with an empty name but passed on as null, so the next painter still
  // sees an emptied area.
  ops.push_back({PaintOp::Kind::Show, entry ? std::string(entry->name) : std::string(), std::string(area),
                 at, {}, {}, {}});
  if (forward_) forward_->Show(area, entry, at);
}

void PaintLog::Print(const std::string& text, double x, double y, Rgb colour) {
  ops.push_back({PaintOp::Kind::Print, {}, {}, {x, y, 0, 0}, {}, text, colour});
  if (forward_) forward_->Print(text, x, y, colour);
}

void PaintLog::Label(std::string_view label, const std::string& text, const Rect& box, Rgb colour,
                     const LabelStyle& style) {
  // The style is passed on but not recorded.
  ops.push_back({PaintOp::Kind::Label, {}, std::string(label), box, {}, text, colour});
  if (forward_) forward_->Label(label, text, box, colour, style);
}

void PaintLog::Clear() {
  ops.push_back({PaintOp::Kind::Clear, {}, {}, {}, {}, {}, {}});
  if (forward_) forward_->Clear();
}

void PaintLog::Refresh() {
  ops.push_back({PaintOp::Kind::Refresh, {}, {}, {}, {}, {}, {}});
  if (forward_) forward_->Refresh();
}

std::vector<PaintOp> PaintLog::Of(PaintOp::Kind kind, const std::string& name) const {
  std::vector<PaintOp> out;
  for (const auto& op : ops) {
    if (op.kind != kind) continue;
    // An empty name means no filter. Otherwise a match on either field is enough, so an emptied
    // area is still found by its area name.
    if (!name.empty() && op.entry != name && op.area != name) continue;
    out.push_back(op);
  }
  return out;
}

}  // namespace editor::controls
