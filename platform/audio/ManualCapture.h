#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/CaptureBuffer.h"

namespace platform::audio {

// A deterministic capture device for tests: nothing is captured until the test feeds frames.
// Install it with CaptureDevices::Install before the code under test opens its buffer; it feeds
// the most recently opened buffer that still exists.
class ManualCapture final : public CaptureDevice {
 public:
  ManualCapture();
  ~ManualCapture() override;

  std::unique_ptr<CaptureBuffer> OpenBuffer(int channels, int rate, uint32_t bytes) override;
  // Lists the devices set by SetDevices (one kSystemCaptureDevice at first); none while unavailable.
  std::vector<CaptureDeviceInfo> List() override;
  // Every listed device is the same scripted one.
  std::unique_ptr<CaptureBuffer> OpenBufferOn(size_t index, int channels, int rate, uint32_t bytes) override;
  // While false, OpenBuffer finds no device (as on a machine without a capture device).
  void SetAvailable(bool available) { available_ = available; }
  void SetDevices(std::vector<CaptureDeviceInfo> devices) { devices_ = std::move(devices); }

  // Writes the interleaved Samples into the capturing buffer (nothing when none captures), then
  // waits until the worker threads have handled what they raised. Writing stops at each
  // notification offset to let the workers take that event before going on, so a half is
  // handled before the next one overwrites the buffer. Returns false when no buffer captured.
  bool Feed(std::span<const int16_t> samples);
  // Feeds Frames stereo frames of silence.
  bool FeedSilence(int frames);

  struct Link;

 private:
  std::shared_ptr<Link> link_;
  bool available_ = true;
  std::vector<CaptureDeviceInfo> devices_{{"manual", kSystemCaptureDevice}};
};

}  // namespace platform::audio
