#include "playback/PendingEngine.h"

namespace playback {

PlayDllMod& Mod() {
  static PlayDllMod m;
  return m;
}

}  // namespace playback

namespace playback {}
