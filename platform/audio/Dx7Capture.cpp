/*
 * Adds callback events and device ids on top of CaptureBuffer. Each capture buffer owns a worker
 * thread that sleeps on one auto-reset event per notification position and, when one is set, runs
 * the callback registered under the matching id. The callback table is shared between the layer
 * and its buffers, so it outlives whichever goes first. The device side only sets events and never
 * runs a callback itself.
 */
#include "platform/audio/Dx7Capture.h"

#include "platform/audio/AutoResetEvent.h"

namespace platform::audio {

// The mutex is not recursive and is held during a callback, so a callback that creates or destroys
// an event would deadlock. Firing an id already destroyed does nothing.
struct Dx7Capture::Events {
  std::mutex mu;
  std::map<int32_t, std::function<void(int32_t)>> callbacks;
  int32_t next = 1;
  // Under the lock, so once DestroyEvent has returned the event's callback never runs again.
  void Fire(int32_t id) {
    std::lock_guard<std::mutex> lock(mu);
    const auto it = callbacks.find(id);
    if (it != callbacks.end()) it->second(id);
  }
};

Dx7Capture::Dx7Capture() : events_(std::make_shared<Events>()) {}
Dx7Capture::~Dx7Capture() = default;

std::vector<CaptureDeviceInfo> Dx7Capture::Devices() { return CaptureDevices::Get().List(); }

uint32_t Dx7Capture::FormatBits(const std::string& id) {
  for (const auto& d : Devices())
    if (d.id == id) return kAllStandardFormats;
  throw Dx7Error("No such capture device");
}

std::unique_ptr<Dx7CaptureBuffer> Dx7Capture::CreateCaptureBuffer(const std::string& id, const PcmFormat& format,
                                                                   uint32_t bytes) {
  // Only PCM with tightly packed 16-bit frames passes; stereo must have a blockAlign of 4.
  if (format.tag != 1 || format.bits != 16 || format.blockAlign != format.channels * 2u)
    throw Dx7Error("Unsupported wave format");
  const auto devices = Devices();
  size_t index = 0;
  while (index < devices.size() && devices[index].id != id) ++index;
  if (index == devices.size()) throw Dx7Error("No such capture device");
  auto buffer = CaptureDevices::Get().OpenBufferOn(index, format.channels, static_cast<int>(format.rate), bytes);
  if (!buffer) throw Dx7Error("The capture device could not be opened");
  return std::make_unique<Dx7CaptureBuffer>(std::move(buffer), events_);
}

int32_t Dx7Capture::CreateEvent(std::function<void(int32_t)> callback) {
  std::lock_guard<std::mutex> lock(events_->mu);
  const int32_t id = events_->next++;
  events_->callbacks[id] = std::move(callback);
  return id;
}

void Dx7Capture::DestroyEvent(int32_t id) {
  std::lock_guard<std::mutex> lock(events_->mu);
  events_->callbacks.erase(id);
}

Dx7CaptureBuffer::Dx7CaptureBuffer(std::unique_ptr<CaptureBuffer> buffer, std::shared_ptr<Dx7Capture::Events> events)
    : buffer_(std::move(buffer)), events_(std::move(events)) {}

Dx7CaptureBuffer::~Dx7CaptureBuffer() {
  // Stopping first ends the device's use of the events in notes_. The worker is then told to quit
  // and joined before the members it reads are destroyed.
  buffer_->Stop();
  quit_.Set();
  worker_.Join();
}

void Dx7CaptureBuffer::SetNotificationPositions(const std::vector<std::pair<uint32_t, int32_t>>& positions) {
  if (buffer_->Capturing()) throw Dx7Error("The capture buffer is running");
  quit_.Set();
  worker_.Join();
  // When no worker was there to take it, quit_ is still set and would end the new worker at once.
  quit_.TryTake();
  std::vector<std::unique_ptr<AutoResetEvent>> notes;
  std::vector<Notification> table;
  for (const auto& [offset, id] : positions) {
    // Each position gets an event of its own, even when ids repeat, so an event's index identifies
    // its entry in ids_.
    notes.push_back(std::make_unique<AutoResetEvent>());
    table.push_back({offset, notes.back().get()});
  }
  if (!buffer_->SetNotifications(table)) throw Dx7Error("Invalid notification position");
  // The old events are freed only now, after the buffer has dropped its raw pointers to them.
  notes_ = std::move(notes);
  ids_.clear();
  for (const auto& p : positions) ids_.push_back(p.second);
  // Started last, since Run reads notes_ and ids_ without a lock.
  worker_ = WorkerThread([this] { Run(); });
}

void Dx7CaptureBuffer::Run() {
  std::vector<AutoResetEvent*> events{&quit_};
  for (const auto& e : notes_) events.push_back(e.get());
  for (;;) {
    const int i = AutoResetEvent::WaitAny(events);
    // Index 0 is quit_, and the lowest index wins, so quitting goes ahead of notifications still
    // pending.
    if (i == 0) return;
    // Events are shifted by one because of quit_: with ids 7 and 9, index 2 fires ids_[1], which
    // is 9.
    events_->Fire(ids_[static_cast<size_t>(i - 1)]);
  }
}

void Dx7CaptureBuffer::Start() {
  if (!buffer_->Start()) throw Dx7Error("The capture could not be started");
}

void Dx7CaptureBuffer::Stop() { buffer_->Stop(); }

void Dx7CaptureBuffer::ReadBuffer(uint32_t offset, uint32_t count, void* dest) const {
  if (!buffer_->Read(offset, dest, count)) throw Dx7Error("Invalid buffer range");
}

}  // namespace platform::audio
