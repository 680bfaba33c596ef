// The exports of QuilvatoneService5.so: 32-bit integers, single-precision factors, sample
// pointers; results 1 or 0.
#include <cstdint>

#include "services/service5/PitchVocoder.h"
#include "services/service5/Service5.h"

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace s5 = services::service5;

// One vocoder for the process: a caller streams a signal through it block after block.
QV_EXPORT int32_t Qv5Service01(float factor, int32_t rate, int32_t frameSize, int16_t* samples) {
  static s5::PitchVocoder vocoder;
  return vocoder.ShiftBlock(factor, rate, frameSize, samples);
}
QV_EXPORT int32_t Qv5Service02(int32_t* handle, float pitch, float tempo, int32_t rate,
                               int32_t count, const int16_t* samples, int32_t* outCount) {
  return s5::Service02(handle, pitch, tempo, rate, count, samples, outCount);
}
QV_EXPORT int32_t Qv5Service02a(int32_t handle, int32_t* count, int16_t* dest) {
  return s5::Service02a(handle, count, dest);
}
