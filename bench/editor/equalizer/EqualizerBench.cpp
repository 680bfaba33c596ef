// The equalizer's previews and redraws: the equalized preview of a 3 s 44.1 kHz stereo piece (the
// first 3 s of a 4 s sine file) at 8 and 50 bands, the first band preview at 50 bands (the split
// into bands), the player the real playback component on SDL's dummy driver; then the window,
// offscreen, redrawn whole at 50 bands and redrawn for one drag move on the curve.
#include <QApplication>
#include <cstdlib>

#include "common/EditorBenchSession.h"
#include "editor/core/Transport.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/equalizer/preview/BandPreview.h"
#include "editor/equalizer/ui/EqualizerFrm.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  qvbench::EditorBenchSession session("bench_equalizer");
  editor::equalizer::preview::SetEqualizerSampleFunctions(&editor::effects::EqualizeBuffer,
                                                          &editor::effects::SplitIntoBands);
  const std::string wav = qvbench::BenchTempDir() + "/four.wav";
  qvbench::WriteSineWav(wav, 4);
  auto& slot = session.Open(wav);
  slot.SelectionStart = 1;
  slot.SelectionEnd = 4 * 44100;
  slot.BothChannelsSelected = true;

  std::vector<int32_t> fifty;
  for (int i = 0; i < 50; ++i) fifty.push_back((i * 7) % 101 - 50);
  {
    editor::equalizer::preview::BandPreview preview;
    preview.CollectPreviewPiece();
    if (!preview.Piece.IsPreviewCollected) return 1;
    auto t0 = std::chrono::steady_clock::now();
    if (!preview.PlayEqualizedPreview({50, 38, 25, 12, 0, -12, -25, -38})) return 1;
    qvbench::PrintFigure("eq_preview_n8_ms", qvbench::MsSince(t0), "ms");
    preview.CurveChanged();
    t0 = std::chrono::steady_clock::now();
    if (!preview.PlayEqualizedPreview(fifty)) return 1;
    qvbench::PrintFigure("eq_preview_n50_ms", qvbench::MsSince(t0), "ms");
    t0 = std::chrono::steady_clock::now();
    if (!preview.PlayBandPreview(1, 50)) return 1;
    qvbench::PrintFigure("eq_split_n50_ms", qvbench::MsSince(t0), "ms");
    editor::core::PlayCommand(2);
  }

  editor::equalizer::EqualizerModel model;
  model.SetWorkingMode(0, false);
  model.Gains = fifty;
  model.ComputeBandFrequencies();
  editor::equalizer::ui::EqualizerFrm form(model);
  form.FullRedraw();  // fonts and pictures loaded once
  constexpr int kRounds = 20;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kRounds; ++i) form.FullRedraw();
  qvbench::PrintFigure("eq_full_redraw_n50_ms", qvbench::MsSince(t0) / kRounds, "ms");
  auto& edit = form.Editing();
  edit.CurveMove(400, 60);
  edit.CurveDown(400, 60);
  constexpr int kMoves = 200;
  t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kMoves; ++i) edit.CurveMove(100 + (i * 3) % 650, 20 + (i * 7) % 150);
  qvbench::PrintFigure("eq_drag_redraw_ms", qvbench::MsSince(t0) / kMoves, "ms");
  edit.CurveUp();
  form.CancelBtnClick();
  return 0;
}
