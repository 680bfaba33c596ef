#pragma once

namespace editor::effects {

// The Transform menu's commands on the confirmed selection of the current file, each one undo
// step named after its operation.
// Turns the waveform upside down ("Invert").
void InvertCommand();
// Plays the selection backwards ("Reverse").
void ReverseCommand();
// Asks for a percentage of full scale (−100..100, not 0) and shifts the waveform by it, clipped
// ("Move Up" or "Move Down").
void MoveUpDownCommand();
// Swaps the channels of a stereo selection by handing over their blocks, no sample computed
// ("Interchange Left-Right"). A mono file is left alone silently; one selected channel of a
// stereo file is refused with a message.
void InterchangeCommand();

}  // namespace editor::effects
