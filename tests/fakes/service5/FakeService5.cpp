// A stand-in QuilvatoneService5.so: jobs copy their input (or give a set value), with output
// lengths the test queues, and count their calls; pitch blocks come back as they went in (or
// filled with the set value), counted, refused from a set call on. Set through the FakeService5*
// exports.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct State {
  bool refuse = false;
  bool fixed = false;
  int16_t value = 0;
  std::deque<int32_t> lengths;
  int32_t calls = 0;
  float lastPitch = 0, lastTempo = 0;
  // Indexed by handle, 1 to 10. Element 0 stays unused, since 0 stands for no free slot and for a
  // refused job.
  std::vector<int16_t> results[11];
  bool used[11] = {};
  int32_t blockCalls = 0;
  int32_t refuseBlockFrom = 0;  // 0: never
  float lastBlockFactor = 0;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

QV_EXPORT void FakeService5Reset() { S() = State{}; }
QV_EXPORT void FakeService5Refuse(int32_t on) { S().refuse = on != 0; }
QV_EXPORT void FakeService5PushLength(int32_t n) { S().lengths.push_back(n); }
QV_EXPORT void FakeService5SetValue(int32_t on, int32_t value) {
  S().fixed = on != 0;
  S().value = static_cast<int16_t>(value);
}
QV_EXPORT int32_t FakeService5Calls() { return S().calls; }
QV_EXPORT void FakeService5LastFactors(float* pitch, float* tempo) {
  *pitch = S().lastPitch;
  *tempo = S().lastTempo;
}

QV_EXPORT void FakeService5RefuseBlocksFrom(int32_t call) { S().refuseBlockFrom = call; }
QV_EXPORT int32_t FakeService5BlockCalls() { return S().blockCalls; }
QV_EXPORT float FakeService5LastBlockFactor() { return S().lastBlockFactor; }

QV_EXPORT int32_t Qv5Service01(float factor, int32_t, int32_t, int16_t* samples) {
  State& s = S();
  ++s.blockCalls;
  s.lastBlockFactor = factor;
  // The call is counted before this test, so with refuseBlockFrom 3 the calls 1 and 2 pass and the
  // third and later ones answer 0.
  if (!samples || (s.refuseBlockFrom > 0 && s.blockCalls >= s.refuseBlockFrom)) return 0;
  // Fills 8192 samples whatever the unnamed arguments say, so the caller's buffer must hold that
  // many.
  if (s.fixed) std::fill_n(samples, 8192, s.value);
  return 1;
}

// Finishes the job at once and parks its output under a handle until Qv5Service02a fetches it. The
// count and the factors are recorded before the checks, so refused jobs show up in them too.
QV_EXPORT int32_t Qv5Service02(int32_t* handle, float pitch, float tempo, int32_t rate,
                               int32_t count, const int16_t* samples, int32_t* outCount) {
  State& s = S();
  ++s.calls;
  s.lastPitch = pitch;
  s.lastTempo = tempo;
  int slot = 0;
  for (int i = 1; i <= 10 && slot == 0; ++i)
    if (!s.used[i]) slot = i;
  // With ten results still waiting to be fetched, an eleventh job is refused.
  if (slot == 0) return 0;
  *handle = 0;
  // Refusing comes before the queue is read, so a queued length stays for the next accepted job.
  if (s.refuse || rate != 44100 || count < 2) return 0;
  int32_t n = count;
  if (!s.lengths.empty()) {
    n = s.lengths.front();
    s.lengths.pop_front();
  }
  std::vector<int16_t>& out = s.results[slot];
  out.assign(static_cast<size_t>(std::max(n, 0)), 0);
  // A queued length of 6 for 4 input samples gives those 4 and then 2 zeros; a length of 2 cuts
  // the output short.
  for (int32_t i = 0; i < n; ++i) out[static_cast<size_t>(i)] = s.fixed ? s.value : (i < count ? samples[i] : 0);
  s.used[slot] = true;
  *handle = slot;
  *outCount = n;
  return 1;
}

QV_EXPORT int32_t Qv5Service02a(int32_t handle, int32_t* count, int16_t* dest) {
  State& s = S();
  if (handle < 1 || handle > 10 || !s.used[handle]) return 0;
  const auto& r = s.results[handle];
  // On entry count is the room in dest, on return the number copied: room for 5 and a result of 3
  // gives 3, and a negative room gives 0.
  const int32_t n = std::clamp<int32_t>(*count, 0, static_cast<int32_t>(r.size()));
  std::copy_n(r.begin(), n, dest);
  *count = n;
  // One fetch frees the slot even if it took only part of the result, so a second fetch with this
  // handle answers 0 until a new job gets it.
  s.used[handle] = false;
  return 1;
}
