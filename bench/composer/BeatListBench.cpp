// Times the beat chooser's list load over 300 beat pairs (composer_beat_list_300_ms, limit 200):
// the originals recorded once, the folder listed, pairs found, the order read, every picture read
// and the grid drawn. The window runs offscreen.
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "common/BenchCommon.h"
#include "composer/Timing.h"
#include "composer/engine/Globals.h"
#include "composer/engine/WavFile.h"
#include "composer/tuneeditors/ui/BeatWindow.h"

using namespace composer::engine;

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const std::string folder = qvbench::BenchTempDir() + "/beats300/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  UserFolders.Beats = folder;
  WaveRec wave;
  wave.Bits = 16;
  wave.Channels = 1;
  wave.Rate = 22050;
  wave.Count = 2205;
  wave.Left.assign(size_t(wave.Count) + 1, 100);
  wave.Right = {0};
  for (int i = 0; i < 300; ++i) {
    const std::string name = folder + "beat" + std::to_string(1000 + i);
    if (!SaveWaveFile(wave, name + ".wav")) return 1;
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(i % 360, 200, 220));
    if (!picture.save(QString::fromStdString(name + ".bmp"), "BMP")) return 1;
  }
  composer::tuneeditors::ui::BeatWindow window;
  window.CurInstrName = "beat1150";
  const double ms = qvbench::MedianMs(11, [&] { window.LoadBeatFiles(); });
  const int32_t count = window.Model().BeatCount;
  std::filesystem::remove_all(folder);
  qvbench::PrintFigure("composer_beat_list_300_ms", ms, "ms");
  if (count != 300) {
    std::fprintf(stderr, "the list held %d beats\n", count);
    return 1;
  }
  if (ms >= 200) {
    std::fprintf(stderr, "composer_beat_list_300_ms %.2f is past its limit of 200\n", ms);
    return 1;
  }
  return 0;
}
