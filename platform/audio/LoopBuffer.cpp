/*
 * Mixes a looped run of 16-bit frames into the output device's accumulator and sets events as the
 * play cursor reaches marked frames. Play, Write, SetFrequency and the stop requests only touch
 * atomics, which MixInto reads while it runs under the mixer's lock. The notification tables and
 * frac_ are plain members, so the methods that change them take that lock. A pass loads the cursor
 * once, walks it frame by frame and stores it back at the end.
 */
#include "platform/audio/LoopBuffer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/MixerCore.h"

namespace platform::audio {

// Members initialise in declaration order, so frames_ can use align_ and samples_ can use frames_.
// Channels must not be 0, as bytes is divided by align_. A partial last frame is dropped: 10
// stereo bytes give 10 / 4 = 2 frames.
LoopBuffer::LoopBuffer(std::shared_ptr<MixerCore> mixer, int channels, int rate, uint32_t bytes)
    : mixer_(std::move(mixer)),
      channels_(channels),
      rate_(rate),
      align_(static_cast<uint32_t>(channels) * 2),
      frames_(bytes / align_),
      samples_(new std::atomic<int16_t>[static_cast<size_t>(frames_) * channels]) {
  for (size_t i = 0; i < static_cast<size_t>(frames_) * channels_; ++i)
    samples_[i].store(0, std::memory_order_relaxed);
}

// Detach waits for the mixer's lock, so a pass under way ends before the samples are freed.
LoopBuffer::~LoopBuffer() { mixer_->Detach(this); }

bool LoopBuffer::SetNotifications(const std::vector<Notification>& table) {
  std::vector<std::pair<uint32_t, AutoResetEvent*>> notes;
  std::vector<AutoResetEvent*> stopNotes;
  for (const Notification& n : table) {
    // Tested before the range check, which this marker value would fail.
    if (n.offset == kNotifyOnStop) {
      stopNotes.push_back(n.event);
      continue;
    }
    if (n.offset >= Bytes()) return false;
    // Rounds up to a frame start: with 4-byte frames offset 4 gives frame 1 and offset 5 gives
    // frame 2. An offset inside the last frame rounds to frames_, which is frame 0 of the next
    // loop.
    uint32_t frame = (n.offset + align_ - 1) / align_;
    if (frame == frames_) frame = 0;
    notes.emplace_back(frame, n.event);
  }
  // The binary searches in MixInto and the forward walk in FireAt need ascending frames; a stable
  // sort keeps the table's order for events on one frame.
  std::stable_sort(notes.begin(), notes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::lock_guard<std::mutex> lock(mixer_->Lock());
  if (Playing()) return false;
  notes_.swap(notes);
  stopNotes_.swap(stopNotes);
  return true;
}

bool LoopBuffer::Write(uint32_t offset, const void* data, uint32_t count) {
  if ((offset | count) & 1u) return false;
  // Subtracting avoids offset + count, which could wrap around 32 bits and pass the test.
  if (offset > Bytes() || count > Bytes() - offset) return false;
  if (count > 0 && !data) return false;
  const auto* src = static_cast<const unsigned char*>(data);
  const size_t first = offset / 2;
  for (size_t i = 0; i < count / 2; ++i) {
    int16_t v;
    std::memcpy(&v, src + 2 * i, 2);
    samples_[first + i].store(v, std::memory_order_relaxed);
  }
  std::atomic_thread_fence(std::memory_order_release);
  return true;
}

void LoopBuffer::SetFrequency(uint32_t hz) {
  if (hz != 0) hz = std::clamp<uint32_t>(hz, 100, 200000);
  frequency_.store(hz, std::memory_order_release);
}

uint32_t LoopBuffer::Frequency() const { return frequency_.load(std::memory_order_acquire); }

void LoopBuffer::Rewind() {
  // Without the lock, a pass under way would store its own cursor over the zero when it ends.
  std::lock_guard<std::mutex> lock(mixer_->Lock());
  pos_.store(0, std::memory_order_release);
  frac_ = 0;
}

void LoopBuffer::Play() {
  if (playing_.load(std::memory_order_acquire)) return;
  // Stored before playing_, so a pass that sees play on also sees the pending start and fires the
  // notifications of the starting frame.
  startPending_.store(true, std::memory_order_release);
  playing_.store(true, std::memory_order_release);
}

void LoopBuffer::Stop() {
  std::lock_guard<std::mutex> lock(mixer_->Lock());
  // The exchange lets only the call that ends play fire the events; if the mixer already stopped
  // at a request, nothing fires again.
  if (playing_.exchange(false, std::memory_order_acq_rel)) FireStop();
}

BufferPosition LoopBuffer::Position() const {
  const uint64_t p = pos_.load(std::memory_order_acquire);
  return {static_cast<uint32_t>(p) * align_, static_cast<uint32_t>(p >> 32)};
}

void LoopBuffer::RequestStop(uint32_t atByte, uint32_t orAtByte) {
  auto frameOf = [this](uint32_t byte) -> uint64_t {
    // Rounds down, so the whole frame holding the byte stays unheard. With four 4-byte frames,
    // byte 7 gives frame 1 and byte 16 gives frame 4, which becomes 0.
    uint32_t f = std::min(byte, Bytes()) / align_;
    return f >= frames_ ? 0 : f;
  };
  // Both frames share one word, so a pass never pairs one from an old request with one from a new
  // request.
  stop_.store(frameOf(orAtByte) << 32 | frameOf(atByte), std::memory_order_release);
}

void LoopBuffer::CancelStop() { stop_.store(~uint64_t{0}, std::memory_order_release); }

int16_t LoopBuffer::Sample(uint32_t frame, int channel) const {
  return samples_[static_cast<size_t>(frame) * channels_ + channel].load(std::memory_order_relaxed);
}

// Needs next to index the first entry at or past frame; an earlier entry left there would block
// the later ones.
void LoopBuffer::FireAt(uint32_t frame, size_t& next) {
  while (next < notes_.size() && notes_[next].first == frame) notes_[next++].second->Set();
}

void LoopBuffer::FireStop() {
  for (AutoResetEvent* e : stopNotes_) e->Set();
}

void LoopBuffer::MixInto(int32_t* acc, int frames, int deviceRate) {
  if (!playing_.load(std::memory_order_acquire) || frames_ == 0) return;
  std::atomic_thread_fence(std::memory_order_acquire);
  const uint64_t p = pos_.load(std::memory_order_acquire);
  uint32_t cur = static_cast<uint32_t>(p);
  uint32_t wraps = static_cast<uint32_t>(p >> 32);
  if (cur >= frames_) cur = 0;
  uint32_t frac = frac_;
  const uint32_t freq = frequency_.load(std::memory_order_acquire);
  // A 22050 Hz source on a 44100 Hz device gets a step of 2^31, half a frame.
  const uint64_t step = SourceStep(freq ? freq : static_cast<uint32_t>(rate_), deviceRate);
  const uint64_t stop = stop_.load(std::memory_order_acquire);
  const uint32_t stopA = static_cast<uint32_t>(stop), stopB = static_cast<uint32_t>(stop >> 32);

  // The notifications of the frame the cursor stands on fired when it got there, unless play
  // starts here now.
  size_t next;
  if (startPending_.exchange(false, std::memory_order_acq_rel)) {
    next = std::lower_bound(notes_.begin(), notes_.end(), cur,
                            [](const auto& n, uint32_t f) { return n.first < f; }) -
           notes_.begin();
    FireAt(cur, next);
  } else {
    next = std::upper_bound(notes_.begin(), notes_.end(), cur,
                            [](uint32_t f, const auto& n) { return f < n.first; }) -
           notes_.begin();
  }

  bool stopped = false;
  for (int i = 0; i < frames && !stopped; ++i) {
    int32_t l = Sample(cur, 0);
    int32_t r = channels_ == 2 ? Sample(cur, 1) : l;
    if (frac != 0) {
      // Linear interpolation towards the next frame, never reaching into a stop frame.
      const uint32_t nx = cur + 1 == frames_ ? 0 : cur + 1;
      if (nx != stopA && nx != stopB) {
        const int32_t ln = Sample(nx, 0);
        const int32_t rn = channels_ == 2 ? Sample(nx, 1) : ln;
        l = Between(l, ln, frac);
        r = Between(r, rn, frac);
      }
    }
    acc[2 * i] += l;
    acc[2 * i + 1] += r;

    // The upper half of the sum is whole frames to advance, the lower half the new fraction: 0.5 +
    // 1.5 moves two frames and leaves 0.
    const uint64_t f = static_cast<uint64_t>(frac) + step;
    frac = static_cast<uint32_t>(f);
    // Moves one frame at a time, so a fast source skips no notification or stop frame.
    for (uint64_t adv = f >> 32; adv > 0; --adv) {
      if (++cur == frames_) {
        cur = 0;
        ++wraps;
        next = 0;
      }
      // Checked only after a move, so a request for the frame the cursor already stands on takes
      // effect when the loop comes round to it again.
      const bool stopHere = cur == stopA || cur == stopB;
      if (stopHere) {
        // All of this state is stored before the events are set, so a thread they wake finds the
        // buffer stopped at its final cursor.
        playing_.store(false, std::memory_order_release);
        stop_.store(~uint64_t{0}, std::memory_order_release);
        pos_.store(static_cast<uint64_t>(wraps) << 32 | cur, std::memory_order_release);
        stoppedAtRequest_.store(true, std::memory_order_release);
        frac = 0;
      }
      FireAt(cur, next);
      if (stopHere) {
        FireStop();
        stopped = true;
        break;
      }
    }
  }
  frac_ = frac;
  pos_.store(static_cast<uint64_t>(wraps) << 32 | cur, std::memory_order_release);
}

}  // namespace platform::audio
