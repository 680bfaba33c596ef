/*
 * Stands in for a recording device by delivering samples on the thread that calls Feed. Link,
 * shared by the device and its buffers, points to the buffer opened last, and its mutex is held
 * through a whole Feed so that buffer's destructor has to wait. Feed cuts its data at notification
 * offsets and settles the workers after each piece.
 */
#include "platform/audio/ManualCapture.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/audio/AutoResetEvent.h"

namespace platform::audio {

// Shared by the device and its buffers, so either may go first.
struct ManualCapture::Link {
  std::mutex mu;
  CaptureBuffer* current = nullptr;
};

namespace {

class ManualCaptureBuffer final : public CaptureBuffer {
 public:
  ManualCaptureBuffer(std::shared_ptr<ManualCapture::Link> link, int channels, int rate,
                      uint32_t bytes)
      : CaptureBuffer(channels, rate, bytes), link_(std::move(link)) {}
  ~ManualCaptureBuffer() override {
    std::lock_guard<std::mutex> lock(link_->mu);
    // A newer buffer may have taken over current, and the end of an older one must not clear it.
    if (link_->current == this) link_->current = nullptr;
  }
  void Put(const uint8_t* data, uint32_t count) { Deliver(data, count); }

 private:
  bool StartDevice() override { return true; }
  void StopDevice() override {}
  std::shared_ptr<ManualCapture::Link> link_;
};

}  // namespace

ManualCapture::ManualCapture() : link_(std::make_shared<Link>()) {}
ManualCapture::~ManualCapture() = default;

std::unique_ptr<CaptureBuffer> ManualCapture::OpenBuffer(int channels, int rate, uint32_t bytes) {
  if (!available_ || !ValidCaptureFormat(channels, rate, bytes)) return nullptr;
  auto buffer = std::make_unique<ManualCaptureBuffer>(link_, channels, rate, bytes);
  std::lock_guard<std::mutex> lock(link_->mu);
  link_->current = buffer.get();
  return buffer;
}

std::vector<CaptureDeviceInfo> ManualCapture::List() {
  if (!available_) return {};
  return devices_;
}

std::unique_ptr<CaptureBuffer> ManualCapture::OpenBufferOn(size_t index, int channels, int rate, uint32_t bytes) {
  // List is empty while the device is unavailable, so every index is refused then.
  if (index >= List().size()) return nullptr;
  return OpenBuffer(channels, rate, bytes);
}

bool ManualCapture::Feed(std::span<const int16_t> samples) {
  std::lock_guard<std::mutex> lock(link_->mu);
  auto* buffer = static_cast<ManualCaptureBuffer*>(link_->current);
  if (!buffer || !buffer->Capturing()) return false;
  // Little-endian bytes, as the device delivers them.
  std::vector<uint8_t> bytes(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    const auto v = static_cast<uint16_t>(samples[i]);
    bytes[2 * i] = static_cast<uint8_t>(v & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  const uint32_t align = static_cast<uint32_t>(buffer->Channels()) * 2;
  size_t done = 0;
  while (done < bytes.size()) {
    // Whole frames up to and including the frame of the next notification offset.
    uint32_t step = buffer->BytesToNextNotification();
    // Rounds up to whole frames: for stereo, 6 bytes become (6 + 3) / 4 * 4 = 8.
    step = (step + align - 1) / align * align;
    // The last piece may end before the next notification offset.
    const auto n = static_cast<uint32_t>(std::min<size_t>(step, bytes.size() - done));
    buffer->Put(bytes.data() + done, n);
    done += n;
    SettleWorkers();
  }
  // Also settles the workers when samples is empty and the loop never ran.
  SettleWorkers();
  return true;
}

bool ManualCapture::FeedSilence(int frames) {
  // Two values per frame; a negative count is taken as 0 and feeds nothing.
  std::vector<int16_t> zeros(static_cast<size_t>(std::max(frames, 0)) * 2);
  return Feed(zeros);
}

}  // namespace platform::audio
