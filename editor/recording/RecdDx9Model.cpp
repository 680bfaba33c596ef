/*
 * Sets up capture for the current file, runs takes from the transport buttons and closes the
 * recording window. Load comes first, since it reads the options and chunk length; InitilizeForm
 * then settles where the recording goes, and InitilizeDriver opens the looping capture and starts
 * the poll timer. A take is written to two temporary files, one per channel, and Done passes their
 * names with the take's notes to HandOverTake. The lock flags decide which buttons act, and a
 * nonzero ElapsedSeconds marks a take that is still pending.
 */
#include "editor/recording/RecdDx9Model.h"

#include <cmath>

#include "editor/core/Guides.h"
#include "editor/core/Recorders.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/recording/CaptureService.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Timers.h"

namespace editor::recording {
namespace {

constexpr const char* kCaptureFailed = "Failed to create DirectX Sound Capture Buffer";

// Null also for a slot without a FileMemo, so callers may use FileMemo unchecked; WavBox still
// needs its own check.
editor::core::MonkSlot* CurrentSlot() {
  editor::core::MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return s && s->FileMemo ? s : nullptr;
}

void MakeCurrentVisible() {
  if (editor::core::MonkSlot* s = CurrentSlot(); s && s->WavBox) s->WavBox->MakeVisible();
}

std::string Describe(const std::exception& e) {
  if (const auto* p = dynamic_cast<const qv::ProjectError*>(&e)) return p->Description();
  return e.what();
}

void SetPointer(platform::ui::PointerShape shape) { platform::ui::Pointers::Get().Set(shape); }

}  // namespace

// Eight bytes are one 16-bit stereo frame in each of the two halves. At 0.2 s and 44100 Hz this
// gives 70560 bytes, so InitilizeDriver gets 70560 / 8 = 8820 frames per half.
int32_t CaptureBufferBytes(float chunkSeconds, int32_t rate) {
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(chunkSeconds) * rate * 8.0));
}

RecdDx9Model::RecdDx9Model() : captureTimer_(platform::ui::NewTimer(50, [this] { CaptureTimerTick(); })) {}

// The timer's callback holds a plain pointer to this model, so it is switched off before the
// members go.
RecdDx9Model::~RecdDx9Model() { StopTimer(); }

void RecdDx9Model::Changed() {
  if (hooks.Changed) hooks.Changed();
}

void RecdDx9Model::StopTimer() {
  if (captureTimer_) captureTimer_->SetEnabled(false);
}

void RecdDx9Model::Load() {
  ForceStateRefresh = true;
  FullScale = 1;
  Caption = platform::ui::ProgramTitle() + " - Record Audio";
  Options = RecordSettings::Load();
  ChunkSeconds = Options.ChunkSeconds();
  Start_Btn[0].Caption = "Start";
  // The slider has whole steps from 1 to 100, and the scroll call below writes the step back into
  // Options. A stored threshold of 0.123 becomes step 12 and then 0.12; 0.004 rounds to 0 and is
  // raised to step 1.
  SilenthresSliderValue =
      std::clamp(static_cast<int32_t>(std::nearbyint(Options.Silenthreshold * 100.0f)), 1, 100);
  SilenthresSlider_Scroll();
  SetMoreOptionsCaption();
  PresetSelectedIndex = LastPresetIndex = 0;
  // CapBuffSize counts from 1 and the picker from 0, so size 2 selects index 1.
  CapturePickerIndex = static_cast<int16_t>(Options.CapBuffSize - 1);
  DrawCaptureBufferPicker();
  FillMixerSources();
  PauseLocked = StopLocked = DoneLocked = true;
  RecordLocked = CancelLocked = false;
  Changed();
}

void RecdDx9Model::SetMoreOptionsCaption() {
  MoreOpnsBtn.Caption = Options.AnyHotKey() ? "More Options *" : "More Options";
}

// Must run after Load, which puts FullScale back to 1. The end of the selection is not used, as a
// recording needs only the place where it is inserted. False means the user declined or there is
// no current file.
bool RecdDx9Model::InitilizeForm() {
  int32_t end = 0;
  if (!editor::core::ConfirmSelection(InsertPosition, end, InsertChannel, 1, "Record")) return false;
  editor::core::MonkSlot* slot = CurrentSlot();
  if (!slot) return false;
  const auto& doc = *slot->FileMemo;
  // Channel 0 stands for both channels, so a stereo file with a single channel chosen is shown as
  // Mono.
  const std::string word = doc.WavFmtChannel == 2 && InsertChannel == 0 ? "Stereo" : "Mono";
  Fmt_Lbl = "(" + word + ", " + std::to_string(doc.WavFmtFreq) + " Hz,  " + std::to_string(doc.WavFmtBits) + " Bits)";
  // Position 66150 at 44100 Hz gives 1.5 seconds; a rate of 0 gives 0 instead of a division by
  // zero.
  const double at = doc.WavFmtFreq > 0 ? static_cast<double>(InsertPosition) / doc.WavFmtFreq : 0.0;
  InsertLbl = "Sample:" + std::to_string(InsertPosition) + " (" + editor::core::SecondsToTimeText(at) + ")";
  FullScale = 32767;
  MeasureLevelMeters();
  Changed();
  return true;
}

// Pixels per level unit: a meter 150 pixels high at full scale 32767 gives about 0.0046.
void RecdDx9Model::MeasureLevelMeters() { MeterScale = static_cast<float>(MeterHeight) / FullScale; }

bool RecdDx9Model::InitilizeDriver() {
  bool ok = false;
  try {
    ChannelLevel = {0, 0};
    if (hooks.LevelsChanged) hooks.LevelsChanged();
    Done_Btn.Enabled = false;
    Start_Btn[1].Enabled = Start_Btn[2].Enabled = false;
    editor::core::MonkSlot* slot = CurrentSlot();
    if (!slot) throw qv::ProjectError("No current file to record into", 91);
    RecordChannels = slot->FileMemo->WavFmtChannel;
    RecordRate = slot->FileMemo->WavFmtFreq;
    RecordBits = slot->FileMemo->WavFmtBits;
    const int32_t bytes = CaptureBufferBytes(ChunkSeconds, RecordRate);
    FramesPerHalf = bytes / 8;
    CaptureService& capture = Capture();
    // Ends a capture left from an earlier set-up before the buffer is opened again.
    capture.Service05();
    // Capture runs as 16-bit stereo whatever the file's format; the file's own channels and bits
    // go into the take record for the hand-over. Service04 is called only when Service02 has
    // opened the buffer.
    ok = capture.Service02(0, 2, RecordRate, 16, bytes) == 1 && capture.Service04() == 1;
    if (ok) {
      PollStopped = false;
      captureTimer_->SetEnabled(true);
    } else {
      platform::ui::MsgBox(kCaptureFailed);
    }
  } catch (const std::exception& e) {
    platform::ui::MsgBox(std::string(kCaptureFailed) + "\r\n" + Describe(e));
    Changed();
    return false;
  }
  editor::core::ShowUserGuide("Please note: Most important thing in recording is \"recording source\".");
  Changed();
  return ok;
}

void RecdDx9Model::StartRecording() { StartTake(); }

bool RecdDx9Model::StartTake() {
  const std::string left = editor::core::MakeTempFileName();
  const std::string right = editor::core::MakeTempFileName();
  RawFileLeft = left;
  RawFileRight = right;
  RecordedSeconds = 0;
  if (Capture().Service09(left.c_str(), right.c_str()) != 1) {
    platform::ui::MsgBox("Recording Failed");
    return false;
  }
  // Reached only once the service has accepted the take. Split points, silences and bookmarks
  // belong to a single take, so they must not carry over into the next.
  TakeUnseen = true;
  WrittenHalves = 0;
  SwitchDone = false;
  ElapsedSeconds = 0;
  SplitPoints.clear();
  SilenceInserts.clear();
  HotBookmarks.clear();
  InsertedSilenceSamples = 0;
  Dur_Lbl = {"0:0", "0:0"};
  SilentSeconds = 0;
  Changed();
  return true;
}

void RecdDx9Model::PauseRecording() { Capture().Service10a(); }

void RecdDx9Model::ResumeRecording() {
  Capture().Service09a();
  // Silence counted before the pause must not add to silence after it.
  SilentSeconds = 0;
}

void RecdDx9Model::StopRecording() {
  Capture().Service10();
  // CaptureState still holds the state known before Service10 was called. A take stopped while
  // paused loses the pause mark: "0:12 [P]" becomes "0:12".
  if (CaptureState == 3) {
    std::string& d = Dur_Lbl[0];
    if (d.size() >= 4 && d.compare(d.size() - 4, 4, " [P]") == 0) d.erase(d.size() - 4);
    Changed();
  }
}

void RecdDx9Model::Start_Btn_Click(int index) {
  if (index == 0) {
    StartRecording();
  } else if (index == 1) {
    // One button both pauses and continues; in states other than 2 and 3 the click does nothing.
    if (CaptureState == 2) PauseRecording();
    else if (CaptureState == 3) ResumeRecording();
  } else if (index == 2) {
    StopRecording();
  }
}

void RecdDx9Model::picRecord_Click() {
  // A take that could not start leaves the buttons as they were.
  if (!RecordLocked && StartTake()) {
    {
      PauseLocked = false;
      // RecordLocked also serves as the sign of a running take: picClose_Click reads it to decide
      // whether to end one.
      RecordLocked = DoneLocked = CancelLocked = true;
      StopLocked = false;
    }
  }
  Changed();
}

void RecdDx9Model::picPause_Click() {
  if (!PauseLocked) Start_Btn_Click(1);
  Changed();
}

void RecdDx9Model::picStop_Click() {
  if (!StopLocked) {
    Start_Btn_Click(2);
    PauseLocked = true;
    // Done and Cancel open only now, after Service10 has closed the take's files.
    RecordLocked = DoneLocked = CancelLocked = false;
    StopLocked = true;
    editor::core::ShowUserGuide("Recording Done", "", false, true);
  }
  Changed();
}

void RecdDx9Model::picDone_Click() {
  if (DoneLocked) {
    Changed();
    return;
  }
  Done_Btn_Click();
}

void RecdDx9Model::picCancel_Click() {
  if (CancelLocked) {
    Changed();
    return;
  }
  Cancel_Btn_Click();
}

void RecdDx9Model::picClose_Click() {
  if (RecordLocked) Capture().Service10();
  // QueryUnload(1) asks about a pending take only while this is 1. It goes back to 0 after the
  // question, so that a later Done or Cancel, which also closes with mode 1, is not refused.
  CloseBoxUsed = 1;
  // The question comes while the window still shows: a pending take keeps it open.
  if (ElapsedSeconds != 0) {
    QueryUnload(1);
    CloseBoxUsed = 0;
    return;
  }
  Cancel_Btn_Click();
}

Take RecdDx9Model::CurrentTake() const {
  Take t;
  t.InsertPosition = InsertPosition;
  t.InsertChannel = InsertChannel;
  t.RecordChannels = RecordChannels;
  t.RecordRate = RecordRate;
  t.RecordBits = RecordBits;
  t.RawFileLeft = RawFileLeft;
  t.RawFileRight = RawFileRight;
  t.SwitchIfSilentfor = Options.SwitchIfSilentfor;
  t.SplitPoints = SplitPoints;
  t.SilenceInserts = SilenceInserts;
  t.HotBookmarks = HotBookmarks;
  return t;
}

void RecdDx9Model::Done_Btn_Click() {
  SetPointer(platform::ui::PointerShape::Wait);
  if (hooks.SetVisible) hooks.SetVisible(false);
  try {
    const bool ignored = HandOverTake(CurrentTake());
    // The pointer is restored before a message box on both paths, so no message shows under the
    // wait pointer.
    SetPointer(platform::ui::PointerShape::Default);
    if (ignored) platform::ui::MsgBox(kSwitchIgnoresExtras);
    MakeCurrentVisible();
    editor::mainwindow::RebuildFileFoldTabs();
  } catch (const std::exception& e) {
    SetPointer(platform::ui::PointerShape::Default);
    platform::ui::MsgBox(Describe(e));
  }
  RunUnload();
  if (editor::core::MonkSlot* s = CurrentSlot(); s && s->WavBox) s->WavBox->RefreshView();
}

// The take is never handed over, and with CloseBoxUsed at 0 the close goes through without a
// question even when something was recorded.
void RecdDx9Model::Cancel_Btn_Click() {
  if (hooks.SetVisible) hooks.SetVisible(false);
  MakeCurrentVisible();
  RunUnload();
}

// The model is read again after hooks.Unload returns, so the owner must not destroy it inside the
// hook. Unloaded must be true by then, or the window is shown again.
void RecdDx9Model::RunUnload() {
  if (hooks.Unload) {
    hooks.Unload();
  } else if (!QueryUnload(1)) {
    Unloaded = true;
  }
  // A refused close never leaves the window hidden.
  if (!Unloaded && hooks.SetVisible) hooks.SetVisible(true);
}

// With CloseBoxUsed at 0, mode 0 asks and mode 1 does not; during a close box click it is the
// other way round. Modes 2 and 3 match neither value and are never refused. A refusal returns
// before anything is released, so the take stays usable.
bool RecdDx9Model::QueryUnload(int mode) {
  if (mode == CloseBoxUsed && ElapsedSeconds != 0) {
    platform::ui::MsgBox("You have recorded for a duration of " + editor::core::SecondsToTimeText(ElapsedSeconds) +
                         ".\r\n\r\nTo insert recording to file use 'Done' button,\r\nOr\r\nTo ignore the recording use "
                         "'Cancel' button.");
    return true;
  }
  // Polling stops before Service03 releases the capture, so no tick works on a released device.
  StopTimer();
  PollStopped = true;
  try {
    Capture().Service03();
  } catch (const std::exception&) {
    // No library: nothing was captured, nothing to release.
  }
  Options.Save();
  if (mode == 2 || mode == 3) return false;
  MakeCurrentVisible();
  if (hooks.ReturnMainWindow) hooks.ReturnMainWindow();
  editor::core::Recorders().LeaveRecordMode();
  return false;
}

void RecdDx9Model::MoreOpnsBtn_Click() {
  // The dialog edits its own model, so leaving it without OK keeps Options unchanged.
  RecdOpnModel dialog;
  dialog.Fill(Options);
  if (hooks.ShowMoreOptions) hooks.ShowMoreOptions(dialog);
  if (dialog.OkClicked) dialog.ApplyTo(Options);
  SetMoreOptionsCaption();
  Changed();
}

void RecdDx9Model::SilenthresSlider_Scroll() {
  Options.Silenthreshold = static_cast<float>(SilenthresSliderValue) / 100.0f;
  SendSilenceThreshold();
  DrawThresholdPointers();
  Changed();
}

void RecdDx9Model::SendSilenceThreshold() {
  // The fraction becomes a 16-bit sample level: 0.1 gives 3276.7, sent as 3277. With the option
  // off, 0 turns the trigger off.
  const auto trigger =
      Options.ContinWhenNotSilen ? static_cast<int32_t>(std::nearbyint(Options.Silenthreshold * 32767.0f)) : 0;
  try {
    Capture().Service11(trigger);
  } catch (const std::exception&) {
    // The result is not used; a missing library shows when capture is set up.
  }
}

}  // namespace editor::recording
