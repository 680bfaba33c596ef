#pragma once
#include <cstdint>
#include <memory>

#include "platform/service/Service.h"

// The capture service as the recorders call it: the exports of QuilvatoneService3.so under their
// export names, 32-bit arguments, results 1 (done) or 0. The program binds the library by name on
// the first call; a missing library or export throws platform::dynlib::DynLibError from that call.
// Tests install a scripted fake.
namespace editor::recording {

class CaptureService {
 public:
  virtual ~CaptureService() = default;
  // State (0 none, 1 capturing, 2 writing, 3 paused) and the captured, armed and written halves.
  virtual int32_t Service01(int32_t* state, int32_t* captured, int32_t* armed, int32_t* written) = 0;
  // Opens capture of Channels at Rate into a looping buffer of BufferBytes (cut to a multiple of 8).
  virtual int32_t Service02(int32_t window, int32_t channels, int32_t rate, int32_t bits, int32_t bufferBytes) = 0;
  // Releases everything (capture, take, thread, device).
  virtual int32_t Service03() = 0;
  // Starts looping capture.
  virtual int32_t Service04() = 0;
  // Stops capture.
  virtual int32_t Service05() = 0;
  // Peaks of the last processed half (0..32767); the writing flag.
  virtual int32_t Service07(int16_t* leftPeak, int16_t* rightPeak) = 0;
  // Opens and arms a take of two channel files and starts writing.
  virtual int32_t Service09(const char* leftPath, const char* rightPath) = 0;
  // Resumes writing.
  virtual int32_t Service09a() = 0;
  // Ends the take (files closed).
  virtual int32_t Service10() = 0;
  // Pauses writing; the take stays armed.
  virtual int32_t Service10a() = 0;
  // The level trigger while paused (0 off).
  virtual int32_t Service11(int32_t threshold) = 0;
  // Why the last take ended by itself: kTakeNotFailed (also after Service10), kTakeDiskFull, or
  // kTakeWriteFailed for another write error; the take's files keep what was written before.
  virtual int32_t Service12(int32_t* reason) = 0;

  // The library's binding, looked up export by export on first use.
  static std::unique_ptr<CaptureService> MakeDefault();
};
using CaptureServices = platform::ui::Service<CaptureService>;
inline CaptureService& Capture() { return CaptureServices::Get(); }

inline constexpr int32_t kTakeNotFailed = 0, kTakeDiskFull = 1, kTakeWriteFailed = 2;

// The name the library is bound by.
inline constexpr const char* kCaptureLibrary = "QuilvatoneService3";

}  // namespace editor::recording
