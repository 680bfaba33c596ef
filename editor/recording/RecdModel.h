#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/recording/RecordSettings.h"
#include "editor/recording/TakeHandOver.h"

namespace editor::store {
class FileCarrBuffClass;
}
namespace qv {
class ProjectError;
}

// The older recording window (below DirectX version 9) without its widgets: the take's format,
// the record-control states, the processing of every captured chunk (level, meters, elapsed and
// recorded time, stop-after, the silence rules, start-at, the append to the take's two sample
// carriers), the hot keys and the hand-over on Done. The capture engines feed CapturedL/CapturedR
// and call ProcessCapturedBuffer once per chunk. Frame counters are 64-bit. User-interface thread.
namespace editor::recording {

struct RecdOpnModel;

class RecdModel {
 public:
  RecdModel();
  ~RecdModel();
  RecdModel(const RecdModel&) = delete;
  RecdModel& operator=(const RecdModel&) = delete;

  struct Hooks {
    std::function<void()> Changed;                        // labels and buttons
    std::function<void(float left, float right)> Meters;  // peaks drawn (pixels), ShowMeters only
    std::function<void(bool)> SetVisible;
    std::function<void()> CloseDevices;                   // stop the open engine
    std::function<void()> Unload;                         // the window goes (closing from code)
    std::function<void(RecdOpnModel&)> ShowMoreOptions;   // the hot-key options dialog, modally
  } hooks;

  // Settings of section Record into the option fields (the threshold slider and the More Options
  // caption follow), and back.
  void LoadOptions(const RecordSettings& s);
  void SaveOptions(RecordSettings& s) const;
  // Labels and buttons changed: tells the view.
  void Changed();
  // Prepares the take for the current file: insert point, format, carriers; false when cancelled.
  bool InitilizeForm();

  void StartRecording();
  void PauseRecording();
  void ResumeRecording();
  void StopRecording();
  void Start_Btn_Click(int index);
  // One captured chunk of ChunkFrames frames in CapturedL/CapturedR (elements 1..ChunkFrames).
  void ProcessCapturedBuffer();
  void Form_KeyDown(int32_t keyCode);
  void Done_Btn_Click();
  void Cancel_Btn_Click();
  // The user's close request (title bar, or the main window closing): true when refused.
  bool UserCloseRefused();
  // The hot-key options in their dialog; OK takes them over and sets the button's caption.
  void MoreOpnsBtn_Click();
  // The threshold slider (1 to 100) moved: SilenceThreshold = value / 100.
  void SilenthresSlider_Scroll(int32_t value);

  // The five time boxes: a clock time and four durations.
  enum TimeBoxIndex { StartRecAtTxt, StopAftRecTxt, SwitchIfSilenTxt, StopIfSilenTxt, PauseIfSilenTxt };
  // The text a box shows for its field (h:mm:ss).
  std::string TimeBoxText(int box) const;
  // A box's check (Enter, or the focus leaving it): Text read as seconds or h:m:s (no time reads
  // 0), clamped to the box's range, stored in its field; the box's new text. The start time, when
  // Edited and below an hour, shows once per window the hint that hours need h:mm:ss.
  std::string CheckTimeBox(int box, const std::string& text, bool edited);

  // Take format and position.
  int32_t InsertPos = 0, SelEndPos = 0, InsertChannel = 0;
  int32_t TakeChannels = 2, CaptureChannels = 2, TakeBits = 16, TakeRate = 44100;
  int32_t FullScale = 1;
  // States and counters.
  int32_t CaptureState = 0;
  int32_t ActiveEngine = 0;
  int64_t RecordedFrames = 0, ElapsedFrames = 0;
  float SilentSecs = 0;
  bool SwitchDone = false;
  std::vector<int32_t> SplitPositions;  // SplitCount = size
  // Options.
  bool StartAtOn = false, StopAfterOn = false, SwitchOn = false, StopSilentOn = false, PauseSilentOn = false;
  bool ResumeOnSound = false;
  float StartAtSecs = 63000, StopAfterSecs = 10800, SwitchSecs = 90, StopSilentSecs = 90, PauseSilentSecs = 90;
  float SilenceThreshold = 0.1f;
  std::array<bool, 5> HotSilenceOn{};
  std::array<float, 5> HotSilenceSecs{1, 2, 3, 4, 10};
  bool HotBookmarkB = false, HotBookmarkN = false;
  int32_t SilenthresSliderValue = 10;
  bool HourHintShown = false;
  // Requests of the take.
  std::vector<SilenceInsert> SilenceInserts;
  int64_t SilenceInsFrames = 0;
  std::vector<HotBookmark> Bookmarks;
  // The last chunk (element 0 unused) and the take's carriers.
  std::vector<int16_t> CapturedL, CapturedR;
  int32_t ChunkFrames = 0;
  std::unique_ptr<editor::store::FileCarrBuffClass> CarrierL, CarrierR;
  int32_t CarrierWindow = 131072;  // BuffLength of both carriers
  int32_t BuffLen = 0;             // the setting: 0 for the default window, else announced and used
  // Meters.
  bool ShowMeters = true;
  int32_t MeterHeight = 0, MeterWidth = 0;
  float MeterScale = 0;
  float LastLevel = 0;
  // Labels and buttons.
  std::string Rec_Stat_Lbl, Fmt_Lbl, InsertLbl, SwitchFilesLbl;
  bool SwitchFilesLblVisible = false;
  std::array<std::string, 2> Dur_Lbl{"0.0", "0.0"};
  std::array<std::string, 3> Start_Btn_Caption{"Start", "Pause", "Stop"};
  std::string MoreOpnsBtn_Caption = "More Options";
  std::array<bool, 3> Start_Btn_Enabled{true, false, false};
  bool Done_Btn_Enabled = false, Cancel_Btn_Enabled = true, MoreOpnsBtn_Enabled = true, DeviceChoicesEnabled = true;
  bool Unloaded = false;

  // The peak of one channel's chunk: the largest magnitude at frames n/4, n/2, 3n/4 (nearest,
  // halves to even) and n; a position 0 counts as 0.
  static int32_t ChunkPeak(const std::vector<int16_t>& samples, int32_t n);

 private:
  bool WouldOverflow() const;
  // A write of the take failed: the take stops with what its files hold, and the user is told.
  void StopAfterFailedWrite(const qv::ProjectError& e);
  // Cuts both carriers to the frames their files hold whole; RecordedFrames follows.
  int64_t KeepWrittenFrames();
  // The message for a failed write while recording, or at Done.
  std::string FailedWriteText(const qv::ProjectError& e, bool atDone) const;
  static float RecdModel::*TimeField(int box);
  void SetMoreOptionsCaption();
  Take CurrentTake();
};

}  // namespace editor::recording
