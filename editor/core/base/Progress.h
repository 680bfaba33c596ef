#pragma once

namespace editor::core {

// How the shared progress bar is split between a loader or writer and an outside stage before or
// after it (a decoder, an encoder). ProgressShare (0..1) is the stage's part; ProgressBase is
// 1 - ProgressShare, set by the WAV loader and the WAV range writer when they start.
extern float ProgressShare;
extern float ProgressBase;

}  // namespace editor::core
