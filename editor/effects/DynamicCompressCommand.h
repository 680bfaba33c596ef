#pragma once

namespace editor::effects {

// Evens out the loudness of the selection: asks for the sampling duration, target and cut-off
// volumes (the dialog again after each refused value), then scales every sample of each selected
// channel by the target over the mean level of the window around it. One undo step.
void DynamicCompressCommand();

}  // namespace editor::effects
