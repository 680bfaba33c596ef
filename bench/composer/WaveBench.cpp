// Times the waveform display's drawing of a 3-minute stereo wave into the audio-track editor's
// 377-pixel box (composer_drawwave_3min_ms, limit 5): the view fitted, one sample per stride.
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/BenchCommon.h"
#include "composer/Timing.h"
#include "composer/songwindow/WaveDrawing.h"
#include "composer/songwindow/ui/WaveImage.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  composer::engine::WaveRec wave;
  wave.Bits = 16;
  wave.Channels = 2;
  wave.Rate = 44100;
  wave.Count = 180 * 44100;
  // Sample i sits at index i and element 0 stays unused, so each channel holds Count + 1 elements:
  // 7,938,001 for the 7,938,000 samples of three minutes.
  wave.Left.resize(size_t(wave.Count) + 1);
  wave.Right.resize(size_t(wave.Count) + 1);
  for (int32_t i = 1; i <= wave.Count; ++i) {
    wave.Left[size_t(i)] = int16_t(12000 * std::sin(i * 0.031));
    wave.Right[size_t(i)] = int16_t(9000 * std::sin(i * 0.017));
  }
  QImage box(377, 101, QImage::Format_RGB32);
  // Canvas and view are built anew in each run, so the fitting that FitAll asks for starts from a
  // fresh view and is timed too. With 51 runs, an odd number, the median is a measured run and not
  // a mean of two.
  const double ms = qvbench::MedianMs(51, [&] {
    composer::songwindow::ui::WaveImageCanvas canvas(box);
    composer::songwindow::WaveViewState view;
    view.FitAll = true;
    composer::songwindow::DrawWaveForm(canvas, wave, view);
  });
  qvbench::PrintFigure("composer_drawwave_3min_ms", ms, "ms");
  // A median of exactly 5 ms already fails.
  if (ms >= 5) {
    std::fprintf(stderr, "composer_drawwave_3min_ms %.2f is past its limit of 5\n", ms);
    return 1;
  }
  return 0;
}
