#pragma once
#include <cstdint>

namespace editor::effects {

// Scales each selected channel by its own peak so that it reaches a fraction of full scale:
// mode 3 and 21 full scale, 11 to 17 the fixed 200, 160, 120, 85, 70, 50 and 25 %, mode 0 a typed
// percentage or "start~end" ramp (offered from the remembered MaximizeText). One undo step named
// after the mode.
void MaximizeCommand(int32_t mode);

}  // namespace editor::effects
