/*
 * Tests saving and loading of tunes in the packed block layout, the reading of older ini-text
 * tunes and star tunes, and what is left after damaged input or a failed save. Save and Load pass
 * the tune through the global LoadedTune: Save fills it before calling Save_Tune, and Load returns
 * a copy after Load_Tune. Some tests read the written block directly to pin the layout before they
 * load the file again. The globals EmbedBeats and ErrorTrapsOn decide whether beats go into the
 * tune file and whether an error is shown as a message or thrown, so they must be set before the
 * call.
 */
#include "composer/engine/TuneFile.h"

#include <sys/resource.h>

#include <climits>
#include <iterator>
#include <random>

#include "composer/engine/LegacyTunes.h"
#include "composer/engine/PackedFile.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "platform/error/ProjectError.h"
#include "tests/composer/engine/FileFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using Block = std::vector<int32_t>;

class TuneFileTest : public FileTest {
 protected:
  std::string Tune(const std::string& name) { return UserFolders.Tunes + name; }
  static StepRec Step(int32_t on, const std::string& beat, int32_t pitch = 0) {
    StepRec s;
    s.On = on;
    s.Pitch = pitch;
    s.Duration = 100;
    s.Volume = 100;
    s.Beat.Name = beat;
    s.Beat.Identity = beat.empty() ? "" : "01/02/2003,04:05:06";
    // This wave has two samples per channel, while a beat written by PutBeat loads with three. The
    // count after loading therefore tells whether a beat came from the tune file or from the Beats
    // folder.
    s.Beat.Wave = MakeWave(16, 44100, {9, 8}, {7, 6});
    s.Beat.Picture = SolidPicture(0x00102030);
    s.Beat.Loaded = true;
    return s;
  }
  static TuneRec MakeTune(const std::string& name, std::vector<StepRec> steps) {
    TuneRec t;
    t.Name = name;
    t.CreatedBy = "";
    t.Picture = SolidPicture(0x00FF0000);
    t.StepCount = static_cast<int32_t>(steps.size());
    // Steps are numbered from 1, so an unused element goes in front, after StepCount has been
    // taken from the real steps.
    steps.insert(steps.begin(), StepRec{});
    t.Steps = steps;
    t.TuneWave = MakeWave(16, 44100, {100, 200, 300}, {1, 2, 3});
    t.TuneWaveValid = true;
    return t;
  }
  void Save(const TuneRec& t, const std::string& path) {
    LoadedTune = t;
    TunOpnSavClass().Save_Tune(path);
  }
  TuneRec Load(const std::string& path, int32_t shortLoad = 0) {
    TunOpnSavClass().Load_Tune(path, shortLoad);
    return LoadedTune;
  }
};

TEST_F(TuneFileTest, AOneStepTunePacksAsTheFileLayoutSays) {
  PutBeat("B");
  const std::string path = Tune("A.QvTun");
  Save(MakeTune("A", {Step(1, "B")}), path);
  const Block block = BlockOf(path);
  ASSERT_EQ(block.size(), 1040u);
  // The first element counts those after it: 3 for the name, 2 for the creator, 1024 for the
  // picture and 10 for the step and the closing flags make 1039.
  EXPECT_EQ(block[0], 1039);
  // A text is stored as the number of elements that follow, its character count, then its
  // characters: "A" is 2, 1, 65 and the empty creator is 1, 0.
  EXPECT_EQ(Block(block.begin() + 1, block.begin() + 6), (Block{2, 1, 65, 1, 0}));
  EXPECT_EQ(block[6], 0x000000FF);  // red as 0x00BBGGRR
  // One step, switched on, with pitch 0 and two values of 100, then the beat name as 2, 1, 66. The
  // two zeros say that no beat and no render are embedded.
  EXPECT_EQ(Block(block.begin() + 1030, block.end()),
            (Block{1, 1, 0, 100, 100, 2, 1, 66, 0, 0}));
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.substr(0, 7), "QvTun\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 9), PackedFileTrailer());

  // The render went to the cache side file: its time text at 1..8, its wave from 9.
  const std::string cache = path + "Cache";
  const Block c = BlockOf(cache);
  EXPECT_EQ(c[1], 7);
  EXPECT_EQ(c[2], 19);
  EXPECT_EQ(c[9], 8);
  EXPECT_EQ(c[13], 3);

  const TuneRec t = Load(path);
  EXPECT_EQ(t.Name, "A");
  EXPECT_EQ(t.Picture->At(5, 5), 0x00FF0000u);
  ASSERT_EQ(t.StepCount, 1);
  EXPECT_EQ(t.Steps[1].Beat.Name, "B");
  EXPECT_EQ(t.Steps[1].Beat.Wave.Count, 3);  // loaded from the Beats folder
  EXPECT_EQ(t.Identity, FileTimeText(path));
  EXPECT_TRUE(t.TuneWaveValid);
  EXPECT_EQ(Samples(t.TuneWave.Left), (std::vector<int16_t>{100, 200, 300}));

  // Another program changes the tune file: the cache no longer matches.
  SetFileTime(path, 1000000000);
  EXPECT_FALSE(Load(path).TuneWaveValid);
  // Loading only ignores a cache that does not match; it does not delete it. Removing an outdated
  // cache is left to the save.
  EXPECT_TRUE(std::filesystem::exists(cache));
}

TEST_F(TuneFileTest, BeatsOfOneNameAreStoredOnceAndEveryStepGetsItsBeat) {
  std::vector<StepRec> steps(16, Step(0, ""));
  steps[0] = Step(1, "Drum", 1);
  steps[4] = Step(1, "drum", 2);
  steps[8] = Step(1, "Drum", 3);
  steps[8].Beat.Wave = MakeWave(16, 44100, {5});  // not stored: step 1's beat is
  // With this on, both the beats and the render go into the tune file itself, so no cache file is
  // written.
  EmbedBeats = true;
  const std::string path = Tune("Drums.QvTun");
  Save(MakeTune("Drums", steps), path);
  const Block block = BlockOf(path);
  // Three names after the 16 steps, then two embedded beats, then the render.
  size_t at = 1;
  // Each text or wave starts with the number of its elements, so adding that number plus one skips
  // to the next item.
  at += static_cast<size_t>(block[at]) + 1;  // name
  at += static_cast<size_t>(block[at]) + 1;  // creator
  at += 1024;
  EXPECT_EQ(block[at], 16);
  // Skips the step count and four values for each of the 16 steps.
  at += 1 + 4 * 16;
  for (const char* name : {"Drum", "drum", "Drum"}) {
    EXPECT_EQ(block[at + 1], 4) << name;
    at += static_cast<size_t>(block[at]) + 1;
  }
  // Names are compared with case, so the three names need two beats. Each beat starts with a flag
  // of 1, followed by identity, wave and a picture of 1024 elements.
  for (int beat = 0; beat < 2; ++beat) {
    EXPECT_EQ(block[at], 1);
    at += 1;
    at += static_cast<size_t>(block[at]) + 1;  // identity
    at += static_cast<size_t>(block[at]) + 1;  // wave
    at += 1024;
  }
  EXPECT_EQ(block[at], 1);
  // The render must end exactly at the last element, which shows that the walk above skipped every
  // item correctly.
  EXPECT_EQ(static_cast<size_t>(block[at + 1]) + at + 1, block.size() - 1);
  EXPECT_FALSE(std::filesystem::exists(path + "Cache"));

  const TuneRec t = Load(path);
  ASSERT_EQ(t.StepCount, 16);
  EXPECT_EQ(t.Steps[9].Pitch, 3);
  EXPECT_EQ(t.Steps[9].Beat.Name, "Drum");
  // Step 9 was saved with a wave of one sample, but comes back with the two samples of step 1,
  // whose beat was stored for the name.
  EXPECT_EQ(Samples(t.Steps[9].Beat.Wave.Left), (std::vector<int16_t>{9, 8}));
  EXPECT_EQ(t.Steps[5].Beat.Name, "drum");
  EXPECT_TRUE(t.Steps[1].Beat.Loaded);
  EXPECT_EQ(t.Steps[1].Beat.Identity, "01/02/2003,04:05:06");
  EXPECT_EQ(t.Steps[1].Beat.Picture->At(0, 0), 0x00102030u);
  EXPECT_EQ(t.Steps[2].Beat.Picture, host->BlankPic());
  EXPECT_TRUE(t.TuneWaveValid);
}

TEST_F(TuneFileTest, AStaleRenderIsNeverStored) {
  TuneRec t = MakeTune("Stale", {Step(1, "Gone")});
  t.TuneWaveValid = false;
  const std::string path = Tune("Stale.QvTun");
  // The save has to remove this file, or an old render would stay beside a tune that no longer
  // fits it.
  WriteBytes(path + "Cache", "an older cache");
  for (bool embed : {true, false}) {
    EmbedBeats = embed;
    Save(t, path);
    EXPECT_EQ(BlockOf(path).back(), 0) << embed;
    EXPECT_FALSE(std::filesystem::exists(path + "Cache"));
    EXPECT_FALSE(Load(path).TuneWaveValid);
  }
  // A beat missing from the Beats folder is embedded even with EmbedBeats off.
  EXPECT_EQ(Load(path).Steps[1].Beat.Wave.Count, 2);
}

TEST_F(TuneFileTest, TheNameComesFromTheFileName) {
  // The stored name "Jazz" gives way to the file name, so a renamed file shows its new name. Only
  // the last extension is cut off, which keeps the dot in "My.Tune".
  Save(MakeTune("Jazz", {}), Tune("Rock.QvTun"));
  Save(MakeTune("x", {}), Tune("My.Tune.QvTun"));
  EXPECT_EQ(Load(Tune("Rock.QvTun")).Name, "Rock");
  EXPECT_EQ(Load(Tune("My.Tune.QvTun")).Name, "My.Tune");

  // A nonzero second argument reads only the header: the picture is there, but steps, identity and
  // render are not.
  const TuneRec header = Load(Tune("Rock.QvTun"), 1);
  EXPECT_EQ(header.StepCount, 0);
  EXPECT_EQ(header.Identity, "");
  EXPECT_FALSE(header.TuneWaveValid);
  EXPECT_EQ(header.Picture->At(0, 0), 0x00FF0000u);
}

TEST_F(TuneFileTest, MissingOtherVersionsAndMissingData) {
  // A missing file gives a usable default tune with 16 steps and the blank picture.
  const TuneRec missing = Load(Tune("None.QvTun"));
  EXPECT_EQ(missing.StepCount, 16);
  EXPECT_EQ(missing.Picture, host->BlankPic());

  WritePacked(Tune("V3.QvTun"), {"QvTun", "File Version=3"}, {0});
  // An unknown version gives a bare record instead: no steps, no name and a null picture, so a
  // caller cannot count on a picture being set.
  const TuneRec v3 = Load(Tune("V3.QvTun"));
  EXPECT_EQ(v3.StepCount, 0);
  EXPECT_EQ(v3.Name, "");
  EXPECT_EQ(v3.Picture, nullptr);

  // Both header lines are correct, so the load gets as far as searching for the data and fails
  // there.
  WriteBytes(Tune("NoData.QvTun"), "QvTun\r\nFile Version=2\r\n" + std::string(1000, ' '));
  ErrorTrapsOn = true;
  ui.messages.Allow();
  Load(Tune("NoData.QvTun"));
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "Failed to find Data");
  EXPECT_EQ(ui.messages.shown[0].title, "Error Loading Tune File");
}

TEST_F(TuneFileTest, DamagedTunesKeepWhatWasReadBefore) {
  Block block{0};
  PushText(block, "N");
  PushText(block, "Maker");
  block.insert(block.end(), 1024, 0x000000FF);
  block.push_back(1000000);  // a million steps in a few kilobytes
  block.resize(2000, 0);
  // Element 0 was only a placeholder; the count can be filled in once the block has its final
  // size.
  block[0] = static_cast<int32_t>(block.size() - 1);
  const std::string path = Tune("Big.QvTun");
  WritePacked(path, {"QvTun", "File Version=2"}, block);
  ErrorTrapsOn = true;
  ui.messages.Allow();
  const TuneRec t = Load(path);
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Error Loading Tune File");
  EXPECT_EQ(t.Name, "Big");
  EXPECT_EQ(t.CreatedBy, "Maker");
  EXPECT_EQ(t.Picture->At(0, 0), 0x00FF0000u);
  // The step count is the first bad value, so name, creator and picture stay while the claimed
  // million never reaches the tune.
  EXPECT_EQ(t.StepCount, 0);

  // Every cut of a good file behind its header ends in an error or a shorter tune, never a crash.
  PutBeat("B");
  Save(MakeTune("Whole", {Step(1, "B"), Step(1, "C"), Step(0, "")}), Tune("Whole.QvTun"));
  const std::string whole = ReadBytes(Tune("Whole.QvTun"));
  // With traps off a failure is thrown, so the loops can catch it without a message for each file.
  ErrorTrapsOn = false;
  // The first cut leaves the tag and seven bytes of the block. A stride of 97 is one more than a
  // multiple of 4, so successive cuts fall on all four positions inside an element.
  for (size_t cut = whole.find("Data=") + 12; cut < whole.size(); cut += 97) {
    WriteBytes(path, whole.substr(0, cut));
    try {
      Load(path);
    } catch (const qv::ProjectError&) {
    }
  }
  // One element at a time set to a hostile value.
  const size_t data = whole.find("Data=") + 5;
  // The block lies between the tag and the 9-byte trailer, in elements of 4 bytes.
  const size_t elements = (whole.size() - data - 9) / 4;
  const int32_t hostile[] = {-1, 0, 1, 2, 5, 1000000, 0x7FFFFFFF, INT32_MIN};
  // The fixed seed gives the same 300 changes on each run, so a failure can be repeated.
  std::mt19937 random(11);
  for (int i = 0; i < 300; ++i) {
    std::string bytes = whole;
    const int32_t v = hostile[random() % std::size(hostile)];
    std::memcpy(bytes.data() + data + 4 * (random() % elements), &v, 4);
    WriteBytes(path, bytes);
    try {
      Load(path);
    } catch (const qv::ProjectError&) {
    }
  }
  ErrorTrapsOn = true;
  // A damaged cache side file is reported the same way.
  const std::string cache = Tune("Whole.QvTunCache");
  // The block announces a text of 9 elements, but only two follow.
  WriteBytes(cache, BlockBytes({3, 9, 99, 0}));
  ui.messages.Allow();
  Load(Tune("Whole.QvTun"));
  EXPECT_EQ(ui.messages.shown.back().title, "Error Loading Tune File");
}

TEST_F(TuneFileTest, AFailedSaveLeavesTheOldFile) {
  const std::string path = Tune("Keep.QvTun");
  WriteBytes(path, "the old tune");
  TuneRec t = MakeTune("Keep", {Step(1, "Big")});
  // This beat is not in the Beats folder, so it is embedded, and its 300000 samples push the file
  // past the limit of 100000 bytes set below.
  t.Steps[1].Beat.Wave = MakeWave(16, 44100, std::vector<int16_t>(300000, 7));
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit lim = old;
  lim.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
  EXPECT_THROW(Save(t, path), qv::ProjectError);
  // The limit holds for the whole process, so it is put back before anything else is written.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(ReadBytes(path), "the old tune");
  // Nothing else may remain in the folder, neither a partly written file nor a cache.
  EXPECT_EQ(FilesIn(UserFolders.Tunes), (std::vector<std::string>{"Keep.QvTun"}));
}

// ---- Older ini-text tunes and star tunes ----

class LegacyTuneTest : public TuneFileTest {
 protected:
  // Writes an ini-text tune under the same extension as packed tunes, so the loader has to tell
  // the two apart by content. Each call overwrites the same file, and the name of the loaded tune
  // is therefore "Old".
  TuneRec LoadLegacy(const std::string& stepCycle, const std::string& general = "CreatedBy=Me") {
    const std::string path = Tune("Old.QvTun");
    WriteBytes(path, "[General]\r\n" + general + "\r\n[StepCycle]\r\n" + stepCycle + "\r\n");
    return Load(path);
  }
};

TEST_F(LegacyTuneTest, StepCountsAreLimited) {
  // A missing, zero or negative count falls back to 16, and 300 is cut to the upper limit of 256.
  // For 8.5 the result is 8.
  const struct {
    std::string key;
    int32_t steps;
  } cases[] = {{"", 16}, {"NumberOfSteps=0", 16}, {"NumberOfSteps=-3", 16},
               {"NumberOfSteps=300", 256}, {"NumberOfSteps=8.5", 8}, {"NumberOfSteps=12", 12}};
  for (const auto& c : cases) {
    const TuneRec t = LoadLegacy(c.key);
    EXPECT_EQ(t.StepCount, c.steps) << c.key;
    EXPECT_EQ(t.Steps.size(), static_cast<size_t>(c.steps) + 1);
  }
}

TEST_F(LegacyTuneTest, ListsGiveEachStepItsValues) {
  PutBeat("Bell");
  const TuneRec t = LoadLegacy(
      "NumberOfSteps=8\r\nOnPos=1,0,0.4\r\nPitchShift=70,-64,64\r\nVolume=1200,50\r\n"
      "Duration=10,20\r\nInstruments=Bell|../Bell|");
  EXPECT_EQ(t.Name, "Old");
  EXPECT_EQ(t.CreatedBy, "Me");
  EXPECT_EQ(t.Identity, FileTimeText(Tune("Old.QvTun")));
  EXPECT_FALSE(t.TuneWaveValid);
  // 0.4 switches a step on although it would round to 0. Values out of range become 0 and are not
  // clamped: pitch 70 and volume 1200 are dropped, while -64 and 64 are kept. Steps beyond the end
  // of a list get 0.
  const std::vector<int32_t> on{1, 0, 1, 0, 0, 0, 0, 0}, pitch{0, -64, 64, 0, 0, 0, 0, 0},
      volume{0, 50, 0, 0, 0, 0, 0, 0}, duration{10, 20, 0, 0, 0, 0, 0, 0};
  for (size_t i = 1; i <= 8; ++i) {
    EXPECT_EQ(t.Steps[i].On, on[i - 1]) << i;
    EXPECT_EQ(t.Steps[i].Pitch, pitch[i - 1]) << i;
    EXPECT_EQ(t.Steps[i].Volume, volume[i - 1]) << i;
    EXPECT_EQ(t.Steps[i].Duration, duration[i - 1]) << i;
  }
  EXPECT_EQ(t.Steps[1].Beat.Name, "Bell");
  EXPECT_EQ(t.Steps[1].Beat.Wave.Count, 3);
  EXPECT_EQ(t.Steps[2].Beat.Name, "");  // an unsafe name is a missing beat

  const TuneRec defaults = LoadLegacy("NumberOfSteps=2", "");
  EXPECT_EQ(defaults.CreatedBy, "???");
  // A list that is absent altogether gives 100 for every step, unlike a list that is merely too
  // short, which leaves 0.
  EXPECT_EQ(defaults.Steps[1].Duration, 100);
  EXPECT_EQ(defaults.Steps[2].Volume, 100);
  EXPECT_EQ(defaults.Picture, host->BlankPic());

  const TuneRec header = Load(Tune("Old.QvTun"), 1);
  EXPECT_EQ(header.StepCount, 0);
  EXPECT_EQ(header.Identity, "");
}

TEST_F(LegacyTuneTest, StarTunesAndTheirFallback) {
  WriteBytes(UserFolders.Stars + "Star.QvSta",
             "[General]\r\nCreatedBy=Sky\r\n[StepCycle]\r\nNumberOfSteps=4\r\nOnPos=0,1\r\n");
  TuneRec t;
  // The name is the input here: it selects the file in the Stars folder and is kept as it is.
  t.Name = "Star";
  LoadStarFile(t);
  EXPECT_EQ(t.Name, "Star");
  EXPECT_EQ(t.CreatedBy, "Sky");
  EXPECT_EQ(t.StepCount, 4);
  EXPECT_EQ(t.Steps[2].On, 1);
  EXPECT_EQ(t.Steps[1].Duration, 100);
  EXPECT_EQ(t.Steps[1].Beat.Name, "");
  EXPECT_FALSE(t.TuneWaveValid);

  // A missing star file, and a name reaching outside the Stars folder though the file is there.
  WriteBytes(UserFolders.Root + "/x.QvSta", "[StepCycle]\r\nNumberOfSteps=4\r\n");
  for (const std::string name : {"Missing", "../x", ""}) {
    TuneRec f;
    f.Name = name;
    // Set to an old value to show that the fallback clears it.
    f.CreatedBy = "old";
    LoadStarFile(f);
    EXPECT_EQ(f.Name, name);
    EXPECT_EQ(f.CreatedBy, "");
    ASSERT_EQ(f.StepCount, 16) << name;
    EXPECT_EQ(f.Steps[16].Volume, 100);
    // The fallback leaves the duration at 0, while a star file that is read but has no duration
    // list gives 100.
    EXPECT_EQ(f.Steps[16].Duration, 0);
    EXPECT_EQ(f.Picture, host->BlankPic());
  }
}

}  // namespace
}  // namespace qvtest
