// The recording window's poll, its state table and its hot keys.
#include <climits>
#include <cmath>

#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/recording/CaptureService.h"
#include "editor/recording/RecdDx9Model.h"
#include "editor/recording/TakeStopped.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"

namespace editor::recording {

void RecdDx9Model::CaptureTimerTick() {
  // The timer rests during the poll, so a poll held up by a message box is not entered a second
  // time by the next tick.
  captureTimer_->SetEnabled(false);
  try {
    PollCapture();
  } catch (const std::exception&) {
    // A failed call reads as no news; the next tick asks again.
  }
  if (!PollStopped) captureTimer_->SetEnabled(true);
}

void RecdDx9Model::PollCapture() {
  int32_t state = 0, captured = 0, armed = 0, written = 0;
  CaptureService& capture = Capture();
  capture.Service01(&state, &captured, &armed, &written);
  // Everything below runs when the captured count or the state has moved. SilenceRules relies on
  // this, since it adds one chunk of silence per call.
  if (captured == LastCapturedHalves && state == LastCaptureState) return;
  LastCapturedHalves = captured;
  CaptureState = state;
  // Counts of halves become time through the chunk length: 20 halves of 0.5 seconds are 10
  // seconds.
  ElapsedSeconds = ChunkSeconds * static_cast<float>(armed);
  Dur_Lbl[1] = editor::core::SecondsToTimeText(ElapsedSeconds);
  WrittenHalves = written;
  RecordedSeconds = ChunkSeconds * static_cast<float>(written);
  Dur_Lbl[0] = editor::core::SecondsToTimeText(RecordedSeconds) + (state == 3 ? " [P]" : "");
  // State 0 differs from the states EnterState handles, so the comparison below sees a change and
  // the controls are set again.
  if (ForceStateRefresh) LastCaptureState = 0;
  ForceStateRefresh = false;
  int16_t left = 0, right = 0;
  capture.Service07(&left, &right);
  DrawLevels(left, right);
  // A take may end (its first half failing) before any poll saw it run.
  const bool fromTake = LastCaptureState == 2 || LastCaptureState == 3 || TakeUnseen;
  // Must be worked out before LastCaptureState is overwritten. With TakeUnseen set, a take counts
  // as ended even when both the last and the present state are 1.
  const bool takeEnded = state == 1 && fromTake;
  TakeUnseen = false;
  if (state != LastCaptureState || takeEnded) EnterState(state, fromTake);
  LastCaptureState = state;
  // After a failed take the poll ends here, so the timed start below is not tried in the same
  // pass.
  if (takeEnded && TellWhyTakeEnded()) return;
  Changed();
  if (state == 2 && ((Options.StopAfterRecfor && RecordedSeconds >= Options.RecordTime) || WouldOverflow())) {
    StopRecording();
    return;
  }
  if ((state == 2 || state == 3) && SilenceRules(LastLevel)) return;
  if (state == 1 && Options.StartRecordAt) {
    const auto clock = static_cast<float>(platform::ui::SecondsSinceMidnight());
    // The start window is one second wide: a start time of 3600 matches clock values from 3600 to
    // 3601, and a later poll does not start the take.
    if (Options.StartRecAtTime <= clock && clock <= Options.StartRecAtTime + 1) StartRecording();
  }
}

// A take the service ended by itself (a write failed) stays ready for Done; the user learns why.
// True when it was so.
bool RecdDx9Model::TellWhyTakeEnded() {
  // Preset so that a throwing Service12 reads as a take that did not fail.
  int32_t reason = kTakeNotFailed;
  try {
    Capture().Service12(&reason);
  } catch (const std::exception&) {
    // A library without the export ends takes only when asked to.
  }
  if (reason == kTakeNotFailed) return false;
  const bool full = reason == kTakeDiskFull;
  Rec_Stat_Lbl = {full ? kTakeStoppedStatus : kTakeStoppedStatusOther, Rgb(221, 0, 0)};
  // The red status is shown before the message box holds up the poll.
  Changed();
  platform::ui::MsgBox(TakeStoppedText(FolderOfFile(RawFileLeft), full));
  return true;
}

// The document would pass the largest sample number before the next half is noted.
bool RecdDx9Model::WouldOverflow() const {
  int64_t length = 0;
  if (editor::core::MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo); s && s->FileMemo)
    length = s->FileMemo->WavWaveINos;
  // Summed in 64 bits, so the total itself cannot wrap before it is compared. The two extra halves
  // leave room for data that arrives before the stop takes effect.
  return length + InsertedSilenceSamples + HalvesToSamples(WrittenHalves + 2) > INT32_MAX;
}

void RecdDx9Model::DrawLevels(int16_t left, int16_t right) {
  ChannelLevel[0] = static_cast<float>(left) / 32767.0f;
  ChannelLevel[1] = RecordChannels == 2 ? static_cast<float>(right) / 32767.0f : 0.0f;
  // The louder channel decides, so one silent side of a stereo take does not count as silence.
  LastLevel = std::max(ChannelLevel[0], ChannelLevel[1]);
  LevelState = CaptureState;
  if (hooks.LevelsChanged) hooks.LevelsChanged();
}

// True when a rule ran (the poll ends there).
bool RecdDx9Model::SilenceRules(float level) {
  // A level equal to the threshold is sound. It clears the silence count and SwitchDone, so the
  // next quiet stretch can split the take again.
  if (level >= Options.Silenthreshold) {
    SilentSeconds = 0;
    SwitchDone = false;
    if (CaptureState == 3 && Options.ContinWhenNotSilen) ResumeRecording();
    return false;
  }
  // A paused take gathers no silence; above, it can still be continued by sound.
  if (CaptureState != 2) return false;
  SilentSeconds += ChunkSeconds;
  // Tested before stop and pause, and once per quiet stretch. With chunks of 0.5 seconds and a
  // SwitchTime of 3, the sixth silent poll splits; the other two rules are judged from the next
  // poll on.
  if (Options.SwitchIfSilentfor && SilentSeconds >= Options.SwitchTime && !SwitchDone) {
    SplitPoints.push_back(static_cast<int32_t>(KeyPosition()));
    SwitchFilesLbl = "Switched new files: " + std::to_string(SplitPoints.size());
    SwitchFilesLblVisible = true;
    SwitchDone = true;
    Changed();
    return true;
  }
  if (Options.StopIfSilentfor && SilentSeconds >= Options.StopTime) {
    StopRecording();
    return true;
  }
  if (Options.PauseIfSilentfor && SilentSeconds >= Options.PauseTime) {
    PauseRecording();
    return true;
  }
  return false;
}

// Sets captions, enabled flags and locks together for a state: 2 is recording, 3 is paused, 1 is
// ready. State 1 without a take before it leaves the controls as they are.
void RecdDx9Model::EnterState(int32_t state, bool fromTake) {
  if (state == 2 || state == 3) {
    if (state == 2) {
      Start_Btn[1].Caption = "Pause";
      Rec_Stat_Lbl = {"Now Recording...", Rgb(221, 0, 0)};
      SwitchFilesLblVisible = false;
      Start_Btn[0].Enabled = false;
      Start_Btn[1].Enabled = Start_Btn[2].Enabled = true;
      MoreOpnsBtn.Enabled = Done_Btn.Enabled = Cancel_Btn.Enabled = false;
      // A new chunk size would rebuild the capture buffer, so the slider stays off until the take
      // is done.
      CapBufSizSlidEnabled = false;
    } else {
      Start_Btn[1].Caption = "Continue";
      Rec_Stat_Lbl = {"Recording Paused", Rgb(204, 204, 204)};
    }
    RecordLocked = DoneLocked = CancelLocked = true;
    PauseLocked = StopLocked = false;
    PauseShowsContinue = state == 3;
  } else if (state == 1 && fromTake) {
    Start_Btn[0].Caption = "Restart";
    Start_Btn[1].Caption = "Pause";
    Rec_Stat_Lbl = {"Recording Done", Rgb(0, 168, 0)};
    Start_Btn[0].Enabled = true;
    Start_Btn[1].Enabled = Start_Btn[2].Enabled = false;
    MoreOpnsBtn.Enabled = Done_Btn.Enabled = Cancel_Btn.Enabled = true;
    CapBufSizSlidEnabled = true;
    RecordLocked = DoneLocked = CancelLocked = PauseShowsContinue = false;
    PauseLocked = StopLocked = true;
  }
}

void RecdDx9Model::Form_KeyDown(int32_t keyCode) {
  if (CaptureState != 2 && CaptureState != 3) return;
  const int64_t position = KeyPosition();
  int n = 0;
  // Digits 1 to 5 on the main row and on the number pad both give n from 1 to 5: codes 51 and 99
  // are both 3.
  if (keyCode >= 49 && keyCode <= 53) n = keyCode - 48;
  if (keyCode >= 97 && keyCode <= 101) n = keyCode - 96;
  if (n > 0) {
    const auto i = static_cast<size_t>(n - 1);
    const float seconds = Options.InsSilenVal[i];
    if (Options.InsSilen[i] && seconds > 0) {
      // The insert keeps the position in recorded samples, without the silence added earlier. The
      // running total grows by rate times seconds, so 2.5 seconds at 44100 add 110250.
      SilenceInserts.push_back({position, seconds});
      InsertedSilenceSamples += static_cast<int64_t>(std::nearbyint(static_cast<double>(seconds) * RecordRate));
    }
  } else if (keyCode == 66 && Options.HotBkMrkB) {
    // Bookmarks include the silence inserted so far, so they count in the finished sound. Both
    // ends start at one place.
    HotBookmarks.push_back({position + InsertedSilenceSamples, position + InsertedSilenceSamples});
  } else if (keyCode == 78 && Options.HotBkMrkB && Options.HotBkMrkN && !HotBookmarks.empty()) {
    // Moves the end of the latest bookmark; pressing the key again moves it further.
    HotBookmarks.back().To = position + InsertedSilenceSamples;
  }
}

}  // namespace editor::recording
