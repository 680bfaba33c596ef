#pragma once
#include <cstdint>
#include <memory>

namespace editor::store {
class BlkCarrBuffClass;
}

namespace editor::effects {

// Out = a new buffer of NewSz samples of a sine of peak Amp whose frequency moves exponentially
// from F1 to F2 Hz at Rate (steady when equal), starting at phase 0; silence when NewSz ≤ 2.
// Moves the bar by Share from its value, never showing or hiding it. Errors reach the caller.
void SineSweepBuffer(std::unique_ptr<editor::store::BlkCarrBuffClass>& out, int32_t newSz, int32_t amp, int32_t f1,
                     int32_t f2, int32_t rate, float share);

// The modulator's peak: its samples divided by this give the factor.
constexpr int32_t kModulatorAmp = 15000;

// Out = In multiplied sample by sample by Modulator / 15000, rounded halves to even and clipped
// to the range of Bits (8: −128..127, else −32768..32767), so −32768 × −1 is stored as 32767.
// The bar goes on from its value by Share.
void ModulateBuffer(editor::store::BlkCarrBuffClass& modulator, editor::store::BlkCarrBuffClass& in, int32_t bits,
                    std::unique_ptr<editor::store::BlkCarrBuffClass>& out, float share);

// ModulateBuffer over both channels of a stereo selection at once (the frames they share in a
// source file read once, the modulator once); the bar goes on by Share per channel.
void ModulateBuffers(editor::store::BlkCarrBuffClass& modulator, editor::store::BlkCarrBuffClass& left,
                     editor::store::BlkCarrBuffClass& right, int32_t bits,
                     std::unique_ptr<editor::store::BlkCarrBuffClass>& outLeft,
                     std::unique_ptr<editor::store::BlkCarrBuffClass>& outRight, float share);

// Out = N samples of a random walk from 0: each step nearest((u − 0.5) × 2K + v) with u from the
// program's random source (not reseeded) and K = nearest(M × 0.3), kept within −K..K (8 bits:
// ±38, else ±9830). The bar is set to 0.15 × i / N every 100000 samples.
void NoiseWalkBuffer(std::unique_ptr<editor::store::BlkCarrBuffClass>& out, int32_t n, int32_t bits);

}  // namespace editor::effects
