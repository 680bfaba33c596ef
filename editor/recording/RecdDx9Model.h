#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/recording/RecdOpnModel.h"
#include "editor/recording/RecordSettings.h"
#include "editor/recording/TakeHandOver.h"

namespace platform::ui {
class Timer;
}

// The current recording window without its widgets: it sets a take up over the capture service,
// follows the service's state on a 50 ms poll (durations, levels, the silence, timed and
// scheduled rules), notes hot-key silences and bookmarks, runs the transport buttons, hands the
// take over on Done and gives the main window back when it closes. The window (ui/RecdDx9_Frm)
// draws these values and forwards its clicks and keys; tests drive the model directly.
// User-interface thread only.
namespace editor::recording {

struct LabelText {
  std::string Text;
  int32_t Color = 0;  // red + 256 × green + 65536 × blue
  bool operator==(const LabelText&) const = default;
};

// What a scheduled preset's pop-up shows and gives back: a start clock time and a duration in
// seconds (a duration below 1 s reads 1).
struct RecPopupValues {
  float StRecat = 0;
  float Dur = 0;
  bool OkClicked = false;
};

// The preset list's entries, index 0 to 5.
inline constexpr std::array<const char*, 6> kPresetNames = {" [Default]",           " Record Bird's Voice",
                                                          " Record Unmanned Watch", " Scheduled Recording",
                                                          " Scheduled Startup",    " Timed Recording"};

struct PlainButton {
  std::string Caption;
  bool Enabled = true;
};

inline constexpr int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class RecdDx9Model {
 public:
  RecdDx9Model();
  ~RecdDx9Model();
  RecdDx9Model(const RecdDx9Model&) = delete;
  RecdDx9Model& operator=(const RecdDx9Model&) = delete;

  // What the window connects (all optional; the model works without them).
  struct Hooks {
    std::function<void()> Changed;        // labels, buttons or lock flags changed
    std::function<void()> LevelsChanged;  // a poll measured new levels
    std::function<void(bool)> SetVisible;  // Done and Cancel hide the window first
    // The window goes: the owner runs QueryUnload(1) and, unless refused, releases the window.
    // Without one, the model runs QueryUnload(1) itself and marks itself unloaded.
    std::function<void()> Unload;
    // The main window comes back (shown, restored); the record lock is lifted after it.
    std::function<void()> ReturnMainWindow;
    // Shows the More Options dialog modally over Model; Model.OkClicked answers.
    std::function<void(RecdOpnModel&)> ShowMoreOptions;
    // Shows the pop-up of preset Index (3 "Scheduled Recording", 4 "Scheduled Startup", 5 "Timed
    // Recording") loaded anew with Values; it writes the accepted values and OkClicked back.
    std::function<void(int index, RecPopupValues& values)> ShowPresetPopup;
    // The pickers moved (threshold arrows, volume strip, capture arrow): repaint them.
    std::function<void()> PickersChanged;
  } hooks;

  // The window's load: settings read, labels, lock flags.
  void Load();
  bool InitilizeForm();
  bool InitilizeDriver();
  void StartRecording();
  void PauseRecording();
  void ResumeRecording();
  void StopRecording();
  // One poll; CaptureTimer's tick runs it with the timer off.
  void PollCapture();
  void CaptureTimerTick();
  // A key press (key codes as on Windows: "1" 49, numeric pad 97, "B" 66, "N" 78).
  void Form_KeyDown(int32_t keyCode);
  // Clicks.
  void Start_Btn_Click(int index);
  void MoreOpnsBtn_Click();
  void picRecord_Click();
  void picPause_Click();
  void picStop_Click();
  void picDone_Click();
  void picCancel_Click();
  void picClose_Click();
  void Done_Btn_Click();
  void Cancel_Btn_Click();
  // The hidden threshold slider (1 to 100) moved.
  void SilenthresSlider_Scroll();
  // Hands the threshold to the capture service while "continue if not silent" is on, else 0.
  void SendSilenceThreshold();
  // The unload question and closing steps. Mode: 0 the window's close command, 1 closed by the
  // program (Done, Cancel, close box, a failed set-up), 2 the session ends (capture released and
  // settings written only). True when the window stays open.
  bool QueryUnload(int mode);
  // MeterScale from MeterHeight (set by the window) and the full-scale value.
  void MeasureLevelMeters();

  // Options (the section "Record") as the window holds them.
  RecordSettings Options;
  // Take values.
  int32_t InsertPosition = 0;
  int32_t InsertChannel = 0;
  int32_t RecordChannels = 2;
  int32_t RecordRate = 44100;
  int32_t RecordBits = 16;
  float ChunkSeconds = 0.2f;
  int32_t FramesPerHalf = 0;  // frames in one half as the service cuts its buffer
  int32_t CaptureState = 0;
  int64_t WrittenHalves = 0;
  float RecordedSeconds = 0;
  float ElapsedSeconds = 0;
  float SilentSeconds = 0;
  bool SwitchDone = false;
  std::vector<int32_t> SplitPoints;  // SplitCount = size
  std::vector<SilenceInsert> SilenceInserts;
  int64_t InsertedSilenceSamples = 0;
  std::vector<HotBookmark> HotBookmarks;
  std::string RawFileLeft, RawFileRight;
  float LastLevel = 0;
  std::array<float, 2> ChannelLevel{};  // last peaks / 32767, left and right
  int32_t LevelState = 0;               // the state the levels were measured in
  int32_t LastCapturedHalves = 0, LastCaptureState = 0;
  bool ForceStateRefresh = false;
  bool TakeUnseen = false;  // a take was started that no poll has seen yet
  bool PollStopped = true;
  int16_t CloseBoxUsed = 0;
  bool RecordLocked = false, PauseLocked = true, StopLocked = true, DoneLocked = true, CancelLocked = false;
  bool PauseShowsContinue = false;
  int32_t MeterHeight = 0, MeterWidth = 0;
  float MeterScale = 0;
  float FullScale = 1;
  int32_t SilenthresSliderValue = 10;  // 1 to 100
  bool Unloaded = false;

  // The plain controls and labels.
  std::string Caption;
  LabelText Rec_Stat_Lbl{"Ready", 0};
  std::array<std::string, 2> Dur_Lbl{"0:00:00", "0:00:00"};
  std::string Fmt_Lbl, InsertLbl;
  std::string SwitchFilesLbl;
  bool SwitchFilesLblVisible = false;
  std::array<PlainButton, 3> Start_Btn{PlainButton{"Start"}, PlainButton{"Pause", false}, PlainButton{"Stop", false}};
  PlainButton MoreOpnsBtn{"More Options"};
  PlainButton Done_Btn{"Done", false}, Cancel_Btn{"Cancel"};
  bool CapBufSizSlidEnabled = true;

  // --- Presets (cmbPreset) ---
  int16_t PresetSelectedIndex = 0;  // cmbPreset's SelectedIndex; " [Default]" at every load
  int16_t LastPresetIndex = 0;      // the preset applied last; 0 at every load
  bool PresetReapply = false;
  // The preset at PresetSelectedIndex (the list's ItemChosen).
  void cmbPreset_ItemChosen();
  void ApplyPreset();

  // --- Threshold pickers (pixels) ---
  static constexpr int32_t kThresholdRangeX = 154 - 11;  // strip width less the arrow's
  static constexpr int32_t kThresholdRangeY = 153 - 11;
  int32_t ThresholdArrowX = 0, ThresholdArrowY = 0;
  // The step (clamped to 1..100) as the threshold slider sets it: threshold, trigger, arrows.
  void ApplySilenceThreshold(int32_t step);
  // Arrows from the step; the service is not told.
  void DrawThresholdPointers();
  // The step a drag of the horizontal arrow to X (its grab point at GrabX) or of the vertical one
  // to Y gives, not yet clamped.
  static int32_t StepFromX(double x, double grabX);
  static int32_t StepFromY(double y, double grabY);

  // --- Record volume and sources ---
  static constexpr int32_t kVolumeRangeTwips = 2445 - 225;  // picVolume's height less the arrow's
  int32_t RecordVolume = 0, SavedRecordVolume = 0;
  bool RecordMuted = false;
  bool MixerListFilling = false;
  int32_t VolumeArrowY = 0;     // twips from the strip's top
  std::string VolSpeakerPicture = "picVolMute";
  std::vector<std::string> MixerSources;
  int16_t MixerSelectIndex = 0;   // lstMixerResSrc's SelectIndex
  bool MixerControlsEnabled = true;  // MixerRecSrcCmb and MixerVolumeCtrlBtn
  void DrawRecVolume();
  // A press or drag on the volume strip at Y twips.
  void VolumePick(double yTwips);
  void picVolSpeaker_Click();
  void FillMixerSources();
  // A press on row Row of the source list.
  void lstMixerResSrc_MouseClick(int16_t row);

  // --- Capture chunk picker (twips) ---
  int16_t CapturePickerIndex = 1;
  int32_t CapturePickerX = 0;
  bool Activating = false;
  void DrawCaptureBufferPicker();
  // A press at X twips (left of the arrow: one step down, right: one up), or a drag to X.
  void CapturePickerPress(double xTwips);
  void CapturePickerDrag(double xTwips);
  // The window became active: arrows, capture arrow (not applied), volume sent again.
  void Form_Activate();

  // The take as the hand-over receives it.
  Take CurrentTake() const;
  // Capture halves as take samples (the service's cut, not ChunkSeconds × rate).
  int64_t HalvesToSamples(int64_t halves) const { return halves * FramesPerHalf; }

 private:
  void Changed();
  bool StartTake();
  // The look of State; FromTake: a take was running (or started) before it.
  void EnterState(int32_t state, bool fromTake);
  bool TellWhyTakeEnded();
  void DrawLevels(int16_t left, int16_t right);
  int64_t KeyPosition() const { return HalvesToSamples(WrittenHalves); }
  bool SilenceRules(float level);
  bool WouldOverflow() const;
  void SetMoreOptionsCaption();
  void RunUnload();
  void StopTimer();

  std::unique_ptr<platform::ui::Timer> captureTimer_;
};

// The service's cut of a buffer of Bytes: a whole number of 8-byte pairs of stereo frames.
int32_t CaptureBufferBytes(float chunkSeconds, int32_t rate);

}  // namespace editor::recording
