/*
 * Forwards playback calls to the exports of a shared library that is bound lazily, function by
 * function. Each method passes its own cached pointer and export name to Bind, which looks the
 * export up once and hands the pointer back for the call. The results return unchanged, so judging
 * them is left to the engine, while a failed lookup leaves the method as an exception.
 */
#include "playback/engine/Service2Client.h"

#include "platform/dynlib/DynLib.h"

namespace playback {
namespace {

constexpr const char* kLibrary = "QuilvatoneService2";

class LibraryClient final : public Service2Client {
 public:
  int32_t Service02(int32_t slot, int32_t window, int32_t channels, int32_t rate,
                    int32_t bufferBytes, int32_t chunkBytes) override {
    return Bind(s02_, "Service02")(slot, window, channels, rate, bufferBytes, chunkBytes);
  }
  int32_t Service03(int32_t slot) override { return Bind(s03_, "Service03")(slot); }
  int32_t Service04(int32_t slot, int32_t restart, int32_t frequency) override {
    return Bind(s04_, "Service04")(slot, restart, frequency);
  }
  int32_t Service05(int32_t slot) override { return Bind(s05_, "Service05")(slot); }
  int32_t Service06(int32_t slot, const void* data, int32_t byteCount, int32_t offset,
                    int32_t stopHalf, int32_t stopChunk) override {
    return Bind(s06_, "Service06")(slot, data, byteCount, offset, stopHalf, stopChunk);
  }
  int32_t Service07(int32_t slot, int32_t* wrapCount, int32_t* writeCursor) override {
    return Bind(s07_, "Service07")(slot, wrapCount, writeCursor);
  }
  int32_t Service08(int32_t slot, int32_t* atStart, int32_t* atMiddle, int32_t* wrapped,
                    int32_t* stopped) override {
    return Bind(s08_, "Service08")(slot, atStart, atMiddle, wrapped, stopped);
  }

 private:
  // Fn is deduced from the cached field, so that field's declared signature is the one used for
  // the call and has to agree with the library's export.
  template <typename Fn>
  static Fn Bind(Fn& cached, const char* name) {
    // The pointer is stored after the lookup has returned. If the lookup throws, the field stays
    // null and the next call tries again.
    if (!cached) cached = platform::dynlib::LookupAs<Fn>(kLibrary, name);
    return cached;
  }

  int32_t (*s02_)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = nullptr;
  int32_t (*s03_)(int32_t) = nullptr;
  int32_t (*s04_)(int32_t, int32_t, int32_t) = nullptr;
  int32_t (*s05_)(int32_t) = nullptr;
  int32_t (*s06_)(int32_t, const void*, int32_t, int32_t, int32_t, int32_t) = nullptr;
  int32_t (*s07_)(int32_t, int32_t*, int32_t*) = nullptr;
  int32_t (*s08_)(int32_t, int32_t*, int32_t*, int32_t*, int32_t*) = nullptr;
};

}  // namespace

std::unique_ptr<Service2Client> BindService2Library() { return std::make_unique<LibraryClient>(); }

}  // namespace playback
