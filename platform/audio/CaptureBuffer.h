#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/LoopBuffer.h"
#include "platform/service/Service.h"

namespace platform::audio {

// A looping capture buffer: the device writes 16-bit frames into it from byte 0 round and round,
// and position notifications wake auto-reset events as it goes.
//
// Notifications: the event of offset o is set once every byte before o has been written; offset
// 0 counts as the end of the buffer, so it is set at each wrap, and the last frame's offsets come
// with it. kNotifyOnStop events are set when a running capture stops. Capture always starts at
// byte 0; the first start of a new buffer counts as reaching offset 0, a later start signals
// nothing until an offset is passed.
//
// Thread safety: the device side (Deliver) never blocks or allocates. SetNotifications, Start and
// Stop belong to one controlling thread; Read and Position may be called from any thread.
class CaptureBuffer {
 public:
  CaptureBuffer(int channels, int rate, uint32_t bytes);
  virtual ~CaptureBuffer() = default;
  CaptureBuffer(const CaptureBuffer&) = delete;
  CaptureBuffer& operator=(const CaptureBuffer&) = delete;

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  uint32_t Bytes() const { return bytes_; }

  // Replaces the notification table. False (nothing changes) while capturing or when an offset
  // is neither below Bytes() nor kNotifyOnStop.
  bool SetNotifications(const std::vector<Notification>& table);
  // Starts looping capture at byte 0; true when already capturing. False when the device
  // refuses to start.
  bool Start();
  // Stops capture; once it returns the device writes nothing more. Sets the stop events when it
  // was capturing.
  void Stop();
  bool Capturing() const { return capturing_.load(std::memory_order_acquire); }
  // Byte offset where the device writes next.
  uint32_t Position() const { return write_.load(std::memory_order_acquire); }
  // Copies Count bytes from byte Offset to Dest. False, copying nothing, when the range leaves
  // the buffer.
  bool Read(uint32_t offset, void* dest, uint32_t count) const;
  // Bytes the device may write from the write position before the next notification offset
  // comes due (to the end of the buffer when no offset lies ahead).
  uint32_t BytesToNextNotification() const;
  // An event set after every delivery (null: none), for a reader that follows the capture as it
  // comes in rather than at fixed offsets. False (nothing changes) while capturing.
  bool SetDeliveryEvent(AutoResetEvent* event);

 protected:
  // Device side: appends Count bytes of captured frames at the write position, wrapping at the
  // end, and sets the events of the offsets passed. Ignored while not capturing.
  void Deliver(const uint8_t* data, uint32_t count);
  // Hooks for the device: make it deliver, or stop it and wait until it delivers no more.
  virtual bool StartDevice() = 0;
  virtual void StopDevice() = 0;

 private:
  const int channels_;
  const int rate_;
  const uint32_t bytes_;
  std::unique_ptr<std::atomic<uint8_t>[]> data_;
  // Offsets as "bytes written before the event fires" (0 becomes Bytes()), ascending.
  std::vector<std::pair<uint32_t, AutoResetEvent*>> notes_;
  std::vector<AutoResetEvent*> stopNotes_;
  AutoResetEvent* delivered_ = nullptr;
  std::atomic<bool> capturing_{false};
  std::atomic<uint32_t> write_{0};
  bool startedOnce_ = false;
};

// One capture device as a list shows it: the id it is opened by and its description.
struct CaptureDeviceInfo {
  std::string id;
  std::string description;
};

// SDL's name for the capture device of drivers that only have the default one (disk, dummy).
inline constexpr const char* kSystemCaptureDevice = "System audio capture device";

// The source of capture buffers: the default SDL capture device, or a test's ManualCapture,
// installed through CaptureDevices::Install.
class CaptureDevice {
 public:
  virtual ~CaptureDevice() = default;
  // The capture devices in the driver's order; empty when there is none (or no driver starts).
  virtual std::vector<CaptureDeviceInfo> List() = 0;
  // OpenBuffer on device Index of List() (from 0). Null when there is no such device.
  virtual std::unique_ptr<CaptureBuffer> OpenBufferOn(size_t index, int channels, int rate, uint32_t bytes) = 0;
  // A stopped capture buffer of Bytes bytes of 16-bit frames with Channels (1 or 2) at Rate Hz
  // (100..200000) on a newly opened capture device. Null when an argument is out of range,
  // Bytes is not a whole number of frames, or no capture device can be opened.
  virtual std::unique_ptr<CaptureBuffer> OpenBuffer(int channels, int rate, uint32_t bytes) = 0;
  // The SDL capture devices (SDL converts the hardware's format to the one asked for; SDL's
  // "dummy" driver captures silence, its "disk" driver reads SDL_DISKAUDIOFILEIN).
  static std::unique_ptr<CaptureDevice> MakeDefault();
};
using CaptureDevices = platform::ui::Service<CaptureDevice>;

// True when the arguments make a valid capture buffer.
bool ValidCaptureFormat(int channels, int rate, uint32_t bytes);

}  // namespace platform::audio
