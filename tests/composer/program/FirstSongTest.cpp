// The composer from end to end, as a child uses it: a new song, a tune track with the third tune
// of the collection chosen in the tune window, slots 1 to 32 painted with the brush, Play all on
// SDL's disk device, the song saved and opened again.
#include <QLabel>
#include <chrono>
#include <cstring>
#include <thread>

#include "ComposerFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayGlobals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/ui/SongDialogs.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "composer/tuneeditors/ui/TuneFrm2.h"
#include "fakes/FakeTimers.h"
#include "support/Listening.h"
#include "support/TempDir.h"

namespace {

using namespace composer::engine;
using composer::songwindow::ui::SongSelFrm;
using composer::tuneeditors::ui::TuneFrm2;

class FirstSong : public qvtest::ComposerOnDiskTest {
 protected:
  void Click(const char* name) { qvtest::ClickSkinned(Window().Buttons().Button(name)); }
  qvtest::DialogScript dialogs;
};

TEST_F(FirstSong, MakePlaySaveAndOpenASong) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(SoundDeviceState, 1);
  Window().showNormal();
  Window().resize(1180, 700);
  Runner = [this](QDialog& d) { dialogs.Run(d); };
  SongChanged = false;
  Click("NewBtn");
  const int32_t tracks = OpenSong.TrackCount;
  ASSERT_GE(TuneCacheCount, 3);
  const std::string third = TuneCache[3].Name;
  dialogs.Then([](QDialog& d) {
    auto& w = dynamic_cast<TuneFrm2&>(d);
    const composer::tuneeditors::GridCell c = composer::tuneeditors::TuneCell(3, 1);
    w.GridPress(Qt::LeftButton, c.left + 16, c.top + 16);
    w.OkClick();
  });
  Click("TrackAddBtn");
  ASSERT_EQ(OpenSong.TrackCount, tracks + 1);
  const int32_t t = OpenSong.TrackCount;
  ASSERT_EQ(OpenSong.Tracks[size_t(t)].Tune.Name, third);
  // The brush along the new track's row from slot 1 to slot 32.
  Window().DrawTracksAll();
  const double y = 20 + 46 * (t - Window().View().FirstVisibleTrack) + 20;
  QWidget* grid = Window().TrackPic;
  qvtest::SendMouse(grid, QEvent::MouseButtonPress, {1, y}, Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(grid, QEvent::MouseMove, {93, y}, Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(grid, QEvent::MouseButtonRelease, {93, y}, Qt::LeftButton, Qt::NoButton);
  const auto& painted = OpenSong.Tracks[size_t(t)].Slots;
  for (int32_t s = 1; s <= 32; ++s) ASSERT_EQ(painted[size_t(s)], 1) << s;
  EXPECT_EQ(painted[33], 0);
  // Play all reaches the device whole.
  Click("PlayAllBtn");
  ASSERT_EQ(PlayState, PlayPlaying);
  const WaveRec song = OpenSong.SongWave;
  ASSERT_GT(song.Count, 0);
  EXPECT_TRUE(SaveWaveFile(song, qvtest::ListeningPath("composer-first-song")));
  auto& timer = static_cast<qvtest::FakeTimer&>(Window().PlayPosTimer());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (timer.enabled && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    timer.Fire();
  }
  EXPECT_EQ(Window().SoundStatusLbl->text().toStdString(), "Done");
  const std::string bytes = qvtest::ReadFile(heardPath);
  std::vector<int16_t> heard(bytes.size() / 2);
  std::memcpy(heard.data(), bytes.data(), heard.size() * 2);
  int32_t first = 1;
  while (first <= song.Count && song.Left[size_t(first)] == 0 && song.Right[size_t(first)] == 0) ++first;
  ASSERT_LE(first, song.Count) << "a silent song";
  // The tune window's previews went to the device before the song: find where the song begins.
  auto songStartsAt = [&](size_t pos) {
    for (int32_t i = 0; i < 64 && first + i <= song.Count; ++i)
      if (pos + 2 * size_t(i) + 1 >= heard.size() || heard[pos + 2 * size_t(i)] != song.Left[size_t(first + i)] ||
          heard[pos + 2 * size_t(i) + 1] != song.Right[size_t(first + i)])
        return false;
    return true;
  };
  // The song played last and whole: its start is the last place where all of it still fits.
  const size_t frames = size_t(song.Count - first + 1);
  ASSERT_GE(heard.size(), 2 * frames);
  size_t at = heard.size() - 2 * frames;
  at -= at % 2;
  while (at > 0 && !songStartsAt(at)) at -= 2;
  ASSERT_TRUE(songStartsAt(at)) << "the song never reached the device";
  for (int32_t i = 0; i < song.Count - first + 1; i += 101) {
    ASSERT_EQ(heard[at + 2 * size_t(i)], song.Left[size_t(first + i)]) << i;
    ASSERT_EQ(heard[at + 2 * size_t(i) + 1], song.Right[size_t(first + i)]) << i;
  }
  // Saved as "My first song" and opened again.
  const std::vector<int32_t> steps = [&] {
    std::vector<int32_t> on;
    const TuneRec& tune = OpenSong.Tracks[size_t(t)].Tune;
    for (int32_t i = 1; i <= tune.StepCount; ++i) on.push_back(tune.Steps[size_t(i)].On);
    return on;
  }();
  dialogs.Then([](QDialog& d) {
    auto& list = dynamic_cast<SongSelFrm&>(d);
    list.SongNameTxt->setText("My first song");
    list.OkClick();
  });
  Click("SaveBtn");
  EXPECT_TRUE(FileExists(UserFolders.Songs + "My first song.QvSng"));
  Click("NewBtn");
  ASSERT_NE(OpenSong.TrackCount, t);
  dialogs.Then([](QDialog& d) {
    auto& list = dynamic_cast<SongSelFrm&>(d);
    const auto& names = list.SongNames();
    const auto row = std::find(names.begin(), names.end(), "My first song") - names.begin();
    list.SngNmLst->setCurrentRow(int(row));
    list.OkClick();
  });
  Click("OpenBtn");
  ASSERT_EQ(OpenSong.Title, "My first song");
  ASSERT_EQ(OpenSong.TrackCount, t);
  const TuneRec& tune = OpenSong.Tracks[size_t(t)].Tune;
  EXPECT_EQ(tune.Name, third);
  std::vector<int32_t> on;
  for (int32_t i = 1; i <= tune.StepCount; ++i) on.push_back(tune.Steps[size_t(i)].On);
  EXPECT_EQ(on, steps);
  for (int32_t s = 1; s <= 32; ++s) EXPECT_EQ(OpenSong.Tracks[size_t(t)].Slots[size_t(s)], 1) << s;
  EXPECT_EQ(OpenSong.Tracks[size_t(t)].Slots[33], 0);
}

}  // namespace
