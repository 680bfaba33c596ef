#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/service/Service.h"

// The waveIn-style capture layer: numbered devices, their format bits, and an open device that
// fills the buffers queued to it in order and hands each one back through a callback, with the
// result codes of the multimedia system. Over the capture devices of CaptureDevices (SDL, or a
// test's ManualCapture); SDL converts, so every device takes all twelve standard formats.
namespace platform::audio {

// Results.
inline constexpr uint32_t kMmNoError = 0;
inline constexpr uint32_t kMmError = 1;
inline constexpr uint32_t kMmBadDeviceId = 2;
inline constexpr uint32_t kMmAllocated = 4;
inline constexpr uint32_t kMmInvalHandle = 5;
inline constexpr uint32_t kMmNoDriver = 6;
inline constexpr uint32_t kMmNoMem = 7;
inline constexpr uint32_t kMmInvalParam = 11;
inline constexpr uint32_t kWaveBadFormat = 32;
inline constexpr uint32_t kWaveStillPlaying = 33;
inline constexpr uint32_t kWaveUnprepared = 34;
// Header flags.
inline constexpr uint32_t kWhdrDone = 0x1;
inline constexpr uint32_t kWhdrPrepared = 0x2;
inline constexpr uint32_t kWhdrInQueue = 0x10;
// Callback messages: open, close, a buffer is done (the header's address in the first parameter).
inline constexpr uint32_t kWimOpen = 958;
inline constexpr uint32_t kWimClose = 959;
inline constexpr uint32_t kWimData = 960;
// The twelve standard format bits (11025, 22050, 44100 Hz; mono and stereo; 8 and 16 bits).
inline constexpr uint32_t kAllStandardFormats = 0xFFF;

// A PCM wave format record.
struct PcmFormat {
  uint16_t tag = 1;
  uint16_t channels = 2;
  uint32_t rate = 44100;
  uint32_t bytesPerSec = 176400;
  uint16_t blockAlign = 4;
  uint16_t bits = 16;
  uint16_t extra = 0;
  static PcmFormat For(int channels, int rate, int bits);
};

// A wave header: the caller's memory of BufferLength bytes; the device sets BytesRecorded.
struct WaveHeader {
  uint8_t* data = nullptr;
  uint32_t bufferLength = 0;
  uint32_t bytesRecorded = 0;
  intptr_t user = 0;
  uint32_t flags = 0;
  uint32_t loops = 0;
  WaveHeader* next = nullptr;
  intptr_t reserved = 0;
};

struct WaveInCaps {
  std::string name;  // at most 31 characters
  uint32_t formats = 0;
};

// Called from any thread (the device's own, or the caller's in Stop and Reset).
using WaveInProc = int32_t (*)(intptr_t handle, uint32_t msg, intptr_t instance, intptr_t param1, intptr_t param2);

// Every call belongs to one controlling thread; the callback may come from the device's thread.
// Tests override single calls to script results.
class WaveIn {
 public:
  WaveIn();
  virtual ~WaveIn();  // closes what is still open
  WaveIn(const WaveIn&) = delete;
  WaveIn& operator=(const WaveIn&) = delete;

  virtual uint32_t GetNumDevs();
  virtual uint32_t GetDevCaps(uint32_t id, WaveInCaps* caps);
  // 8- or 16-bit PCM, 1 or 2 channels; 8-bit samples come as unsigned bytes (128 silent).
  virtual uint32_t Open(intptr_t* handle, uint32_t id, const PcmFormat& format, WaveInProc proc, intptr_t instance);
  virtual uint32_t PrepareHeader(intptr_t handle, WaveHeader* header);
  // kWaveStillPlaying while the header is queued.
  virtual uint32_t UnprepareHeader(intptr_t handle, WaveHeader* header);
  // Queues a prepared header (BytesRecorded 0, Done cleared).
  virtual uint32_t AddBuffer(intptr_t handle, WaveHeader* header);
  virtual uint32_t Start(intptr_t handle);
  // Stops; the buffer being filled, when it holds anything, comes back; empty ones stay queued.
  virtual uint32_t Stop(intptr_t handle);
  // Stops; every queued buffer comes back, in order, with what it holds.
  virtual uint32_t Reset(intptr_t handle);
  // kWaveStillPlaying while buffers are queued.
  virtual uint32_t Close(intptr_t handle);

  static std::unique_ptr<WaveIn> MakeDefault() { return std::make_unique<WaveIn>(); }

  struct Device;

 private:
  Device* Find(intptr_t handle);
  std::mutex mu_;
  std::map<intptr_t, std::unique_ptr<Device>> open_;
  intptr_t nextHandle_ = 1;
};
using WaveIns = platform::ui::Service<WaveIn>;

}  // namespace platform::audio
