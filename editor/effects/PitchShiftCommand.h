#pragma once

namespace editor::effects {

// Raises or lowers the pitch of the selection by keys (2^(k / 12)) or by a percentage (50..200,
// the dialog again after a refused one), keeping its length: each selected channel through the
// service library's pitch blocks. One undo step "Pitch Shift"; errors, a missing library among
// them, under "Pitch Shift Error".
void PitchShiftCommand();

}  // namespace editor::effects
