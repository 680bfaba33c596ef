#pragma once

namespace editor::effects {

// Inserts silence at the confirmed point (asked for, optionally repeated at intervals) or in front
// of the confirmed range (as long as the range). Silence blocks only; one undo step
// "Insert Silence".
void InsertSilenceCommand();
// Asks for a distance in samples and writes the confirmed selection again that far later (+) or
// earlier (−), silencing its old place; the target's start must lie inside the file. One undo step
// "Move Forward" or "Move Back".
void MoveForwardBackCommand();

}  // namespace editor::effects
