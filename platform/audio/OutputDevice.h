#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/BlockQueue.h"
#include "platform/audio/LoopBuffer.h"
#include "platform/audio/MixerCore.h"
#include "platform/service/Service.h"

namespace platform::audio {

// One sound output: 16-bit stereo frames at Rate() Hz, fed by a mixer of up to ten looping
// buffers. Buffers keep the mixer alive, so a buffer may outlive its device (it is then silent).
class OutputDevice {
 public:
  static constexpr int kMaxBuffers = MixerCore::kMaxBuffers;
  virtual ~OutputDevice() = default;
  int Rate() const { return core_->DeviceRate(); }

  // A new looping buffer of Bytes bytes of 16-bit samples with Channels (1 or 2) at Rate Hz
  // (100..200000), attached to the mixer, stopped at cursor 0, silent. Null when an argument is
  // out of range, Bytes is not a whole number of frames, or ten buffers exist.
  std::unique_ptr<LoopBuffer> CreateBuffer(int channels, int rate, uint32_t bytes);
  // A new empty block queue with Channels (1 or 2) at Rate Hz (100..200000), attached to the
  // mixer. Null when an argument is out of range or ten sources exist.
  std::unique_ptr<BlockQueue> CreateBlockQueue(int channels, int rate);

  // The default of the process's device: the SDL output (OpenSdlOutput).
  static std::unique_ptr<OutputDevice> MakeDefault();

 protected:
  explicit OutputDevice(int rate);
  std::shared_ptr<MixerCore> core_;
};

// The holder of the process's output device.
using Outputs = platform::ui::Service<OutputDevice>;

// The process's output device, opened on first use: the installed one, else the default SDL
// output device (S16 stereo 44100 Hz; SDL converts to the hardware). Null when none can be
// opened; the next call tries again. SDL's "dummy" driver counts as a device. Thread-safe.
OutputDevice* Output();

// Installs Device as the process's output device (null: back to SDL, opened on the next use) and
// returns the previous one.
std::unique_ptr<OutputDevice> InstallOutput(std::unique_ptr<OutputDevice> device);

// The SDL output device; null when SDL has no audio device to open.
std::unique_ptr<OutputDevice> OpenSdlOutput();

}  // namespace platform::audio
