#pragma once
#include <cstdint>
#include <string>

#include "editor/editwindow/RulerPlay.h"

namespace editor::core {
struct MonkSlot;
}

namespace editor::editwindow {

// What the pointer's hover over the channel pictures changes besides the ruler's read-outs and
// lines; the window binds it.
class HoverView : public RulerView {
 public:
  // The frame's picture tip leaves: its hide timer starts and its show timer stops.
  virtual void LeaveTipPanels() = 0;
  // The frame's band-level bars are cleared.
  virtual void ClearBandLevels() = 0;
  // The selection flag strip folds when it is open: the squares back at their saved places,
  // 14 × 14 pixels, the strips hidden.
  virtual void FoldFlagStrip() = 0;
  // Both bookmark squares at (Left, Top) pixels, 14 × 14, shown, and both bookmark strips hidden;
  // or both squares hidden.
  virtual void ShowBookmarkSquares(int32_t left, int32_t top) = 0;
  virtual void HideBookmarkSquares() = 0;
  // The ruler is drawn again (without its hover look).
  virtual void DrawPlayScale() = 0;
};

// The four position read-outs of a sample: 1 its time, 2 its value, 3 its number, 4 the pointer's
// level, in the unit of Option (0 value, 1 percent, 2 dB of DbHeightFactor).
struct PositionTexts {
  std::string Time, Value, Sample, Level;
};
PositionTexts PositionReadOuts(int32_t sample, int32_t rate, int32_t bits, int32_t value, int32_t level,
                               int32_t option, double dbHeightFactor);

// The hover steps of the channel pictures' move handler over the shown slot; S is the sample
// under the pointer, V its level clamped to the bit range, X and Y pixels of picture Index.
// User-interface thread only.
class WaveHover {
 public:
  explicit WaveHover(HoverView& view) : view_(view) {}
  // The first steps of every move: the help line cleared and the picture tip leaves.
  void Begin();
  // A move over an empty file: the position read-outs empty, the band levels cleared.
  void EmptyFile();
  void FoldFlagStrip() { view_.FoldFlagStrip(); }
  // The bookmark under the pointer (style of BmStyle) becomes the slot's CurrentBookmark and gets
  // its square.
  void Bookmarks(editor::core::MonkSlot& slot, double x, double y);
  void ReadOuts(editor::core::MonkSlot& slot, int index, int32_t s, int32_t v);
  void MouseLine(const editor::core::MonkSlot& slot, int index, int32_t s);
  // The last steps: the ruler loses its hover look, the frame prints its position box.
  void End();

 private:
  HoverView& view_;
};

}  // namespace editor::editwindow
