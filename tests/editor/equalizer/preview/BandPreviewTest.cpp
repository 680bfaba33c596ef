// The equalizer's and band pass filter's previews on a real document over the real block store,
// the player a recording component (and once the real playback component).
#include <gtest/gtest.h>

#include "PreviewFixture.h"
#include "editor/core/Transport.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/preview/BandPreview.h"
#include "platform/error/ProjectError.h"

namespace {

using namespace editor::core;
using editor::equalizer::BandGainCurve;
using editor::equalizer::preview::BandPreview;
using editor::store::BlkCarrBuffClass;
using qvtest::ScriptedSelConf;

class BandPreviewTest : public qvtest::PreviewTest {
 protected:
  BandPreviewTest() {
    editor::equalizer::preview::SetEqualizerSampleFunctions(
        [this](BlkCarrBuffClass& in, int32_t rate, int32_t bits, const BandGainCurve& curve,
               std::unique_ptr<BlkCarrBuffClass>& out, float share) {
          ++equalizes;
          lastGains = std::vector<int32_t>(curve.Gains.begin() + 1, curve.Gains.end());
          if (fail) throw qv::ProjectError("Out of memory");
          editor::effects::EqualizeBuffer(in, rate, bits, curve, out, share);
        },
        [this](BlkCarrBuffClass& in, int32_t rate, int32_t bits, int32_t n,
               std::vector<std::unique_ptr<BlkCarrBuffClass>>& bands, float share, bool noProgress) {
          ++splits;
          if (fail) throw qv::ProjectError("Out of memory");
          editor::effects::SplitIntoBands(in, rate, bits, n, bands, share, noProgress);
        });
  }
  ~BandPreviewTest() override { editor::equalizer::preview::SetEqualizerSampleFunctions({}, {}); }

  int splits = 0, equalizes = 0;
  bool fail = false;
  std::vector<int32_t> lastGains;
};

TEST_F(BandPreviewTest, BandsSplitOncePerBandCountAndTheCurveEqualizesOncePerChange) {
  Record();
  const int32_t s = 5001;
  TenSeconds(s);
  BandPreview preview;
  preview.CollectPreviewPiece();
  ASSERT_TRUE(preview.Piece.IsPreviewCollected);
  EXPECT_EQ(PlayContext.PlayStart, s);
  EXPECT_EQ(PlayContext.PlayEnd, s + 132299);
  ASSERT_TRUE(preview.PlayBandPreview(3, 8));
  EXPECT_EQ(splits, 2);  // both channels
  ASSERT_TRUE(preview.PlayBandPreview(5, 8));
  EXPECT_EQ(splits, 2);
  EXPECT_EQ(Count("WriteWaveMemo"), 2);
  // Band 5 alone: what was handed is that band of the piece.
  EXPECT_EQ(PlayBufferL->WaveLR(1000), preview.BandPiecesL[5]->WaveLR(1000));
  EXPECT_EQ(PlayBufferR->WaveLR(1000), preview.BandPiecesR[5]->WaveLR(1000));
  // A band count change (or a preset) splits again, into the new bands.
  preview.BandCountChanged();
  ASSERT_TRUE(preview.PlayBandPreview(10, 10));
  EXPECT_EQ(splits, 4);
  EXPECT_EQ(preview.SplitBandCount, 10);
  // The equalized piece: computed on the first click, replayed on the second, again after a
  // gain changed; the gains are used as they stand (−51 too).
  const std::vector<int32_t> gains{7, -51, 7, 20, 7, 7, 7, 7};
  ASSERT_TRUE(preview.PlayEqualizedPreview(gains));
  ASSERT_TRUE(preview.PlayEqualizedPreview(gains));
  EXPECT_EQ(equalizes, 2);
  EXPECT_EQ(lastGains, gains);
  preview.CurveChanged();
  ASSERT_TRUE(preview.PlayEqualizedPreview(gains));
  EXPECT_EQ(equalizes, 4);
  EXPECT_EQ(splits, 4);  // a gain change leaves the split as it is
  EXPECT_EQ(PlayBufferL->WaveINos, 132300);
  preview.Release();
  EXPECT_TRUE(preview.BandPiecesL.empty());
}

TEST_F(BandPreviewTest, AFailedSplitPlaysNothingSilentlyAndTheNextRequestRetries) {
  Record();
  TenSeconds(1, 2);
  BandPreview preview;
  preview.CollectPreviewPiece();
  fail = true;
  EXPECT_FALSE(preview.PlayBandPreview(2, 8));
  EXPECT_FALSE(preview.PlayEqualizedPreview(std::vector<int32_t>(8, 7)));
  EXPECT_FALSE(preview.IsPreviewSplit);
  EXPECT_EQ(Count("WriteWaveMemo"), 0);
  EXPECT_TRUE(ui.messages.shown.empty());
  EXPECT_EQ(ui.pointer.shape, platform::ui::PointerShape::Default);
  fail = false;
  ASSERT_TRUE(preview.PlayBandPreview(2, 8));
  EXPECT_EQ(splits, 2);  // the right channel only, once per try
  EXPECT_EQ(PlayContext.PlayChannels, 1);
  EXPECT_EQ(PlayBufferL->WaveLR(500), preview.BandPiecesR[2]->WaveLR(500));
  EXPECT_FALSE(PlayBufferR);
}

TEST_F(BandPreviewTest, WithoutAPieceNothingPlays) {
  Record();
  const int32_t no = TenSeconds(1);
  Slot(no).SelectionEnd = 1;  // a point: the confirmation asks
  core.selConf->script.push_back(ScriptedSelConf::Cancel());
  BandPreview preview;
  preview.CollectPreviewPiece();
  EXPECT_FALSE(preview.Piece.IsPreviewCollected);
  EXPECT_FALSE(preview.PlayBandPreview(1, 8));
  EXPECT_FALSE(preview.PlayEqualizedPreview(std::vector<int32_t>(8, 7)));
  EXPECT_EQ(splits + equalizes, 0);
  EXPECT_EQ(Count("WriteWaveMemo"), 0);
}

// One band through the real playback component on SDL's disk driver: the device receives it.
TEST_F(BandPreviewTest, TheRealPlayerPlaysABand) {
  BandPreview preview;
  EXPECT_TRUE(RealPlayerPlays(44100, [&]() -> Played {
    preview.CollectPreviewPiece();
    if (!preview.PlayBandPreview(4, 8)) {
      ADD_FAILURE() << "the band did not play";
      return {};
    }
    return {preview.BandPiecesL[4].get(), preview.BandPiecesR[4].get()};
  }));
}

}  // namespace
