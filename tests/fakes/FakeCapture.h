#pragma once
// Header only; link editor_recording. The capture service scripted: the test moves it half by
// half with Half(); while a take is written each half appends its frames to the take's two files,
// so the hand-over receives real files. Every call is logged.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/recording/CaptureService.h"
#include "platform/dynlib/DynLib.h"

namespace qvtest {

class FakeCapture : public editor::recording::CaptureService {
 public:
  std::vector<std::string> calls;  // "Service02(2,44100,16,70560)", "Service09", ...
  int32_t state = 0, captured = 0, armed = 0, written = 0;
  int16_t peakLeft = 0, peakRight = 0;
  int32_t answer02 = 1, answer04 = 1, answer09 = 1;
  bool missing = false;  // every call throws as a library that cannot be found
  std::string left, right;  // the take's files
  int32_t threshold = 0;    // the last level trigger
  int32_t failure = 0;      // Service12's reason

  // The take ends by itself as a failed write ends it (Reason: kTakeDiskFull or
  // kTakeWriteFailed): the files keep the halves written so far.
  void FailWrite(int32_t reason = editor::recording::kTakeDiskFull) {
    if (state == 2 || state == 3) state = 1;
    failure = reason;
  }

  // One processed half of Frames stereo frames of (Left, Right): counted, measured and, while
  // writing, appended to the take files.
  void Half(int16_t l, int16_t r, int32_t frames = 0) {
    ++captured;
    peakLeft = static_cast<int16_t>(l < 0 ? (l == INT16_MIN ? 32767 : -l) : l);
    peakRight = static_cast<int16_t>(r < 0 ? (r == INT16_MIN ? 32767 : -r) : r);
    if (state == 3 && threshold > 0 && (peakLeft > threshold || peakRight > threshold)) state = 2;
    if (state == 2 || state == 3) ++armed;
    if (state == 2) {
      ++written;
      Append(left, l, frames);
      Append(right, r, frames);
    }
  }

  int32_t Service01(int32_t* s, int32_t* c, int32_t* a, int32_t* w) override {
    Call("Service01");
    if (state == 0) return 0;
    *s = state, *c = captured, *a = armed, *w = written;
    return 1;
  }
  int32_t Service02(int32_t, int32_t channels, int32_t rate, int32_t bits, int32_t bytes) override {
    Call("Service02(" + std::to_string(channels) + "," + std::to_string(rate) + "," + std::to_string(bits) + "," +
         std::to_string(bytes) + ")");
    return answer02;
  }
  int32_t Service03() override {
    Call("Service03");
    state = 0;
    return 1;
  }
  int32_t Service04() override {
    Call("Service04");
    if (answer04 == 1) state = 1, captured = armed = written = failure = 0;
    return answer04;
  }
  int32_t Service05() override {
    Call("Service05");
    return 1;
  }
  int32_t Service07(int16_t* l, int16_t* r) override {
    Call("Service07");
    *l = peakLeft, *r = peakRight;
    return state == 2;
  }
  int32_t Service09(const char* l, const char* r) override {
    Call("Service09");
    if (state == 0 || answer09 != 1) return 0;
    left = l, right = r;
    std::ofstream(left, std::ios::binary | std::ios::trunc);
    std::ofstream(right, std::ios::binary | std::ios::trunc);
    armed = written = 0;
    failure = 0;
    state = 2;
    return 1;
  }
  int32_t Service09a() override {
    Call("Service09a");
    if (state != 3) return 0;
    state = 2;
    return 1;
  }
  int32_t Service10() override {
    Call("Service10");
    if (state == 0) return 0;
    state = 1;
    return 1;
  }
  int32_t Service10a() override {
    Call("Service10a");
    if (state == 0) return 0;
    if (state == 2) state = 3;
    return 1;
  }
  int32_t Service11(int32_t t) override {
    Call("Service11(" + std::to_string(t) + ")");
    threshold = t;
    return 1;
  }
  int32_t Service12(int32_t* reason) override {
    Call("Service12");
    *reason = failure;
    return 1;
  }

 private:
  void Call(const std::string& what) {
    if (missing) throw platform::dynlib::DynLibError("QuilvatoneService3.so: cannot open shared object file");
    calls.push_back(what);
  }
  static void Append(const std::string& path, int16_t v, int32_t frames) {
    if (path.empty() || frames <= 0) return;
    std::vector<int16_t> run(static_cast<size_t>(frames), v);
    std::ofstream(path, std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(run.data()), static_cast<std::streamsize>(run.size() * 2));
  }
};

// Installs a FakeCapture for the object's lifetime and restores the previous service after.
class ScopedFakeCapture {
 public:
  ScopedFakeCapture()
      : fake(new FakeCapture),
        previous_(editor::recording::CaptureServices::Install(std::unique_ptr<FakeCapture>(fake))) {}
  ~ScopedFakeCapture() { editor::recording::CaptureServices::Install(std::move(previous_)); }
  ScopedFakeCapture(const ScopedFakeCapture&) = delete;
  ScopedFakeCapture& operator=(const ScopedFakeCapture&) = delete;
  FakeCapture* fake;

 private:
  std::unique_ptr<editor::recording::CaptureService> previous_;
};

}  // namespace qvtest
