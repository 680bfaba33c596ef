/*
 * Keeps the one play state, built on first use, reset in place.
 */
#include "playback/engine/SharedPlayState.h"

namespace playback {

SharedPlayState& Shared() {
  static SharedPlayState state;
  return state;
}

void ResetSharedPlayState() { Shared() = SharedPlayState{}; }

}  // namespace playback
