#pragma once
#include <cstdint>

namespace editor::editing {

// Puts the clip into the current file at the confirmed point P, in one undo step named after the
// mode: 1 replace from P, 2 insert before P, 3 insert a chosen number (1 to 10000) of copies back
// to back, 4 mix, 5 modulate, 6 cross fade (4 to 6 compute over the overlap with the file and
// replace from P; a clip longer than the rest of the file makes it grow by the overhang).
void PasteCommand(int32_t mode);

}  // namespace editor::editing
