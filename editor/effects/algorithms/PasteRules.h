#pragma once
#include <cstdint>

#include "editor/effects/algorithms/SampleLimits.h"

namespace editor::effects {

// The computing paste modes: each combines clip samples Clip[k] with the file's samples File[k]
// under them and writes the result into Clip, clipped to the symmetric full scale of the file's
// bit depth (Full: −C..C with C 127 or 32767). Clip[0] is overlapped sample Index0 + 1 of N
// (1-based i = Index0 + 1 + k).
enum class PasteRule { Mix = 4, Modulate = 5, CrossFade = 6 };

// Mix: c + d. Modulate: nearest(|0.95 / C × c| × d). Cross fade: w = i / N and w' = 1 − w in
// single precision, nearest(w × c + w' × d).
void ApplyPasteRule(PasteRule rule, int16_t* clip, const int16_t* file, int32_t count, int64_t index0,
                    int64_t n, SampleLimits full);

}  // namespace editor::effects
