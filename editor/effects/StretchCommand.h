#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace editor::store {
class BlkCarrBuffClass;
class FileMemoClass;
}  // namespace editor::store

namespace editor::effects {

// Writes resampled outputs back over the selection SelStart, N samples long, of WorkChn (0 both,
// 1 left, 2 right) as one undo step named UndoName. Moving: both outputs padded with silence to
// the longer, the selection deleted and the outputs inserted (the audio after it moves).
// Not moving: each output shorter than N padded to N, then replaced from SelStart (a longer one
// overwrites what follows, and lengthens the file past its end).
void StretchWriteBack(editor::store::FileMemoClass& doc, int32_t selStart, int32_t n, int32_t workChn,
                      editor::store::BlkCarrBuffClass* left, editor::store::BlkCarrBuffClass* right, bool moveAudio,
                      const std::string& undoName);

// Stretch (mode 0: the new length in percent of the old) or change speed (mode 1: speed in
// percent) of the selection, by one value or a start and an end value, moving the following audio
// or not.
void StretchCommand(int32_t mode);

// Whether a stretch entry is accepted: both values within 10..1000 and not both 100.
bool StretchEntryValid(double start, double end);

}  // namespace editor::effects
