/*
 * Turns mouse events on the time ruler into a play range and a transport command. A left press
 * only records PressSample; moves made while it is held stretch the range from there, and the
 * release decides between a new range, a new start point and a replay inside the old range. A
 * right press works at once: it moves the nearer end, runs the pop-up and carries out the chosen
 * item. The range is stored before the transport is called, since the command carries only a
 * number and an offset.
 */
#include "editor/editwindow/RulerPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Menus.h"

namespace editor::editwindow {

using editor::core::MonkSlot;

namespace {

MonkSlot* Shown() {
  MonkSlot* s = editor::core::FindMonkSlot(editor::core::VisibleMonkNo);
  return s && s->FileMemo ? s : nullptr;
}

int32_t Length(const MonkSlot& s) { return s.FileMemo->WavWaveINos; }

// The shown file with samples in it, or null.
MonkSlot* Playable() {
  MonkSlot* s = Shown();
  return s && Length(*s) > 0 ? s : nullptr;
}

// 1 for a mono file, else 0 with both channels selected, else the selected channel.
int32_t ChannelMode(const MonkSlot& s) {
  if (s.FileMemo->WavFmtChannel == 1) return 1;
  return s.BothChannelsSelected ? 0 : s.SelectedChannel;
}

void SetRange(MonkSlot& s, int32_t a, int32_t b) {
  s.RulerPlayStart = std::min(a, b);
  s.RulerPlayEnd = std::max(a, b);
}

bool LastPlayedBackward() { return editor::core::PlayContext.PlayDirection == -1; }

constexpr const char* kQuickPlayTip =
    "For \"Quick play\" by clicking or selecting on this scale, set it \"ON\" in options.";

}  // namespace

RulerPlay::RulerPlay(WaveEditorModel& window, RulerView& view) : window_(window), view_(view) {}

// Picks between two command numbers by the last play's direction; without QuickPlay the range
// stays marked but no command is sent.
void RulerPlay::Play(int32_t forward, int32_t backward, int32_t arg) {
  if (!editor::core::Settings().QuickPlay) return;
  editor::core::Transport().PlayCommand(LastPlayedBackward() ? backward : forward, arg);
}

void RulerPlay::Redraw() {
  editor::core::Display().DrawPlayScale();
  editor::core::Display().DrawScrollScale();
}

void RulerPlay::MouseDown(int button, double x) {
  MonkSlot* s = Playable();
  if (!s) return;
  const int32_t e = WaveEditorModel::SampleAt(*s, x);
  editor::core::RulerUsed = true;
  if (button == 1) {
    RulerPressed = true;
    PressSample = e;
    window_.StartWait();
    return;
  }
  if (button != 2) return;
  PressSample = e;
  // With a range of 100..200, a press at 130 gives 130..200 and enables "Replay from here"; at 180
  // it gives 100..180 and enables "Replay upto here". At 150 both distances are 50, so the range
  // shrinks to that point and neither replay is offered.
  const int64_t ds = std::llabs(static_cast<int64_t>(s->RulerPlayStart) - e);
  const int64_t de = std::llabs(static_cast<int64_t>(s->RulerPlayEnd) - e);
  if (ds < de) {
    s->RulerPlayStart = e;
  } else if (ds > de) {
    s->RulerPlayEnd = e;
  } else {
    s->RulerPlayStart = s->RulerPlayEnd = e;
  }
  ReplayFromEnabled = ds < de;
  ReplayUptoEnabled = ds > de;
  // Moving the nearer end keeps an ordered range in order; this catches a range whose ends arrived
  // reversed.
  if (s->RulerPlayEnd < s->RulerPlayStart) std::swap(s->RulerPlayStart, s->RulerPlayEnd);
  // The menu state has to be out before Popup, which returns with the choice already made.
  if (OnPopupState) OnPopupState();
  const int chosen = platform::ui::PopupMenus::Get().Popup(
      {{kPlayFromHere, true}, {kReplayFromHere, ReplayFromEnabled}, {kReplayUptoHere, ReplayUptoEnabled}});
  if (chosen == 0) Playfromhere();
  if ((chosen == 1 && ReplayFromEnabled) || (chosen == 2 && ReplayUptoEnabled)) Replayhere();
}

void RulerPlay::MouseMove(double x) {
  editor::core::ShowStatusGuide(kRulerStatus);
  // Leaving here during the wait also skips the drag branch, so a twitch right after a press still
  // counts as a click.
  if (window_.MouseMoveWait) return;
  MonkSlot* s = Shown();
  if (!s) return;
  view_.SetDisplayPos(2, "");
  view_.SetDisplayPos(4, "");
  if (Length(*s) == 0) {
    view_.SetDisplayPos(1, "");
    view_.SetDisplayPos(3, "");
    return;
  }
  const int32_t e = WaveEditorModel::SampleAt(*s, x);
  const int32_t rate = s->FileMemo->WavFmtFreq;
  view_.SetDisplayPos(1, editor::core::SecondsToTimeText(rate > 0 ? static_cast<double>(e) / rate : 0.0));
  view_.SetDisplayPos(3, std::to_string(e));
  const bool both = s->BothChannelsSelected;
  view_.ShowMouseLines(WaveEditorModel::PixelOf(*s, e), both || s->SelectedChannel == 1,
                       both || s->SelectedChannel == 2);
  const bool whole = s->FileMemo->WavFmtChannel == 1 || both;
  editor::core::Display().ShowBandLevelsAt(e, whole ? 1 : s->SelectedChannel);
  if (RulerPressed) {
    RulerDragged = true;
    SetRange(*s, PressSample, e);
    editor::core::Display().DrawPlayScale();
  }
  if (!view_.RulerHover()) {
    view_.SetRulerHover(true);
    editor::core::Display().DrawPlayScale();
  }
  view_.DrawDispPos();
}

void RulerPlay::MouseUp(double x) {
  MonkSlot* s = Playable();
  // No button arrives with the release, so RulerPressed is what ties it to a left press.
  if (!s || !RulerPressed) return;
  const int32_t e = WaveEditorModel::SampleAt(*s, x);
  auto& w = editor::core::MainWindow();
  w.IsPlayStart = true;
  w.IsStopPressed = false;
  w.IsPausePressed = false;
  w.Changed();
  editor::core::PlayContext.PlayChannelCode = ChannelMode(*s);
  const bool quick = editor::core::Settings().QuickPlay;
  if (RulerDragged) {
    SetRange(*s, PressSample, e);
    Redraw();
    // The drag itself sets the direction, so the Play helper with its last direction is bypassed:
    // dragging from 500 back to 200 marks 200..500 and sends 12.
    if (quick) editor::core::Transport().PlayCommand(e < PressSample ? 12 : 11, 0);
  } else if (e < s->RulerPlayStart || e > s->RulerPlayEnd) {
    s->RulerPlayStart = s->RulerPlayEnd = PressSample;
    Redraw();
    Play(11, 12, 0);
  } else {
    Redraw();
    // The offset counts from the range's start: a click at 130 in 100..200 passes 30.
    Play(13, 14, e - s->RulerPlayStart);
  }
  if (!quick && platform::ui::Rnd() < 0.05f) editor::core::ShowUserGuide(kQuickPlayTip);
  // Lowered last, since the branches above read RulerDragged.
  RulerDragged = false;
  RulerPressed = false;
}

void RulerPlay::Playfromhere() {
  MonkSlot* s = Playable();
  if (!s) return;
  s->RulerPlayStart = s->RulerPlayEnd = PressSample;
  Redraw();
  Play(11, 12, 0);
}

void RulerPlay::Replayhere() {
  MonkSlot* s = Playable();
  if (!s) return;
  // The range is left as the right press made it, which is why both replay items can share this
  // method.
  editor::core::PlayContext.PlayChannelCode = ChannelMode(*s);
  Redraw();
  Play(11, 12, 0);
}

}  // namespace editor::editwindow
