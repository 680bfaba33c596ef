/*
 * Maps decoded bytes to the decoder's share of the progress bar: 500 of 1000 bytes with share 0.5
 * shows 0.25.
 */
#include "editor/core/base/Progress.h"

namespace editor::core {

float ProgressShare = 0.0f;
float ProgressBase = 1.0f;
int32_t DecodeSourceBytes = 0;

int32_t Mp3DecodeProgress(int32_t, int32_t bytesConsumed, int32_t) {
  ProgressBarClass* bar = AppProgressBar();
  if (bar && DecodeSourceBytes > 0) {
    bar->CurrentProgress(static_cast<float>(static_cast<double>(bytesConsumed) / DecodeSourceBytes) *
                         ProgressShare);
  }
  return 0;
}

}  // namespace editor::core
