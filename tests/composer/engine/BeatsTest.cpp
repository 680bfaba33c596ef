/*
 * Checks how WAV files in the user Beats folder become beat records, and how a song and its tunes
 * share them. Loading goes by name to a record holding wave, picture and an identity made from the
 * file's time. Merging moves beats from a tune's steps into the song's list and leaves numbers
 * behind, and collecting turns those numbers back into beats. Samples, steps and song beats are
 * 1-based, so element 0 is a placeholder in each list.
 */
#include "composer/engine/Beats.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "composer/engine/WaveOps.h"
#include "platform/error/ProjectError.h"
#include "tests/composer/engine/EngineFixture.h"
#include "tests/composer/engine/PictureFiles.h"

namespace qvtest {
namespace {

using namespace composer::engine;

class BeatsTest : public EngineTest {
 protected:
  // Identities are file times written as local time, so the zone is pinned to UTC; tzset makes the
  // C library take up the changed variable.
  BeatsTest() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  // A stereo 44100 Hz beat file of Seconds, its time set to Epoch; returns its path.
  std::string PutBeat(const std::string& fileName, double seconds, time_t epoch = 1291385109) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * 44100), 0);
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(i % 1000);
    const std::string path = UserFolders.Beats + fileName;
    // EXPECT, not ASSERT: a gtest ASSERT can only be used in a function returning void.
    EXPECT_TRUE(SaveWaveFile(MakeWave(16, 44100, s, s), path));
    // Must follow the save, because writing the file stamps it with the current time.
    SetTime(path, epoch);
    return path;
  }
  static void SetTime(const std::string& path, time_t epoch) {
    timespec times[2] = {{epoch, 0}, {epoch, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  static StepRec OnStep(const std::string& beat, const std::string& identity, int32_t on = 1) {
    StepRec s;
    s.On = on;
    s.Volume = s.Duration = 100;
    s.Beat.Name = beat;
    s.Beat.Identity = identity;
    s.Beat.Loaded = true;
    return s;
  }
  static TuneRec TuneOf(std::vector<StepRec> steps) {
    TuneRec t;
    // Counted before the placeholder goes in at element 0, so StepCount is also the index of the
    // last step.
    t.StepCount = static_cast<int32_t>(steps.size());
    steps.insert(steps.begin(), StepRec{});
    t.Steps = steps;
    return t;
  }
};

TEST_F(BeatsTest, TheSineBeatGlidesAndFades) {
  WaveRec w = MakeSineWave();
  // 8820 frames at 44100 Hz last 0.2 s. Index 1 is the first sample and index 8820 the last.
  ASSERT_EQ(w.Count, 8820);
  EXPECT_EQ(w.Channels, 2);
  EXPECT_EQ(w.Rate, 44100);
  EXPECT_EQ(w.Left[1], 0);
  EXPECT_NEAR(w.Left[2], 2121, 1);
  EXPECT_NEAR(w.Left[3], 4223, 1);
  EXPECT_EQ(w.Left[8820], 0);
  EXPECT_EQ(w.Left, w.Right);
  MakeDefaultBeat();
  EXPECT_EQ(DefaultBeatWave.Left, w.Left);

  // A rate of 0 makes the generator fail. With traps off the error reaches the caller; with traps
  // on it becomes a message and the result is an empty wave.
  WorkingFormat.Rate = 0;
  EXPECT_THROW(MakeSineWave(), qv::ProjectError);
  ErrorTrapsOn = true;
  ui.messages.Allow();
  EXPECT_EQ(MakeSineWave().Count, 0);
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Generate Sine Error");
}

TEST_F(BeatsTest, ABeatIsCutToFiveSecondsWithItsIdentityAndPicture) {
  // 7 s are 308700 frames, cut to 5 × 44100 = 220500, and each channel vector has one element more
  // for index 0. File and picture are found whatever the case of their names, while the record
  // keeps the spelling asked for.
  PutBeat("Drum.WAV", 7);
  WriteBmp(UserFolders.Beats + "drum.BMP", 32, 32, 0x00FF00);
  BeatRec beat;
  LoadBeat(beat, "drum");
  EXPECT_TRUE(beat.Loaded);
  EXPECT_EQ(beat.Name, "drum");
  EXPECT_EQ(beat.Identity, "12/03/2010,14:05:09");
  EXPECT_EQ(beat.Wave.Count, 220500);
  EXPECT_EQ(beat.Wave.Left.size(), 220501u);
  EXPECT_EQ(beat.Wave.Right.size(), 220501u);
  ASSERT_NE(beat.Picture, nullptr);
  EXPECT_EQ(beat.Picture->At(31, 31), 0x00FF00u);
  EXPECT_EQ(FileTimeText(UserFolders.Beats + "Drum.WAV"), "12/03/2010,14:05:09");
}

TEST_F(BeatsTest, MissingBeatsAndUnsafeNames) {
  PutBeat("Clap.wav", 0.5);
  // Files reachable through stored names that leave the Beats folder are never read.
  WriteFile(UserFolders.Root + "/x.wav", ReadFile(UserFolders.Beats + "Clap.wav"));
  std::filesystem::create_directories(UserFolders.Beats + "a");
  WriteFile(UserFolders.Beats + "a/b.wav", ReadFile(UserFolders.Beats + "Clap.wav"));
  // The files behind "../x" and "a/b" exist, so an empty result for them comes from the name being
  // refused, not from a failed search.
  for (const std::string& name : {std::string("none"), std::string("../x"), std::string("a/b"),
                                  std::string("a\\b"), std::string("")}) {
    SCOPED_TRACE(name);
    BeatRec beat;
    // A good beat is loaded first so that the second load has to clear name, wave, picture and
    // flag.
    LoadBeat(beat, "Clap");
    LoadBeat(beat, name);
    EXPECT_EQ(beat.Name, "");
    EXPECT_EQ(beat.Wave.Count, 0);
    EXPECT_EQ(beat.Picture, nullptr);
    EXPECT_FALSE(beat.Loaded);

    // Unlike LoadBeat, LoadBeatContent marks the record as loaded even when nothing was found, and
    // gives it the host's blank picture instead of null.
    BeatRec content;
    content.Name = name;
    LoadBeatContent(content);
    EXPECT_TRUE(content.Loaded);
    EXPECT_EQ(content.Wave.Count, 0);
    EXPECT_EQ(content.Picture, host->BlankPic());

    SongRec song;
    song.Beats.resize(1);
    // Starts at -1 so that the 0 for "no beat" must have been written by the call.
    int32_t index = -1;
    LoadBeatForOldSong(song, name, index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(song.BeatCount, 0);
  }
  // A WAV without samples (its data size gives no frame) leaves the target as it was.
  WriteFile(UserFolders.Beats + "Empty.wav",
            ReadFile(UserFolders.Beats + "Clap.wav").substr(0, 40) + std::string(4, '\0') + "x");
  ErrorTrapsOn = true;
  BeatRec beat;
  LoadBeat(beat, "Clap");
  ui.messages.Allow();
  LoadBeat(beat, "Empty");
  EXPECT_EQ(ui.messages.shown.back().title, "Wave file load error");
  // A name that finds no file clears the record, but a file that fails to load keeps the earlier
  // beat: 0.5 s × 44100 = 22050 frames.
  EXPECT_EQ(beat.Name, "Clap");
  EXPECT_TRUE(beat.Loaded);
  EXPECT_EQ(beat.Wave.Count, 22050);
}

TEST_F(BeatsTest, OldSongsFindOrAddTheirBeat) {
  PutBeat("Clap.wav", 0.5);
  SongRec song;
  song.Beats.resize(1);
  int32_t index = 0;
  LoadBeatForOldSong(song, "clap", index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(song.BeatCount, 1);
  EXPECT_EQ(song.Beats[1].Name, "clap");
  // Names match in any case, so "CLAP" finds the entry stored as "clap" and adds nothing.
  LoadBeatForOldSong(song, "CLAP", index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(song.BeatCount, 1);
  // A new file time means a new identity, so the same name no longer matches entry 1 and is added
  // as entry 2.
  SetTime(UserFolders.Beats + "Clap.wav", 1300000000);
  LoadBeatForOldSong(song, "Clap", index);
  EXPECT_EQ(index, 2);
}

TEST_F(BeatsTest, MergingHoldsEachBeatOnceAndCollectingCopiesThemBack) {
  SongRec song;
  song.Beats.resize(1);
  // Steps 1 and 3 share name and identity and become one song beat; step 4 differs in identity and
  // becomes the second. The off step and the nameless one add none.
  TuneRec tune = TuneOf({OnStep("Clap", "id1"), OnStep("Snare", "id1", 0), OnStep("Clap", "id1"),
                         OnStep("clap", "id2"), OnStep("", "")});
  // A stale number that merging must overwrite with 2.
  tune.Steps[4].BeatNo = 9;
  MergeTuneBeats(song, tune);
  ASSERT_EQ(song.BeatCount, 2);
  EXPECT_EQ(song.Beats[1].Name, "Clap");
  EXPECT_EQ(song.Beats[2].Name, "clap");
  EXPECT_EQ(tune.Steps[1].BeatNo, 1);
  EXPECT_EQ(tune.Steps[3].BeatNo, 1);
  EXPECT_EQ(tune.Steps[4].BeatNo, 2);
  for (int i : {1, 3, 4}) {
    EXPECT_EQ(tune.Steps[i].Beat.Name, "");
    EXPECT_EQ(tune.Steps[i].Beat.Picture, host->BlankPic());
  }
  EXPECT_EQ(tune.Steps[2].Beat.Name, "Snare");  // an off step keeps its beat
  EXPECT_EQ(tune.Steps[2].BeatNo, 0);

  TuneRec second = TuneOf({OnStep("CLAP", "id1")});
  MergeTuneBeats(song, second);
  EXPECT_EQ(song.BeatCount, 2);
  EXPECT_EQ(second.Steps[1].BeatNo, 1);

  // Step 1 now points at another valid beat, step 3 at none, and step 4 at 3, one past BeatCount.
  // The last two must give the blank beat.
  tune.Steps[1].BeatNo = 2;
  tune.Steps[3].BeatNo = 0;
  tune.Steps[4].BeatNo = 3;
  CollectTuneBeats(song, tune);
  EXPECT_EQ(tune.Steps[1].Beat.Name, "clap");
  EXPECT_EQ(tune.Steps[2].Beat.Name, "");  // off: the blank beat
  EXPECT_EQ(tune.Steps[3].Beat.Name, "");
  EXPECT_EQ(tune.Steps[4].Beat.Name, "");
  EXPECT_EQ(tune.Steps[4].Beat.Picture, host->BlankPic());
}

}  // namespace
}  // namespace qvtest
