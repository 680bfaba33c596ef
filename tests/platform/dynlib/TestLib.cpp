/*
 * Exports one unmangled function that doubles its argument, found by name.
 */
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int32_t QvTwice(int32_t x) { return 2 * x; }
