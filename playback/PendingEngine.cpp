/*
 * Holds the one play state, built on first use.
 */
#include "playback/PendingEngine.h"

namespace playback {

SharedPlayState& Shared() {
  static SharedPlayState m;
  return m;
}

void ResetSharedPlayState() { Shared() = SharedPlayState{}; }

}  // namespace playback
