/*
 * Captures sound through one of two engines, a DirectX 7 capture buffer or waveIn, and hands the
 * samples to the model chunk by chunk. InitilizeDriver releases what was open, lists the devices,
 * opens the chosen one and starts it; changes of device, engine or chunk size stop the capture and
 * reach it again through a timer. Both engines fill CapturedL and CapturedR from index 1 and then
 * call ProcessCapturedBuffer. The model's ActiveEngine (0 for none, 1 for DirectX 7, 2 for waveIn)
 * and CaptureState (0 when stopped) decide what has to be stopped. Devices are numbered from 1,
 * while list positions start at 0.
 */
#include "editor/recording/RecdEngines.h"

#include <QObject>
#include <algorithm>
#include <exception>

#include "editor/core/DxEventFrm.h"
#include "editor/core/Guides.h"
#include "editor/core/WaveInCallback.h"
#include "editor/core/base/DisplaySettings.h"
#include "editor/recording/RecdModel.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::recording {
namespace {

using platform::audio::PcmFormat;
using platform::audio::WaveHeader;
using platform::audio::WaveIns;

constexpr const char* kCrLf = "\r\n";
constexpr const char* kOpenSuffix = "\r\n(Open audio device for recording - failed)";
constexpr const char* kPrepareSuffix = "\r\n(Prepare recording buffer - Failed)";
constexpr const char* kNoDevice = "No audio device found";
constexpr const char* kSourceTip = "Please note: Most important thing in recording is \"recording source\".";

// The key is written as rate, channels, bits, and CreateDx7CaptureBuffer builds the same text to
// look a take's format up. The spelling of both must stay in step.
struct FormatRow {
  uint32_t bit;
  const char* key;
  const char* caption;
};

// Holds 16-bit formats alone, so an 8-bit take finds no match here and is refused by the DirectX 7
// engine.
constexpr FormatRow kDx7Formats[] = {
    {0x4, "11025,1,16", "11.025 kHz, mono, 16-bit"},   {0x8, "11025,2,16", "11.025 kHz, stereo, 16-bit"},
    {0x40, "22050,1,16", "22.05 kHz, mono, 16-bit"},   {0x80, "22050,2,16", "22.05 kHz, stereo, 16-bit"},
    {0x400, "44100,1,16", "44.1 kHz, mono, 16-bit"},   {0x800, "44100,2,16", "44.1 kHz, stereo, 16-bit"}};

// The row order is the order in which the formats are shown to the user; it does not follow the
// bits.
constexpr FormatRow kApiFormats[] = {
    {0x1, "11025,1,8", "11.025 kHz, mono, 8-bit"},     {0x4, "11025,1,16", "11.025 kHz, mono, 16-bit"},
    {0x2, "11025,2,8", "11.025 kHz, stereo, 8-bit"},   {0x8, "11025,2,16", "11.025 kHz, stereo, 16-bit"},
    {0x10, "22050,1,8", "22.05 kHz, mono, 8-bit"},     {0x40, "22050,1,16", "22.05 kHz, mono, 16-bit"},
    {0x20, "22050,2,8", "22.05 kHz, stereo, 8-bit"},   {0x80, "22050,2,16", "22.05 kHz, stereo, 16-bit"},
    {0x100, "44100,1,8", "44.1 kHz, mono, 8-bit"},     {0x400, "44100,1,16", "44.1 kHz, mono, 16-bit"},
    {0x200, "44100,2,8", "44.1 kHz, stereo, 8-bit"},   {0x800, "44100,2,16", "44.1 kHz, stereo, 16-bit"}};

// The waveIn open results and their messages and status texts.
std::pair<std::string, std::string> OpenFailure(uint32_t r) {
  switch (r) {
    case 2: return {"Specified device identifier is out of range.", "Failed to open device"};
    case 4: return {"Device already in use.", "Device already in use"};
    case 6: return {"No device driver is present.", "No device driver is present"};
    case 7: return {"Unable to allocate or lock memory.", "Failed to open device"};
    case 32: return {"Attempted to open with an unsupported waveform-audio format.", "Failed to open device"};
    default: return {"Unable to open audio device.", "Failed to open device"};
  }
}

// An unknown code gives an empty text, and PrepareApiBuffers then fails without a message box.
std::string PrepareFailure(uint32_t r) {
  switch (r) {
    case 2: return "Specified device identifier is out of range.";
    case 4: return "Device already in use.";
    case 6: return "No device driver is present.";
    case 7: return "Unable to allocate or lock memory.";
    case 32: return "Attempted to open with an unsupported waveform-audio format.";
    default: return "";
  }
}

std::string AddFailure(uint32_t r) {
  switch (r) {
    case 5: return "Specified device handle is invalid.";
    case 6: return "No device driver is present.";
    case 7: return "Unable to allocate or lock memory.";
    case 11: return "Invalid parameter passed";
    default: return "";
  }
}

// The mono format bit of a rate and sample width; 0 for any other.
uint32_t MonoBit(int32_t rate, int32_t bits) {
  // For each rate the 16-bit flag is four times the 8-bit one, and stereo is twice mono.
  // OpenApiDevice relies on the second rule when it multiplies by the channel count.
  const bool b16 = bits == 16;
  if (bits != 8 && bits != 16) return 0;
  switch (rate) {
    case 11025: return b16 ? 0x4 : 0x1;
    case 22050: return b16 ? 0x40 : 0x10;
    case 44100: return b16 ? 0x400 : 0x100;
    default: return 0;
  }
}

}  // namespace

RecdEngines::RecdEngines(RecdModel& model) : m_(model) {
  // A replaceable factory: ListDx7Devices calls it for a fresh object on each listing.
  NewDx7 = [] { return std::make_unique<platform::audio::Dx7Capture>(); };
  RecDx7Timer = platform::ui::NewTimer(1, [this] { RecDx7TimerTick(); });
  RecApiTimer = platform::ui::NewTimer(10, [this] { RecApiTimerTick(); });
  DeviceChangeTimer = platform::ui::NewTimer(500, [this] { DeviceChangeTimerTick(); });
  // The hook holds a bare pointer to this object, so the destructor has to clear it while the
  // model lives on.
  m_.hooks.CloseDevices = [this] { CloseDevices(); };
}

RecdEngines::~RecdEngines() {
  m_.hooks.CloseDevices = nullptr;
  Release();
}

void RecdEngines::Changed() {
  if (hooks.Changed) hooks.Changed();
}

void RecdEngines::StopRunning() {
  // The wait pointer lasts as long as this scope, so it covers the stopping of either engine.
  platform::ui::WaitPointerScope hourglass;
  if (m_.ActiveEngine == 1) StopDx7Capture();
  if (m_.ActiveEngine == 2) StopApiCapture();
}

// WhichOne goes in and out: 0 asks for a choice, and the engine chosen is written back to the
// caller's variable. The model's state is left at 0 unless the device could be listed and opened.
void RecdEngines::InitilizeDriver(int32_t& WhichOne) {
  try {
    if (m_.CaptureState != 0) {
      StopRunning();
      m_.CaptureState = 0;
      m_.Rec_Stat_Lbl = "";
    }
    if (hooks.ClearMeters) hooks.ClearMeters();
    if (WhichOne == 0) {
      // Tested in this branch alone; a later call that asks for engine 1 uses the result kept
      // here.
      Dx7Usable = editor::core::GetDirectXVersion() >= 7;
      WhichOne = Dx7Usable ? 1 : 2;
      // Dx7OrApiOpnClick sees this flag and returns, so setting the option from code does not
      // schedule another device change.
      SettingEngineOption = true;
      EngineOption = WhichOne;
      SettingEngineOption = false;
    }
    m_.Done_Btn_Enabled = false;
    // The old device goes before the new one is opened, since both may be the same hardware.
    ReleaseEngines();
    m_.Start_Btn_Enabled[1] = m_.Start_Btn_Enabled[2] = false;
    // Stays 0 until an engine has opened, so after a failure there is no engine for the stop paths
    // to act on.
    m_.ActiveEngine = 0;
    if (WhichOne == 1) {
      if (Dx7Usable) {
        // Listing also selects a device and creates the capture buffer, so true means ready to
        // start.
        if (ListDx7Devices()) {
          m_.ActiveEngine = 1;
          StartDx7Capture();
          m_.CaptureState = 1;
          m_.Rec_Stat_Lbl = "Ready to record";
          m_.Start_Btn_Enabled[0] = true;
        } else {
          m_.Start_Btn_Enabled[0] = false;
        }
      } else {
        if (hooks.ShowCheckDx7) hooks.ShowCheckDx7();
        m_.Start_Btn_Enabled[0] = false;
        m_.Rec_Stat_Lbl = "Need DirectX7 to use this drive";
        DxDivLstCmb.clear();
        DxDivLstIndex = -1;
        FmtSup_Lbl = "---";
        FmtSupRed = false;
        FormatCount = 0;
      }
    } else if (WhichOne == 2) {
      if (ListApiDevices()) {
        // A device whose buffers cannot be queued captures nothing: it stays closed to the take.
        if (PrepareApiBuffers()) {
          m_.ActiveEngine = 2;
          m_.CaptureState = 1;
          m_.Rec_Stat_Lbl = "Ready to record";
          m_.Start_Btn_Enabled[0] = true;
        } else {
          m_.Rec_Stat_Lbl = "Failed to open device";
          m_.Start_Btn_Enabled[0] = false;
        }
      } else {
        m_.Start_Btn_Enabled[0] = false;
      }
    }
    m_.MoreOpnsBtn_Enabled = true;
    editor::core::ShowUserGuide(kSourceTip);
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
  m_.Changed();
  Changed();
}

void RecdEngines::CloseDevices() {
  // A second call does nothing. The first stops the capture but keeps the handles; ReleaseEngines
  // frees those at the next InitilizeDriver or in Release.
  if (m_.CaptureState == 0) return;
  if (m_.ActiveEngine == 1) StopDx7Capture();
  if (m_.ActiveEngine == 2) StopApiCapture();
  m_.CaptureState = 0;
  m_.Rec_Stat_Lbl = "";
  m_.Changed();
}

// Stops the running engine at once and leaves the reopening to DeviceChangeTimer. The wait pointer
// and the disabled source controls stay until that tick has run InitilizeDriver.
void RecdEngines::ChangeCaptureDevice(int32_t WhichOne) {
  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Wait);
  m_.Rec_Stat_Lbl = "Please wait";
  m_.Changed();
  if (m_.CaptureState != 0) {
    if (m_.ActiveEngine == 1) StopDx7Capture();
    if (m_.ActiveEngine == 2) StopApiCapture();
    m_.CaptureState = 0;
    m_.Rec_Stat_Lbl = "";
  }
  m_.Rec_Stat_Lbl = "Please wait..";
  if (hooks.ClearMeters) hooks.ClearMeters();
  SourceEnabled = false;
  // Overwritten by a further change before the tick, so the latest request is the one opened.
  PendingEngine = WhichOne;
  DeviceChangeTimer->SetEnabled(true);
  m_.Changed();
  Changed();
}

void RecdEngines::DeviceChangeTimerTick() {
  // Turned off first, which makes the timer fire once per request.
  DeviceChangeTimer->SetEnabled(false);
  InitilizeDriver(PendingEngine);
  SourceEnabled = true;
  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default);
  Changed();
}

void RecdEngines::CapBufSizSlidClick(int32_t value) {
  if (SettingBufferSlider) return;
  CapBuffSteps = std::clamp(value, 1, 5);
  // Each step is a tenth of a second, so step 3 gives 0.3. The DirectX 7 buffer is sized from
  // ChunkSecsForBuffer and the waveIn buffers from ChunkSecs, so both must change together.
  ChunkSecs = ChunkSecsForBuffer = static_cast<float>(CapBuffSteps) * 0.1f;
  // With no engine open this passes 0, and InitilizeDriver chooses one itself.
  ChangeCaptureDevice(m_.ActiveEngine);
}

void RecdEngines::Dx7OrApiOpnClick(int32_t index) {
  EngineOption = index;
  // The option is stored either way; a setting made by InitilizeDriver ends here.
  if (SettingEngineOption) return;
  ChangeCaptureDevice(index);
}

void RecdEngines::DxDivLstCmbClick(int32_t position) {
  DxDivLstIndex = position;
  if (FillingDeviceList) return;
  // Each engine remembers its own device number, so switching engines back and forth keeps both
  // choices.
  if (m_.ActiveEngine == 1) Dx7DeviceNo = position + 1;
  if (m_.ActiveEngine == 2) ApiDeviceNo = position + 1;
  ChangeCaptureDevice(m_.ActiveEngine);
}

void RecdEngines::ShowFmtBtnClick() {
  if (FormatCount <= 0) {
    platform::ui::MsgBox(std::string("Supported formats:") + kCrLf + "[Did not find any format]");
    return;
  }
  // FillFormats leaves element 0 empty; the heading takes that place, which is why the loop runs
  // from 0 up to and including FormatCount.
  FormatCaptions[0] = "Supported formats:";
  std::string text;
  for (int32_t i = 0; i <= FormatCount; ++i) text += (i ? kCrLf : "") + FormatCaptions[static_cast<size_t>(i)];
  platform::ui::MsgBox(text);
}

void RecdEngines::DropEvents() {
  // The event goes before its forwarder, because the event's callback holds a bare pointer to that
  // forwarder.
  if (Dx7 && Dx7EventId0 != 0) Dx7->DestroyEvent(Dx7EventId0);
  Dx7EventId0 = 0;
  DxEventFrm0.reset();
  if (Dx7 && Dx7EventId1 != 0) Dx7->DestroyEvent(Dx7EventId1);
  Dx7EventId1 = 0;
  DxEventFrm1.reset();
}

void RecdEngines::ReleaseEngines() {
  if (WaveInHandle != 0) {
    // Cleared before the reset, so that buffers handed back by it are not queued again by
    // RecApiTimerTick.
    ApiCapturing = false;
    // waveIn refuses to close a device that still has buffers queued; the reset returns them
    // first.
    WaveIns::Get().Reset(WaveInHandle);
    WaveIns::Get().Close(WaveInHandle);
    WaveInHandle = 0;
  }
  DropEvents();
  Dx7CaptureBuffer.reset();
  Dx7Capture.clear();
  // Last, because DropEvents needs the object to destroy its events and the buffer was created
  // from it.
  Dx7.reset();
}

void RecdEngines::Release() {
  // A device change still waiting would otherwise reopen the device after this release.
  DeviceChangeTimer->SetEnabled(false);
  if (m_.CaptureState != 0) {
    if (m_.ActiveEngine == 1) StopDx7Capture();
    if (m_.ActiveEngine == 2) StopApiCapture();
    m_.CaptureState = 0;
  }
  ReleaseEngines();
  m_.ActiveEngine = 0;
}

// ---- device and format lists ----

bool RecdEngines::ListDx7Devices() {
  Dx7 = NewDx7();
  FillingDeviceList = true;
  DxDivLstCmb.clear();
  DxDivLstIndex = -1;
  const auto devices = Dx7->Devices();
  const auto n = static_cast<int32_t>(devices.size());
  // One element more than there are devices, so a device number from 1 to n indexes its id
  // directly.
  DeviceIds.assign(static_cast<size_t>(n) + 1, "");
  for (int32_t i = 1; i <= n; ++i) {
    DeviceIds[static_cast<size_t>(i)] = devices[static_cast<size_t>(i - 1)].id;
    DxDivLstCmb.push_back(devices[static_cast<size_t>(i - 1)].description);
  }
  FillingDeviceList = false;
  if (n == 0) {
    m_.Rec_Stat_Lbl = "Audio Device not found";
    FmtSup_Lbl = "---";
    FmtSupRed = false;
    FormatCount = 0;
    platform::ui::MsgBox(std::string(kNoDevice) + kOpenSuffix);
    return false;
  }
  // A remembered number that no longer fits, for instance after a device was unplugged, falls back
  // to the first device.
  if (Dx7DeviceNo <= 0 || Dx7DeviceNo > n) Dx7DeviceNo = 1;
  // Selecting the entry from code must not run DxDivLstCmbClick to its end, which would schedule
  // another device change.
  FillingDeviceList = true;
  DxDivLstIndex = Dx7DeviceNo - 1;
  FillingDeviceList = false;
  // The argument is worked out first, so AfterOpening clears and redraws after the attempt to
  // open, whatever its result.
  return AfterOpening(CreateDx7CaptureBuffer());
}

// The end of both listings: the waveIn sample memory goes, the right meter shows whether it is used.
bool RecdEngines::AfterOpening(bool opened) {
  // No waveIn buffer may be queued at this point, since the driver would write into freed memory.
  // Both listings get here with the old device closed.
  ApiBytes1.clear();
  ApiWords1.clear();
  ApiBytes2.clear();
  ApiWords2.clear();
  RightMeterWhite = m_.CaptureChannels == 2;
  if (hooks.ClearMeters) hooks.ClearMeters();
  return opened;
}

bool RecdEngines::ListApiDevices() {
  try {
    FmtSup_Lbl = "---";
    FmtSupRed = false;
    if (WaveInHandle != 0) {
      WaveIns::Get().Reset(WaveInHandle);
      WaveIns::Get().Close(WaveInHandle);
      WaveInHandle = 0;
    }
    FillingDeviceList = true;
    DxDivLstCmb.clear();
    DxDivLstIndex = -1;
    ApiDeviceMap.clear();
    const auto n = static_cast<int32_t>(WaveIns::Get().GetNumDevs());
    DeviceIds.assign(static_cast<size_t>(std::max(n, 0)) + 1, "");
    if (n <= 0) {
      FillingDeviceList = false;
      m_.Rec_Stat_Lbl = "Audio Device not found";
      platform::ui::MsgBox(std::string(kNoDevice) + kOpenSuffix);
      return false;
    }
    // A device whose capabilities cannot be read is left out; the map keeps the numbers right.
    for (int32_t id = 0; id < n; ++id) {
      platform::audio::WaveInCaps caps;
      if (WaveIns::Get().GetDevCaps(static_cast<uint32_t>(id), &caps) == platform::audio::kMmNoError) {
        DxDivLstCmb.push_back(caps.name);
        // Position in the list leads to the waveIn id. If ids 0 and 2 can be read but 1 cannot,
        // the map is 0, 2, and device number 2 opens id 2.
        ApiDeviceMap.push_back(id);
      }
    }
    const auto listed = static_cast<int32_t>(ApiDeviceMap.size());
    if (ApiDeviceNo <= 0 || ApiDeviceNo > listed) ApiDeviceNo = 1;
    // With nothing listed the selection is empty, though ApiDeviceNo is 1 and OpenApiDevice still
    // tries id 0.
    DxDivLstIndex = listed > 0 ? ApiDeviceNo - 1 : -1;
    FillingDeviceList = false;
    return AfterOpening(OpenApiDevice());
  } catch (const std::exception& e) {
    FillingDeviceList = false;
    platform::ui::MsgBox(e.what());
    return false;
  }
}

namespace {
// Keeps the rows whose bit is set, in table order. Both lists begin with an empty element, so
// entries run from 1 to count; with no bits set the count is 0.
template <size_t N>
void FillFormats(const FormatRow (&table)[N], uint32_t bits, std::vector<std::string>& keys,
                 std::vector<std::string>& captions, int32_t& count) {
  keys.assign(1, "");
  captions.assign(1, "");
  count = 0;
  for (const FormatRow& row : table) {
    if (!(bits & row.bit)) continue;
    ++count;
    keys.emplace_back(row.key);
    captions.emplace_back(row.caption);
  }
}
}  // namespace

void RecdEngines::ListDx7Formats() {
  // Asks about the device in Dx7Capture, so that must be set before the call.
  FillFormats(kDx7Formats, Dx7->FormatBits(Dx7Capture), FormatKeys, FormatCaptions, FormatCount);
}

void RecdEngines::ListApiFormats() {
  // Stays 0 when the device is not listed or cannot be read, which leaves the format list empty.
  uint32_t bits = 0;
  if (ApiDeviceNo >= 1 && ApiDeviceNo <= static_cast<int32_t>(ApiDeviceMap.size())) {
    platform::audio::WaveInCaps caps;
    if (WaveIns::Get().GetDevCaps(static_cast<uint32_t>(ApiDeviceMap[static_cast<size_t>(ApiDeviceNo - 1)]), &caps) ==
        platform::audio::kMmNoError)
      bits = caps.formats;
  }
  FillFormats(kApiFormats, bits, FormatKeys, FormatCaptions, FormatCount);
}

// ---- DirectX 7 engine ----

bool RecdEngines::CreateDx7CaptureBuffer() {
  FormatCount = 0;
  PendingHalf = 0;
  DropEvents();
  try {
    // The ids have an unused first element, so the largest valid number is the size less one.
    if (Dx7DeviceNo < 1 || Dx7DeviceNo >= static_cast<int32_t>(DeviceIds.size()))
      throw platform::audio::Dx7Error("Invalid device number");
    Dx7Capture = DeviceIds[static_cast<size_t>(Dx7DeviceNo)];
    ListDx7Formats();
    // A stereo take of 16 bits at 44100 gives 44100,2,16, just as the table spells it.
    const std::string key = std::to_string(m_.TakeRate) + "," + std::to_string(m_.TakeChannels) + "," +
                            std::to_string(m_.TakeBits);
    bool supported = false;
    for (int32_t i = 1; i <= FormatCount && !supported; ++i) supported = FormatKeys[static_cast<size_t>(i)] == key;
    if (!supported) {
      FmtSup_Lbl = "Format not supported";
      FmtSupRed = true;
      std::string text = std::string("Format not supported for recording") + kCrLf + "You may try changing the device" +
                         kCrLf + "Or change the format before recording" + kCrLf + kCrLf;
      if (FormatCount < 1) {
        text += "[Did not find any format]";
      } else {
        text += "Supported formats:";
        for (int32_t i = 1; i <= FormatCount; ++i) text += kCrLf + FormatCaptions[static_cast<size_t>(i)];
      }
      platform::ui::MsgBox(text);
      return false;
    }
    FmtSup_Lbl = "Format supported";
    FmtSupRed = false;
    const PcmFormat format = PcmFormat::For(m_.TakeChannels, m_.TakeRate, m_.TakeBits);
    Sizes = OldCaptureSizes::For(ChunkSecsForBuffer, m_.TakeRate, m_.TakeBits, m_.TakeChannels);
    // Two halves of whole frames: the notification at the middle then falls on a frame boundary
    // and the second half is as long as the first.
    Dx7CaptureBuffer = Dx7->CreateCaptureBuffer(Dx7Capture, format, static_cast<uint32_t>(Sizes.HalfBytes) * 2);
    DxEventFrm0 = std::make_unique<editor::core::DxEventFrm>();
    // The forwarder is also the connection's context: the handler runs in the thread the forwarder
    // lives in, and the connection ends when the forwarder is deleted.
    QObject::connect(DxEventFrm0.get(), &editor::core::DxEventFrm::DxEventForward, DxEventFrm0.get(),
                     [this](int32_t) { DxEventForward0(); });
    Dx7EventId0 = Dx7->CreateEvent([f = DxEventFrm0.get()](int32_t id) { f->DXCallback(id); });
    DxEventFrm1 = std::make_unique<editor::core::DxEventFrm>();
    QObject::connect(DxEventFrm1.get(), &editor::core::DxEventFrm::DxEventForward, DxEventFrm1.get(),
                     [this](int32_t) { DxEventForward1(); });
    Dx7EventId1 = Dx7->CreateEvent([f = DxEventFrm1.get()](int32_t id) { f->DXCallback(id); });
    // Passing offset 0 means the second half has just been filled; passing the middle means the
    // first half has.
    Dx7CaptureBuffer->SetNotificationPositions(
        {{0u, Dx7EventId0}, {static_cast<uint32_t>(Sizes.HalfBytes), Dx7EventId1}});
    // Set so that the first notification at offset 0, which comes from the start itself and not
    // from a filled half, is skipped.
    Dx7StartNotePending = true;
    return true;
  } catch (const std::exception& e) {
    platform::ui::MsgBox(std::string("Failed to create capture buffer") + e.what());
    DropEvents();
    Dx7CaptureBuffer.reset();
    return false;
  }
}

void RecdEngines::StartDx7Capture() {
  // Counted in 16-bit samples: two halves of HalfBytes bytes make HalfBytes samples, plus the
  // unused element 0. With 8820 bytes per half, each half holds 4410 samples.
  Dx7ReadBuffer.assign(static_cast<size_t>(Sizes.HalfBytes) + 1, 0);
  if (Dx7CaptureBuffer) Dx7CaptureBuffer->Start();
}

void RecdEngines::StopDx7Capture() {
  if (Dx7CaptureBuffer) Dx7CaptureBuffer->Stop();
}

void RecdEngines::DxEventForward0() {
  // An event can arrive when there is no buffer, or before StartDx7Capture has sized the read
  // memory.
  if (!Dx7CaptureBuffer || Dx7ReadBuffer.empty()) return;
  if (Dx7StartNotePending) {
    Dx7StartNotePending = false;
    return;
  }
  // The value 1 marks the second half of the buffer, which is complete when the position returns
  // to 0; DxEventForward1 uses 2 for the first half.
  PendingHalf = 1;
  auto* base = reinterpret_cast<uint8_t*>(&Dx7ReadBuffer[1]);
  try {
    Dx7CaptureBuffer->ReadBuffer(static_cast<uint32_t>(Sizes.HalfBytes), static_cast<uint32_t>(Sizes.HalfBytes),
                                 base + Sizes.HalfBytes);
  } catch (const std::exception&) {
    PendingHalf = 0;
    return;
  }
  // The handler just copies the half out before the device overwrites it; splitting and processing
  // wait for the timer tick.
  RecDx7Timer->SetEnabled(true);
}

void RecdEngines::DxEventForward1() {
  if (!Dx7CaptureBuffer || Dx7ReadBuffer.empty()) return;
  PendingHalf = 2;
  try {
    // The first half goes to element 1 onwards, the place RecDx7TimerTick reads when its offset is
    // 0.
    Dx7CaptureBuffer->ReadBuffer(0, static_cast<uint32_t>(Sizes.HalfBytes), &Dx7ReadBuffer[1]);
  } catch (const std::exception&) {
    PendingHalf = 0;
    return;
  }
  RecDx7Timer->SetEnabled(true);
}

void RecdEngines::RecDx7TimerTick() {
  // Guards against a tick during ProcessCapturedBuffer. The timer is left on in that case, so a
  // later tick takes the half that is waiting.
  if (Dx7TimerBusy) return;
  Dx7TimerBusy = true;
  RecDx7Timer->SetEnabled(false);
  try {
    if (PendingHalf != 0) {
      const int32_t n = Sizes.FramesPerHalf;
      m_.ChunkFrames = n;
      m_.CapturedL.assign(static_cast<size_t>(n) + 1, 0);
      if (m_.CaptureChannels == 2) m_.CapturedR.assign(static_cast<size_t>(n) + 1, 0);
      // The offset is in frames: the second half starts n frames in. For stereo with n = 2205 its
      // first left sample is element 4411, and the right one is 4412.
      const size_t b = PendingHalf == 1 ? static_cast<size_t>(n) : 0;
      // Cleared before processing, so that a notification arriving meanwhile is not wiped out.
      PendingHalf = 0;
      for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
        if (m_.CaptureChannels == 2) {
          m_.CapturedL[i] = Dx7ReadBuffer[2 * b + 2 * i - 1];
          m_.CapturedR[i] = Dx7ReadBuffer[2 * b + 2 * i];
        } else {
          m_.CapturedL[i] = Dx7ReadBuffer[b + i];
        }
      }
      m_.ProcessCapturedBuffer();
    }
  } catch (const std::exception&) {
    // A failed tick ends silently; the next notification is handled normally.
  }
  Dx7TimerBusy = false;
}

// ---- waveIn engine ----

bool RecdEngines::OpenApiDevice() {
  try {
    FormatCount = 0;
    FmtSup_Lbl = "---";
    FmtSupRed = false;
    auto& wave = WaveIns::Get();
    if (WaveInHandle != 0) {
      wave.Reset(WaveInHandle);
      wave.Close(WaveInHandle);
      WaveInHandle = 0;
    }
    if (wave.GetNumDevs() == 0) {
      m_.Rec_Stat_Lbl = "Audio Device not found";
      platform::ui::MsgBox(std::string(kNoDevice) + kOpenSuffix);
      return false;
    }
    const bool listed = ApiDeviceNo >= 1 && ApiDeviceNo <= static_cast<int32_t>(ApiDeviceMap.size());
    // Without a map entry the number itself is used, less one and not below 0.
    const uint32_t id = listed ? static_cast<uint32_t>(ApiDeviceMap[static_cast<size_t>(ApiDeviceNo - 1)])
                               : static_cast<uint32_t>(std::max(ApiDeviceNo - 1, 0));
    ListApiFormats();
    platform::audio::WaveInCaps caps;
    if (wave.GetDevCaps(id, &caps) == platform::audio::kMmNoError) {
      const uint32_t mono = MonoBit(m_.TakeRate, m_.TakeBits);
      // Doubling the mono bit for two channels gives the stereo bit: 0x400 becomes 0x800. The
      // result sets the label; opening is tried in either case, so the driver has the last word.
      const bool supported = (mono * static_cast<uint32_t>(m_.TakeChannels)) & caps.formats;
      FmtSup_Lbl = supported ? "Format supported" : "Format not supported";
      FmtSupRed = !supported;
    }
    const PcmFormat format = PcmFormat::For(m_.TakeChannels, m_.TakeRate, m_.TakeBits);
    const uint32_t r = wave.Open(&WaveInHandle, id, format, &editor::core::WaveInDone, 0);
    if (r == platform::audio::kMmNoError) return true;
    // A zero handle is how the other methods know that no device is open.
    WaveInHandle = 0;
    const auto [message, status] = OpenFailure(r);
    platform::ui::MsgBox(message + kOpenSuffix);
    m_.Rec_Stat_Lbl = status;
    return false;
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
    return false;
  }
}

// Gives one buffer new zeroed memory and a blank header. Preparing and queueing are left to the
// caller, and the header must not be in the driver's hands at this time.
void RecdEngines::RequeueApiBuffer(WaveHeader& header, int32_t which) {
  auto& words = which == 1 ? ApiWords1 : ApiWords2;
  auto& bytes = which == 1 ? ApiBytes1 : ApiBytes2;
  const auto L = static_cast<uint32_t>(Sizes.ApiBytes);
  header = WaveHeader{};
  if (m_.TakeBits == 8) {
    bytes.assign(L + 1, 0);
    header.data = &bytes[1];
  } else {
    // Samples begin at element 1, so one more is allocated than the driver fills: 8820 bytes need
    // 4411 words.
    words.assign(L / 2 + 1, 0);
    header.data = reinterpret_cast<uint8_t*>(&words[1]);
  }
  header.bufferLength = L;
}

bool RecdEngines::PrepareApiBuffers() {
  ApiCapturing = true;
  // Must agree with the order of the AddBuffer calls below, since the tick takes the buffers in
  // turn without asking which one is done.
  NextApiBuffer = 1;
  // Drops counts left from an earlier device, which would make the tick read buffers not yet
  // filled.
  editor::core::WaveInBuffersDone.store(0);
  Sizes = OldCaptureSizes::For(ChunkSecs, m_.TakeRate, m_.TakeBits, m_.CaptureChannels);
  RequeueApiBuffer(ApiHeader1, 1);
  RequeueApiBuffer(ApiHeader2, 2);
  auto& wave = WaveIns::Get();
  uint32_t r1 = wave.PrepareHeader(WaveInHandle, &ApiHeader1);
  uint32_t r2 = wave.PrepareHeader(WaveInHandle, &ApiHeader2);
  if (r1 != 0 || r2 != 0) {
    const std::string text = PrepareFailure(r1 != 0 ? r1 : r2);
    if (!text.empty()) platform::ui::MsgBox(text + kPrepareSuffix);
    ApiCapturing = false;
    return false;
  }
  r1 = wave.AddBuffer(WaveInHandle, &ApiHeader1);
  r2 = wave.AddBuffer(WaveInHandle, &ApiHeader2);
  if (r1 != 0 || r2 != 0) {
    const std::string text = AddFailure(r1 != 0 ? r1 : r2);
    if (!text.empty()) platform::ui::MsgBox(text + kPrepareSuffix);
    ApiCapturing = false;
    // One of the two buffers may have been queued; the reset takes it back from the driver.
    wave.Reset(WaveInHandle);
    return false;
  }
  m_.Rec_Stat_Lbl = "Recording";
  // A failed start gives false without a message of its own; InitilizeDriver then sets the status
  // text.
  return wave.Start(WaveInHandle) == platform::audio::kMmNoError;
}

void RecdEngines::EnableRecApiTimer() { RecApiTimer->SetEnabled(true); }

void RecdEngines::RecApiTimerTick() {
  RecApiTimer->SetEnabled(false);
  // Every buffer returned since the last tick, in the order the device filled them.
  for (int32_t n = editor::core::WaveInBuffersDone.exchange(0); n > 0; --n) {
    const int32_t k = NextApiBuffer;
    WaveHeader& header = k == 1 ? ApiHeader1 : ApiHeader2;
    // Read before RequeueApiBuffer blanks the header.
    const uint32_t recorded = header.bytesRecorded;
    // The samples are moved out, so the header can go back to the device with new memory before
    // the slower processing begins.
    std::vector<int16_t> words = std::move(k == 1 ? ApiWords1 : ApiWords2);
    std::vector<uint8_t> bytes = std::move(k == 1 ? ApiBytes1 : ApiBytes2);
    auto& wave = WaveIns::Get();
    // The driver must let go of the header before its memory and fields are replaced.
    wave.UnprepareHeader(WaveInHandle, &header);
    RequeueApiBuffer(header, k);
    wave.PrepareHeader(WaveInHandle, &header);
    // Once StopApiCapture has cleared the flag, returned buffers are still processed but no longer
    // queued.
    if (ApiCapturing) wave.AddBuffer(WaveInHandle, &header);
    NextApiBuffer = k == 1 ? 2 : 1;

    const int32_t align = m_.TakeBits / 8 * m_.CaptureChannels;
    // A buffer may come back partly filled, so the frames follow from the bytes recorded: 8820
    // bytes of 16-bit stereo, 4 bytes a frame, are 2205 frames.
    const int32_t frames = align > 0 ? static_cast<int32_t>(recorded) / align : 0;
    m_.ChunkFrames = frames;
    m_.CapturedL.assign(static_cast<size_t>(frames) + 1, 0);
    if (m_.CaptureChannels == 2) m_.CapturedR.assign(static_cast<size_t>(frames) + 1, 0);
    auto sample = [&](size_t item) -> int16_t {  // item counted from 1
      // Bytes are widened to the 16-bit range, so the model gets one sample format; an item past
      // the end reads as 0.
      if (m_.TakeBits == 8) return item < bytes.size() ? FromUnsigned8(bytes[item]) : int16_t{0};
      return item < words.size() ? words[item] : int16_t{0};
    };
    for (size_t i = 1; i <= static_cast<size_t>(frames); ++i) {
      if (m_.CaptureChannels == 2) {
        m_.CapturedL[i] = sample(2 * i - 1);
        m_.CapturedR[i] = sample(2 * i);
      } else {
        m_.CapturedL[i] = sample(i);
      }
    }
    m_.ProcessCapturedBuffer();
  }
}

void RecdEngines::StopApiCapture() {
  // Comes before the stop and the reset, so that the buffers they hand back stay out of the queue.
  // The handle remains open for ReleaseEngines to close.
  ApiCapturing = false;
  if (WaveInHandle == 0) return;
  WaveIns::Get().Stop(WaveInHandle);
  // The layer's reset hands every queued buffer back before it returns, so no wait is needed.
  WaveIns::Get().Reset(WaveInHandle);
}

}  // namespace editor::recording
