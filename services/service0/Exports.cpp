// The exports of QuilvatoneService0.so: a folder tree's removal and handing a file to the mail
// program; C strings and 32-bit integers, results 1 or 0.
#include <cstdint>

#include "services/service0/Service0.h"

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

QV_EXPORT int32_t Qv0Service01(const char* path, int32_t length) {
  return services::service0::Qv0Service01(path, length);
}

QV_EXPORT int32_t Qv0Service02(int32_t window, const char* reserved, const char* subject, const char* body,
                               const char* attachment) {
  return services::service0::Qv0Service02(window, reserved, subject, body, attachment);
}
