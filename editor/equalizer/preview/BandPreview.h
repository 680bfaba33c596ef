#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "editor/effectdialogs/preview/ShortPreview.h"

namespace editor::equalizer {
struct BandGainCurve;
}

namespace editor::equalizer::preview {

using editor::store::BlkCarrBuffClass;

// The filter bank's two sample functions (the equalize command's EqualizeBuffer and
// SplitIntoBands): Out gets In filtered with Curve; Bands[1..N] each get one band of In.
// Failures throw. The start-up sets them; without them every preview fails quietly.
using EqualizeSampleFunction = std::function<void(BlkCarrBuffClass& in, int32_t rate, int32_t bits,
                                                  const BandGainCurve& curve,
                                                  std::unique_ptr<BlkCarrBuffClass>& out, float share)>;
using SplitSampleFunction =
    std::function<void(BlkCarrBuffClass& in, int32_t rate, int32_t bits, int32_t n,
                       std::vector<std::unique_ptr<BlkCarrBuffClass>>& bands, float share, bool noProgress)>;
void SetEqualizerSampleFunctions(EqualizeSampleFunction equalize, SplitSampleFunction split);

// The previews of the equalizer and band pass dialogs over one piece (at most the first 3 s of
// the selection, collected when the dialog is set up): one band of it, split once per band
// count, or the whole piece filtered with the dialog's gains, filtered once per curve. A failed
// split or filter hides the progress bar, shows nothing and plays nothing; the next request
// tries again. Without a piece nothing plays. User-interface thread only.
class BandPreview {
 public:
  BandPreview();
  ~BandPreview();

  editor::effectdialogs::preview::ShortPreview Piece;
  bool IsPreviewSplit = false;
  bool IsPreviewEqualized = false;
  int32_t SplitBandCount = 0;
  std::vector<std::unique_ptr<BlkCarrBuffClass>> BandPiecesL, BandPiecesR;  // 1..SplitBandCount
  std::unique_ptr<BlkCarrBuffClass> PreviewEqualizedL, PreviewEqualizedR;

  // Stops the player and takes a fresh piece of the current file's selection (asking for a
  // range when there is none); both results become stale.
  void CollectPreviewPiece();
  // The band count changed (also a preset): both results are stale.
  void BandCountChanged() { IsPreviewSplit = IsPreviewEqualized = false; }
  // A gain changed: the filtered piece is stale.
  void CurveChanged() { IsPreviewEqualized = false; }

  // Plays band Band (1..BandCount) of the piece; true when it was handed to the player.
  bool PlayBandPreview(int32_t band, int32_t bandCount);
  // Plays the piece filtered with Gains (band 1 first, used as they stand); true when handed.
  bool PlayEqualizedPreview(const std::vector<int32_t>& gains);
  // The dialog closes: the band pieces go and the player stops.
  void Release();

  static constexpr const char* kOperationName = "Equalizer/Band Pass Preview";

 private:
  bool SplitPreviewBands(int32_t bandCount);
  bool EqualizePreviewPiece(const std::vector<int32_t>& gains);
};

}  // namespace editor::equalizer::preview
