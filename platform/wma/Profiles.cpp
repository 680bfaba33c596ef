/*
 * Maps a profile row to its bit rate; rows outside 0-5 give 0.
 */
#include "platform/wma/Wav2WmaApi.h"

namespace platform::wma {

int32_t ProfileBitRate(int32_t row) {
  static const int32_t kRates[] = {28800, 32000, 48000, 64000, 96000, 128000};
  return row >= 0 && row < 6 ? kRates[row] : 0;
}

}  // namespace platform::wma
