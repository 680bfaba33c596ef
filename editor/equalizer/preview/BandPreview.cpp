/*
 * Computes the short previews on demand and hands them to the player. The two play methods reuse a
 * finished result while its flag is set and otherwise compute it from the collected piece through
 * the functions given to SetEqualizerSampleFunctions. CollectPreviewPiece must come first, and the
 * dialogs must report changed gains or band counts, because the play methods don't compare their
 * arguments with those of the kept result.
 */
#include "editor/equalizer/preview/BandPreview.h"

#include "editor/core/Transport.h"
#include "editor/core/base/Progress.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/store/BlkCarrBuffClass.h"

namespace editor::equalizer::preview {

namespace {

struct SampleFunctions {
  EqualizeSampleFunction equalize;
  SplitSampleFunction split;
};

// Both functions are empty until set; the split and equalize methods test for that before calling.
SampleFunctions& Functions() {
  static SampleFunctions functions;
  return functions;
}

void HideProgress() {
  if (auto* bar = editor::core::AppProgressBar()) bar->MakeVisible(false);
}

}  // namespace

void SetEqualizerSampleFunctions(EqualizeSampleFunction equalize, SplitSampleFunction split) {
  Functions() = {std::move(equalize), std::move(split)};
}

BandPreview::BandPreview() : Piece(kOperationName) {}
// Defined where BlkCarrBuffClass is included, since destroying the unique_ptr members needs the
// complete type.
BandPreview::~BandPreview() = default;

void BandPreview::CollectPreviewPiece() {
  Piece.Forget();
  IsPreviewSplit = IsPreviewEqualized = false;
  Piece.Collect();
}

bool BandPreview::SplitPreviewBands(int32_t bandCount) {
  editor::core::PlayCommand(2);
  if (!Piece.IsPreviewCollected || !Functions().split) return false;
  SplitBandCount = bandCount;
  BandPiecesL.clear();
  BandPiecesR.clear();
  // One extra element lets bands be indexed from 1; element 0 is not played.
  BandPiecesL.resize(static_cast<size_t>(bandCount) + 1);
  BandPiecesR.resize(static_cast<size_t>(bandCount) + 1);
  try {
    std::unique_ptr<BlkCarrBuffClass> unusedL, unusedR;
    Piece.Compute(
        [&](BlkCarrBuffClass& piece, int32_t rate, int32_t bits, std::unique_ptr<BlkCarrBuffClass>&, float share) {
          // The same function serves both channels, so the piece's address tells which band list
          // to fill.
          auto& bands = &piece == Piece.PreviewPieceL.get() ? BandPiecesL : BandPiecesR;
          Functions().split(piece, rate, bits, bandCount, bands, share, false);
        },
        unusedL, unusedR);
  } catch (...) {
    HideProgress();
    return false;
  }
  IsPreviewSplit = true;
  return true;
}

bool BandPreview::EqualizePreviewPiece(const std::vector<int32_t>& gains) {
  editor::core::PlayCommand(2);
  if (!Piece.IsPreviewCollected || !Functions().equalize) return false;
  // A local curve keeps the preview from changing the shared one.
  BandGainCurve curve;
  curve.Set(gains);
  try {
    Piece.Compute(
        [&](BlkCarrBuffClass& piece, int32_t rate, int32_t bits, std::unique_ptr<BlkCarrBuffClass>& out,
            float share) { Functions().equalize(piece, rate, bits, curve, out, share); },
        PreviewEqualizedL, PreviewEqualizedR);
  } catch (...) {
    HideProgress();
    return false;
  }
  IsPreviewEqualized = true;
  return true;
}

bool BandPreview::PlayBandPreview(int32_t band, int32_t bandCount) {
  editor::core::PlayCommand(2);
  if (!IsPreviewSplit && !SplitPreviewBands(bandCount)) return false;
  // Checked against the count of the kept split, which sizes the lists, not against bandCount.
  if (band < 1 || band > SplitBandCount) return false;
  const auto at = static_cast<size_t>(band);
  Piece.HandPreviewToPlayer(BandPiecesL[at].get(), BandPiecesR[at].get());
  return true;
}

bool BandPreview::PlayEqualizedPreview(const std::vector<int32_t>& gains) {
  editor::core::PlayCommand(2);
  if (!IsPreviewEqualized && !EqualizePreviewPiece(gains)) return false;
  Piece.HandPreviewToPlayer(PreviewEqualizedL.get(), PreviewEqualizedR.get());
  return true;
}

void BandPreview::Release() {
  BandPiecesL.clear();
  BandPiecesR.clear();
  // IsPreviewSplit may still be set here; a count of 0 makes PlayBandPreview refuse every band of
  // the emptied lists.
  SplitBandCount = 0;
  editor::core::PlayCommand(2);
}

}  // namespace editor::equalizer::preview
