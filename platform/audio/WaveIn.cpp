/*
 * Records sound into headers queued by the caller, fed from a looping capture buffer. AddBuffer
 * queues a prepared header, Start begins capture, and each delivery wakes the device's worker,
 * whose Drain converts the new bytes to the requested sample size and fills the headers front to
 * back. Full headers go to the callback from there; Stop and Reset drain once more on the calling
 * thread and hand headers back through GiveBack. WaveIn's mu_ guards the handle map, while each
 * Device's mu guards its queue and read position.
 */
#include "platform/audio/WaveIn.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/audio/AutoResetEvent.h"
#include "platform/audio/CaptureBuffer.h"

namespace platform::audio {

PcmFormat PcmFormat::For(int channels, int rate, int bits) {
  PcmFormat f;
  f.channels = static_cast<uint16_t>(channels);
  f.rate = static_cast<uint32_t>(rate);
  f.bits = static_cast<uint16_t>(bits);
  // 8-bit stereo at 22050 Hz gives a blockAlign of 2 and 44100 bytes a second.
  f.blockAlign = static_cast<uint16_t>(bits / 8 * channels);
  f.bytesPerSec = f.rate * f.blockAlign;
  return f;
}

// One open device: a looping 16-bit capture buffer of half a second, and a thread that moves
// every delivery into the queued headers.
struct WaveIn::Device {
  Device(intptr_t handle, const PcmFormat& format, WaveInProc proc, intptr_t instance)
      : handle(handle), format(format), proc(proc), instance(instance) {}
  // The worker uses the buffer, the events and the queue, so it must have ended before the members
  // go; quit wakes it from its wait.
  ~Device() {
    if (buffer) buffer->Stop();
    quit.Set();
    worker.Join();
  }

  bool Open(uint32_t id) {
    const uint32_t align = format.channels * 2u;
    // Half a second, but at least 256 frames for low rates. The capture is 16-bit whatever
    // format.bits says: at 44100 Hz stereo this is 22050 * 4 = 88200 bytes.
    const uint32_t bytes = std::max<uint32_t>(format.rate / 2, 256) * align;
    buffer = CaptureDevices::Get().OpenBufferOn(id, format.channels, static_cast<int>(format.rate), bytes);
    if (!buffer) return false;
    if (!buffer->SetDeliveryEvent(&data)) return false;
    worker = WorkerThread([this] {
      // quit sits at index 0, the result that ends the loop.
      AutoResetEvent* events[] = {&quit, &data};
      while (AutoResetEvent::WaitAny(events) != 0) Drain();
    });
    return true;
  }

  // Moves the bytes written since the last drain into the queued headers; headers that are full
  // come back through the callback, outside the lock.
  void Drain() {
    std::vector<WaveHeader*> done;
    {
      std::lock_guard<std::mutex> lock(mu);
      const uint32_t end = buffer->Position();
      std::vector<uint8_t> raw;
      auto take = [&](uint32_t from, uint32_t to) {
        const size_t at = raw.size();
        raw.resize(at + (to - from));
        buffer->Read(from, raw.data() + at, to - from);
      };
      // A position behind readPos means the writer wrapped: in 88200 bytes, readPos 88000 and end
      // 400 take 200 bytes up to the buffer's end, then 400 from its start. Equal positions take
      // nothing.
      if (end >= readPos) {
        take(readPos, end);
      } else {
        take(readPos, buffer->Bytes());
        take(0, end);
      }
      readPos = end;
      for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        const auto sample = static_cast<int16_t>(raw[i] | (raw[i + 1] << 8));
        // Keeps the high byte and shifts it to unsigned: -32768 becomes 0, 0 becomes 128 and 32767
        // becomes 255.
        if (format.bits == 8) {
          Put(static_cast<uint8_t>((sample >> 8) + 128), done);
        } else {
          Put(raw[i], done);
          Put(raw[i + 1], done);
        }
      }
    }
    // The callback may queue the header again, and AddBuffer locks the same mutex.
    for (WaveHeader* h : done) proc(handle, kWimData, instance, reinterpret_cast<intptr_t>(h), 0);
  }

  // Call with mu held. A full header leaves the queue at once, so the next byte goes into the
  // following one; its InQueue flag is already clear when the callback sees it, which lets
  // AddBuffer accept it again.
  void Put(uint8_t byte, std::vector<WaveHeader*>& done) {
    if (queue.empty()) return;  // nothing queued: the sound is lost, as on a card
    WaveHeader* h = queue.front();
    h->data[h->bytesRecorded++] = byte;
    if (h->bytesRecorded >= h->bufferLength) {
      queue.pop_front();
      h->flags = (h->flags & ~kWhdrInQueue) | kWhdrDone;
      done.push_back(h);
    }
  }

  // Hands back the first queued header when it holds anything (Stop), or all of them (Reset).
  void GiveBack(bool all) {
    // Capture stops before the last Drain, so that what was already recorded reaches the headers
    // first. They fill in order, so only the front one can be partly filled, and Stop needs to
    // return no more than that one.
    buffer->Stop();
    Drain();
    std::vector<WaveHeader*> done;
    {
      std::lock_guard<std::mutex> lock(mu);
      while (!queue.empty() && (all || queue.front()->bytesRecorded > 0)) {
        WaveHeader* h = queue.front();
        queue.pop_front();
        h->flags = (h->flags & ~kWhdrInQueue) | kWhdrDone;
        done.push_back(h);
        if (!all) break;
      }
    }
    for (WaveHeader* h : done) proc(handle, kWimData, instance, reinterpret_cast<intptr_t>(h), 0);
  }

  const intptr_t handle;
  const PcmFormat format;
  const WaveInProc proc;
  const intptr_t instance;
  std::unique_ptr<CaptureBuffer> buffer;
  AutoResetEvent data, quit;
  WorkerThread worker;
  std::mutex mu;
  std::deque<WaveHeader*> queue;
  uint32_t readPos = 0;
};

WaveIn::WaveIn() = default;

WaveIn::~WaveIn() {
  std::lock_guard<std::mutex> lock(mu_);
  open_.clear();
}

uint32_t WaveIn::GetNumDevs() { return static_cast<uint32_t>(CaptureDevices::Get().List().size()); }

uint32_t WaveIn::GetDevCaps(uint32_t id, WaveInCaps* caps) {
  if (!caps) return kMmInvalParam;
  const auto devices = CaptureDevices::Get().List();
  if (id >= devices.size()) return kMmBadDeviceId;
  caps->name = devices[id].description.substr(0, 31);
  caps->formats = kAllStandardFormats;
  return kMmNoError;
}

uint32_t WaveIn::Open(intptr_t* handle, uint32_t id, const PcmFormat& format, WaveInProc proc, intptr_t instance) {
  if (!handle || !proc) return kMmInvalParam;
  *handle = 0;
  const uint32_t count = GetNumDevs();
  if (count == 0) return kMmNoDriver;
  if (id >= count) return kMmBadDeviceId;
  if (format.tag != 1 || (format.bits != 8 && format.bits != 16) || (format.channels != 1 && format.channels != 2) ||
      format.blockAlign != format.bits / 8 * format.channels || format.rate < 100 || format.rate > 200000)
    return kWaveBadFormat;
  std::lock_guard<std::mutex> lock(mu_);
  const intptr_t h = nextHandle_++;
  auto device = std::make_unique<Device>(h, format, proc, instance);
  // The device enters open_ only once it has opened; on failure it is destroyed here and the
  // caller's handle stays 0.
  if (!device->Open(id)) return kMmError;
  open_[h] = std::move(device);
  *handle = h;
  proc(h, kWimOpen, instance, 0, 0);
  return kMmNoError;
}

WaveIn::Device* WaveIn::Find(intptr_t handle) {
  std::lock_guard<std::mutex> lock(mu_);
  const auto it = open_.find(handle);
  return it == open_.end() ? nullptr : it->second.get();
}

uint32_t WaveIn::PrepareHeader(intptr_t handle, WaveHeader* header) {
  if (!Find(handle)) return kMmInvalHandle;
  if (!header || !header->data || header->bufferLength == 0) return kMmInvalParam;
  header->flags |= kWhdrPrepared;
  return kMmNoError;
}

uint32_t WaveIn::UnprepareHeader(intptr_t handle, WaveHeader* header) {
  if (!Find(handle)) return kMmInvalHandle;
  if (!header) return kMmInvalParam;
  if (header->flags & kWhdrInQueue) return kWaveStillPlaying;
  header->flags &= ~kWhdrPrepared;
  return kMmNoError;
}

uint32_t WaveIn::AddBuffer(intptr_t handle, WaveHeader* header) {
  Device* d = Find(handle);
  if (!d) return kMmInvalHandle;
  if (!header) return kMmInvalParam;
  if (!(header->flags & kWhdrPrepared)) return kWaveUnprepared;
  if (header->flags & kWhdrInQueue) return kWaveStillPlaying;
  std::lock_guard<std::mutex> lock(d->mu);
  header->bytesRecorded = 0;
  header->flags = (header->flags & ~kWhdrDone) | kWhdrInQueue;
  d->queue.push_back(header);
  return kMmNoError;
}

uint32_t WaveIn::Start(intptr_t handle) {
  Device* d = Find(handle);
  if (!d) return kMmInvalHandle;
  // A running capture keeps its readPos; going back to 0 would read old data again.
  if (d->buffer->Capturing()) return kMmNoError;
  {
    std::lock_guard<std::mutex> lock(d->mu);
    d->readPos = 0;
  }
  return d->buffer->Start() ? kMmNoError : kMmError;
}

uint32_t WaveIn::Stop(intptr_t handle) {
  Device* d = Find(handle);
  if (!d) return kMmInvalHandle;
  d->GiveBack(false);
  return kMmNoError;
}

uint32_t WaveIn::Reset(intptr_t handle) {
  Device* d = Find(handle);
  if (!d) return kMmInvalHandle;
  d->GiveBack(true);
  return kMmNoError;
}

uint32_t WaveIn::Close(intptr_t handle) {
  std::unique_ptr<Device> gone;
  {
    std::lock_guard<std::mutex> lock(mu_);
    const auto it = open_.find(handle);
    if (it == open_.end()) return kMmInvalHandle;
    {
      std::lock_guard<std::mutex> qlock(it->second->mu);
      if (!it->second->queue.empty()) return kWaveStillPlaying;
    }
    // The device is moved out so that the callback and the join in its destructor run after mu_ is
    // released; a callback that goes through Find needs that lock.
    gone = std::move(it->second);
    open_.erase(it);
  }
  gone->proc(handle, kWimClose, gone->instance, 0, 0);
  return kMmNoError;
}

}  // namespace platform::audio
