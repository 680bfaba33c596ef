#pragma once
// Signatures of the exports of QuilvatoneService1.so, for callers that look them up by name.
// Handles are numbers into the library's table (0 = none). Buffers belong to the caller; texts are
// copied zero-terminated, at most Size - 1 bytes, and the full text length is returned.
#include <cstdint>

namespace services::service1 {

using CreateObjectFn = int32_t (*)();                                    // "Codrel_CreateObject"
using DestroyObjectFn = int32_t (*)(int32_t handle);                     // "Codrel_DestroyObject"
using DecodeFileFn = int32_t (*)(int32_t handle, const char* source, const char* dest);  // "Codrel_DecodeFile"
using GetDecodingPercentFn = int32_t (*)(int32_t handle);                // "Codrel_GetDecodingPercent"
using GetErrorStringFn = int32_t (*)(int32_t handle, char* buffer, int32_t size);  // "Codrel_GetErrorString"
using GetNumDriversFn = int32_t (*)(int32_t handle);                     // "Codrel_GetNumDrivers"
// "Codrel_GetDriverName", "…Desc", "…Copyright", "…Licensing", "…Features"
using GetDriverTextFn = int32_t (*)(int32_t handle, int32_t index, char* buffer, int32_t size);
using GetVersionStringFn = int32_t (*)(char* buffer, int32_t size);      // "Codrel_GetVersionString"

constexpr const char* kLibraryName = "QuilvatoneService1";

}  // namespace services::service1
