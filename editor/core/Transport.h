#pragma once
#include <cstdint>

namespace editor::core {

// The editor's one entry for every transport request on the current slot:
//   1 play the selection (else the file), 10 the same backwards, 15 the whole file, 16 the view;
//   11/12 replay the time ruler's range forward/backward, 13/14 from position Arg of it;
//   7 play PlayContext's requested range; 5 play what a preview put in the play buffers;
//   2 stop, 3 pause or continue, 4 U-turn, 6 stop and drop the play buffers.
// Arg is read by modes 13 and 14 only. Nothing happens without a current slot; without sound
// output every mode says so. Errors of the document, the store or the component reach the caller.
void PlayCommand(int32_t Mode, int32_t Arg = 0);

// Binds the core's transport hook (the slots' play cursor and closing) to PlayCommand and to the
// holder's component.
void BindTransportHook();

// Message texts of the transport.
inline constexpr const char* kSoundDriverOff = "Put ON the Sound driver in Options box (Tools-Options menu) to play";
inline constexpr const char* kTooSmallToPlay = "Too small to play";

}  // namespace editor::core
