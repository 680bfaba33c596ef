// The installed composer content (the "Pimb" folder beside the programs), read as the composer
// reads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "composer/engine/Beats.h"
#include "composer/engine/Globals.h"
#include "composer/engine/LegacyTunes.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/SongMixdown.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"
#include "composer/engine/WavFile.h"
#include "platform/image/Image.h"
#include "platform/ini/Ini.h"
#include "platform/system/System.h"
#include "support/Listening.h"
#include "tests/composer/engine/EngineFixture.h"
#include "tools/composercontent/Narration.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;
using namespace composer::engine;

const std::string kPimb = std::string(QV_BIN_DIR) + "/Pimb";
// The form FileTimeText gives to a file stamped at noon on 1 December 2010, month first. The tool
// stamps that time on each file, and the engine takes it as the identity of beats and tunes.
const std::string kFixedTime = "12/01/2010,12:00:00";

// A directory iterator promises no order, so the paths are sorted to visit files alike on every
// machine. The extension includes its dot and is compared with case.
std::vector<fs::path> Files(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == extension) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// The engine reads the installed folders as a user's folders; the real pitch library is at hand.
class ContentTest : public EngineTest {
 protected:
  ContentTest() {
    ui.system.programFolder = QV_BIN_DIR;
    ErrorTrapsOn = true;
    // Both folder sets name the build's own tree, which other tests compare byte for byte, so
    // tests here should only read from it. A test that needs a user's own copy replaces
    // UserFolders, as the merge test does.
    UserFolders = InstallFolders = MakeContentFolders(kPimb);
    MakeDefaultBeat();
  }
};

TEST_F(ContentTest, BeatsReadAsTheComposerNeedsThem) {
  ASSERT_TRUE(fs::exists(kPimb + "/Beats/G_Acoustic Guitar High.wav"));
  ASSERT_TRUE(fs::exists(kPimb + "/Beats/G_Acoustic Guitar High.bmp"));
  EXPECT_FALSE(fs::exists(kPimb + "/Beats/QvBeats.ini"));
  const auto wavs = Files(UserFolders.Beats, ".wav");
  EXPECT_GE(wavs.size(), 24u);
  EXPECT_LE(wavs.size(), 40u);
  int small = 0;
  std::set<int> rates, bits, channels;
  for (const auto& path : wavs) {
    SCOPED_TRACE(path.string());
    const WaveRec w = LoadWaveFile(path.string());
    ASSERT_GT(w.Count, 0);
    EXPECT_TRUE(w.Bits == 8 || w.Bits == 16);
    EXPECT_TRUE(w.Channels == 1 || w.Channels == 2);
    EXPECT_TRUE(w.Rate == 11025 || w.Rate == 22050 || w.Rate == 44100);
    // Five seconds at the beat's own rate, the same limit the tool puts on a beat: at 22050 the
    // Count may reach 110250.
    EXPECT_LE(w.Count, w.Rate * 5);
    rates.insert(w.Rate), bits.insert(w.Bits), channels.insert(w.Channels);
    if (fs::file_size(path) < 80000) ++small;
    fs::path bmp = path;
    // replace_extension changes bmp in place and returns it, which is why it works on a copy: path
    // must still name the .wav for the time check below.
    const auto pic = platform::image::Decode(bmp.replace_extension(".bmp").string());
    ASSERT_TRUE(pic.has_value());
    EXPECT_EQ(pic->width, 32);
    EXPECT_EQ(pic->height, 32);
    EXPECT_EQ(FileTimeText(path.string()), kFixedTime);
  }
  EXPECT_GE(small, 8);
  EXPECT_EQ(bits, (std::set<int>{8, 16}));  // conversion is exercised
  EXPECT_TRUE(rates.count(22050));
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(ContentTest, TunesAreOriginalsWithInstalledBeatsInOneOrder) {
  const auto tunes = Files(UserFolders.Tunes, ".QvTun");
  ASSERT_GE(tunes.size(), 12u);
  std::set<int> positions;
  for (const auto& path : tunes) {
    SCOPED_TRACE(path.string());
    // Load_Tune fills the global LoadedTune. Emptying it first keeps a load that fails from
    // passing on the values of the tune before it.
    LoadedTune = TuneRec{};
    TunOpnSavClass().Load_Tune(path.string(), 0);
    EXPECT_EQ(LoadedTune.CreatedBy.substr(0, 10), "Quilvatone");
    EXPECT_TRUE(LoadedTune.StepCount == 8 || LoadedTune.StepCount == 16 || LoadedTune.StepCount == 32);
    EXPECT_FALSE(LoadedTune.TuneWaveValid);  // no render is installed: the tune window makes it
    int on = 0;
    // Steps count from 1 and element 0 is unused, so StepCount itself is a valid index.
    for (int32_t i = 1; i <= LoadedTune.StepCount; ++i) {
      const StepRec& s = LoadedTune.Steps[static_cast<size_t>(i)];
      if (s.On != 1) continue;
      ++on;
      // Installed tunes keep their beats by name, so each sounding step needs its .wav in the
      // Beats folder, and a Wave with samples shows that the load found it.
      EXPECT_TRUE(fs::exists(UserFolders.Beats + s.Beat.Name + ".wav")) << s.Beat.Name;
      EXPECT_GT(s.Beat.Wave.Count, 0);
      EXPECT_TRUE(s.Pitch >= -12 && s.Pitch <= 11);
      EXPECT_TRUE(s.Volume >= 0 && s.Volume <= 200 && s.Duration >= 0 && s.Duration <= 200);
    }
    EXPECT_GT(on, 0);
    // A tune missing from the ini reads as "0", which does not throw here but makes the smallest
    // position 0 and fails the check after the loop.
    positions.insert(std::stoi(platform::ini::GetString(UserFolders.Tunes + "QvTunes.ini", "SortOrder",
                                                        path.stem().string(), "0")));
    EXPECT_EQ(FileTimeText(path.string()), kFixedTime);
  }
  // Together these three checks prove the positions are exactly 1 to n, each used once. With 12
  // tunes, a set of 12 different values whose least is 1 and greatest is 12 leaves no room for a
  // gap; a repeated position would shrink the set to 11.
  EXPECT_EQ(positions.size(), tunes.size());
  EXPECT_EQ(*positions.begin(), 1);
  EXPECT_EQ(*positions.rbegin(), static_cast<int>(tunes.size()));
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(ContentTest, StarsHoldPicturesAndTwoStarTunes) {
  // The count takes in the pictures written beside the star tunes as well as the plain star
  // pictures.
  const auto pictures = Files(UserFolders.Stars, ".bmp");
  EXPECT_GE(pictures.size(), 16u);
  for (const auto& p : pictures) {
    const auto pic = platform::image::Decode(p.string());
    ASSERT_TRUE(pic.has_value()) << p;
    EXPECT_EQ(pic->width, 32);
    EXPECT_EQ(pic->height, 32);
  }
  const auto stars = Files(UserFolders.Stars, ".QvSta");
  ASSERT_EQ(stars.size(), 2u);
  for (const auto& p : stars) {
    TuneRec star;
    // The name is all that LoadStarFile gets to find the file by; the steps, identity and picture
    // checked below come from the load.
    star.Name = p.stem().string();
    LoadStarFile(star);
    EXPECT_GT(star.StepCount, 0);
    EXPECT_EQ(star.Identity, kFixedTime);
    EXPECT_FALSE(IsBlankPicture(star.Picture)) << p;
  }
}

TEST_F(ContentTest, TolviLoadsAndMixesUnderFourMinutes) {
  OpenSaveClass().Load_Song(UserFolders.Songs + "Tolvi.QvSng");
  // These are assertions because the loops below index by the counts the load left behind; a load
  // that ended in a message stops the test here.
  ASSERT_TRUE(ui.messages.shown.empty());
  ASSERT_GE(OpenSong.TrackCount, 3);
  EXPECT_EQ(OpenSong.Tempo, 320);
  for (int32_t b = 1; b <= OpenSong.BeatCount; ++b) EXPECT_FALSE(OpenSong.Beats[static_cast<size_t>(b)].Name.empty());
  for (int32_t t = 1; t <= OpenSong.TrackCount; ++t) {
    const TrackRec& track = OpenSong.Tracks[static_cast<size_t>(t)];
    EXPECT_EQ(track.Kind, TuneTrack);
    EXPECT_FALSE(track.Tune.Name.empty());
    // Element 0 of Steps and of Slots is a placeholder, so both searches start one past the
    // beginning.
    EXPECT_TRUE(std::any_of(track.Tune.Steps.begin() + 1, track.Tune.Steps.end(), [](const StepRec& s) { return s.On == 1; }));
    EXPECT_TRUE(std::count(track.Slots.begin() + 1, track.Slots.end(), SlotPainted) > 0);
  }
  // MixSong works on the global OpenSong and leaves its result in SongWave, with SongWaveValid
  // telling whether that result may be used.
  MixSong();
  ASSERT_TRUE(OpenSong.SongWaveValid);
  ASSERT_GT(OpenSong.SongWave.Count, 0);
  // Four minutes at 44100 per second, which is 10584000.
  EXPECT_LT(OpenSong.SongWave.Count, 240 * 44100);
  EXPECT_TRUE(SaveWaveFile(OpenSong.SongWave, ListeningPath("composer-tolvi")));
  EXPECT_TRUE(ui.messages.shown.empty());
}

// A user's folders are filled by copying the installed ones (times kept): the beats embedded in
// Tolvi are then the same beats as the user's, and a tune merged in brings no new song beat.
TEST_F(ContentTest, MergingAnOriginalTuneIntoTolviAddsNoSongBeat) {
  const std::string root = MakeTempSubdir("user-root");
  for (const char* folder : {"Beats", "Tunes", "Songs"}) ASSERT_TRUE(CopyFolder(kPimb + "/" + folder, root));
  // Only UserFolders moves to the copy; InstallFolders still names the build's tree. The song and
  // the tunes below are therefore both read from the user's side.
  UserFolders = MakeContentFolders(root);
  OpenSaveClass().Load_Song(UserFolders.Songs + "Tolvi.QvSng");
  // The baseline for every merge below. Merges pile up in the same OpenSong, so one beat added by
  // any tune also fails the checks of the tunes after it.
  const int32_t beats = OpenSong.BeatCount;
  ASSERT_GT(beats, 0);
  for (const auto& path : Files(UserFolders.Tunes, ".QvTun")) {
    LoadedTune = TuneRec{};
    TunOpnSavClass().Load_Tune(path.string(), 0);
    // The flag holds the result for the last step looked at, and the break keeps it false once a
    // beat is missing. With sounding beats A and B and a song that has only A, it goes true, then
    // false, and the tune is skipped. A tune with no sounding step is skipped too.
    bool used = false;  // only the tunes whose beats all come from Tolvi's tracks
    for (int32_t i = 1; i <= LoadedTune.StepCount; ++i) {
      const StepRec& s = LoadedTune.Steps[static_cast<size_t>(i)];
      if (s.On != 1) continue;
      used = std::any_of(OpenSong.Beats.begin() + 1, OpenSong.Beats.end(),
                         [&](const BeatRec& b) { return SameTextIgnoringCase(b.Name, s.Beat.Name); });
      if (!used) break;
    }
    if (!used) continue;
    MergeTuneBeats(OpenSong, LoadedTune);
    EXPECT_EQ(OpenSong.BeatCount, beats) << path;
  }
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(ContentTest, TheTutorialScriptNamesPicturesTargetsAndNarration) {
  const std::string folder = kPimb + "/DemoImages/";
  const std::string ini = folder + "QvDemoImages.ini";
  // A missing key reads as "0", which fails the title comparisons, and as an image count falls
  // below 3.
  auto key = [&](const std::string& k) { return platform::ini::GetString(ini, "Section", k, "0"); };
  ASSERT_EQ(key("SectionCount"), "4");
  const std::vector<std::string> titles = {"Choose Tune and play", "Create Tune", "Create and Email Song", "Record Song"};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(key("Section" + std::to_string(n)), titles[static_cast<size_t>(n - 1)]);
    const int count = std::stoi(key("ImageCount" + std::to_string(n)));
    EXPECT_TRUE(count >= 3 && count <= 9);
    for (int m = 1; m <= count; ++m) {
      // The key joins topic and picture numbers without a separator: picture 3 of topic 2 is
      // "Image23".
      const std::string line = key("Image" + std::to_string(n) + std::to_string(m));
      SCOPED_TRACE(line);
      std::vector<std::string> f;
      size_t start = 0;
      // The loop takes the text before each comma, and the push after it adds what follows the
      // last one, so six commas give seven fields. Empty fields are kept, which means a missing
      // value shows up in its own place and does not shift the others.
      for (size_t c; (c = line.find(',', start)) != std::string::npos; start = c + 1) f.push_back(line.substr(start, c - start));
      f.push_back(line.substr(start));
      ASSERT_EQ(f.size(), 7u);
      const auto pic = platform::image::Decode(folder + f[0]);
      ASSERT_TRUE(pic.has_value());
      // A tenth either way is allowed: 576 to 704 wide and 432 to 528 high.
      EXPECT_NEAR(pic->width, 640, 64);
      EXPECT_NEAR(pic->height, 480, 48);
      const int x = std::stoi(f[1]), y = std::stoi(f[2]), w = std::stoi(f[3]), h = std::stoi(f[4]);
      // The target must lie wholly inside the picture as decoded, not inside the nominal 640 by
      // 480.
      EXPECT_TRUE(x >= 0 && y >= 0 && w > 2 && h > 2 && x + w <= pic->width && y + h <= pic->height);
      EXPECT_TRUE(f[5] == "click" || f[5] == "drag");
      const double seconds = std::stod(f[6]);
      EXPECT_TRUE(seconds >= 0 && seconds <= 65.535);
      // Drops the four characters of ".bmp"; the narration shares the picture's base name.
      const std::string base = f[0].substr(0, f[0].size() - 4);
      const WaveRec narration = LoadWaveFile(folder + base + ".wav");
      EXPECT_GT(narration.Count, narration.Rate / 2);
      EXPECT_LE(narration.Count, narration.Rate * 60);
    }
  }
  EXPECT_TRUE(ui.messages.shown.empty());
}

// Maps each file's path below root to its bytes. Relative keys let trees at different places
// compare equal. Folders and file times are not part of the map, so an extra empty folder or a
// different time goes unnoticed here.
std::map<std::string, std::string> Tree(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) {
      std::ifstream in(e.path(), std::ios::binary);
      files[fs::relative(e.path(), root).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  return files;
}

TEST(ComposerContent, TwoRunsMakeTheSameBytes) {
  std::map<std::string, std::string> runs[2];
  for (int i = 0; i < 2; ++i) {
    // The output goes one level below the new folder because the tool deletes and remakes its
    // output folder and puts a work folder beside it.
    const std::string out = MakeTempSubdir("run" + std::to_string(i)) + "/Pimb";
    auto system = platform::system::MakeRealSystem();
    const auto pid = system->StartProgram(QV_CONTENT_TOOL, {"--resources", QV_CONTENT_SOURCES, "--out", out});
    ASSERT_TRUE(pid.has_value());
    const auto done = system->WaitProgram(*pid, 120000);
    ASSERT_TRUE(done.exited);
    ASSERT_EQ(done.exitCode, 0);
    runs[i] = Tree(out);
  }
  // Two empty trees would also be equal, so the size is checked first. The comparisons use
  // EXPECT_TRUE on == so that a failure does not print the contents of every file.
  ASSERT_GT(runs[0].size(), 100u);
  EXPECT_TRUE(runs[0] == runs[1]);
  EXPECT_TRUE(runs[0] == Tree(kPimb));
}

// The tool's output depends neither on the machine nor on what ran before it: started with a home
// folder and a temporary folder that are new and empty (and no session folders), it makes the
// build's tree byte for byte and leaves both folders empty.
TEST(ComposerContent, AFreshHomeGetsTheBuildsBytesAndStaysEmpty) {
  // The names contain spaces, so the tool also has to cope with such paths in its environment and
  // arguments.
  const std::string home = MakeTempSubdir("fresh home"), tmp = MakeTempSubdir("fresh tmp");
  const std::string out = MakeTempSubdir("fresh run") + "/Pimb";
  QProcess tool;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home));
  env.insert("TMPDIR", QString::fromStdString(tmp));
  // These variables would send files past the two watched folders; TestMain itself sets
  // XDG_CONFIG_HOME. Without them, programs that follow the XDG rules fall back to places under
  // HOME, where the emptiness check sees what they write.
  for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                           "PULSE_SERVER", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "PULSE_CONFIG_PATH", "TMP", "TEMP"})
    env.remove(name);
  tool.setProcessEnvironment(env);
  tool.start(QV_CONTENT_TOOL, {"--resources", QV_CONTENT_SOURCES, "--out", QString::fromStdString(out)});
  // The limit is in milliseconds, so two minutes. The wait also returns false when the program
  // could not be started.
  ASSERT_TRUE(tool.waitForFinished(120000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  EXPECT_TRUE(Tree(out) == Tree(kPimb));
  EXPECT_TRUE(fs::is_empty(home));
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(fs::path(out).parent_path()), {}),
            std::vector<fs::path>{out});  // its work folders are gone
}

// Narration texts with quotes, a leading dash and letters beyond ASCII are spoken whole, to the
// same bytes each time, without writing into the home or temporary folder.
TEST(ComposerContent, NarrationOfAnyTextGivesTheSameBytesEachTime) {
  const std::string home = MakeTempSubdir("narration home"), tmp = MakeTempSubdir("narration tmp");
  // The values are copied into strings because a later setenv may invalidate the pointers getenv
  // returned. The environment of the test process itself is changed here, since WriteNarration
  // runs inside it and not in a child with its own environment.
  const std::string saved[2] = {std::getenv("HOME") ? std::getenv("HOME") : "",
                                std::getenv("TMPDIR") ? std::getenv("TMPDIR") : ""};
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("TMPDIR", tmp.c_str(), 1);
  // The second text has quotes and backticks that a shell would act on, the third would be taken
  // for options if passed as a bare argument, and the last has characters such as the euro sign
  // that lie outside Latin-1 as well as ASCII.
  const char* texts[] = {
      "Click the brush, then paint.",
      "She said \"paint it\" and 'play it'; it's `done`.",
      "-v en -w /dev/null",
      "Zo\u00eb's caf\u00e9 tune: \u00abna\u00efve\u00bb \u2014 \u00dcber 5 \u20ac, \u00e5 \u00df \u00f1!",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string paths[2];
    for (std::string& path : paths) {
      const std::string work = MakeTempSubdir("narration work");
      path = work + "/said.wav";
      composercontent::WriteNarration(text, path, work);
      // The sound file must be all that is left, so intermediate files in the work folder have to
      // be gone when WriteNarration returns.
      EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(work), {}), std::vector<fs::path>{path});
    }
    EXPECT_TRUE(ReadFile(paths[0]) == ReadFile(paths[1]));
    const WaveRec said = LoadWaveFile(paths[0]);
    // More than half a second of sound; a narration that came out empty in both runs would pass
    // the comparison above but fails here.
    EXPECT_GT(said.Count, said.Rate / 2);
  }
  ::setenv("HOME", saved[0].c_str(), 1);
  ::setenv("TMPDIR", saved[1].c_str(), 1);
  EXPECT_TRUE(fs::is_empty(home));
  EXPECT_TRUE(fs::is_empty(tmp));
}

// Faults in the sources stop the build with a message naming them.
TEST(ComposerContent, FaultsInTheSourcesStopTheToolNamingThem) {
  // Each case replaces the first occurrence of from in a copy of file by to, then expects the tool
  // to fail with message in its error output.
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    bool noSpeech;        // espeak-ng cannot be found
    const char* message;  // part of what the tool says
  };
  const Case cases[] = {
      {"tunes.txt", "1 | Kick Drum |", "1 | Kick Drumm |", false, "tune Happy Drums names the beat \"Kick Drumm\""},
      {"tolvi.txt", "track Bass Line", "track Bass Lines", false, "\"Bass Lines\", which is not made"},
      {"tunes.txt", "steps 8\n", "steps 12\n", false, "has 12 steps, not 8, 16 or 32"},
      {"tutorial.txt", "| BrushBtn |", "| BrushButton |", false, "shows no \"BrushButton\""},
      {"tunes.txt", "", "", true, "espeak-ng"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string sources = MakeTempSubdir("sources");
    for (const auto& e : fs::directory_iterator(QV_CONTENT_SOURCES))
      fs::copy_file(e.path(), sources + "/" + e.path().filename().string(), fs::copy_options::overwrite_existing);
    std::string text;
    {
      std::ifstream in(sources + "/" + c.file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // If the sources are reworded and from is no longer there, the assertion fails, so the tool is
    // not run on unchanged text. The last case has an empty from, which is found at 0 and replaces
    // nothing: its fault lies in PATH alone.
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    // The temporary stream is closed at the end of this statement, so the changed text is on disk
    // before the tool starts.
    std::ofstream(sources + "/" + c.file, std::ios::binary) << text;
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // PATH then names one empty folder, where no program can be found.
    if (c.noSpeech) env.insert("PATH", QString::fromStdString(MakeTempSubdir("empty-path")));
    tool.setProcessEnvironment(env);
    tool.start(QV_CONTENT_TOOL, {"--resources", QString::fromStdString(sources), "--out",
                                 QString::fromStdString(MakeTempSubdir("faulty") + "/Pimb")});
    ASSERT_TRUE(tool.waitForFinished(120000));
    // Exit code 1 means that the tool reported the fault itself.
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_THAT(tool.readAllStandardError().toStdString(), ::testing::HasSubstr(c.message));
  }
}

}  // namespace
}  // namespace qvtest
