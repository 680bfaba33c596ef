// The selection, view and file-length read-outs, in samples or as times.
#include "editor/core/base/Settings.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayNeighbours.h"
#include "editor/store/document/FileMemoClass.h"

namespace editor::display {

void DisplayMod::ShowSelectionViewInfo(bool UseDragSelection) {
  editor::core::MonkSlot* slot = Shown();
  if (!slot) return;
  const editor::store::FileMemoClass& doc = *slot->FileMemo;
  const double rate = doc.WavFmtFreq;
  auto time = [&](double samples) {
    return QString::fromStdString(editor::core::SecondsToTimeText(static_cast<float>(samples / rate)));
  };
  // The file length labels are refreshed only outside a drag; a drag call leaves them as they were
  // and goes straight to the six range labels.
  if (!UseDragSelection) {
    const int32_t n = doc.WavWaveINos;
    // An empty file shows zero lengths and blank ranges. The neighbours are still called before
    // returning, otherwise their boxes would keep the previous texts.
    if (n == 0) {
      ReadOuts.DisplayDurSmpLbl = ReadOuts.DisplayDurTimLbl = "0";
      for (int i = 0; i < 3; ++i) ReadOuts.SelectLbl[i] = ReadOuts.ViewLbl[i] = "";
      Neighbours().DrawSelViewTbl();
      Neighbours().DrawFileInfo();
      return;
    }
    ReadOuts.DisplayDurSmpLbl = QString::number(n);
    ReadOuts.DisplayDurTimLbl = time(n);
  }
  // The 64-bit copies keep the sums and differences below from overflowing 32 bits at large
  // positions.
  const int64_t s = UseDragSelection ? DragSelStart : slot->SelectionStart;
  const int64_t e = UseDragSelection ? DragSelEnd : slot->SelectionEnd;
  const int64_t v = slot->ViewStart, l = slot->ViewLength;
  // Ends are inclusive: a view from 101 with length 100 ends at 200. The order must match the
  // label pointers below, where label 0 is the length, 1 the start and 2 the end.
  const int64_t values[6] = {s, e, e - s + 1, v, v + l - 1, l};
  QString* labels[6] = {&ReadOuts.SelectLbl[1], &ReadOuts.SelectLbl[2], &ReadOuts.SelectLbl[0],
                        &ReadOuts.ViewLbl[1],   &ReadOuts.ViewLbl[2],   &ReadOuts.ViewLbl[0]};
  const bool times = editor::core::Settings().ShowHhmmss == 1;
  for (int i = 0; i < 6; ++i)
    *labels[i] = times ? time(static_cast<double>(values[i])) : QString::number(values[i]);
  Neighbours().DrawSelViewTbl();
  Neighbours().DrawFileInfo();
}

}  // namespace editor::display
