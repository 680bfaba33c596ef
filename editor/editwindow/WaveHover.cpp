/*
 * Turns the pointer's place over a channel picture into texts, square positions and line flags,
 * and hands them to the bound view, which does the drawing. Beyond that view it keeps no state of
 * its own: the bookmark found is stored in the slot. Begin opens a move and End closes it, with
 * the other steps in between.
 */
#include "editor/editwindow/WaveHover.h"

#include <cmath>
#include <cstdlib>

#include "editor/core/Guides.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/BookmarkColumnMap.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::editwindow {

using editor::core::MonkSlot;

namespace {

int32_t Nearest(double v) { return editor::core::ToInt32HalfEven(v); }

// A value in the unit of Option: 0 the value itself, 1 percent of Ref, 2 dB (empty for 0).
std::string InUnit(int32_t value, int32_t option, double ref, double dbHeightFactor, bool plainValue) {
  // Ref is full scale, 127 or 32767. With 16 bits and option 1, 16384 gives 16384 * 100 / 32767,
  // about 50 percent. The dB case takes the natural logarithm of the size without its sign; 0 has
  // no logarithm and leaves early.
  switch (option) {
    case 1:
      return editor::core::FormatDigits(value * 100.0 / ref, "00.00") + "%";
    case 2:
      if (value == 0) return {};
      return editor::core::FormatDigits(std::log(std::abs(value) * 10.0 / ref) * dbHeightFactor, "00.00");
    default:
      return plainValue ? std::to_string(value) : editor::core::FormatDigits(value, "00000");
  }
}

}  // namespace

PositionTexts PositionReadOuts(int32_t sample, int32_t rate, int32_t bits, int32_t value, int32_t level,
                               int32_t option, double dbHeightFactor) {
  const double ref = bits == 8 ? 127.0 : 32767.0;
  PositionTexts t;
  // The time in single precision, as the rate's division gives it.
  const float seconds = rate > 0 ? static_cast<float>(sample) / static_cast<float>(rate) : 0.0f;
  t.Time = editor::core::SecondsToTimeText(seconds);
  t.Sample = editor::core::FormatDigits(sample, "0");
  t.Value = InUnit(value, option, ref, dbHeightFactor, false);
  t.Level = InUnit(level, option, ref, dbHeightFactor, true);
  return t;
}

void WaveHover::Begin() {
  editor::core::ShowStatusGuide("");
  view_.LeaveTipPanels();
}

void WaveHover::EmptyFile() {
  for (int i = 1; i <= 4; ++i) view_.SetDisplayPos(i, "");
  view_.ClearBandLevels();
}

void WaveHover::Bookmarks(MonkSlot& slot, double x, double y) {
  // Bookmarks are numbered from 1 here, so the last valid index is the list's size less one. The
  // smaller of that and BookmarkCount keeps the indexes below inside the list; an empty list gives
  // -1 and returns.
  const int32_t count = std::min<int32_t>(slot.BookmarkCount, static_cast<int32_t>(slot.BookmarkList.size()) - 1);
  if (count <= 0) return;
  const int32_t style = editor::core::Settings().BmStyle;
  if (style == 1) {
    const auto& map = editor::core::BookmarkColumnMapOf();
    const float bottom = static_cast<float>(slot.BookmarkBandBottom);
    const float top = static_cast<float>(slot.BookmarkBandBottom - slot.BookmarkBandHeight);
    int32_t hit = 0;
    if (x >= 0 && x <= map.BookmarkColumnMapWidth && y >= top && y <= bottom) hit = map.HitAt(x, y, count);
    if (hit == 0) {
      view_.HideBookmarkSquares();
      return;
    }
    slot.CurrentBookmark = hit;
    const auto& b = slot.BookmarkList[static_cast<size_t>(hit)];
    const bool flag = b.Type == 1;
    // A flag sits at its start, another type at the middle of its range, summed in double because
    // two large int32_t positions could overflow. From 100 to 200 the centre is 150; with
    // ViewStart 50 and 0.5 pixels per sample, left is 100 * 0.5 - 5 = 45.
    const int32_t c = flag ? b.PositionFrom : Nearest((static_cast<double>(b.PositionFrom) + b.PositionTo) / 2);
    const int32_t left = Nearest((c - slot.ViewStart) * slot.PixelsPerSample - (flag ? 4 : 5));
    const int32_t squareTop = Nearest(slot.BookmarkBandBottom - b.Height * slot.BookmarkBandHeight / 100) - 5;
    if (c >= slot.ViewStart && static_cast<int64_t>(c) <= static_cast<int64_t>(slot.ViewStart) + slot.ViewLength)
      view_.ShowBookmarkSquares(left, squareTop);
    else
      view_.HideBookmarkSquares();
  } else if (style == 2) {
    // Counts down, so where lines overlap the highest-numbered bookmark wins. A line at pixel 40
    // is hit from x 40 up to and including 44.
    for (int32_t i = count; i >= 1; --i) {
      const auto& b = slot.BookmarkList[static_cast<size_t>(i)];
      const int32_t lineX = Nearest((b.PositionFrom - slot.ViewStart) * slot.PixelsPerSample);
      if (x < lineX || x > lineX + 4) continue;
      slot.CurrentBookmark = i;
      view_.ShowBookmarkSquares(lineX, Nearest(slot.WaveCenterY - slot.WaveHeight / 2 * (b.Height / 100.0)));
      return;
    }
    slot.CurrentBookmark = 0;
    view_.HideBookmarkSquares();
  }
}

// FileMemo is used without a test, so the slot must have a file.
void WaveHover::ReadOuts(MonkSlot& slot, int index, int32_t s, int32_t v) {
  auto& doc = *slot.FileMemo;
  const int32_t w = index == 2 ? doc.WaveR(s) : doc.WaveL(s);
  const auto& settings = editor::core::Settings();
  const PositionTexts t =
      PositionReadOuts(s, doc.WavFmtFreq, doc.WavFmtBits, w, v, settings.DisplayYHeightOption, settings.DbHeightFactor);
  view_.SetDisplayPos(1, t.Time);
  view_.SetDisplayPos(2, t.Value);
  view_.SetDisplayPos(3, t.Sample);
  view_.SetDisplayPos(4, t.Level);
}

void WaveHover::MouseLine(const MonkSlot& slot, int index, int32_t s) {
  const int32_t x = WaveEditorModel::PixelOf(slot, s);
  if (!slot.MouseLineOn) {
    view_.ShowMouseLines(x, false, false);
  } else if (slot.BothChannelsSelected) {
    view_.ShowMouseLines(x, true, true);
  } else {
    view_.ShowMouseLines(x, index == 1, index == 2);
  }
}

void WaveHover::End() {
  // The ruler is redrawn just when it had its hover look, which spares the other moves that work.
  if (view_.RulerHover()) {
    view_.SetRulerHover(false);
    view_.DrawPlayScale();
  }
  view_.DrawDispPos();
}

}  // namespace editor::editwindow
