// Times one brush move on the song window's grid that changes slots, in a song of 30 tune tracks
// (composer_grid_move_redraw_ms, limit 16): the slots painted and undone, the top band and the
// track's row drawn again into the grid's picture. The window runs offscreen.
#include <QApplication>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>

#include "common/BenchCommon.h"
#include "composer/Timing.h"
#include "composer/engine/Globals.h"
#include "composer/engine/SongModel.h"
#include "composer/songwindow/ui/MainFrm.h"

using namespace composer::engine;

namespace {

void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, at, QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  NewSong();
  OpenSong.Tracks.resize(31);
  OpenSong.TrackCount = 30;
  for (int t = 1; t <= 30; ++t) {
    auto& track = OpenSong.Tracks[static_cast<size_t>(t)];
    track = OpenSong.Tracks[1];
    track.Tune.StepCount = 16;
    track.Slots.assign(static_cast<size_t>(OpenSong.SlotsPerTrack) + 1, 0);
    for (int s = 1; s <= OpenSong.SlotsPerTrack; s += 3) track.Slots[static_cast<size_t>(s)] = 1;
  }
  const QSizeF screen(28800, 16200);
  composer::songwindow::ui::MainFrm window(&screen);
  window.showNormal();
  window.resize(1900, 1000);
  window.DrawTracksAll();
  QWidget* grid = window.TrackPic;
  const double y = 20 + 46 * 2 + 20;  // the third row
  Send(grid, QEvent::MouseButtonPress, {30, y}, Qt::LeftButton, Qt::LeftButton);
  bool far = false;
  const double ms = qvbench::MedianMs(101, [&] {
    far = !far;
    Send(grid, QEvent::MouseMove, {far ? 1500.0 : 600.0, y}, Qt::NoButton, Qt::LeftButton);
  });
  Send(grid, QEvent::MouseButtonRelease, {600, y}, Qt::LeftButton, Qt::NoButton);
  const bool painted = OpenSong.Tracks[3].Slots[300] == 1 && SongChanged;
  qvbench::PrintFigure("composer_grid_move_redraw_ms", ms, "ms");
  if (!painted) {
    std::fprintf(stderr, "the brush painted nothing\n");
    return 1;
  }
  if (ms >= 16) {
    std::fprintf(stderr, "composer_grid_move_redraw_ms %.2f is past its limit of 16\n", ms);
    return 1;
  }
  return 0;
}
