// The exports of QuilvatoneService2.so: 32-bit integers, a data pointer, results 1 or 0.
#include <cstdint>

#include "services/service2/Service2.h"

// Unmangled names with default visibility stay findable even if the library is built with hidden
// symbols.
#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace s2 = services::service2;

QV_EXPORT int32_t Service02(int32_t slot, int32_t window, int32_t channels, int32_t rate,
                            int32_t bufferBytes, int32_t chunkBytes) {
  // The s2 qualifier matters: the bare name would find this export itself and recurse without end.
  return s2::Service02(slot, window, channels, rate, bufferBytes, chunkBytes);
}
QV_EXPORT int32_t Service03(int32_t slot) { return s2::Service03(slot); }
QV_EXPORT int32_t Service04(int32_t slot, int32_t restart, int32_t frequency) {
  return s2::Service04(slot, restart, frequency);
}
QV_EXPORT int32_t Service05(int32_t slot) { return s2::Service05(slot); }
QV_EXPORT int32_t Service06(int32_t slot, const void* data, int32_t byteCount, int32_t offset,
                            int32_t stopHalf, int32_t stopChunk) {
  // Arguments go on unchanged and in declared order; as neighbours share a type, a swap would
  // still compile.
  return s2::Service06(slot, data, byteCount, offset, stopHalf, stopChunk);
}
QV_EXPORT int32_t Service07(int32_t slot, int32_t* wrapCount, int32_t* writeCursor) {
  return s2::Service07(slot, wrapCount, writeCursor);
}
QV_EXPORT int32_t Service08(int32_t slot, int32_t* atStart, int32_t* atMiddle, int32_t* wrapped,
                            int32_t* stopped) {
  // The four result pointers are handed on as received, with no null test at this level.
  return s2::Service08(slot, atStart, atMiddle, wrapped, stopped);
}
