/*
 * Passes the engine's service calls straight to the service's own functions. Each override hands
 * its arguments on unchanged to the function with the same number in services::service2 and
 * returns that result as it is. The class holds no state of its own, so slots outlive an instance
 * and a test can look at one directly by its number.
 */
#pragma once
#include "playback/engine/Service2Client.h"
#include "services/service2/Service2.h"

namespace qvtest {

// The playback service's own code run in this process (so it plays on the device a test
// installs), behind the interface the engine calls.
class InProcessService2 : public playback::Service2Client {
 public:
  int32_t Service02(int32_t slot, int32_t window, int32_t channels, int32_t rate,
                    int32_t bufferBytes, int32_t chunkBytes) override {
    return services::service2::Service02(slot, window, channels, rate, bufferBytes, chunkBytes);
  }
  int32_t Service03(int32_t slot) override { return services::service2::Service03(slot); }
  int32_t Service04(int32_t slot, int32_t restart, int32_t frequency) override {
    return services::service2::Service04(slot, restart, frequency);
  }
  int32_t Service05(int32_t slot) override { return services::service2::Service05(slot); }
  int32_t Service06(int32_t slot, const void* data, int32_t byteCount, int32_t offset,
                    int32_t stopHalf, int32_t stopChunk) override {
    return services::service2::Service06(slot, data, byteCount, offset, stopHalf, stopChunk);
  }
  // The engine's own pointers are passed through, so nothing is copied back here after the call.
  int32_t Service07(int32_t slot, int32_t* wrapCount, int32_t* writeCursor) override {
    return services::service2::Service07(slot, wrapCount, writeCursor);
  }
  int32_t Service08(int32_t slot, int32_t* atStart, int32_t* atMiddle, int32_t* wrapped,
                    int32_t* stopped) override {
    return services::service2::Service08(slot, atStart, atMiddle, wrapped, stopped);
  }
};

}  // namespace qvtest
