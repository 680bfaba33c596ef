/*
 * Works out the view one wheel step leads to and stores it in the current slot. The same factor
 * scales the view's length and the distance from the mouse's sample to the view's end, and the new
 * start follows from the two. The view is noted before it is redrawn.
 */
#include "editor/core/WheelZoom.h"

#include <cmath>

#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"

namespace editor::core {

namespace {
int32_t Nearest(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
}  // namespace

void KeepViewInsideFile(int32_t& start, int32_t& length, int32_t fileLength) {
  if (int64_t{start} + length <= fileLength) return;
  if (start == 1) {
    length = fileLength;
    return;
  }
  start = fileLength - length;
  if (start < 1) {
    start = 1;
    length = fileLength;
  }
}

void WheelZoomAtMouse(int16_t mode, double mouseLineX) {
  MonkSlot* s = FindMonkSlot(CurrentMonkNo);
  if (!s || s->SlotFree || !s->FileMemo) return;
  s->ViewFitsFile = false;
  const int32_t fileLength = s->FileMemo->WavWaveINos;
  int32_t start = s->ViewStart;
  int32_t length = s->ViewLength;
  if (mode == 1) {
    if (length < 21) return;
  } else if (mode == 2) {
    if (length >= fileLength) return;
  } else {
    return;
  }
  const double pps = s->PixelsPerSample;
  // Without a usable scale or mouse position the zoom is anchored at the view's start.
  const int32_t mouse = pps > 0 && std::isfinite(mouseLineX) ? Nearest(mouseLineX / pps + start) : start;
  const double after = static_cast<double>(start) + length - mouse;  // samples from the mouse to the view's end
  int32_t rest = 0;
  if (mode == 1) {
    rest = Nearest(after * kZoomFactor);
    length = Nearest(length * kZoomFactor);
  } else {
    rest = Nearest(after / kZoomFactor);
    length = Nearest(length / kZoomFactor);
  }
  // Zooming in on 1001 with length 1000 and the mouse at 1501: rest is 300, length 600 and start
  // 1201, so the mouse stays halfway.
  start = mouse + rest - length;
  if (start < 1) start = 1;
  KeepViewInsideFile(start, length, fileLength);
  s->ViewStart = start;
  s->ViewLength = length;
  if (s->WavBox) {
    s->WavBox->ViewPrevNoteValues();
    s->WavBox->RefreshView();
  }
}

}  // namespace editor::core
