#pragma once
#include <cstdint>
#include <memory>

namespace playback {

// The calls of the playback service QuilvatoneService2 as the service engine makes them; results
// and arguments as the library's exports take them (see services/service2/Service2.h).
class Service2Client {
 public:
  virtual ~Service2Client() = default;
  virtual int32_t Service02(int32_t slot, int32_t window, int32_t channels, int32_t rate,
                            int32_t bufferBytes, int32_t chunkBytes) = 0;
  virtual int32_t Service03(int32_t slot) = 0;
  virtual int32_t Service04(int32_t slot, int32_t restart, int32_t frequency) = 0;
  virtual int32_t Service05(int32_t slot) = 0;
  virtual int32_t Service06(int32_t slot, const void* data, int32_t byteCount, int32_t offset,
                            int32_t stopHalf, int32_t stopChunk) = 0;
  virtual int32_t Service07(int32_t slot, int32_t* wrapCount, int32_t* writeCursor) = 0;
  virtual int32_t Service08(int32_t slot, int32_t* atStart, int32_t* atMiddle, int32_t* wrapped,
                            int32_t* stopped) = 0;
};

// QuilvatoneService2.so in the program folder, opened through platform/dynlib by the first call
// that needs it; each export is looked up on its first use. A missing library or export throws
// platform::dynlib::DynLibError from that call, and the next call tries again.
std::unique_ptr<Service2Client> BindService2Library();

}  // namespace playback
