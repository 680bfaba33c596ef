#pragma once
#include <cstdint>
#include <memory>

namespace editor::store {
class BlkCarrBuffClass;
}

namespace editor::core {
class ProgressDisplay;
}

namespace editor::effects {

// One run of samples from FromBits to ToBits in place: 8 → 16 multiplies by 256 in 16 bits
// (−128 → −32768, 127 → 32512); 16 → 8 is the nearest of v / 256, halves to even, 128 held at 127.
// Equal depths, or any other pair, leave the run as it is.
void ChangeBitsRun(int16_t* run, int32_t count, int32_t fromBits, int32_t toBits);

// Out becomes a new carrier holding In converted from FromBits to ToBits (0: the new-file default,
// written back into ToBits). Equal depths copy In's blocks and touch no sample; a pair other than
// 8/16 leaves Out empty. Progress goes from its value at the start to that + Share, set at most
// once per 10,000 samples.
void ChangeBitsBuffer(editor::store::BlkCarrBuffClass& in, int32_t fromBits,
                      std::unique_ptr<editor::store::BlkCarrBuffClass>& out, int32_t& toBits, float share,
                      editor::core::ProgressDisplay* progress = nullptr);

// Both channels of a stereo file at once, as ChangeBitsBuffer does each: the frames the two share
// in a stereo source file are read once for both. Progress goes from its value to that + 2 × Share.
void ChangeBitsPair(editor::store::BlkCarrBuffClass& left, editor::store::BlkCarrBuffClass& right, int32_t fromBits,
                    std::unique_ptr<editor::store::BlkCarrBuffClass>& outLeft,
                    std::unique_ptr<editor::store::BlkCarrBuffClass>& outRight, int32_t& toBits, float share,
                    editor::core::ProgressDisplay* progress = nullptr);

// The merge of two channels into one run: nearest((l + r) × 0.666), halves to even, clipped to
// the bit depth's range. Left receives the result.
void MergeMonoRun(int16_t* left, const int16_t* right, int32_t count, int32_t bits);

// Left becomes the merge of Left and Right over Left's length (Right read as silence past its end).
void MergeMonoBuffer(editor::store::BlkCarrBuffClass& left, editor::store::BlkCarrBuffClass& right, int32_t bits,
                     float share = 1.0f, editor::core::ProgressDisplay* progress = nullptr);

}  // namespace editor::effects

namespace editor::effects {

// Part A laid over part B, N samples each, into Out: smooth, a × (1 − w) rounded and then
// b × w + that rounded (w = i / N for i = 1..N, halves to even); simple, a + b. Results are
// clipped to ±127 at 8 bits, else ±32767.
void LapRun(const int16_t* a, const int16_t* b, int16_t* out, int32_t count, int64_t index0, int64_t n, bool smooth,
            int32_t bits);
// The same over channel carriers: Out becomes a new carrier of N samples.
void LapBuffer(editor::store::BlkCarrBuffClass& a, editor::store::BlkCarrBuffClass& b, int32_t n, bool smooth,
               int32_t bits, std::unique_ptr<editor::store::BlkCarrBuffClass>& out, float share,
               editor::core::ProgressDisplay* progress = nullptr);

// Both channels of a stereo lap at once, as LapBuffer does each: the frames the two channels of a
// part share in a stereo source file are read once for both. Progress to that + 2 × Share.
void LapPair(editor::store::BlkCarrBuffClass& aLeft, editor::store::BlkCarrBuffClass& aRight,
             editor::store::BlkCarrBuffClass& bLeft, editor::store::BlkCarrBuffClass& bRight, int32_t n, bool smooth,
             int32_t bits, std::unique_ptr<editor::store::BlkCarrBuffClass>& outLeft,
             std::unique_ptr<editor::store::BlkCarrBuffClass>& outRight, float share,
             editor::core::ProgressDisplay* progress = nullptr);

}  // namespace editor::effects
