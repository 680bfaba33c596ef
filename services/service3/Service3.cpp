/*
 * Records stereo sound through one looping buffer and saves it as two single-channel files. The
 * device signals events as it passes the start, middle and end; the capture thread wakes on them,
 * copies out the half just filled, measures it and appends it to an open take. Exports steer this
 * through atomic flags and counters, and those that change the buffer or the take also hold the
 * exports mutex. Where both mutexes are needed, exports is locked before files. Service02 must
 * open the buffer before Service04 can start it, and a take needs running capture.
 */
#include "services/service3/Service3.h"

#include <pthread.h>
#include <sched.h>

#include <array>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AutoResetEvent.h"
#include "platform/audio/CaptureBuffer.h"
#include "services/service3/TakeFiles.h"

static_assert(std::endian::native == std::endian::little, "the take files hold the host's samples");

namespace services::service3 {
namespace {

using platform::audio::AutoResetEvent;
using platform::audio::CaptureBuffer;

constexpr int32_t kMaxBufferBytes = 16 * 1024 * 1024;
// The values index events_ and the wait list in ThreadBody, so the order of all three must agree.
// kEventCount stays last because it sizes the array.
enum Event { kStopped, kStartReached, kMiddleReached, kEndReached, kQuit, kEventCount };

// The one capture of the process. The exports run under `exports`; the capture thread shares the
// flags, counters and peaks with them as atomics, and the take's files under `files`.
class Capture {
 public:
  ~Capture() { Shutdown(); }

  std::mutex exports;
  std::unique_ptr<CaptureBuffer> buffer;
  // The capture thread reads this without a lock. That works because it is set before the thread
  // starts and zeroed only after the thread is joined.
  uint32_t bytes = 0;

  // While armed, writing separates a running take from a paused one; skipFirstStart makes the
  // thread ignore one start event after a buffer is opened.
  std::atomic<bool> capturing{false}, armed{false}, writing{false}, skipFirstStart{false};
  std::atomic<int32_t> captured{0}, armedHalves{0}, written{0};
  std::atomic<int32_t> leftPeak{0}, rightPeak{0}, threshold{0};
  std::atomic<int32_t> stopped{0}, secondHalfDone{0}, firstHalfDone{0}, endReached{0};
  std::atomic<int32_t> failure{kTakeNotFailed};  // why the last take ended by itself

  std::mutex files;  // guards take_; held by the thread while it appends a half
  TakeFiles take;

  bool Open(int32_t rate, uint32_t bufferBytes);
  void ReleaseCapture();
  // Stops capture; a take being written is closed and disarmed.
  void StopCapture();
  void CloseTake();
  // Locks exports itself, so it must not be called with that mutex held. CloseTake is still needed
  // after StopCapture, which leaves a paused take open. The peaks and flags are cleared after the
  // join, when the thread can no longer set them.
  void Shutdown() {
    std::lock_guard<std::mutex> lock(exports);
    StopCapture();
    ReleaseCapture();
    CloseTake();
    leftPeak = 0;
    rightPeak = 0;
    stopped = 0;
    secondHalfDone = 0;
    firstHalfDone = 0;
    endReached = 0;
  }

 private:
  void ThreadBody();
  void ProcessHalf(uint32_t offset);

  std::array<AutoResetEvent, kEventCount> events_;
  platform::audio::WorkerThread thread_;
  std::vector<uint8_t> halfCopy_;
  std::vector<int16_t> left_, right_;
};

Capture& State() {
  static Capture capture;
  return capture;
}

// The thread starts last, once the buffer, its size, the work arrays and the notifications are
// ready. For 65536 bytes, halfCopy_ gets 32768 bytes and each channel 8192 samples.
bool Capture::Open(int32_t rate, uint32_t bufferBytes) {
  buffer = platform::audio::CaptureDevices::Get().OpenBuffer(2, rate, bufferBytes);
  if (!buffer) return false;
  bytes = bufferBytes;
  halfCopy_.assign(bytes / 2, 0);
  left_.assign(bytes / 8, 0);
  right_.assign(bytes / 8, 0);
  // Takes back any signal left from an earlier buffer, which would otherwise make the new thread
  // process a half that was never filled.
  for (auto& e : events_) e.TryTake();
  // For 65536 bytes the marks are at 0, 32768 and 65535.
  if (!buffer->SetNotifications({{platform::audio::kNotifyOnStop, &events_[kStopped]},
                                 {0, &events_[kStartReached]},
                                 {bytes / 2, &events_[kMiddleReached]},
                                 {bytes - 1, &events_[kEndReached]}})) {
    ReleaseCapture();
    return false;
  }
  skipFirstStart = true;
  thread_ = platform::audio::WorkerThread([this] { ThreadBody(); });
  return true;
}

// The thread is joined before the buffer goes, because ProcessHalf reads from it. Without a thread
// the join is skipped, as when Open fails to set its notifications.
void Capture::ReleaseCapture() {
  if (thread_.Running()) {
    events_[kQuit].Set();
    thread_.Join();
  }
  buffer.reset();
  bytes = 0;
  capturing = false;
  for (auto& e : events_) e.TryTake();
}

// capturing is true only while a buffer exists, so buffer needs no null test here.
void Capture::StopCapture() {
  if (capturing) {
    buffer->Stop();
    capturing = false;
  }
  if (writing) CloseTake();
}

// The flags drop before the lock is taken: a half that reaches the writing test later is not
// appended, and one already past it finishes before the files close.
void Capture::CloseTake() {
  writing = false;
  armed = false;
  std::lock_guard<std::mutex> lock(files);  // after a half in progress
  take.Close();
}

void Capture::ThreadBody() {
  stopped = 0;
  secondHalfDone = 0;
  firstHalfDone = 0;
  endReached = 0;
  // Best effort: a half must be taken out before capture comes round to it again.
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 1;
  (void)pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);

  AutoResetEvent* const waits[] = {&events_[0], &events_[1], &events_[2], &events_[3], &events_[4]};
  for (;;) {
    // The quit event has no case of its own and ends the thread through default.
    switch (AutoResetEvent::WaitAny(waits)) {
      case kStopped:
        stopped = 1;
        break;
      case kStartReached:
        // The first start of a buffer counts as reaching its start; no half is full yet.
        if (skipFirstStart.exchange(false)) break;
        // Reaching the start means the second half, from bytes / 2 on, has just been filled;
        // reaching the middle completes the first half at offset 0. Each case also clears the
        // other half's flag, so a slow poller sees the latest one.
        secondHalfDone = 1;
        firstHalfDone = 0;
        ProcessHalf(bytes / 2);
        break;
      case kMiddleReached:
        firstHalfDone = 1;
        secondHalfDone = 0;
        ProcessHalf(0);
        break;
      case kEndReached:
        endReached = 1;
        break;
      default:
        return;
    }
  }
}

void Capture::ProcessHalf(uint32_t offset) {
  const uint32_t half = bytes / 2;
  // Works on a copy, because capture goes on and will overwrite this half on its next round. A
  // failed read leaves the counters and peaks as they were.
  if (!buffer->Read(offset, halfCopy_.data(), half)) return;
  ++captured;
  if (armed) ++armedHalves;

  int32_t lp = 0, rp = 0;
  const uint8_t* p = halfCopy_.data();
  const size_t frames = half / 4;
  for (size_t i = 0; i < frames; ++i, p += 4) {
    // Each frame is four bytes, left then right, low byte first: 0x00 and 0x80 give 0x8000, which
    // is -32768. abs is taken on 32-bit values, where 32768 still fits.
    const auto l = static_cast<int16_t>(p[0] | p[1] << 8);
    const auto r = static_cast<int16_t>(p[2] | p[3] << 8);
    left_[i] = l;
    right_[i] = r;
    lp = std::max(lp, std::abs(int32_t{l}));
    rp = std::max(rp, std::abs(int32_t{r}));
  }
  // The peaks are 16-bit values: a full negative sample reads as full scale.
  leftPeak = std::min(lp, 32767);
  rightPeak = std::min(rp, 32767);

  const int32_t trigger = threshold;
  // The unclamped peaks are compared, and a level equal to the trigger does not start writing.
  // Setting the flag before the append below makes this half the first one written.
  if (armed && !writing && trigger > 0 && (lp > trigger || rp > trigger)) writing = true;

  std::lock_guard<std::mutex> lock(files);
  // Tested under files, so the take cannot be closed or replaced between this test and the append.
  if (!writing || !take.IsOpen()) return;
  // One channel's share of a half, in bytes: a 65536-byte buffer has halves of 32768 bytes, giving
  // 16384 per file.
  const uint32_t quarter = half / 2;
  const int err = take.Append(left_.data(), right_.data(), quarter);
  if (err == 0) {
    ++written;
    return;
  }
  // A failed write ends the take as Service10 does, keeping the halves both files hold whole;
  // Service12 tells why.
  failure = err == ENOSPC || err == EDQUOT || err == EFBIG ? kTakeDiskFull : kTakeWriteFailed;
  writing = false;
  armed = false;
  take.Truncate(int64_t{written} * quarter);
  // Closes directly instead of through CloseTake, which would lock files again while this thread
  // already holds it.
  take.Close();
}

}  // namespace

int32_t Service02(int32_t /*window*/, int32_t channels, int32_t rate, int32_t /*bits*/,
                  int32_t bufferBytes) {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  // Refused arguments return before the running capture is touched, so it carries on. The lower
  // limit of 8 bytes leaves one 4-byte frame per half.
  if (channels != 2 || bufferBytes < 8 || bufferBytes > kMaxBufferBytes) return 0;
  // Halves of whole stereo frames: the buffer is a whole number of pairs of frames.
  const auto bytes = static_cast<uint32_t>(bufferBytes) & ~7u;
  // Rounding down to a multiple of 8 turns 65541 into 65536. The old buffer is stopped and
  // released before Open asks for a new one, so if Open fails no capture is left.
  if (c.capturing) c.buffer->Stop();
  c.ReleaseCapture();
  return c.Open(rate, bytes) ? 1 : 0;
}

int32_t Service03() {
  State().Shutdown();
  return 1;
}

int32_t Service04() {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  if (!c.buffer) return 0;
  c.captured = 0;
  c.armedHalves = 0;
  c.written = 0;
  c.writing = false;
  c.failure = kTakeNotFailed;
  // A running capture is stopped first, and capturing becomes true again only if Start succeeds.
  // armed is not touched, so a take that was being written becomes a paused one.
  if (c.capturing) {
    c.buffer->Stop();
    c.capturing = false;
  }
  if (!c.buffer->Start()) return 0;
  c.capturing = true;
  return 1;
}

int32_t Service05() {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  c.StopCapture();
  return 1;
}

int32_t Service06(void* dest, int32_t count, int32_t offset) {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  // Negative numbers are refused before the casts, which would turn -1 into 4294967295. The upper
  // bound is left to Read.
  if (!c.buffer || !dest || count < 0 || offset < 0) return 0;
  return c.buffer->Read(static_cast<uint32_t>(offset), dest, static_cast<uint32_t>(count)) ? 1 : 0;
}

// Takes no lock, so polling the meters does not wait for another export to finish.
int32_t Service07(int16_t* leftPeak, int16_t* rightPeak) {
  Capture& c = State();
  if (!leftPeak || !rightPeak) return 0;
  *leftPeak = static_cast<int16_t>(c.leftPeak.load());
  *rightPeak = static_cast<int16_t>(c.rightPeak.load());
  return c.writing ? 1 : 0;
}

int32_t Service08(int32_t* stopped, int32_t* secondHalfDone, int32_t* firstHalfDone,
                  int32_t* endReached) {
  Capture& c = State();
  if (!stopped || !secondHalfDone || !firstHalfDone || !endReached) return 0;
  *stopped = c.stopped.exchange(0);
  *secondHalfDone = c.secondHalfDone.exchange(0);
  *firstHalfDone = c.firstHalfDone.exchange(0);
  *endReached = c.endReached.exchange(0);
  return 1;
}

int32_t Service09(const char* leftPath, const char* rightPath) {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  if (!c.capturing || !leftPath || !rightPath) return 0;
  // Any earlier take is switched off first, so no half goes to files that are being exchanged.
  c.writing = false;
  c.armed = false;
  std::lock_guard<std::mutex> files(c.files);
  TakeFiles& take = c.take;
  if (!take.Open(leftPath, rightPath)) {
    // TakeFiles::Open leaves earlier files open when it fails, so this close ends the earlier take
    // too.
    take.Close();
    return 0;
  }
  c.armedHalves = 0;
  c.written = 0;
  c.failure = kTakeNotFailed;
  c.armed = true;
  // The thread may see the flag at once, but it cannot append until files is released on return.
  c.writing = true;
  return 1;
}

int32_t Service09a() {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  if (!c.capturing || !c.armed) return 0;
  c.writing = true;
  return 1;
}

int32_t Service10() {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  if (!c.capturing) return 0;
  c.CloseTake();
  return 1;
}

// Does not wait on files: a half already past the writing test is still appended after this
// returns.
int32_t Service10a() {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  if (!c.capturing) return 0;
  c.writing = false;
  return 1;
}

int32_t Service11(int32_t threshold) {
  // Only the low 16 bits count, as a signed value: 40000 becomes -25536, and a trigger that is not
  // above 0 is off. The setting needs no open capture and is kept through Service03.
  State().threshold = static_cast<int16_t>(threshold);
  return 1;
}

int32_t Service01(int32_t* state, int32_t* captured, int32_t* armed, int32_t* written) {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  if (!c.capturing || !state || !captured || !armed || !written) return 0;
  (void)c.buffer->Position();
  *captured = c.captured;
  *armed = c.armedHalves;
  *written = c.written;
  *state = c.armed ? (c.writing ? 2 : 3) : 1;
  return 1;
}

// Works without a running capture, since neither stopping nor Service03 resets the reason.
int32_t Service12(int32_t* reason) {
  if (!reason) return 0;
  *reason = State().failure;
  return 1;
}

uint32_t BufferBytes() {
  Capture& c = State();
  std::lock_guard<std::mutex> lock(c.exports);
  return c.bytes;
}

}  // namespace services::service3
