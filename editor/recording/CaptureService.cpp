/*
 * Implements the capture interface by forwarding each call to the export of the same name in the
 * capture library. Bind turns a symbol name into a typed function pointer, which the override
 * calls at once with its own arguments, handing back the export's result unchanged. The class
 * keeps no pointers or state between calls.
 */
#include "editor/recording/CaptureService.h"

#include "platform/dynlib/DynLib.h"

namespace editor::recording {
namespace {

using platform::dynlib::LookupAs;

// Fn must match the export's real signature: the compiler cannot check a pointer looked up by
// name, and a wrong type would corrupt the call.
template <typename Fn>
Fn Bind(const char* symbol) {
  return LookupAs<Fn>(kCaptureLibrary, symbol);
}

// Every call looks its export up again (the lookup keeps the library open), so a library that
// appears later is found, and a missing one fails only the call that needs it.
class LibraryCapture final : public CaptureService {
 public:
  int32_t Service01(int32_t* state, int32_t* captured, int32_t* armed, int32_t* written) override {
    return Bind<int32_t (*)(int32_t*, int32_t*, int32_t*, int32_t*)>("Service01")(state, captured, armed, written);
  }
  // All five arguments are int32_t, so a swapped order would compile unnoticed.
  int32_t Service02(int32_t window, int32_t channels, int32_t rate, int32_t bits, int32_t bufferBytes) override {
    return Bind<int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t)>("Service02")(window, channels, rate, bits,
                                                                                      bufferBytes);
  }
  int32_t Service03() override { return Bind<int32_t (*)()>("Service03")(); }
  int32_t Service04() override { return Bind<int32_t (*)()>("Service04")(); }
  int32_t Service05() override { return Bind<int32_t (*)()>("Service05")(); }
  int32_t Service07(int16_t* leftPeak, int16_t* rightPeak) override {
    return Bind<int32_t (*)(int16_t*, int16_t*)>("Service07")(leftPeak, rightPeak);
  }
  int32_t Service09(const char* leftPath, const char* rightPath) override {
    return Bind<int32_t (*)(const char*, const char*)>("Service09")(leftPath, rightPath);
  }
  int32_t Service09a() override { return Bind<int32_t (*)()>("Service09a")(); }
  int32_t Service10() override { return Bind<int32_t (*)()>("Service10")(); }
  int32_t Service10a() override { return Bind<int32_t (*)()>("Service10a")(); }
  int32_t Service11(int32_t threshold) override { return Bind<int32_t (*)(int32_t)>("Service11")(threshold); }
  int32_t Service12(int32_t* reason) override { return Bind<int32_t (*)(int32_t*)>("Service12")(reason); }
};

}  // namespace

// Creating the object does not touch the library, so a missing one shows only at the first service
// call.
std::unique_ptr<CaptureService> CaptureService::MakeDefault() { return std::make_unique<LibraryCapture>(); }

}  // namespace editor::recording
