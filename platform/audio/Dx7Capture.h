#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/CaptureBuffer.h"
#include "platform/audio/WaveIn.h"

// The DirectX 7-style capture layer: an enumeration of the capture devices (an id and a
// description each), their format bits, and a looping capture buffer of 16-bit frames whose
// position notifications call the callbacks of events the layer made. Over CaptureDevices.
namespace platform::audio {

class Dx7CaptureBuffer;

// Any failure throws Dx7Error with a description.
struct Dx7Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Dx7Capture {
 public:
  Dx7Capture();
  virtual ~Dx7Capture();
  Dx7Capture(const Dx7Capture&) = delete;
  Dx7Capture& operator=(const Dx7Capture&) = delete;

  virtual std::vector<CaptureDeviceInfo> Devices();
  // The standard format bits of the device with Id (SDL converts: all twelve).
  virtual uint32_t FormatBits(const std::string& id);
  // A stopped looping buffer of Bytes bytes in Format (16-bit PCM) on the device with Id.
  virtual std::unique_ptr<Dx7CaptureBuffer> CreateCaptureBuffer(const std::string& id, const PcmFormat& format,
                                                                 uint32_t bytes);
  // An event whose Callback gets the event's id, from the capture's thread; ids are never 0. The
  // callback must be quick and must not call back into the layer.
  int32_t CreateEvent(std::function<void(int32_t)> callback);
  void DestroyEvent(int32_t id);

  struct Events;

 private:
  std::shared_ptr<Events> events_;
};

class Dx7CaptureBuffer {
 public:
  Dx7CaptureBuffer(std::unique_ptr<CaptureBuffer> buffer, std::shared_ptr<Dx7Capture::Events> events);
  ~Dx7CaptureBuffer();
  Dx7CaptureBuffer(const Dx7CaptureBuffer&) = delete;
  Dx7CaptureBuffer& operator=(const Dx7CaptureBuffer&) = delete;

  uint32_t Bytes() const { return buffer_->Bytes(); }
  // {byte offset, event id} pairs; each time the capture passes an offset its event fires.
  void SetNotificationPositions(const std::vector<std::pair<uint32_t, int32_t>>& positions);
  void Start();  // looping, from byte 0
  void Stop();
  void ReadBuffer(uint32_t offset, uint32_t count, void* dest) const;

 private:
  void Run();
  std::unique_ptr<CaptureBuffer> buffer_;
  std::shared_ptr<Dx7Capture::Events> events_;
  std::vector<std::unique_ptr<AutoResetEvent>> notes_;
  std::vector<int32_t> ids_;
  AutoResetEvent quit_;
  WorkerThread worker_;
};

}  // namespace platform::audio
