/*
 * Checks formats, then creates sources on the device's mixer core and attaches them before handing
 * them out. The free functions pass the process-wide device through the Outputs holder.
 */
#include "platform/audio/OutputDevice.h"


namespace platform::audio {

OutputDevice::OutputDevice(int rate) : core_(std::make_shared<MixerCore>(rate)) {}

std::unique_ptr<LoopBuffer> OutputDevice::CreateBuffer(int channels, int rate, uint32_t bytes) {
  if (channels != 1 && channels != 2) return nullptr;
  if (rate < 100 || rate > 200000) return nullptr;
  const uint32_t align = static_cast<uint32_t>(channels) * 2;
  // Stereo takes 4 bytes a frame, so 10 bytes are refused and 12 make 3 frames. The upper bound
  // also keeps the rounding in SetNotifications from overflowing.
  if (bytes < align || bytes % align != 0 || bytes > 0x0FFFFFFFu) return nullptr;
  auto buffer = std::make_unique<LoopBuffer>(core_, channels, rate, bytes);
  // The core keeps a raw pointer while the caller owns the buffer, whose destructor removes it
  // again.
  if (!core_->Attach(buffer.get())) {
    // Not attached: the destructor's detach finds nothing to remove.
    return nullptr;
  }
  return buffer;
}

std::unique_ptr<BlockQueue> OutputDevice::CreateBlockQueue(int channels, int rate) {
  if (channels != 1 && channels != 2) return nullptr;
  if (rate < 100 || rate > 200000) return nullptr;
  auto queue = std::make_unique<BlockQueue>(core_, channels, rate);
  if (!core_->Attach(queue.get())) return nullptr;
  return queue;
}

std::unique_ptr<OutputDevice> OutputDevice::MakeDefault() { return OpenSdlOutput(); }

OutputDevice* Output() { return Outputs::Find(); }

std::unique_ptr<OutputDevice> InstallOutput(std::unique_ptr<OutputDevice> device) {
  return Outputs::Install(std::move(device));
}

}  // namespace platform::audio
