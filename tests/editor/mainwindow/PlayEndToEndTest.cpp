// One play from the keyboard through the real playback component (SDL's dummy driver): a WAV
// read by the real loader, selected whole, played with Space while the play-position timer's
// ticks follow the component until the play has ended.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "TransportFixture.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlayDllClassProxy.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/Transport.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/EditKeys.h"
#include "editor/mainwindow/PlayPosition.h"
#include "editor/mainwindow/TempoSliderModel.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "NoPictures.h"
#include "platform/ui/Timers.h"
#include "playback/engine/PlayLists.h"
#include "support/QtApp.h"

namespace {

using namespace editor::core;

class PlayEndToEnd : public qvtest::TransportTest {
 protected:
  PlayEndToEnd() {
    qvtest::QtApp();
    if (const char* bin = std::getenv("QV_BIN_DIR")) ui.system.programFolder = bin;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Hold(std::make_unique<DsPlayClass>());
    SoundDriverInit(-1);
    BindTransportHook();
    ResetPlayPosTimer();
    editor::mainwindow::BindPlayPosTick();
  }
  ~PlayEndToEnd() override {
    ResetPlayPosTimer();
    if (PlaybackHolder) {
      auto& proxy = static_cast<PlayDllClassProxy&>(*PlaybackHolder->Dll);
      proxy.Release();
      proxy.WaitComponentExit(5000);
    }
  }
  qvtest::NoPictures pictures;
  editor::editwindow::WaveEditorModel window{pictures};
  editor::editwindow::EditKeys keys{window};
};

TEST_F(PlayEndToEnd, SpacePlaysAWholeWavAndThePlayCursorFollowsItToTheEnd) {
  ASSERT_EQ(SoundDriverState, 1);
  // 0.3 s of stereo at 44,100 Hz, read by the WAV loader.
  std::vector<int16_t> frames(13230 * 2);
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = static_cast<int16_t>((i * 37) % 20000 - 10000);
  qvtest::WriteWav(Path("short.wav"), 2, 16, 44100, frames);
  const int32_t no = NewSlot(1000);
  OpenFileIntoSlot(dir, "short.wav", no);
  MonkSlot& s = Slot(no);
  ASSERT_EQ(s.FileMemo->WavWaveINos, 13230);
  CurrentMonkNo = VisibleMonkNo = no;
  s.WavBox->MakeVisible();
  s.WavBox->SelectAllSub();
  EXPECT_EQ(s.SelectionStart, 1);
  EXPECT_EQ(s.SelectionEnd, 13230);

  keys.Form_KeyDown(32, 0);
  keys.Form_KeyUp(32, 0);
  EXPECT_EQ(PlayingMonkNo, no);
  EXPECT_EQ(PlayContext.PlayLength, 13230);
  EXPECT_TRUE(MainWindow().IsPlayStart);
  ASSERT_TRUE(PlayPosTimer().Enabled());

  // The timer's ticks, each after the events of a 40 ms wait, until the tick that finds the play
  // ended switches it off; where the strip's play marker stood after each.
  std::vector<double> marks;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (PlayPosTimer().Enabled() && std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 40);
    PlayPosTimer().OnTick();
    marks.push_back(core.editor->scrollMarker);
  }
  ASSERT_FALSE(PlayPosTimer().Enabled()) << "the play did not end";
  ASSERT_GE(marks.size(), 2u);
  EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end()));
  EXPECT_GT(marks.back(), marks.front());
  // After the end the cursor leaves the channel pictures and the timer stays off.
  EXPECT_EQ(core.editor->playLine[1], -2);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  EXPECT_FALSE(PlayPosTimer().Enabled());
  EXPECT_EQ(Transport().PlayRunningDx7State(), 0);
}

// A gear clicked while a file plays: the player pauses and continues at once with the new factor,
// so the play goes on.
TEST_F(PlayEndToEnd, AGearClickedWhileAFilePlaysKeepsItPlaying) {
  ASSERT_EQ(SoundDriverState, 1);
  std::vector<int16_t> frames(44100 * 4 * 2);
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = static_cast<int16_t>((i * 53) % 16000 - 8000);
  qvtest::WriteWav(Path("long.wav"), 2, 16, 44100, frames);
  const int32_t no = NewSlot(1000);
  OpenFileIntoSlot(dir, "long.wav", no);
  MonkSlot& s = Slot(no);
  CurrentMonkNo = VisibleMonkNo = no;
  s.WavBox->MakeVisible();
  s.WavBox->SelectAllSub();
  keys.Form_KeyDown(32, 0);
  keys.Form_KeyUp(32, 0);
  ASSERT_EQ(Transport().PlayRunningDx7State(), 1);
  editor::mainwindow::TempoSliderModel tempo;
  tempo.FineGearClick();
  EXPECT_EQ(GearFactor, 1.1f);
  EXPECT_EQ(Transport().PlayRunningDx7State(), 1);
  tempo.ChangeGearClick();
  EXPECT_EQ(GearFactor, 2.0f);
  EXPECT_EQ(Transport().PlayRunningDx7State(), 1);
  Transport().PlayCommand(2, 0);
  GearFactor = 1.0f;
}

}  // namespace
