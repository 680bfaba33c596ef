/*
 * Turns mouse events over the waveform pictures into selection, zoom, pan and pen actions on the
 * shown file's slot. MouseMode picks the tool and, in mode 0, MouseSubMode picks the step; both
 * live in the slot, while the state of a press in progress lives in the model. MouseDown stores an
 * anchor in MouseDownSample, MouseMove previews or pans from it, and MouseUp writes the selection
 * or the drawn samples and clears the press flags. SampleAt, LevelAt and PixelOf convert between
 * pixels and 1-based samples or levels, so they depend on the slot's current view and scale.
 */
#include "editor/editwindow/WaveEditorModel.h"

#include "editor/editwindow/WaveHover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "editor/core/Guides.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Timers.h"

namespace editor::editwindow {

using editor::core::MonkSlot;

namespace {

constexpr int kWaitMs = 70;
const char* const kRangeHint =
    "Using left mouse (when a selection is already there) will clear previous selection and start a new "
    "selection. Drag the select boundary lines or use right mouse button near the start or end of "
    "selection to fine adjust current selection.";

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int32_t Nearest(double v) { return static_cast<int32_t>(std::lrint(v)); }

// Returns a slot only if it has a document, so the event handlers and their helpers can use
// FileMemo without testing it again. WavBox carries no such promise and is tested at each use.
MonkSlot* ShownSlot() {
  MonkSlot* slot = editor::core::FindMonkSlot(editor::core::VisibleMonkNo);
  return slot && slot->FileMemo ? slot : nullptr;
}

int32_t Length(const MonkSlot& slot) { return slot.FileMemo->WavWaveINos; }

void Redraw() { editor::core::Display().RedrawWaveWindow(); }

void NoteSelection(MonkSlot& slot) {
  if (slot.WavBox) slot.WavBox->SelectPrevNoteValues();
}

}  // namespace

// The positive peak for the sample width. The negative side differs for 8 bits, where MouseMove
// and CommitPenDrawing allow -128.
int32_t SampleLimit(int32_t bits) { return bits == 8 ? 127 : 32767; }

WaveEditorModel::WaveEditorModel(EditPictures& pictures) : pictures_(pictures) {
  // Works as a one-shot: the tick ends the wait and switches its own timer off until StartWait
  // enables it again.
  MouseMoveWaitTimer = platform::ui::NewTimer(kWaitMs, [this] {
    MouseMoveWait = false;
    MouseMoveWaitTimer->SetEnabled(false);
  });
  Random = [] {
    // The generator is static, so it is seeded once and shared by every model that keeps this
    // default.
    static std::mt19937 gen{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
  };
}

WaveEditorModel::~WaveEditorModel() = default;

// With 0.5 pixels per sample and ViewStart 1001, x = 100 gives 200 + 1001 = 1201. The result is
// held within 1..Length, so a pointer outside the picture still yields a valid sample. The inner
// max keeps the clamp's bounds in order for an empty file, which gives 1.
int32_t WaveEditorModel::SampleAt(const MonkSlot& slot, double x) {
  const double pps = slot.PixelsPerSample > 0 ? slot.PixelsPerSample : 1.0;
  const int32_t s = Nearest(x / pps + slot.ViewStart);
  return std::clamp(s, 1, std::max(1, Length(slot)));
}

// The inverse of SampleAt, but not clamped: a sample left of the view gives a negative pixel.
int32_t WaveEditorModel::PixelOf(const MonkSlot& slot, int32_t sample) {
  return Nearest((sample - slot.ViewStart) * slot.PixelsPerSample);
}

// Pixel rows grow downwards, so the row is subtracted from the centre: with centre 100 and scale
// 0.01, y = 50 gives level 5000.
int32_t WaveEditorModel::LevelAt(const MonkSlot& slot, double y) {
  const double scale = slot.AmplitudeScale != 0 ? slot.AmplitudeScale : 1.0;
  return Nearest((slot.WaveCenterY - y) / scale);
}

// Until the timer ticks, MouseMove returns before its drag step. A small jitter during a quick
// click therefore does not set MouseMoved, and the release still counts as a click.
void WaveEditorModel::StartWait() {
  MouseMoveWait = true;
  MouseMoveWaitTimer->SetEnabled(true);
}

// An edge is near within less than two pixels: an edge at pixel 200 is hit for 198 < x < 202. Both
// results can be true when the edges lie close together, and both are false when neither edge is
// in view.
void WaveEditorModel::NearEdges(const MonkSlot& slot, double x, bool& start, bool& end) const {
  start = end = false;
  const int32_t lo = slot.ViewStart, hi = slot.ViewStart + slot.ViewLength;
  const bool inView = (slot.SelectionStart >= lo && slot.SelectionStart <= hi) ||
                      (slot.SelectionEnd >= lo && slot.SelectionEnd <= hi);
  if (!inView) return;
  const int32_t xs = PixelOf(slot, slot.SelectionStart), xe = PixelOf(slot, slot.SelectionEnd);
  start = xs - 2 < x && x < xs + 2;
  end = xe - 2 < x && x < xe + 2;
}

// --- Press -------------------------------------------------------------------------------------

void WaveEditorModel::MouseDown(int index, int button, double x, double y) {
  MonkSlot* slot = ShownSlot();
  if (!slot) return;
  // The right button zooms only in mode 6 and on a file with samples; otherwise it opens the
  // pop-up menu. Either way it ends here and never starts a selection.
  if (button == 2) {
    const MonkSlot* current = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
    if (current && current->MouseMode == 6 && Length(*slot) > 0) {
      PressZoomPan(*slot, index, button, SampleAt(*slot, x), x, y);
    } else if (OnPopupMenu) {
      OnPopupMenu(index, x, y);
    }
    return;
  }
  if (button != 1 || Length(*slot) == 0) return;
  slot->MouseButton = 1;
  // A press picks the channel only while the channels are selected singly; the main menu is told
  // only if the channel really changes.
  if (!slot->BothChannelsSelected && slot->SelectedChannel != index) {
    slot->SelectedChannel = static_cast<int16_t>(index);
    editor::core::WaveEditor().MainMenuSetForSelSingleOrBothChan();
  }
  const int32_t s = SampleAt(*slot, x);
  const int32_t v = LevelAt(*slot, y);
  switch (slot->MouseMode) {
    case 4:
    case 5:
    case 6:
    case 8:
      PressZoomPan(*slot, index, button, s, x, y);
      return;
    case 0:
      break;
    default:
      return;
  }
  switch (slot->MouseSubMode) {
    case 0:
    case 1:
      PressSelect(*slot, index, s, x);
      break;
    case 2:
      slot->SelectionStart = s;
      // A start placed behind the old end extends the range to the end of the file: start 500 with
      // end 300 in a file of 9000 gives 500..9000.
      if (slot->SelectionEnd < slot->SelectionStart) slot->SelectionEnd = Length(*slot);
      slot->MouseSubMode = 0;
      NoteSelection(*slot);
      Redraw();
      break;
    case 3:
      slot->SelectionEnd = s;
      // The mirror case: with no start yet, or one behind the new end, the range begins at sample
      // 1.
      if (slot->SelectionStart == 0 || slot->SelectionEnd < slot->SelectionStart) slot->SelectionStart = 1;
      slot->MouseSubMode = 0;
      NoteSelection(*slot);
      Redraw();
      break;
    case 7:
      PressPen(*slot, index, s, v);
      break;
    default:
      break;
  }
}

// Handles both ways of selecting: press and drag, or two clicks. The first press goes from
// sub-state 0 to 1, and a release without movement stores a single point. The second press finds
// sub-state 1, builds the range from that point and returns to 0. The slot's selection itself is
// written on release, so here only the DragSel values change.
void WaveEditorModel::PressSelect(MonkSlot& slot, int, int32_t s, double x) {
  bool nearStart = false, nearEnd = false;
  NearEdges(slot, x, nearStart, nearEnd);
  if (slot.MouseSubMode == 0) {
    DragSelStart = DragSelEnd = s;
    MouseIsDown = true;
    MouseDownSample = s;
    StartWait();
    // A press on an existing boundary grabs it instead of starting a new range. Sub-state 9 sends
    // the following moves and the release to the edge handling.
    if (nearStart || nearEnd) {
      slot.MouseSubMode = 9;
      NoteSelection(slot);
      if (nearStart) {
        DraggingStartEdge = true;
        pictures_.SetEdgeLinesGrabbed(true, true);
      }
      if (nearEnd) {
        DraggingEndEdge = true;
        pictures_.SetEdgeLinesGrabbed(false, true);
      }
      return;
    }
    // Remembered for ReleaseSelect, which shows the hint when a plain click has replaced a real
    // range.
    HadRangeAtPress = slot.SelectionStart < slot.SelectionEnd;
    pictures_.ShowDragSelection(DragSelStart, DragSelEnd);
    slot.MouseSubMode = 1;
    NoteSelection(slot);
    return;
  }
  // Sub-state 1: a point was set by the click before.
  MouseIsDown = true;
  MouseDownSample = s;
  StartWait();
  // After the first click both edges sit on the same point, so grabbing the end is enough;
  // ReleaseEdge swaps them if it is dragged to the left.
  if (nearStart || nearEnd) {
    slot.MouseSubMode = 9;
    NoteSelection(slot);
    DraggingEndEdge = true;
    pictures_.SetEdgeLinesGrabbed(false, true);
    return;
  }
  // A second click on the very same sample makes no range, so sub-state 1 stays and the next click
  // can still complete it.
  if (s == slot.SelectionStart) return;
  // Keeps the preview ordered: a first click at 500 and a second at 300 give 300..500.
  if (s < slot.SelectionStart) {
    DragSelStart = s;
    DragSelEnd = slot.SelectionStart;
  } else {
    DragSelEnd = s;
  }
  slot.MouseSubMode = 0;
  NoteSelection(slot);
}

// The two-click zoom takes its first end in mode 4 and its second in mode 5, then falls back to
// mode 0. Mode 6 zooms on each press and stays active; mode 8 only sets up the pan that MovePan
// carries out.
void WaveEditorModel::PressZoomPan(MonkSlot& slot, int index, int button, int32_t s, double x, double y) {
  switch (slot.MouseMode) {
    case 4:
      if (button != 1) return;
      slot.ViewFitsFile = false;
      slot.ZoomFrom = s;
      slot.MouseMode = 5;
      pictures_.PaintZoomMark(index, Nearest(x - 10), Nearest(y - 14));
      return;
    case 5:
      if (button != 1) return;
      slot.ViewFitsFile = false;
      // The ends may be clicked in either order: 800 and then 300 become 300..800, a view of 500
      // samples starting at 300.
      if (s < slot.ZoomFrom) {
        slot.ZoomTo = slot.ZoomFrom;
        slot.ZoomFrom = s;
      } else {
        slot.ZoomTo = s;
      }
      slot.ViewLength = slot.ZoomTo - slot.ZoomFrom;
      slot.ViewStart = slot.ZoomFrom;
      slot.MouseMode = 0;
      if (slot.WavBox) slot.WavBox->ViewPrevNoteValues();
      Redraw();
      return;
    case 6:
      slot.ViewFitsFile = false;
      if (button == 1) {
        // A left press keeps 60% of the view, so 1000 samples become 600, and stops shrinking at
        // 20. A right press divides by the same factor, 600 back to 1000, as long as the view is
        // shorter than the file.
        if (slot.ViewLength > 20) slot.ViewLength = Nearest(slot.ViewLength * 0.6);
      } else if (slot.ViewLength < Length(slot)) {
        slot.ViewLength = Nearest(slot.ViewLength / 0.6);
      }
      // Centres the new view on the pressed sample: 5000 with a view of 600 starts at 4700. The
      // start is not clamped here.
      slot.ViewStart = Nearest(s - slot.ViewLength / 2.0);
      if (slot.WavBox) slot.WavBox->ViewPrevNoteValues();
      Redraw();
      return;
    case 8:
      if (button != 1) return;
      MouseIsDown = true;
      StartWait();
      MouseDownSample = s;
      pointer_ = PointerKind::PanDrag;
      pictures_.SetPointer(pointer_);
      return;
    default:
      return;
  }
}

void WaveEditorModel::PressPen(MonkSlot& slot, int index, int32_t s, int32_t v) {
  MouseIsDown = true;
  StartWait();
  MouseDownSample = s;
  MouseDownLevel = v;
  // Starting the lists afresh drops the points of the previous stroke.
  PenSamples.assign(1, s);
  PenLevels.assign(1, v);
  // AddPenPoint clamps its argument in place, so it gets a copy; PenLevels keeps the raw level,
  // which CommitPenDrawing clamps itself.
  int32_t value = v;
  AddPenPoint(slot, index, s, value);
}

// --- Move ----------------------------------------------------------------------------------------

void WaveEditorModel::MouseMove(int index, double x, double y) {
  MonkSlot* slot = ShownSlot();
  if (!slot) return;
  if (Hover) Hover->Begin();
  // The band-level bars follow the pointer, also while a press waits.
  if (Length(*slot) > 0) editor::core::Display().ShowBandLevelsAt(SampleAt(*slot, x), index);
  if (MouseMoveWait) return;
  if (Length(*slot) == 0) {
    if (Hover) Hover->EmptyFile();
    return;
  }
  if (Hover) Hover->FoldFlagStrip();
  const int32_t s = SampleAt(*slot, x);
  const int32_t limit = SampleLimit(slot->FileMemo->WavFmtBits);
  // Limits the level to what the sample width can hold: -128..127 for 8 bits, otherwise
  // -32767..32767.
  const int32_t v = std::clamp(LevelAt(*slot, y), slot->FileMemo->WavFmtBits == 8 ? -128 : -limit, limit);
  if (Hover) {
    Hover->Bookmarks(*slot, x, y);
    Hover->ReadOuts(*slot, index, s, v);
    Hover->MouseLine(*slot, index, s);
  }
  // In mode 0 the pointer is rebuilt only when the sub-state differs from the one last recorded in
  // PointerShown; other modes refresh it on each move.
  if (slot->MouseMode != 0 || slot->MouseSubMode != slot->PointerShown) {
    // A pan drag keeps its closed hand.
    if (!(slot->MouseMode == 8 && MouseIsDown)) ResetMousePtrIcon();
  }
  MoveStep(*slot, index, x, s, v);
  // The step may have closed the slot's file (a command run from a pen stroke's end).
  if (Hover && ShownSlot()) Hover->End();
}

// Only pan and mode 0 react to movement; the zoom modes work by presses alone.
void WaveEditorModel::MoveStep(MonkSlot& slot, int index, double x, int32_t s, int32_t v) {
  if (slot.MouseMode == 8) {
    MovePan(slot, s);
    return;
  }
  if (slot.MouseMode != 0) return;
  switch (slot.MouseSubMode) {
    case 0:
    case 1:
      if (MouseIsDown) {
        MoveSelect(slot, s);
      } else {
        bool nearStart = false, nearEnd = false;
        NearEdges(slot, x, nearStart, nearEnd);
        pointer_ = nearStart || nearEnd ? PointerKind::SizeWE : PointerKind::Crosshair;
        pictures_.SetPointer(pointer_);
      }
      break;
    case 7:
      if (MouseIsDown) MovePen(slot, index, s, v);
      break;
    case 9:
      if (MouseIsDown) {
        // Only the lines on the picture move during an edge drag. The slot keeps its old range
        // until ReleaseEdge.
        if (DraggingStartEdge) pictures_.MoveEdgeLines(true, x - 1);
        if (DraggingEndEdge) pictures_.MoveEdgeLines(false, x - 1);
        pointer_ = PointerKind::SizeWE;
        pictures_.SetPointer(pointer_);
      }
      break;
    default:
      break;
  }
}

// Previews the range as a band and as numbers without touching the slot's selection. MouseMoved
// tells ReleaseSelect that this was a drag and not a click.
void WaveEditorModel::MoveSelect(MonkSlot& slot, int32_t s) {
  MouseMoved = true;
  int xa = PixelOf(slot, MouseDownSample), xb = PixelOf(slot, s);
  if (xa > xb) std::swap(xa, xb);
  const bool stereo = slot.FileMemo->WavFmtChannel == 2;
  if (stereo && slot.BothChannelsSelected) {
    pictures_.ShowDragBand(1, xa, xb);
    pictures_.ShowDragBand(2, xa, xb);
  } else {
    // A mono file uses band 1 whatever SelectedChannel holds.
    pictures_.ShowDragBand(stereo && slot.SelectedChannel == 2 ? 2 : 1, xa, xb);
  }
  DragSelStart = MouseDownSample;
  DragSelEnd = std::clamp(s, 1, Length(slot));
  // A drag to the left is put in order, while MouseDownSample stays the fixed anchor.
  if (DragSelEnd < DragSelStart) std::swap(DragSelStart, DragSelEnd);
  pictures_.ShowDragSelection(DragSelStart, DragSelEnd);
}

void WaveEditorModel::MovePan(MonkSlot& slot, int32_t s) {
  if (!MouseIsDown) return;
  pointer_ = PointerKind::PanDrag;
  pictures_.SetPointer(pointer_);
  // The anchor stays the sample grabbed at the press. With anchor 1000 and the pointer now over
  // 1030, ViewStart 500 becomes 470, which puts sample 1000 back under the pointer. Updating the
  // anchor here as well would break that.
  const int32_t d = s - MouseDownSample;
  int32_t n = slot.ViewStart - d;
  if (n < 1) n = 1;
  if (n + slot.ViewLength > Length(slot)) n = Length(slot) - slot.ViewLength;
  // Without a change, as at the ends of the file, no redraw is spent.
  if (n != slot.ViewStart) {
    slot.ViewStart = n;
    Redraw();
  }
}

// Move events can skip samples, so the levels between the last point and this one are
// interpolated. From sample 100 at level 0 to 104 at 40, the loop records 0, 10, 20, 30 and 40.
// The last point is recorded again with the same level, which does not alter the result.
void WaveEditorModel::MovePen(MonkSlot& slot, int index, int32_t c, int32_t cv) {
  const int32_t dx = c - MouseDownSample;
  const int32_t dy = cv - MouseDownLevel;
  // Stops recording once the stroke holds more than WavFmtFreq points. The test comes before the
  // step, so a single long move can still run past that count.
  if (static_cast<int64_t>(PenSamples.size()) <= slot.FileMemo->WavFmtFreq) {
    // A purely vertical move is handled apart, because the interpolation divides by dx.
    if (dx == 0) {
      PenSamples.push_back(c);
      PenLevels.push_back(cv);
      int32_t value = cv;
      AddPenPoint(slot, index, c, value);
    } else {
      const int32_t step = dx > 0 ? 1 : -1;
      for (int32_t k = MouseDownSample;; k += step) {
        const int32_t level =
            Nearest(static_cast<double>(k - MouseDownSample) / dx * dy + MouseDownLevel);
        PenSamples.push_back(k);
        PenLevels.push_back(level);
        int32_t value = level;
        AddPenPoint(slot, index, k, value);
        // Tested after the point is recorded, so c itself is included whether the loop runs up or
        // down.
        if (k == c) break;
      }
    }
  }
  // The anchor advances even when nothing was recorded.
  MouseDownSample = c;
  MouseDownLevel = cv;
}

// Only paints the dot; the audio stays unchanged until CommitPenDrawing. Samples outside the file
// are ignored, and the level is clamped symmetrically before it is turned into a pixel row.
void WaveEditorModel::AddPenPoint(MonkSlot& slot, int index, int32_t sample, int32_t& value) {
  if (sample < 1 || sample > Length(slot)) return;
  const int32_t e = SampleLimit(slot.FileMemo->WavFmtBits);
  value = std::clamp(value, -e, e);
  const float px = static_cast<float>(slot.PixelsPerSample * (sample - slot.ViewStart));
  const float py = static_cast<float>(slot.WaveCenterY - slot.AmplitudeScale * value);
  pictures_.PaintPenDot(index, Nearest(px), Nearest(py));
}

// --- Release -------------------------------------------------------------------------------------

void WaveEditorModel::MouseUp(int index, double x, double) {
  MonkSlot* slot = ShownSlot();
  if (!slot || Length(*slot) == 0) return;
  const int32_t e = SampleAt(*slot, x);
  if (slot->MouseMode == 0) {
    switch (slot->MouseSubMode) {
      case 0:
      case 1:
        if (MouseIsDown) ReleaseSelect(*slot, e);
        break;
      case 7:
        if (MouseIsDown) CommitPenDrawing(*slot, index);
        break;
      case 9:
        ReleaseEdge(*slot, e);
        break;
      default:
        break;
    }
  }
  // Cleared in every mode, so no press state leaks into the next one. This must follow the release
  // handlers, which read these flags.
  MouseIsDown = MouseMoveWait = MouseMoved = HadRangeAtPress = false;
}

// A drag stores anchor and release point in order. A click stores the DragSel values prepared by
// PressSelect: one point after the first click, the full range after the second. A drag that ends
// on its anchor matches neither branch and leaves the selection as it was.
void WaveEditorModel::ReleaseSelect(MonkSlot& slot, int32_t e) {
  if (MouseMoved && e != MouseDownSample) {
    slot.SelectionStart = MouseDownSample;
    slot.SelectionEnd = std::clamp(e, 1, Length(slot));
    slot.MouseSubMode = 0;
    if (slot.SelectionEnd < slot.SelectionStart) std::swap(slot.SelectionStart, slot.SelectionEnd);
  } else if (!MouseMoved) {
    slot.SelectionStart = DragSelStart;
    slot.SelectionEnd = DragSelEnd;
  }
  NoteSelection(slot);
  Redraw();
  if (!MouseMoved && HadRangeAtPress) editor::core::ShowUserGuide(kRangeHint, "", false, false);
}

// An edge dragged across the other one swaps roles with it: for 200..500, a start dropped at 700
// gives 500..700. If the press grabbed both edges, only the start is moved.
void WaveEditorModel::ReleaseEdge(MonkSlot& slot, int32_t e) {
  if (DraggingStartEdge) {
    if (e > slot.SelectionEnd) {
      slot.SelectionStart = slot.SelectionEnd;
      slot.SelectionEnd = e;
    } else {
      slot.SelectionStart = e;
    }
    Redraw();
  } else if (DraggingEndEdge) {
    if (e < slot.SelectionStart) {
      slot.SelectionEnd = slot.SelectionStart;
      slot.SelectionStart = e;
    } else {
      slot.SelectionEnd = e;
    }
    Redraw();
  }
  pointer_ = PointerKind::Crosshair;
  pictures_.SetPointer(pointer_);
  DraggingStartEdge = DraggingEndEdge = false;
  pictures_.SetEdgeLinesGrabbed(true, false);
  pictures_.SetEdgeLinesGrabbed(false, false);
  // Back to sub-state 0, so the next press starts a selection or grabs an edge again.
  slot.MouseSubMode = 0;
}

// Writes the stroke to the document as one replacement. The first pass finds the span of the
// recorded points inside the view, the second fills a buffer for it. Points 12, 13, 12 with levels
// 5, 7, 9 give a span of 12..13 and the values 9 and 7, because the later point wins.
void WaveEditorModel::CommitPenDrawing(MonkSlot& slot, int index) {
  pictures_.SetBusy(true);
  auto& doc = *slot.FileMemo;
  const int32_t lo = std::max(1, slot.ViewStart);
  const int32_t hi = std::min(slot.ViewStart + slot.ViewLength, Length(slot));
  // Samples count from 1, so 0 can stand for no point found; in that case the document is left
  // alone.
  int32_t first = 0, last = 0;
  for (size_t i = 0; i < PenSamples.size(); ++i) {
    const int32_t p = PenSamples[i];
    if (p < lo || p > hi) continue;
    if (first == 0 || p < first) first = p;
    if (p > last) last = p;
  }
  if (first != 0) {
    const int32_t top = SampleLimit(doc.WavFmtBits);
    const int32_t bottom = doc.WavFmtBits == 8 ? -128 : -top;
    // MovePen records each sample it passes, so the span has no gaps in which these zeros would
    // remain.
    std::vector<int16_t> values(static_cast<size_t>(last - first + 1), 0);
    for (size_t i = 0; i < PenSamples.size(); ++i) {
      const int32_t p = PenSamples[i];
      if (p < lo || p > hi) continue;
      values[static_cast<size_t>(p - first)] = static_cast<int16_t>(std::clamp(PenLevels[i], bottom, top));
    }
    editor::store::BlkCarrBuffClass carrier;
    carrier.ReDimSize(static_cast<int32_t>(values.size()));
    // The carrier counts from 1, the vector from 0.
    for (size_t i = 0; i < values.size(); ++i) carrier.WaveLR(static_cast<int32_t>(i + 1), values[i]);
    // Only picture 2 of a stereo file writes the right channel; the carrier goes into that
    // channel's argument and the other one stays null.
    const bool right = index == 2 && doc.WavFmtChannel == 2;
    doc.WaveDataReplace(first, right ? 2 : 1, right ? nullptr : &carrier, right ? &carrier : nullptr,
                        "Draw - with mouse", true);
  }
  pictures_.SetBusy(false);
  Redraw();
}

// --- Double click ------------------------------------------------------------------------------

void WaveEditorModel::DblClick(int index) {
  MonkSlot* slot = ShownSlot();
  if (!slot || Length(*slot) == 0) return;
  if (slot->MouseMode != 0 || slot->MouseButton == 2) return;
  // Only the plain selection steps take a double click; setting an edge, drawing or dragging an
  // edge does not.
  if (slot->MouseSubMode != 0 && slot->MouseSubMode != 1) return;
  slot->SelectedChannel = static_cast<int16_t>(index);
  if (slot->WavBox) slot->WavBox->SelectAllSub();
}

// Drops a press in progress: later moves no longer extend a selection or stroke, and the release
// in those steps stores nothing. The slot's own range is not touched here.
void WaveEditorModel::ClearSelectionSub() {
  MouseIsDown = false;
  MouseMoveWait = false;
}

// --- Pointer -----------------------------------------------------------------------------------

void WaveEditorModel::ResetMousePtrIcon() {
  MonkSlot* slot = ShownSlot();
  if (!slot) return;
  const auto tip = [this](const char* text) {
    // Shown in about one call out of twenty. Random is a replaceable member, so a caller can make
    // this predictable.
    if (Random() < 0.05) editor::core::ShowUserGuide(text, "", false, false);
  };
  PointerKind kind = PointerKind::Crosshair;
  bool line = true;
  // Starts from the last colour, so the pen, zoom and pan cases, which set none, leave it
  // unchanged.
  uint32_t colour = mouseLineColor_;
  switch (slot->MouseMode) {
    case 0:
      switch (slot->MouseSubMode) {
        case 0:
          colour = 0x00CCCC;
          break;
        case 1:
          colour = 0xFF9900;
          break;
        case 2:
          kind = PointerKind::SelStart;
          colour = DisplayColorOf(7);
          tip("This mouse pointer can be canceled with Esc - key if required");
          break;
        case 3:
          kind = PointerKind::SelEnd;
          colour = DisplayColorOf(8);
          tip("This mouse pointer can be canceled with \"Esc\" key if required");
          break;
        case 7:
          kind = PointerKind::Pen;
          line = false;
          tip("You can cancel drawing mode with Esc - key if needed.");
          break;
        default:
          colour = DisplayColorOf(7);
          break;
      }
      break;
    case 4:
    case 5:
    case 6:
    case 8:
      // The zoom and pan modes show their own pointer and no mouse line.
      kind = slot->MouseMode == 4   ? PointerKind::ZoomStart
             : slot->MouseMode == 5 ? PointerKind::ZoomEnd
             : slot->MouseMode == 6 ? PointerKind::ZoomIn
                                    : PointerKind::Pan;
      line = false;
      break;
    default:
      colour = DisplayColorOf(7);
      break;
  }
  pointer_ = kind;
  mouseLineColor_ = colour;
  slot->MouseLineOn = line;
  // Holds the mode, or in mode 0 the sub-state; MouseMove compares it with MouseSubMode to detect
  // an outdated pointer.
  slot->PointerShown = slot->MouseMode != 0 ? slot->MouseMode : slot->MouseSubMode;
  pictures_.SetPointer(kind);
  // Called last, when the slot and the picture already hold the new pointer state.
  if (OnPointerReset) OnPointerReset(slot->MouseMode, slot->MouseSubMode);
}

}  // namespace editor::editwindow
