#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/recording/OldCaptureSizes.h"
#include "platform/audio/Dx7Capture.h"
#include "platform/audio/WaveIn.h"
#include "platform/ui/Timers.h"

namespace editor::core {
class DxEventFrm;
}

// The older recording window's two capture engines without their widgets: the DirectX 7-style
// looping buffer read a half at a time, and the waveIn-style pair of buffers returned through
// WaveInDone; choosing, opening, re-opening and closing them, the device and format lists of the
// source area with their messages, and every captured chunk handed to the model's
// ProcessCapturedBuffer. User-interface thread.
namespace editor::recording {

class RecdModel;

class RecdEngines {
 public:
  explicit RecdEngines(RecdModel& model);
  ~RecdEngines();  // stops the engine and releases both
  RecdEngines(const RecdEngines&) = delete;
  RecdEngines& operator=(const RecdEngines&) = delete;

  struct Hooks {
    std::function<void()> ShowCheckDx7;  // the DirectX check window, modally
    std::function<void()> ClearMeters;
    std::function<void()> Changed;       // lists, labels, enabled states
  } hooks;
  // The DirectX 7-style root object, made anew by every device listing (tests script it).
  std::function<std::unique_ptr<platform::audio::Dx7Capture>()> NewDx7;

  // WhichOne 0 automatic (written back), 1 DirectX 7, 2 waveIn: closes what is open, opens it.
  void InitilizeDriver(int32_t& WhichOne);
  void CloseDevices();
  void ChangeCaptureDevice(int32_t WhichOne);
  void DeviceChangeTimerTick();
  void CapBufSizSlidClick(int32_t value);
  // The engine option buttons, the device list, "Show Supported Formats".
  void Dx7OrApiOpnClick(int32_t index);
  void DxDivLstCmbClick(int32_t position);
  void ShowFmtBtnClick();
  // Started by the waveIn callback's hand-off.
  void EnableRecApiTimer();
  void RecApiTimerTick();
  void RecDx7TimerTick();
  void DxEventForward0();
  void DxEventForward1();
  // The window's close: stop, close the waveIn device, release the DirectX 7 objects.
  void Release();

  // Steps.
  bool ListDx7Devices();
  bool ListApiDevices();
  void ListDx7Formats();
  void ListApiFormats();
  bool CreateDx7CaptureBuffer();
  bool OpenApiDevice();
  // False when the buffers could not be queued and started (the message, if any, shown).
  bool PrepareApiBuffers();
  void StartDx7Capture();
  void StopDx7Capture();
  void StopApiCapture();

  // Settings and choices.
  bool Dx7Usable = false, SettingEngineOption = false, SettingBufferSlider = false, FillingDeviceList = false;
  int32_t PendingEngine = 0, CapBuffSteps = 1, Dx7DeviceNo = 0, ApiDeviceNo = 0;
  float ChunkSecs = 0.1f, ChunkSecsForBuffer = 0.1f;
  // The source area as shown.
  int32_t EngineOption = 0;                 // Dx7OrApiOpn selected: 1 or 2
  std::vector<std::string> DxDivLstCmb;     // device descriptions
  int32_t DxDivLstIndex = -1;
  std::string FmtSup_Lbl = "---";
  bool FmtSupRed = false;
  bool SourceEnabled = true;                // SrcFrame, CaptureFrame, DoneBtnFramPic
  bool RightMeterWhite = true;
  // Lists of the open device.
  std::vector<std::string> DeviceIds, FormatKeys, FormatCaptions;
  int32_t FormatCount = 0;
  std::vector<int32_t> ApiDeviceMap;        // list position → waveIn device identifier
  // waveIn engine.
  intptr_t WaveInHandle = 0;
  platform::audio::WaveHeader ApiHeader1, ApiHeader2;
  std::vector<int16_t> ApiWords1, ApiWords2;
  std::vector<uint8_t> ApiBytes1, ApiBytes2;
  int32_t NextApiBuffer = 1;
  bool ApiCapturing = false;
  // DirectX 7 engine.
  std::unique_ptr<platform::audio::Dx7Capture> Dx7;
  std::string Dx7Capture;  // id of the chosen device
  std::unique_ptr<platform::audio::Dx7CaptureBuffer> Dx7CaptureBuffer;
  std::unique_ptr<editor::core::DxEventFrm> DxEventFrm0, DxEventFrm1;
  int32_t Dx7EventId0 = 0, Dx7EventId1 = 0;
  OldCaptureSizes Sizes;
  std::vector<int16_t> Dx7ReadBuffer;  // element 0 unused
  int32_t PendingHalf = 0;
  // A fresh capture buffer notifies offset 0 when it first starts, before anything is captured:
  // that notification hands on no half.
  bool Dx7StartNotePending = false;
  bool Dx7TimerBusy = false;
  std::unique_ptr<platform::ui::Timer> RecDx7Timer, RecApiTimer, DeviceChangeTimer;

 private:
  void StopRunning();
  bool AfterOpening(bool opened);
  void ReleaseEngines();
  void DropEvents();
  void Changed();
  void RequeueApiBuffer(platform::audio::WaveHeader& header, int32_t which);
  RecdModel& m_;
};

}  // namespace editor::recording
