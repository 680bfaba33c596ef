#pragma once

namespace editor::effects {

// Inserts silence at the confirmed point (asked for, optionally repeated at intervals) or in front
// of the confirmed range (as long as the range). Silence blocks only; one undo step
// "Insert Silence".
void InsertSilenceCommand();

}  // namespace editor::effects
