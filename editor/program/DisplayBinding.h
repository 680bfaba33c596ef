#pragma once

namespace editor::program {

// The application core's display calls (redraw, ruler, strip, read-outs) reach the editor's one
// waveform display from now on.
void InstallWaveDisplay();

}  // namespace editor::program
