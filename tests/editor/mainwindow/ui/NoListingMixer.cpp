// A mixer library without its listing export: only Service26 is there.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int32_t Service26(int32_t, int32_t, int32_t) { return 1; }
