#pragma once

namespace editor::effects {

// Changes the duration of the selection keeping its pitch: to a typed duration (half to twice
// the current) or a percentage (50..200), the dialog again after a refused entry; resampled to the
// new length, then shifted back in pitch through the service library's pitch blocks, moving the
// following audio or not. One undo step under the pitch-shift name "Pitch Shift".
void TimeStretchCommand();

}  // namespace editor::effects
