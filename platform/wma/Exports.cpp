// The two exports of Wav2WmaDll.so. Nothing is shown or logged; failures are 0 results.
#include <atomic>
#include <cstdint>
#include <exception>

#include "platform/wma/EncodeFile.h"
#include "platform/wma/Wav2WmaApi.h"
#include "platform/wma/WidePath.h"

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Shared by the whole process and atomic, so one thread may set it while another converts. A
// conversion reads it once and keeps that rate.
std::atomic<int32_t> g_bitRate{64000};
}

QV_EXPORT int32_t SetWmaProfile(int32_t row) {
  const int32_t rate = platform::wma::ProfileBitRate(row);
  // A rate of 0 means refusal, and the earlier setting stays.
  if (rate == 0) return 0;
  g_bitRate = rate;
  return 1;
}

QV_EXPORT int32_t Convert(int32_t wavLength, int32_t wmaLength, const char16_t* wavPath,
                          const char16_t* wmaPath) {
  if (wavLength <= 0 || wmaLength <= 0 || !wavPath || !wmaPath) return 0;
  // No C++ exception may cross the C interface, so path conversion is inside the block too.
  try {
    platform::wma::EncodeRequest r;
    r.wavPath = platform::wma::WideToPath(wavPath, static_cast<size_t>(wavLength));
    r.wmaPath = platform::wma::WideToPath(wmaPath, static_cast<size_t>(wmaLength));
    r.bitRate = g_bitRate;
    platform::wma::EncodeWavFile(r);
    return 1;
  } catch (...) {
    return 0;
  }
}
