#include "editor/core/WaveInCallback.h"

#include "editor/core/Recorders.h"
#include "platform/ui/Posts.h"

namespace editor::core {

std::atomic<int32_t> WaveInBuffersDone{0};

int32_t WaveInDone(intptr_t, uint32_t uMsg, intptr_t, intptr_t, intptr_t) {
  if (uMsg != kWaveInData) return 0;
  WaveInBuffersDone.fetch_add(1);
  // The timer belongs to the user-interface thread; the driver's thread only asks for it.
  platform::ui::PostCall([] { Recorders().EnableRecApiTimer(); });
  return 0;
}

}  // namespace editor::core
