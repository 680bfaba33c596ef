/*
 * Runs one take from its set-up to its hand-over. InitilizeForm fixes the format and creates the
 * carriers, and the control buttons then move CaptureState between 2 (recording), 3 (paused) and 1
 * (stopped). ProcessCapturedBuffer does the work for each chunk: it measures the level, applies
 * the stop and silence rules, and only then appends to the carriers, so a rule that fires decides
 * whether that same chunk is kept. Positions in the take are counted in RecordedFrames, and hot
 * keys and splits store that counter instead of a time. Done closes the devices, collects the
 * carriers' files into a Take and passes it on, while Cancel leaves without doing so.
 */
#include "editor/recording/RecdModel.h"

#include "editor/recording/RecdOpnModel.h"
#include "editor/recording/TakeStopped.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "editor/core/Recorders.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/store/BlockStore.h"
#include "editor/store/FileCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::recording {
namespace {

// A slot without a FileMemo counts as no slot, so callers need to test only this one pointer
// before using the document.
editor::core::MonkSlot* CurrentSlot() {
  editor::core::MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return s && s->FileMemo ? s : nullptr;
}

void MakeCurrentVisible() {
  if (editor::core::MonkSlot* s = CurrentSlot(); s && s->WavBox) s->WavBox->MakeVisible();
}

std::string Seconds(int64_t frames, int32_t rate) {
  return editor::core::SecondsToTimeText(rate > 0 ? static_cast<double>(frames) / rate : 0.0);
}

}  // namespace

// Both are defaulted here and not in the header, because the carriers' unique_ptr needs the
// complete FileCarrBuffClass to delete it, and the header only forward-declares that class.
RecdModel::RecdModel() = default;
RecdModel::~RecdModel() = default;

void RecdModel::Changed() {
  if (hooks.Changed) hooks.Changed();
}

void RecdModel::LoadOptions(const RecordSettings& s) {
  StartAtOn = s.StartRecordAt;
  StartAtSecs = s.StartRecAtTime;
  StopAfterOn = s.StopAfterRecfor;
  StopAfterSecs = s.RecordTime;
  SwitchOn = s.SwitchIfSilentfor;
  SwitchSecs = s.SwitchTime;
  StopSilentOn = s.StopIfSilentfor;
  StopSilentSecs = s.StopTime;
  PauseSilentOn = s.PauseIfSilentfor;
  PauseSilentSecs = s.PauseTime;
  ResumeOnSound = s.ContinWhenNotSilen;
  SilenceThreshold = s.Silenthreshold;
  HotSilenceOn = s.InsSilen;
  HotSilenceSecs = s.InsSilenVal;
  HotBookmarkB = s.HotBkMrkB;
  HotBookmarkN = s.HotBkMrkN;
  ShowMeters = s.ShowGrp;
  BuffLen = s.BuffLen;
  // The stored threshold is rounded to a whole slider step and then written back by the scroll
  // handler: 0.126 gives step 13 and a threshold of 0.13, which is also what SaveOptions later
  // stores.
  SilenthresSliderValue = std::clamp(static_cast<int32_t>(std::nearbyint(SilenceThreshold * 100.0f)), 1, 100);
  SilenthresSlider_Scroll(SilenthresSliderValue);
  SetMoreOptionsCaption();
}

// The asterisk marks that a silence key or the B bookmark key is on. HotBookmarkN is left out
// because the N key does nothing unless HotBookmarkB is on too.
void RecdModel::SetMoreOptionsCaption() {
  bool any = HotBookmarkB;
  for (bool on : HotSilenceOn) any = any || on;
  MoreOpnsBtn_Caption = any ? "More Options *" : "More Options";
}

// The dialog works on a temporary settings record holding only the hot-key options, so leaving it
// without OK changes nothing in the model.
void RecdModel::MoreOpnsBtn_Click() {
  RecordSettings s;
  s.InsSilen = HotSilenceOn;
  s.InsSilenVal = HotSilenceSecs;
  s.HotBkMrkB = HotBookmarkB;
  s.HotBkMrkN = HotBookmarkN;
  RecdOpnModel dialog;
  dialog.Fill(s);
  if (hooks.ShowMoreOptions) hooks.ShowMoreOptions(dialog);
  if (dialog.OkClicked) {
    dialog.ApplyTo(s);
    HotSilenceOn = s.InsSilen;
    HotSilenceSecs = s.InsSilenVal;
    HotBookmarkB = s.HotBkMrkB;
    HotBookmarkN = s.HotBkMrkB && s.HotBkMrkN;
    SetMoreOptionsCaption();
  }
  Changed();
}

void RecdModel::SilenthresSlider_Scroll(int32_t value) {
  SilenthresSliderValue = std::clamp(value, 1, 100);
  SilenceThreshold = static_cast<float>(SilenthresSliderValue) / 100.0f;
}

// Returns a pointer to member, so that reading and checking a box share one mapping. An unknown
// box gives null, which both callers test.
float RecdModel::* RecdModel::TimeField(int box) {
  switch (box) {
    case StartRecAtTxt: return &RecdModel::StartAtSecs;
    case StopAftRecTxt: return &RecdModel::StopAfterSecs;
    case SwitchIfSilenTxt: return &RecdModel::SwitchSecs;
    case StopIfSilenTxt: return &RecdModel::StopSilentSecs;
    case PauseIfSilenTxt: return &RecdModel::PauseSilentSecs;
    default: return nullptr;
  }
}

std::string RecdModel::TimeBoxText(int box) const {
  const auto field = TimeField(box);
  return field ? editor::core::SecondsToTimeText(this->*field) : std::string();
}

std::string RecdModel::CheckTimeBox(int box, const std::string& text, bool edited) {
  const auto member = TimeField(box);
  if (!member) return text;
  float* field = &(this->*member);
  float v = editor::core::TimeTextToSeconds(text);
  if (!(v >= 1)) v = 1;  // no time (or not a number) reads as 0, then 1
  // A start time of 24 hours or more wraps to midnight. This is the only way to reach 0, since the
  // line above raises smaller entries to 1.
  if (box == StartRecAtTxt && v >= 86400) v = 0;
  if (box == StopAftRecTxt) v = std::min(v, 86400.0f);
  // Relies on the order of TimeBoxIndex: the three silence boxes come last, so this comparison
  // limits exactly those to one hour.
  if (box >= SwitchIfSilenTxt) v = std::min(v, 3600.0f);
  *field = v;
  const std::string shown = editor::core::SecondsToTimeText(v);
  // The suggested text shifts the entry up one unit by multiplying by 60: 630 seconds, shown as
  // minutes and seconds, becomes 37800 seconds, which is ten and a half hours.
  if (box == StartRecAtTxt && v < 3600 && edited && !HourHintShown) {
    HourHintShown = true;
    platform::ui::MsgBox("You have entered " + shown + ", that is only minutes and seconds.\r\nIf you want hours and " +
                         "minutes then type " + editor::core::SecondsToTimeText(static_cast<double>(v) * 60));
  }
  return shown;
}

// BuffLen is read by LoadOptions but not written back here, so the caller's value for it stays as
// it was.
void RecdModel::SaveOptions(RecordSettings& s) const {
  s.StartRecordAt = StartAtOn;
  s.StartRecAtTime = StartAtSecs;
  s.StopAfterRecfor = StopAfterOn;
  s.RecordTime = StopAfterSecs;
  s.SwitchIfSilentfor = SwitchOn;
  s.SwitchTime = SwitchSecs;
  s.StopIfSilentfor = StopSilentOn;
  s.StopTime = StopSilentSecs;
  s.PauseIfSilentfor = PauseSilentOn;
  s.PauseTime = PauseSilentSecs;
  s.ContinWhenNotSilen = ResumeOnSound;
  s.Silenthreshold = SilenceThreshold;
  s.InsSilen = HotSilenceOn;
  s.InsSilenVal = HotSilenceSecs;
  s.HotBkMrkB = HotBookmarkB;
  s.HotBkMrkN = HotBookmarkB && HotBookmarkN;
  s.ShowGrp = ShowMeters;
}

bool RecdModel::InitilizeForm() {
  if (!editor::core::ConfirmSelection(InsertPos, SelEndPos, InsertChannel, 1, "Record")) return false;
  editor::core::MonkSlot* slot = CurrentSlot();
  if (!slot) return false;
  const auto& doc = *slot->FileMemo;
  // Two channels are taken only when the document is stereo and InsertChannel is 0; every other
  // case records a single channel into CarrierL.
  TakeChannels = CaptureChannels = doc.WavFmtChannel == 2 && InsertChannel == 0 ? 2 : 1;
  TakeRate = doc.WavFmtFreq;
  TakeBits = doc.WavFmtBits;
  Fmt_Lbl = std::string("(") + (TakeChannels == 2 ? "Stereo" : "Mono") + ", " + std::to_string(TakeRate) + " Hz,  " +
            std::to_string(TakeBits) + " Bits)";
  InsertLbl = "Sample:" + std::to_string(InsertPos) + " (" + Seconds(InsertPos, TakeRate) + ")";
  CarrierL = std::make_unique<editor::store::FileCarrBuffClass>();
  CarrierR = std::make_unique<editor::store::FileCarrBuffClass>();
  CarrierWindow = 131072;
  // Zero keeps the default window. Otherwise the setting is raised to at least half a second of
  // frames: at 44100 Hz a BuffLen of 1000 becomes 22050.
  if (BuffLen != 0) {
    platform::ui::MsgBox("BuffLen = " + std::to_string(BuffLen));
    // A window shorter than the longest chunk (0.5 s) could never take a chunk whole.
    CarrierWindow = std::max(BuffLen, (TakeRate + 1) / 2);
  }
  CarrierL->BuffLength(CarrierWindow);
  CarrierR->BuffLength(CarrierWindow);
  FullScale = TakeBits == 8 ? 127 : 32767;
  // MeterHeight has to be set before this point, because the scale is worked out once here. With a
  // height of 100, a peak equal to FullScale draws 100 pixels.
  MeterScale = static_cast<float>(MeterHeight) / FullScale;
  SwitchFilesLblVisible = false;
  Changed();
  return true;
}

// Begins a new take and discards the previous one, including its splits, silences and bookmarks.
// It is reached from the Start button and from the start-at check in ProcessCapturedBuffer.
void RecdModel::StartRecording() {
  Start_Btn_Enabled = {false, true, true};
  MoreOpnsBtn_Enabled = Done_Btn_Enabled = Cancel_Btn_Enabled = DeviceChoicesEnabled = false;
  SwitchFilesLblVisible = false;
  SwitchDone = false;
  RecordedFrames = ElapsedFrames = 0;
  CapturedL.clear();
  CapturedR.clear();
  // The cut leaves the window as long as the last take's; reloaded, it holds the one sample, so
  // no sample of the discarded take is written back into the new one.
  for (auto* carrier : {CarrierL.get(), CarrierR.get()}) {
    if (!carrier) continue;
    carrier->ReDimSize(1, false);
    carrier->MovePointer(0, 0);
  }
  SplitPositions.clear();
  SilenceInserts.clear();
  SilenceInsFrames = 0;
  Bookmarks.clear();
  Dur_Lbl = {"0.0", "0.0"};
  CaptureState = 2;
  Rec_Stat_Lbl = "Now Recording";
  SilentSecs = 0;
  Changed();
}

void RecdModel::PauseRecording() {
  CaptureState = 3;
  Start_Btn_Caption[1] = "Continue";
  Dur_Lbl[0] += " [P]";
  Rec_Stat_Lbl = "Recording Paused";
  Changed();
}

// The " [P]" suffix needs no removal here, since the next appended chunk rewrites Dur_Lbl[0].
// SilentSecs is cleared because otherwise a take paused by silence would pause again on its next
// quiet chunk.
void RecdModel::ResumeRecording() {
  CaptureState = 2;
  Start_Btn_Caption[1] = "Pause";
  Rec_Stat_Lbl = "Now Recording";
  SilentSecs = 0;
  Changed();
}

void RecdModel::StopRecording() {
  if (CaptureState == 3) {
    std::string& d = Dur_Lbl[0];
    // No further chunk will rewrite the label once the take has stopped, so the pause suffix is
    // cut off by hand.
    if (d.size() >= 4 && d.compare(d.size() - 4, 4, " [P]") == 0) d.erase(d.size() - 4);
    Start_Btn_Caption[1] = "Pause";
  }
  CaptureState = 1;
  Start_Btn_Enabled = {true, false, false};
  Start_Btn_Caption[0] = "Restart";
  MoreOpnsBtn_Enabled = Done_Btn_Enabled = Cancel_Btn_Enabled = DeviceChoicesEnabled = true;
  Rec_Stat_Lbl = "Recording Done";
  Changed();
}

void RecdModel::Start_Btn_Click(int index) {
  if (index == 0) StartRecording();
  else if (index == 1 && CaptureState == 2) PauseRecording();
  else if (index == 1 && CaptureState == 3) ResumeRecording();
  else if (index == 2) StopRecording();
}

// Samples four points instead of scanning the chunk. For n = 441 it reads elements 110, 220, 331
// and 441, as 220.5 rounds to the even neighbour. Positions beyond the vector are skipped, so an
// empty chunk gives 0.
int32_t RecdModel::ChunkPeak(const std::vector<int16_t>& samples, int32_t n) {
  int32_t peak = 0;
  for (double at : {n * 0.25, n * 0.5, n * 0.75, static_cast<double>(n)}) {
    const auto p = static_cast<int64_t>(std::nearbyint(at));
    if (p < 1 || p >= static_cast<int64_t>(samples.size())) continue;
    peak = std::max(peak, std::abs(static_cast<int32_t>(samples[static_cast<size_t>(p)])));
  }
  return peak;
}

// The document would pass the largest sample number with the next chunk.
bool RecdModel::WouldOverflow() const {
  int64_t length = 0;
  if (editor::core::MonkSlot* s = CurrentSlot()) length = s->FileMemo->WavWaveINos;
  // Keeps room for two chunks and not just one. This bound is also what lets ProcessCapturedBuffer
  // cast RecordedFrames to int32_t for carrier and split positions.
  return length + SilenceInsFrames + RecordedFrames + 2LL * ChunkFrames > INT32_MAX;
}

// Meters and LastLevel follow every chunk, even when nothing is being recorded. The order of the
// steps below matters, because each one reads the CaptureState that the steps before it may have
// changed.
void RecdModel::ProcessCapturedBuffer() {
  const int32_t n = ChunkFrames;
  const int32_t peakL = ChunkPeak(CapturedL, n);
  const int32_t peakR = CaptureChannels == 2 ? ChunkPeak(CapturedR, n) : 0;
  const float level = static_cast<float>(std::max(peakL, peakR)) / static_cast<float>(FullScale);
  LastLevel = level;
  // A right value of -1 tells the view that there is no right channel, as opposed to a silent one
  // at 0.
  if (ShowMeters && hooks.Meters) hooks.Meters(peakL * MeterScale, CaptureChannels == 2 ? peakR * MeterScale : -1);
  // The limit is compared with elapsed time, which also runs during a pause, and before this chunk
  // is added. The take therefore ends on a chunk boundary at or after the limit.
  if (StopAfterOn && static_cast<double>(ElapsedFrames) / TakeRate >= StopAfterSecs) StopRecording();
  if (CaptureState == 2 && WouldOverflow()) StopRecording();
  if (CaptureState > 1) {
    ElapsedFrames += n;
    Dur_Lbl[1] = Seconds(ElapsedFrames, TakeRate);
    if (level >= SilenceThreshold) {
      SilentSecs = 0;
      SwitchDone = false;
      // Resuming here, before the append below, means the chunk that brought the sound back is
      // itself recorded.
      if (CaptureState == 3 && ResumeOnSound) ResumeRecording();
    } else if (CaptureState == 2) {
      SilentSecs += static_cast<float>(n) / static_cast<float>(TakeRate);
      // SwitchDone allows one split per silence and is cleared only by sound or a new take.
      // SilentSecs keeps running after a split, so with both limits at 90 seconds the split comes
      // first and the stop follows on the next quiet chunk.
      if (SwitchOn && SilentSecs >= SwitchSecs && !SwitchDone) {
        SplitPositions.push_back(static_cast<int32_t>(RecordedFrames));
        SwitchFilesLbl = "Switched new files: " + std::to_string(SplitPositions.size());
        SwitchFilesLblVisible = true;
        SwitchDone = true;
      } else if (StopSilentOn && SilentSecs >= StopSilentSecs) {
        StopRecording();
      } else if (PauseSilentOn && SilentSecs >= PauseSilentSecs) {
        PauseRecording();
      }
    }
  }
  // CaptureState is tested again because the rules above may have stopped or paused the take, in
  // which case the current chunk is dropped. Carrier positions start at 1, hence the + 1.
  if (CaptureState == 2 && n > 0) {
    // A chunk counts once both carriers took it; the first failed write ends the take.
    const auto p = static_cast<int32_t>(RecordedFrames + 1);
    try {
      if (CarrierL) CarrierL->BuffPut(p, CapturedL);
      if (CaptureChannels == 2 && CarrierR) CarrierR->BuffPut(p, CapturedR);
      RecordedFrames += n;
      Dur_Lbl[0] = Seconds(RecordedFrames, TakeRate);
    } catch (const qv::ProjectError& e) {
      StopAfterFailedWrite(e);
      // Leaving here also skips the start-at check, which could otherwise begin a new take
      // straight after the failure.
      return;
    }
  }
  if (CaptureState == 1 && StartAtOn) {
    const auto t = static_cast<float>(platform::ui::SecondsSinceMidnight());
    // The window is one second wide so that a chunk falls inside it: 63000 matches from 17:30:00
    // to 17:30:01. Coming after the append, the start takes effect with the next chunk.
    if (StartAtSecs <= t && t <= StartAtSecs + 1) StartRecording();
  }
  Changed();
}

// Each carrier reports how many samples it could keep, and the smaller count wins. If the left
// keeps 8000 and the right only 7500, the left is cut a second time to 7500.
int64_t RecdModel::KeepWrittenFrames() {
  int64_t kept = RecordedFrames;
  if (CarrierL) kept = CarrierL->KeepWrittenSamples(static_cast<int32_t>(std::min<int64_t>(kept, INT32_MAX)));
  if (TakeChannels == 2 && CarrierR) {
    const int32_t right = CarrierR->KeepWrittenSamples(static_cast<int32_t>(kept));
    // Both channels end together: the left one is cut to the right one when that holds less.
    if (right < kept && CarrierL) kept = CarrierL->KeepWrittenSamples(right);
  }
  // The carriers never hold fewer than one sample; a take that wrote none counts none.
  RecordedFrames = std::min(RecordedFrames, kept);
  Dur_Lbl[0] = Seconds(RecordedFrames, TakeRate);
  // Requests made in the frames lost go to the take's end.
  std::erase_if(SplitPositions, [this](int32_t p) { return p > RecordedFrames; });
  for (SilenceInsert& s : SilenceInserts) s.Position = std::min(s.Position, RecordedFrames);
  for (HotBookmark& b : Bookmarks) {
    b.From = std::min(b.From, RecordedFrames + SilenceInsFrames);
    b.To = std::min(b.To, RecordedFrames + SilenceInsFrames);
  }
  return RecordedFrames;
}

std::string RecdModel::FailedWriteText(const qv::ProjectError& e, bool atDone) const {
  const std::string folder = CarrierL ? CarrierL->Store().InstanceFolder() : std::string();
  return (atDone ? TakeCutText : TakeStoppedText)(folder, e.Number() == 61, e.Description());
}

// The order matters: the counters are cut first, and the status text is set after StopRecording,
// which would overwrite it with its own. The message box comes last, when the labels are already
// up to date.
void RecdModel::StopAfterFailedWrite(const qv::ProjectError& e) {
  KeepWrittenFrames();
  StopRecording();
  Rec_Stat_Lbl = e.Number() == 61 ? kTakeStoppedStatus : kTakeStoppedStatusOther;
  Changed();
  platform::ui::MsgBox(FailedWriteText(e, false));
}

void RecdModel::Form_KeyDown(int32_t keyCode) {
  int k = 0;
  // Keys 1 to 5 are accepted from the main row (49 to 53) and from the numeric keypad (97 to 101),
  // and both map to the same five silence options.
  if (keyCode >= 49 && keyCode <= 53) k = keyCode - 48;
  if (keyCode >= 97 && keyCode <= 101) k = keyCode - 96;
  if (k > 0) {
    const auto i = static_cast<size_t>(k - 1);
    if (HotSilenceOn[i] && HotSilenceSecs[i] > 0) {
      SilenceInserts.push_back({RecordedFrames, HotSilenceSecs[i]});
      // Silence is only noted, not written to the carriers, yet it shifts later bookmarks. At
      // 44100 Hz a 2 second insert adds 88200, so a bookmark set at recorded frame 44100 is stored
      // as 132300.
      SilenceInsFrames += static_cast<int64_t>(std::nearbyint(static_cast<double>(HotSilenceSecs[i]) * TakeRate));
    }
  } else if (keyCode == 66 && HotBookmarkB) {
    Bookmarks.push_back({RecordedFrames + SilenceInsFrames, RecordedFrames + SilenceInsFrames});
  } else if (keyCode == 78 && HotBookmarkB && HotBookmarkN && !Bookmarks.empty()) {
    // N extends the latest bookmark to the current position, turning the single point set by B
    // into a range.
    Bookmarks.back().To = RecordedFrames + SilenceInsFrames;
  }
}

// Must run once the take is over, as it releases the carriers' files. The request lists are copied
// last, so they already reflect any cut made after a failed write.
Take RecdModel::CurrentTake() {
  Take t;
  t.InsertPosition = InsertPos;
  t.InsertChannel = InsertChannel;
  t.RecordChannels = TakeChannels;
  t.RecordRate = TakeRate;
  t.RecordBits = TakeBits;
  t.SamplesInDocumentScale = true;
  // The last chunks reach the files now; a disk that is full keeps what it holds.
  try {
    if (CarrierL) CarrierL->FileName1();
    if (TakeChannels == 2 && CarrierR) CarrierR->FileName1();
  } catch (const qv::ProjectError& e) {
    KeepWrittenFrames();
    platform::ui::MsgBox(FailedWriteText(e, true));
  }
  // The carriers give their files up: the store adopts them.
  t.RawFileLeft = CarrierL ? CarrierL->FileName1() : std::string();
  // The file name has to be read before the release, after which the carrier no longer owns the
  // file.
  if (CarrierL) CarrierL->FileRelease();
  if (TakeChannels == 2 && CarrierR) {
    t.RawFileRight = CarrierR->FileName1();
    CarrierR->FileRelease();
  }
  t.SwitchIfSilentfor = SwitchOn;
  t.SplitPoints = SplitPositions;
  t.SilenceInserts = SilenceInserts;
  t.HotBookmarks = Bookmarks;
  return t;
}

void RecdModel::Done_Btn_Click() {
  if (hooks.SetVisible) hooks.SetVisible(false);
  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Wait);
  // The engine is closed before the take is collected, because a later chunk would be appended to
  // carriers that have already given up their files.
  if (hooks.CloseDevices) hooks.CloseDevices();
  try {
    const bool ignored = HandOverTake(CurrentTake());
    platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default);
    if (ignored) platform::ui::MsgBox(kSwitchIgnoresExtras);
    MakeCurrentVisible();
    editor::mainwindow::RebuildFileFoldTabs();
  } catch (const std::exception& e) {
    // The wait pointer is reset on this path too, before the message appears. The window still
    // closes after a failed hand-over.
    platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default);
    const auto* p = dynamic_cast<const qv::ProjectError*>(&e);
    platform::ui::MsgBox(p ? p->Description() : e.what());
  }
  if (hooks.Unload) hooks.Unload();
  else Unloaded = true;
  // Looks the slot up again and uses no member of this object, since the Unload hook has already
  // run.
  if (editor::core::MonkSlot* s = CurrentSlot(); s && s->WavBox) s->WavBox->RefreshView();
}

void RecdModel::Cancel_Btn_Click() {
  if (hooks.SetVisible) hooks.SetVisible(false);
  MakeCurrentVisible();
  if (hooks.Unload) hooks.Unload();
  else Unloaded = true;
}

// ElapsedFrames keeps its value after a stop, so closing stays refused until the user chooses Done
// or Cancel, even when the take has ended.
bool RecdModel::UserCloseRefused() {
  if (ElapsedFrames == 0) return false;
  platform::ui::MsgBox("You have recorded for a duration of " + Seconds(ElapsedFrames, TakeRate) +
                       ".\r\n\r\nTo insert recording to file use 'Done' button,\r\nOr\r\nTo ignore the recording use "
                       "'Cancel' button.");
  return true;
}

}  // namespace editor::recording
