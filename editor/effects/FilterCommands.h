#pragma once
#include <cstdint>

namespace editor::effects {

// Equalizes (mode 0) or band-pass/stop filters (mode 1) the confirmed selection of the current
// file through the filter bank with the curve its dialog writes: one undo step, length unchanged.
void EqualizeCommand(int32_t mode);
// Adds the echo of the selection set in the echo dialog; a tail past the file's end grows it.
void EchoCommand();
// Replaces the selection by a sine tone or exponential sweep of the entered frequencies.
void GenerateSineCommand();
// Multiplies the selection by a sine tone or sweep of the entered frequencies.
void ModulateCommand();
// Replaces the selection by a bounded random walk, the same in both channels.
void GenerateNoiseCommand();

}  // namespace editor::effects
