/*
 * Handles hover, press and click for the ten transport buttons and keeps their pictures in step
 * with the play state. A button's index is the shared key: it selects the texts, the transport
 * mode and the picture slot. A press arms PlayCtrlPressed and the click uses it up; a hover sets
 * PlayCtrlHighlighted, which the next redraw of the resting pictures clears. The loop button
 * doesn't go through the transport but flips a setting, which ApplyPlayLoopState then spreads.
 */
#include "editor/mainwindow/TransportButtons.h"

#include <array>
#include <exception>

#include "editor/core/CommandActions.h"
#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Clock.h"

namespace editor::mainwindow {

namespace {

struct ButtonText {
  const char* toolTip;
  const char* status;
};

// The order must match kModes and the picture slots, since all three are read with the same index.
constexpr std::array<ButtonText, 10> kButtons{{
    {"Reverse Replay", "Use this button to reverse replay the last played (play selection on scale)."},
    {"Play Selection", "Use this button to play selected area."},
    {"Play View", "Use this button to play viewing range."},
    {"Play All", "Use this button to play all."},
    {"Replay", "Use this button to replay the last played (play selection on scale)."},
    {"Pause/Continue", "Use this button to pause or continue the currently playing sound."},
    {"Stop", "Use this button to stop the currently playing sound."},
    {"Record", "Use this button to record audio. Record from source like mic, external player etc.."},
    {"Loop On/Off", "Click to toggle between Loop ON and OFF (toggle between play loop and play once)."},
    {"U - Turn", "Use this button to toggle/change the play direction of currently playing sound."},
}};

// The transport mode of each button's click; 0 for record and loop.
constexpr std::array<int32_t, 10> kModes{12, 1, 16, 15, 11, 3, 2, 0, 0, 4};

// Buttons that answer only once something has been played.
bool NeedsPlayStart(int i) { return i == 0 || i == 4 || i == 5 || i == 6 || i == 9; }
// Buttons whose resting picture is disabled until something has been played.
bool RestsDisabled(int i) { return i == 0 || i == 4 || i == 6 || i == 9; }

constexpr const char* kScaleAlsoPlays = "\r\nSelecting or clicking on the scale will also play.";

// Null for the buttons without a longer hint; Click then shows no guide.
const char* Tip(int i) {
  switch (i) {
    case 0: return "This blue button will reverse replay the last played, as the selection on middle scale.";
    case 1:
      return "This green button will play the current wave-form selection. It will also set the play "
             "selection on scale.";
    case 4: return "This blue button will replay the last played, as the selection on middle scale.";
    default: return nullptr;
  }
}

bool Valid(int i) { return i >= 0 && i < 10; }

}  // namespace

// An index outside 0 to 9 gives an empty string, never null.
const char* PlayButtonToolTip(int index) { return Valid(index) ? kButtons[static_cast<size_t>(index)].toolTip : ""; }
const char* PlayButtonStatus(int index) { return Valid(index) ? kButtons[static_cast<size_t>(index)].status : ""; }
std::string PlayCtrlHoverPicture(int index) { return "picPlayCtrlO " + std::to_string(index); }

void TransportButtons::InitPlayCtrl() {
  auto& w = editor::core::MainWindow();
  for (int i = 0; i < 10; ++i) w.picPlayCtrl[static_cast<size_t>(i)] = editor::core::PlayCtrlPicture(i, true);
  w.Changed();
}

void TransportButtons::DrawPlayerNormCtrl() {
  // Without a hover since the last redraw there is nothing to restore, so the state isn't touched
  // and no change is signalled.
  if (!PlayCtrlHighlighted) return;
  PlayCtrlHighlighted = false;
  auto& w = editor::core::MainWindow();
  // These four rest enabled whether or not anything has been played; the next four rest disabled
  // until IsPlayStart is set.
  for (int i : {1, 2, 3, 7}) w.picPlayCtrl[static_cast<size_t>(i)] = editor::core::PlayCtrlPicture(i);
  for (int i : {0, 4, 6, 9})
    w.picPlayCtrl[static_cast<size_t>(i)] = editor::core::PlayCtrlPicture(i, !w.IsPlayStart);
  w.Changed();
}

// Sends the pause button's mode (kModes[5] is 3) twice: the first call toggles the play one way,
// the second toggles it back.
void TransportButtons::PlayOperation() {
  editor::core::Transport().PlayCommand(3, 0);
  editor::core::Transport().PlayCommand(3, 0);
}

void TransportButtons::MouseDown(int, int button) {
  // The right button doesn't arm a click.
  if (button != 2) PlayCtrlPressed = true;
}

void TransportButtons::MouseMove(int index) {
  if (!Valid(index)) return;
  // Must come before the new hover picture is set: it puts the previously hovered button back, and
  // run afterwards it would wipe the new highlight.
  DrawPlayerNormCtrl();
  auto& w = editor::core::MainWindow();
  // Pause and loop get no hover picture because the redraw of resting pictures leaves slots 5 and
  // 8 alone and couldn't undo it. Replay, stop and U-turn get one only once something has been
  // played. Tooltip and status text appear in either case.
  const bool hover = !(index == 5 || index == 8) && (!RestsDisabled(index) || w.IsPlayStart);
  if (hover) w.picPlayCtrl[static_cast<size_t>(index)] = PlayCtrlHoverPicture(index);
  ToolTip = PlayButtonToolTip(index);
  editor::core::ShowStatusGuide(PlayButtonStatus(index));
  PlayCtrlHighlighted = true;
  w.Changed();
}

void TransportButtons::Click(int index) {
  if (!Valid(index) || editor::core::CurrentMonkNo == 0 || !PlayCtrlPressed) return;
  // Cleared before the checks below, so one press gives at most one click, even when the button
  // then refuses to act.
  PlayCtrlPressed = false;
  if (const char* tip = Tip(index)) {
    // The hint depends on a random draw so that it doesn't appear at each click. It comes before
    // the play-start test, so a replay button that does nothing yet can still explain itself.
    if (platform::ui::Rnd() < 0.2f) editor::core::ShowUserGuide(std::string(tip) + kScaleAlsoPlays);
  }
  auto& w = editor::core::MainWindow();
  if (NeedsPlayStart(index) && !w.IsPlayStart) return;
  switch (index) {
    case 7:
      editor::core::RunAction(kRecordItem);
      return;
    case 8:
      editor::core::Settings().LoopOn = !editor::core::Settings().LoopOn;
      ApplyPlayLoopState();
      return;
    default:
      // The index is translated here: play view, button 2, sends mode 16.
      editor::core::Transport().PlayCommand(kModes[static_cast<size_t>(index)], 0);
      if (index == 3) {
        // From here on the replay, pause, stop and U-turn buttons pass the NeedsPlayStart test.
        w.IsPlayStart = true;
        w.Changed();
      }
  }
}

// The steps run in order and an error skips the remaining ones, while LoopOn keeps its new value.
// The playback component comes last and is left out while no PlaybackHolder exists.
void ApplyPlayLoopState() {
  const bool on = editor::core::Settings().LoopOn;
  try {
    editor::core::ToolImg().ChangePictureByName("Play Loop", on ? "Play Loop On" : "Play Loop Off");
    auto& w = editor::core::MainWindow();
    // Loop off is drawn with the picture that other buttons use for their disabled state.
    w.picPlayCtrl[8] = editor::core::PlayCtrlPicture(8, !on);
    w.Changed();
    editor::core::SetIniValue("Setting", "LoopOn", on ? "1" : "0");
    if (editor::core::PlaybackHolder) editor::core::PlaybackHolder->Dll->LoopPlayON(on);
  } catch (const qv::ProjectError& e) {
    platform::ui::MsgBox(e.Description());
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
}

}  // namespace editor::mainwindow
