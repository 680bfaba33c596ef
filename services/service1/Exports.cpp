// The twelve exports of QuilvatoneService1. Every failure is a 0 result (-1 for the percentage);
// nothing is shown or logged.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "services/service1/HandleTable.h"

// C linkage keeps the names unmangled, so callers can look them up by the strings in
// Service1Api.h.
#define QV_EXPORT extern "C" __attribute__((visibility("default")))

using services::service1::CAcmDecoder;
using services::service1::HandleTable;

namespace {

constexpr int kVersion[4] = {1, 0, 0, 1};

// Copies Text zero-terminated into Buffer (at most Size - 1 bytes); returns Text's length.
int32_t CopyText(const std::string& text, char* buffer, int32_t size) {
  // A null buffer or a size of 0 or less copies nothing but still yields the length, so a caller
  // can ask first and allocate length + 1. A 7-byte text with Size 4 copies 3 bytes and the zero,
  // and returns 7.
  if (buffer && size > 0) {
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  return static_cast<int32_t>(text.size());
}

using DriverField = std::string platform::acm::DriverDetails::*;

int32_t DriverText(int32_t handle, int32_t index, char* buffer, int32_t size, DriverField field) {
  // The shared pointer keeps the decoder alive through the copy, even if another thread destroys
  // the handle meanwhile.
  auto decoder = HandleTable::Instance().Find(handle);
  // The negative test comes first, since the cast would turn -1 into a huge index.
  if (!decoder || index < 0 || static_cast<size_t>(index) >= decoder->Drivers().size()) return 0;
  return CopyText(decoder->Drivers()[static_cast<size_t>(index)].*field, buffer, size);
}

}  // namespace

QV_EXPORT int32_t Codrel_CreateObject() {
  // No exception may cross the C boundary, so a failed construction or allocation becomes 0, the
  // same answer as a full table.
  try {
    return HandleTable::Instance().Add(std::make_shared<CAcmDecoder>());
  } catch (...) {
    return 0;
  }
}

QV_EXPORT int32_t Codrel_DestroyObject(int32_t handle) {
  // The handle is unknown to new calls from here on. The join happens after the table's lock is
  // released, so other handles stay usable during the wait. An unknown handle also answers 1.
  auto decoder = HandleTable::Instance().Remove(handle);
  decoder.reset();  // joins a running decoding
  return 1;
}

QV_EXPORT int32_t Codrel_DecodeFile(int32_t handle, const char* source, const char* dest) {
  auto decoder = HandleTable::Instance().Find(handle);
  if (!decoder || !source || !dest) return 0;
  // 1 means only that the worker started; the outcome comes from polling the percentage.
  return decoder->StartDecoding(source, dest) ? 1 : 0;
}

QV_EXPORT int32_t Codrel_GetDecodingPercent(int32_t handle) {
  auto decoder = HandleTable::Instance().Find(handle);
  return decoder ? decoder->Percent() : -1;
}

QV_EXPORT int32_t Codrel_GetErrorString(int32_t handle, char* buffer, int32_t size) {
  auto decoder = HandleTable::Instance().Find(handle);
  // ErrorText returns a copy made under its lock, so the worker can't change the text during
  // copying.
  return decoder ? CopyText(decoder->ErrorText(), buffer, size) : 0;
}

QV_EXPORT int32_t Codrel_GetNumDrivers(int32_t handle) {
  auto decoder = HandleTable::Instance().Find(handle);
  return decoder ? static_cast<int32_t>(decoder->Drivers().size()) : 0;
}

QV_EXPORT int32_t Codrel_GetDriverName(int32_t handle, int32_t index, char* buffer, int32_t size) {
  // The five text exports differ only in the member pointer they pass to DriverText.
  return DriverText(handle, index, buffer, size, &platform::acm::DriverDetails::shortName);
}

QV_EXPORT int32_t Codrel_GetDriverDesc(int32_t handle, int32_t index, char* buffer, int32_t size) {
  return DriverText(handle, index, buffer, size, &platform::acm::DriverDetails::longName);
}

QV_EXPORT int32_t Codrel_GetDriverCopyright(int32_t handle, int32_t index, char* buffer,
                                            int32_t size) {
  return DriverText(handle, index, buffer, size, &platform::acm::DriverDetails::copyright);
}

QV_EXPORT int32_t Codrel_GetDriverLicensing(int32_t handle, int32_t index, char* buffer,
                                            int32_t size) {
  return DriverText(handle, index, buffer, size, &platform::acm::DriverDetails::licensing);
}

QV_EXPORT int32_t Codrel_GetDriverFeatures(int32_t handle, int32_t index, char* buffer,
                                           int32_t size) {
  return DriverText(handle, index, buffer, size, &platform::acm::DriverDetails::features);
}

QV_EXPORT int32_t Codrel_GetVersionString(char* buffer, int32_t size) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", kVersion[0], kVersion[1], kVersion[2],
                kVersion[3]);
  CopyText(text, buffer, size);
  return 0;
}
