// The exports of QuilvatoneService3.so: 32-bit integers, ANSI paths, results 1 or 0.
#include <cstdint>

#include "services/service3/Service3.h"

// C linkage keeps the plain function name as the symbol, without parameter types. A changed
// signature therefore still links with old callers, so both sides have to change together.
#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace s3 = services::service3;

// The s3 qualifier matters in these wrappers: an unqualified Service01 here would name the export
// itself and recurse without end.
QV_EXPORT int32_t Service01(int32_t* state, int32_t* captured, int32_t* armed, int32_t* written) {
  return s3::Service01(state, captured, armed, written);
}
QV_EXPORT int32_t Service02(int32_t window, int32_t channels, int32_t rate, int32_t bits,
                            int32_t bufferBytes) {
  return s3::Service02(window, channels, rate, bits, bufferBytes);
}
QV_EXPORT int32_t Service03() { return s3::Service03(); }
QV_EXPORT int32_t Service04() { return s3::Service04(); }
QV_EXPORT int32_t Service05() { return s3::Service05(); }
QV_EXPORT int32_t Service06(void* dest, int32_t count, int32_t offset) {
  return s3::Service06(dest, count, offset);
}
// Here 0 is not only a failure: it also means that no take is being written.
QV_EXPORT int32_t Service07(int16_t* leftPeak, int16_t* rightPeak) {
  return s3::Service07(leftPeak, rightPeak);
}
QV_EXPORT int32_t Service08(int32_t* stopped, int32_t* secondHalfDone, int32_t* firstHalfDone,
                            int32_t* endReached) {
  return s3::Service08(stopped, secondHalfDone, firstHalfDone, endReached);
}
// The paths go on as raw pointers, and s3::Service09 tests them for null before they become
// std::string objects.
QV_EXPORT int32_t Service09(const char* leftPath, const char* rightPath) {
  return s3::Service09(leftPath, rightPath);
}
QV_EXPORT int32_t Service09a() { return s3::Service09a(); }
QV_EXPORT int32_t Service10() { return s3::Service10(); }
QV_EXPORT int32_t Service10a() { return s3::Service10a(); }
// The full 32-bit value is passed on; the service keeps only its low 16 bits, as a signed number.
QV_EXPORT int32_t Service11(int32_t threshold) { return s3::Service11(threshold); }
QV_EXPORT int32_t Service12(int32_t* reason) { return s3::Service12(reason); }
QV_EXPORT int32_t Service21(int32_t* count, int32_t* selected, void* reserved, char* names) {
  return s3::Service21(count, selected, reserved, names);
}
QV_EXPORT int32_t Service22(int32_t index) { return s3::Service22(index); }
QV_EXPORT int32_t Service23(int32_t* count, int32_t* values, int32_t* ids, int32_t* kinds,
                            char* names) {
  return s3::Service23(count, values, ids, kinds, names);
}
QV_EXPORT int32_t Service24(int32_t id, uint32_t value) { return s3::Service24(id, value); }
