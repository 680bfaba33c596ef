/*
 * Takes the start of a selection, runs an effect over each previewed channel and passes copies of
 * the results to the player. The calls build on each other: Collect sets the pieces, channel code,
 * rate and bits that Compute reads, and the channel code also steers the hand-over. Collect fills
 * the global PlayContext with the range, format and channels as well. The results belong to the
 * caller.
 */
#include "editor/effectdialogs/preview/ShortPreview.h"

#include <vector>

#include "editor/core/PlaybackHolder.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/Transport.h"
#include "editor/core/base/Progress.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Pointer.h"

namespace editor::effectdialogs::preview {

namespace {

editor::store::FileMemoClass* CurrentDocument() {
  auto* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return slot && !slot->SlotFree ? slot->FileMemo.get() : nullptr;
}

void SetPointer(platform::ui::PointerShape shape) { platform::ui::Pointers::Get().Set(shape); }

// A carrier of duplicates of Result's blocks, each backed by a file or silence.
std::unique_ptr<BlkCarrBuffClass> PlayableCopy(BlkCarrBuffClass& result) {
  auto& store = result.Store();
  std::vector<int32_t> own;
  result.BuffBlocksGet(own);
  // Entry 0 of the block lists is skipped, so a list of size 1 counts as empty. The result's own
  // blocks are written before they are duplicated, so a replay of the same result finds them
  // already backed by files.
  for (size_t i = 1; i < own.size(); ++i)
    if (store.Block(own[i]).Kind != editor::store::BlockKind::Silence) store.BlockWriteToSwap(own[i]);
  std::vector<int32_t> copies;
  result.BuffBlocksGetCopy(copies);
  for (size_t i = 1; i < copies.size(); ++i)
    if (store.Block(copies[i]).Kind != editor::store::BlockKind::Silence) store.BlockWriteToSwap(copies[i]);
  auto carrier = std::make_unique<BlkCarrBuffClass>(store);
  if (copies.size() > 1) carrier->BuffBlocksPutFresh(copies);
  return carrier;
}

}  // namespace

ShortPreview::ShortPreview(std::string operationName) : operation_(std::move(operationName)) {}
ShortPreview::~ShortPreview() = default;

void ShortPreview::Collect() {
  using namespace editor::core;
  PlayCommand(2);
  SetPointer(platform::ui::PointerShape::Wait);
  if (!IsPreviewCollected) {
    try {
      int32_t start = 0, end = 0, code = 0;
      auto* doc = CurrentDocument();
      if (doc && ConfirmSelection(start, end, code, 2, operation_)) {
        // Looks the document up again once the user has been asked, instead of relying on the
        // earlier pointer.
        doc = CurrentDocument();
        const int32_t rate = doc->WavFmtFreq;
        // End is inclusive, hence the -1: at 44100 Hz a start of 1000 allows an end of at most
        // 133299, which makes 132300 samples.
        if (end > start + kPreviewSeconds * rate - 1) end = start + kPreviewSeconds * rate - 1;
        doc->WaveCollectData(start, end, code, PreviewPieceL, PreviewPieceR);
        ChannelCode = code;
        Rate = rate;
        Bits = doc->WavFmtBits;
        PlayContext.PlayBits = Bits;
        PlayContext.PlayRate = rate;
        // A single previewed channel plays as mono, whatever the document has.
        PlayContext.PlayChannels = code == 0 ? doc->WavFmtChannel : 1;
        PlayContext.PlayChannelCode = code;
        PlayContext.PlayStart = start;
        PlayContext.PlayEnd = end;
        PlayContext.PlayLength = end - start + 1;
        // Set last, so a failure on the way never leaves a half-taken piece marked as collected.
        IsPreviewCollected = true;
      }
    } catch (...) {
      if (auto* bar = AppProgressBar()) bar->MakeVisible(false);
      // The failure may have come after one channel was filled, so both pieces go.
      PreviewPieceL.reset();
      PreviewPieceR.reset();
      IsPreviewCollected = false;
    }
  }
  SetPointer(platform::ui::PointerShape::Default);
}

void ShortPreview::Compute(const PreviewSampleFunction& effect, std::unique_ptr<BlkCarrBuffClass>& resultL,
                           std::unique_ptr<BlkCarrBuffClass>& resultR) {
  SetPointer(platform::ui::PointerShape::Wait);
  if (auto* bar = editor::core::AppProgressBar()) bar->CurrentProgress(0);
  // Two calls at half the bar, or one at the whole of it, fill it once.
  const float share = ChannelCode == 0 ? 0.5f : 1.0f;
  try {
    if (PreviewsLeft()) effect(*PreviewPieceL, Rate, Bits, resultL, share);
    if (PreviewsRight()) effect(*PreviewPieceR, Rate, Bits, resultR, share);
  } catch (...) {
    // The rethrow skips the reset at the end, so the pointer is restored here first.
    SetPointer(platform::ui::PointerShape::Default);
    throw;
  }
  SetPointer(platform::ui::PointerShape::Default);
}

void ShortPreview::HandPreviewToPlayer(BlkCarrBuffClass* resultL, BlkCarrBuffClass* resultR) {
  using namespace editor::core;
  PlayBufferL.reset();
  PlayBufferR.reset();
  std::unique_ptr<BlkCarrBuffClass> left, right;
  if (PreviewsLeft() && resultL) left = PlayableCopy(*resultL);
  if (PreviewsRight() && resultR) right = PlayableCopy(*resultR);
  if (ChannelCode == 2) {
    // The right channel alone goes into the first buffer; PlayBufferR stays empty from the reset
    // above.
    PlayBufferL = std::move(right);
  } else {
    PlayBufferL = std::move(left);
    PlayBufferR = std::move(right);
  }
  PlayCommand(5);
}

void ShortPreview::Forget() {
  // Results computed from the piece lie with the caller, who has to mark them out of date as well.
  IsPreviewCollected = false;
  PreviewPieceL.reset();
  PreviewPieceR.reset();
}

}  // namespace editor::effectdialogs::preview
