/*
 * Saves songs from the global OpenSong and loads them back into it, checking the exact bytes, the
 * three file versions and the handling of bad input. A song file is a text header followed by a
 * packed block of 32-bit integers whose first element counts the rest. Round trips clear or change
 * OpenSong between saving and loading, so that what is checked comes from the file; the older
 * versions are built by hand as blocks. A failed load shows messages, which a test must allow
 * beforehand, and leaves TrackCount at 0, while a failed save throws to its caller.
 */
#include "composer/engine/SongFile.h"

#include <sys/resource.h>

#include <climits>
#include <iterator>
#include <random>

#include "composer/engine/PackedFile.h"
#include "composer/engine/SongModel.h"
#include "composer/engine/Std1.h"
#include "composer/engine/TuneFile.h"
#include "composer/engine/WavFile.h"
#include "platform/error/ProjectError.h"
#include "tests/composer/engine/FileFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using Block = std::vector<int32_t>;

class SongFileTest : public FileTest {
 protected:
  std::string Song(const std::string& name) { return UserFolders.Songs + name; }
  // A loaded beat with its own three-sample wave and picture. Unless a file of that name and
  // identity is in the Beats folder, saving has to embed it.
  static BeatRec Beat(const std::string& name, const std::string& identity) {
    BeatRec b;
    b.Name = name;
    b.Identity = identity;
    b.Wave = MakeWave(16, 44100, {4, 5, 6}, {-4, -5, -6});
    b.Picture = SolidPicture(0x00123456);
    b.Loaded = true;
    return b;
  }
  // A tune of Steps steps, step i on with BeatNo BeatNos[i - 1] (0: off).
  static TuneRec TuneWith(const std::string& name, std::vector<int32_t> beatNos) {
    TuneRec t;
    t.Name = name;
    t.CreatedBy = "Me";
    t.Identity = "03/04/2005,06:07:08";
    t.Picture = SolidPicture(0x00ABCDEF);
    t.StepCount = static_cast<int32_t>(beatNos.size());
    // One element more than there are steps, because steps are numbered from 1 and element 0 is
    // unused.
    t.Steps.assign(beatNos.size() + 1, StepRec{});
    for (size_t i = 1; i <= beatNos.size(); ++i) {
      StepRec& s = t.Steps[i];
      s.On = beatNos[i - 1] != 0 ? 1 : 0;
      s.BeatNo = beatNos[i - 1];
      // Runs -2, -1, 0 and upwards, so steps differ from one another and negative values are
      // stored too.
      s.Pitch = static_cast<int32_t>(i) - 3;
      s.Duration = 90;
      s.Volume = 110;
    }
    return t;
  }
  // Takes the count before putting a blank beat in front. Beats are numbered from 1, and BeatNo 0
  // means the default beat.
  void SetBeats(std::vector<BeatRec> beats) {
    OpenSong.BeatCount = static_cast<int32_t>(beats.size());
    beats.insert(beats.begin(), BeatRec{});
    OpenSong.Beats = beats;
  }
  // Loads Path and answers the texts of the messages it showed (all allowed).
  std::vector<std::string> LoadShowing(const std::string& path, int messages) {
    ui.messages.Allow(messages);
    // Only messages added by this load are returned; earlier ones in the same test stay out of the
    // result.
    const size_t before = ui.messages.shown.size();
    OpenSaveClass().Load_Song(path);
    std::vector<std::string> texts;
    for (size_t i = before; i < ui.messages.shown.size(); ++i)
      texts.push_back(ui.messages.shown[i].title + ": " + ui.messages.shown[i].text);
    return texts;
  }
  static void ExpectSameTune(const TuneRec& a, const TuneRec& b) {
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.CreatedBy, b.CreatedBy);
    EXPECT_EQ(a.Identity, b.Identity);
    // The counts must agree before the loop, since it indexes both step lists by the count of the
    // first.
    ASSERT_EQ(a.StepCount, b.StepCount);
    for (int32_t i = 1; i <= a.StepCount; ++i) {
      const StepRec &x = a.Steps[static_cast<size_t>(i)], &y = b.Steps[static_cast<size_t>(i)];
      EXPECT_EQ(std::vector<int32_t>({x.On, x.Pitch, x.Duration, x.Volume, x.BeatNo}),
                std::vector<int32_t>({y.On, y.Pitch, y.Duration, y.Volume, y.BeatNo}))
          << "step " << i;
    }
    // Pictures are compared only when both tunes have one. A test that depends on a picture being
    // there checks that itself.
    if (a.Picture && b.Picture) EXPECT_EQ(a.Picture->Pixels, b.Picture->Pixels);
  }
};

TEST_F(SongFileTest, TheNewSongHasItsExactLayout) {
  NewSong();
  // Fixes the clock because the header carries the time of saving.
  ui.clock.localNow = {2011, 3, 7, 9, 5, 3};
  const SongRec saved = OpenSong;
  OpenSaveClass().Save_Song(Song("Untitled.QvSng"));
  const std::string bytes = ReadBytes(Song("Untitled.QvSng"));
  const size_t data = bytes.find("Data=") + 5;
  EXPECT_EQ(bytes.substr(0, data),
            "QvSng\r\nFile Description=Quilvatone Pimb Song File\r\n"
            "Saved By=Quilvatone Pimb Composer\r\nVersion=Dec 2010\r\n"
            "Web Site=" + std::string(WebSiteAddress) + "\r\nFile Version=2\r\n"
            "Time=07-Mar-2011/09:05:03\r\nData=");
  // The nine bytes after the block are four zeros, CR LF and the letters EOF.
  EXPECT_EQ(bytes.size(), data + 2581 * 4 + 9);
  EXPECT_EQ(bytes.substr(bytes.size() - 9), std::string("\0\0\0\0\r\nEOF", 9));
  const Block b = BlockOf(Song("Untitled.QvSng"));
  ASSERT_EQ(b.size(), 2581u);
  // 2580 elements follow the first. After it come 2 tracks, 0 beats, 1280 slots a track, tempo 320
  // and the size of the title's text block.
  EXPECT_EQ(Block(b.begin(), b.begin() + 6), (Block{2580, 2, 0, 1280, 320, 4}));
  // A text is its block size, its length in bytes, the packed bytes and one more element.
  // "Untitled" takes 1 + 2 + 1 = 4 elements after the size; the 14 bytes of the creator's name
  // take 1 + 4 + 1 = 6.
  EXPECT_EQ(b[6], 8);   // "Untitled"
  EXPECT_EQ(b[10], 6);  // "Your name here"
  EXPECT_EQ(b[11], 14);
  // Start of track 1: its kind at 17, its 1280 slots up to 1297, and at 1298 a 0 because it has no
  // tune. The second track has the same shape and ends the block at 2580.
  EXPECT_EQ(b[17], 0);
  EXPECT_EQ(b[1298], 0);
  EXPECT_EQ(b[2580], 0);

  OpenSong = SongRec{};
  ui.messages.Allow(0);
  OpenSaveClass().Load_Song(Song("Untitled.QvSng"));
  EXPECT_EQ(OpenSong.Title, saved.Title);
  EXPECT_EQ(OpenSong.CreatedBy, saved.CreatedBy);
  EXPECT_EQ(OpenSong.TrackCount, 2);
  EXPECT_EQ(OpenSong.SlotsPerTrack, 1280);
  EXPECT_EQ(OpenSong.Tempo, 320);
  EXPECT_EQ(OpenSong.BeatCount, 0);
  for (size_t t = 1; t <= 2; ++t) {
    EXPECT_EQ(OpenSong.Tracks[t].Slots, saved.Tracks[t].Slots);
    ExpectSameTune(OpenSong.Tracks[t].Tune, saved.Tracks[t].Tune);
    // No picture is stored for a track without a tune, so loading gives it the host's shared blank
    // one.
    EXPECT_EQ(OpenSong.Tracks[t].Tune.Picture, host->BlankPic());
  }
}

TEST_F(SongFileTest, ASongOfEveryKindOfTrackLoadsBackEqual) {
  PutBeat("Kick");
  NewSong();
  OpenSong.Title = "Grüße";
  // Kick carries the time of its file in the Beats folder as its identity, so the song stores only
  // its name. Snare has no such file and is embedded whole.
  SetBeats({Beat("Kick", FileTimeText(UserFolders.Beats + "Kick.wav")), Beat("Snare", "x")});
  OpenSong.TrackCount = 4;
  OpenSong.Tracks.resize(5);
  for (size_t t = 3; t <= 4; ++t) OpenSong.Tracks[t].Slots.assign(1281, 0);
  OpenSong.Tracks[1].Tune = TuneWith("Beat", {1, 0, 2, 2});
  // Marks a slot near the start and the very last one, so that a slot list shifted or cut short by
  // one would show.
  OpenSong.Tracks[1].Slots[7] = SlotPainted;
  OpenSong.Tracks[1].Slots[1280] = SlotErased;
  OpenSong.Tracks[3].Kind = AudioTrack;
  OpenSong.Tracks[3].AudioWave = MakeWave(16, 44100, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1});
  // A kind that is neither a tune nor an audio track must survive saving and loading unchanged.
  OpenSong.Tracks[4].Kind = 7;
  const SongRec saved = OpenSong;
  OpenSaveClass().Save_Song(Song("All.QvSng"));

  OpenSong = SongRec{};
  OpenSaveClass().Load_Song(Song("All.QvSng"));
  ASSERT_EQ(OpenSong.TrackCount, 4);
  EXPECT_EQ(OpenSong.Title, "Grüße");
  ASSERT_EQ(OpenSong.BeatCount, 2);
  const BeatRec& kick = OpenSong.Beats[1];  // stored by name, read from the Beats folder
  EXPECT_EQ(kick.Name, "Kick");
  EXPECT_EQ(kick.Wave.Count, 3);
  const BeatRec& snare = OpenSong.Beats[2];  // embedded
  EXPECT_EQ(snare.Name, "Snare");
  EXPECT_EQ(snare.Identity, "x");
  EXPECT_TRUE(snare.Loaded);
  EXPECT_EQ(Samples(snare.Wave.Right), (std::vector<int16_t>{-4, -5, -6}));
  EXPECT_EQ(snare.Picture->Pixels, saved.Beats[2].Picture->Pixels);
  for (size_t t = 1; t <= 4; ++t) {
    EXPECT_EQ(OpenSong.Tracks[t].Kind, saved.Tracks[t].Kind);
    EXPECT_EQ(OpenSong.Tracks[t].Slots, saved.Tracks[t].Slots);
  }
  ExpectSameTune(OpenSong.Tracks[1].Tune, saved.Tracks[1].Tune);
  EXPECT_EQ(OpenSong.Tracks[2].Tune.StepCount, 16);  // no tune: a reset tune
  EXPECT_EQ(Samples(OpenSong.Tracks[3].AudioWave.Right), (std::vector<int16_t>{5, 4, 3, 2, 1}));
  // A loaded song has no valid mixed wave, whatever was mixed before.
  EXPECT_FALSE(OpenSong.SongWaveValid);

  // Embedded, the beat no longer needs its file.
  EmbedBeats = true;
  OpenSaveClass().Save_Song(Song("All.QvSng"));
  // Removes the file that the first load relied on, so the beat can now come only from the song.
  std::filesystem::remove(UserFolders.Beats + "Kick.wav");
  OpenSaveClass().Load_Song(Song("All.QvSng"));
  EXPECT_EQ(OpenSong.Beats[1].Name, "Kick");
  EXPECT_EQ(OpenSong.Beats[1].Wave.Count, 3);
}

// Saving also tidies OpenSong in memory and renumbers its steps. Beats 1 and 3 become 1, and 5 and
// 6 become 2, because names are compared without case, umlauts included. Beat 2 is used by no step
// and goes.
TEST_F(SongFileTest, SavingMergesBeatsOfOneNameAndDropsUnusedOnes) {
  NewSong();
  SetBeats({Beat("Drum", "1"), Beat("Unused", "2"), Beat("drum", "1"), Beat("", ""),
            Beat("Ölfass", "3"), Beat("ÖLFASS", "3")});
  OpenSong.Tracks[1].Tune = TuneWith("T", {1, 3, 4, 6, 5, 9});
  OpenSaveClass().Save_Song(Song("M.QvSng"));
  ASSERT_EQ(OpenSong.BeatCount, 2);
  EXPECT_EQ(OpenSong.Beats[1].Name, "Drum");
  EXPECT_EQ(OpenSong.Beats[2].Name, "Ölfass");
  std::vector<int32_t> numbers;
  for (size_t i = 1; i <= 6; ++i) numbers.push_back(OpenSong.Tracks[1].Tune.Steps[i].BeatNo);
  // The dropped blank beat's step sounds the default beat; numbers past the list stay.
  EXPECT_EQ(numbers, (std::vector<int32_t>{1, 1, 0, 2, 2, 9}));
  // Element 2 of the block is the beat count, so the file holds the tidied list and not the six
  // beats given.
  EXPECT_EQ(BlockOf(Song("M.QvSng"))[2], 2);
}

TEST_F(SongFileTest, VersionsAndMissingFiles) {
  NewSong();
  OpenSaveClass().Save_Song(Song("V.QvSng"));
  std::string bytes = ReadBytes(Song("V.QvSng"));
  const auto withVersion = [&](const std::string& v) {
    std::string b = bytes;
    // 14 is the length of "File Version=2". Each call starts again from the untouched bytes, so
    // versions do not pile up.
    b.replace(b.find("File Version=2"), 14, v);
    WriteBytes(Song("V.QvSng"), b);
  };
  // The version is read as a number, so 2.0 is the same as 2.
  withVersion("File Version=2.0");
  EXPECT_EQ(LoadShowing(Song("V.QvSng"), 0), std::vector<std::string>{});
  EXPECT_EQ(OpenSong.TrackCount, 2);

  OpenSong.Title = "Kept";
  // An unknown version is refused before the title is read, so "Kept" stays. TrackCount falls to 0
  // while the Tracks list keeps its three entries, so the count and not the list size tells
  // whether there is a song.
  withVersion("File Version=3");
  EXPECT_EQ(LoadShowing(Song("V.QvSng"), 1),
            std::vector<std::string>{"Quilvatone Pimb Composer: Failed Loading"});
  EXPECT_EQ(OpenSong.TrackCount, 0);
  EXPECT_EQ(OpenSong.Title, "Kept");
  EXPECT_EQ(OpenSong.Tracks.size(), 3u);
  // A song left without tracks saves normally and loads back as a failure.
  OpenSaveClass().Save_Song(Song("Empty.QvSng"));
  EXPECT_EQ(BlockOf(Song("Empty.QvSng"))[1], 0);
  EXPECT_EQ(LoadShowing(Song("Empty.QvSng"), 1),
            std::vector<std::string>{"Quilvatone Pimb Composer: Failed Loading"});

  EXPECT_EQ(LoadShowing(Song("None.QvSng"), 1),
            std::vector<std::string>{"Quilvatone Pimb Composer: Failed Loading"});
  // Here the file opens but has no Data= line, which adds a message of its own before the general
  // one. A file that does not exist gives the general one alone.
  WriteBytes(Song("NoData.QvSng"), "QvSng\r\nFile Version=2\r\n" + std::string(1000, ' '));
  EXPECT_EQ(LoadShowing(Song("NoData.QvSng"), 2),
            (std::vector<std::string>{"Error Loading File: Failed to find Data",
                                      "Quilvatone Pimb Composer: Failed Loading"}));
}

TEST_F(SongFileTest, BeatsAndTunesStoredByName) {
  PutBeat("Clap");
  // A tune file in the Tunes folder whose beat is embedded.
  EmbedBeats = true;
  LoadedTune = TuneWith("Solo", {1, 1});
  for (size_t i = 1; i <= 2; ++i) LoadedTune.Steps[i].Beat = Beat("Bell", "b");
  TunOpnSavClass().Save_Tune(UserFolders.Tunes + "Solo.QvTun");
  std::filesystem::create_directories(UserFolders.Root + "/Tunes2");
  // Puts a real tune one level above the Tunes folder. "../x" below would find it if names could
  // lead out of the folder, so the blank result shows a refusal and not just a missing file.
  TunOpnSavClass().Save_Tune(UserFolders.Root + "/x.QvTun");

  // Three tracks, two beats, one slot a track and tempo 320. Element 0 is a placeholder until the
  // block is complete.
  Block b{0, 3, 2, 1, 320};
  PushText(b, "S");
  PushText(b, "C");
  PushText(b, "Clap");
  b.push_back(2);  // any flag but 1: by name
  PushText(b, "Gone");
  b.push_back(0);
  const auto byName = [&](const std::string& name) {
    // Kind 0, the single slot set to 1, and a 1 saying that a tune follows. The 0 after the name
    // means that the tune is not embedded and must be read from its file.
    b.insert(b.end(), {0, 1, 1});
    PushText(b, name);
    b.push_back(0);
  };
  byName("Solo");
  byName("../x");
  byName("Missing");
  // The leading count leaves itself out, so it can be filled in only after the last element has
  // been added.
  b[0] = static_cast<int32_t>(b.size() - 1);
  WritePacked(Song("ByName.QvSng"), {"QvSng", "File Version=2"}, b);
  EXPECT_EQ(LoadShowing(Song("ByName.QvSng"), 0), std::vector<std::string>{});
  ASSERT_EQ(OpenSong.TrackCount, 3);
  ASSERT_EQ(OpenSong.BeatCount, 3);
  EXPECT_EQ(OpenSong.Beats[1].Name, "Clap");
  EXPECT_EQ(OpenSong.Beats[1].Wave.Count, 3);
  // The blank beat keeps its place, so the numbers of the beats after it do not shift.
  EXPECT_EQ(OpenSong.Beats[2].Name, "");  // missing from the Beats folder: blank
  EXPECT_EQ(OpenSong.Beats[3].Name, "Bell");  // the tune's beat joined the song's list
  const TuneRec& solo = OpenSong.Tracks[1].Tune;
  EXPECT_EQ(solo.Name, "Solo");
  // The tune's own beat goes behind the two listed ones, and its steps are renumbered to 3.
  EXPECT_EQ(solo.Steps[2].BeatNo, 3);
  for (size_t t = 2; t <= 3; ++t) {
    EXPECT_EQ(OpenSong.Tracks[t].Tune.Name, "") << t;
    EXPECT_EQ(OpenSong.Tracks[t].Tune.StepCount, 16);
  }
}

TEST_F(SongFileTest, VersionOneTracksShareTheirBeatAndStarTunes) {
  PutBeat("Tom");
  WriteBytes(UserFolders.Stars + "Twinkle.QvSta", "[StepCycle]\r\nNumberOfSteps=4\r\nOnPos=1\r\n");
  // This star tune of 4 steps lies outside the Stars folder. Had "../x" been followed, track 3
  // would have 4 steps and not 16.
  WriteBytes(UserFolders.Root + "/x.QvSta", "[StepCycle]\r\nNumberOfSteps=4\r\n");
  // Version 1 has no beat count and no beat list: tracks, slots, tempo, two texts, and then each
  // track names its own beat and star tune.
  Block b{0, 4, 2, 300};
  PushText(b, "Old");
  PushText(b, "Someone");
  const auto track = [&](const std::string& beat, const std::string& star) {
    b.insert(b.end(), {0, 1, 0});
    PushText(b, beat);
    PushText(b, star);
  };
  track("Tom", "Twinkle");
  track("tom", "Other");
  track("", "../x");
  b.insert(b.end(), {1, 0, 1});
  // A wave of 6 elements: 16 bits, 1 channel, rate 44100, 2 samples, the samples packed two to an
  // element, and a closing 0. The low half comes first, so 0x00020001 holds 1 and then 2.
  b.insert(b.end(), {6, 16, 1, 44100, 2, 0x00020001, 0});
  b[0] = static_cast<int32_t>(b.size() - 1);
  WritePacked(Song("V1.QvSng"), {"QvSng", "File Version=1"}, b);
  EXPECT_EQ(LoadShowing(Song("V1.QvSng"), 0), std::vector<std::string>{});
  ASSERT_EQ(OpenSong.TrackCount, 4);
  EXPECT_EQ(OpenSong.Tempo, 300);
  EXPECT_EQ(OpenSong.CreatedBy, "Someone");
  // "Tom" and "tom" are one beat, and the empty name adds none.
  ASSERT_EQ(OpenSong.BeatCount, 1);
  EXPECT_EQ(OpenSong.Beats[1].Name, "Tom");
  const TuneRec& twinkle = OpenSong.Tracks[1].Tune;
  EXPECT_EQ(twinkle.StepCount, 4);
  EXPECT_EQ(twinkle.Steps[1].On, 1);
  for (size_t t = 1; t <= 2; ++t)
    for (int32_t i = 1; i <= OpenSong.Tracks[t].Tune.StepCount; ++i)
      EXPECT_EQ(OpenSong.Tracks[t].Tune.Steps[static_cast<size_t>(i)].BeatNo, 1);
  EXPECT_EQ(OpenSong.Tracks[2].Tune.Name, "Other");
  EXPECT_EQ(OpenSong.Tracks[2].Tune.StepCount, 16);  // missing star file: the fallback
  const TuneRec& unsafe = OpenSong.Tracks[3].Tune;   // never read outside the Stars folder
  EXPECT_EQ(unsafe.StepCount, 16);
  // A track without a beat name has steps that sound the default beat.
  EXPECT_EQ(unsafe.Steps[1].BeatNo, 0);
  EXPECT_EQ(Samples(OpenSong.Tracks[4].AudioWave.Left), (std::vector<int16_t>{1, 2}));
}

// In this layout each track carries its whole beat: name, a 1 for embedded, identity, wave and
// picture. A tune follows with the same kind of flag, 1 for the first track, embedded, and 0 for
// the second, which gives only a name.
TEST_F(SongFileTest, VersionOnePointOneEmbedsBeatsAndTunes) {
  Block b{0, 2, 1, 320};
  PushText(b, "T");
  PushText(b, "C");
  for (int t = 0; t < 2; ++t) {
    b.insert(b.end(), {0, 0, 1});  // kind, one slot, the beat part
    PushText(b, "Bongo");
    b.push_back(1);
    PushText(b, "id");
    b.insert(b.end(), {6, 16, 1, 44100, 2, 0x00070006, 0});
    PushWhitePicture(b);
    b.push_back(1);
    PushText(b, "Tuned");
    b.push_back(t == 0 ? 1 : 0);
    if (t == 0) {
      PushText(b, "tid");
      PushText(b, "me");
      PushWhitePicture(b);
      // Two steps of four values each: on, pitch, duration and volume. The duration of 250 is out
      // of range and is expected back as 100, while pitch 3 and volume 80 come through unchanged.
      b.insert(b.end(), {2, 1, 3, 250, 80, 0, 0, 0, 0});
    }
  }
  b[0] = static_cast<int32_t>(b.size() - 1);
  WritePacked(Song("V11.QvSng"), {"QvSng", "File Version=1.1"}, b);
  EXPECT_EQ(LoadShowing(Song("V11.QvSng"), 0), std::vector<std::string>{});
  ASSERT_EQ(OpenSong.TrackCount, 2);
  // Loading does not merge embedded beats, even with equal names, so each track has its own Bongo.
  // The save further down merges them, and the second track's steps go from beat 2 to beat 1.
  ASSERT_EQ(OpenSong.BeatCount, 2);
  const TuneRec& tuned = OpenSong.Tracks[1].Tune;
  ASSERT_EQ(tuned.StepCount, 2);
  const StepRec& s = tuned.Steps[1];
  EXPECT_EQ(std::vector<int32_t>({s.On, s.Pitch, s.Duration, s.Volume, s.BeatNo}),
            std::vector<int32_t>({1, 3, 100, 80, 1}));
  EXPECT_EQ(tuned.CreatedBy, "me");
  EXPECT_EQ(OpenSong.Tracks[2].Tune.StepCount, 16);  // a star tune by name, missing
  EXPECT_EQ(OpenSong.Tracks[2].Tune.Steps[16].BeatNo, 2);

  OpenSaveClass().Save_Song(Song("V11.QvSng"));
  EXPECT_EQ(OpenSong.BeatCount, 1);
  OpenSaveClass().Load_Song(Song("V11.QvSng"));
  EXPECT_EQ(OpenSong.BeatCount, 1);
  EXPECT_EQ(OpenSong.Tracks[2].Tune.Steps[16].BeatNo, 1);
}

TEST_F(SongFileTest, DamagedSongsAreReportedAndLeaveNoTracks) {
  // Leaves room for the leading count, which the loop fills in, so each block has a correct total
  // and only its contents are damaged.
  const auto top = [](std::vector<int32_t> tail) {
    Block b{0};
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
  };
  const auto withTexts = [](Block b, std::vector<int32_t> tail) {
    PushText(b, "T");
    PushText(b, "C");
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
  };
  // The sizes inside the blocks contradict what is really there. The text, for example, claims 40
  // bytes while its block has a single element, 4 bytes, to hold them.
  const struct {
    const char* what;
    Block block;
  } cases[] = {
      {"a million tracks", withTexts(top({1000000, 0, 2, 320}), std::vector<int32_t>(3000, 0))},
      {"text longer than its block", top({1, 0, 1, 320, 3, 40, 0x41414141, 0})},
      {"truncated wave", withTexts(top({1, 0, 1, 320}), {1, 1, 6, 16, 1, 44100, 50, 0, 0})},
      {"negative slots", withTexts(top({1, 0, -5, 320}), {0, 0})},
      {"negative beat count", withTexts(top({1, -1, 1, 320}), {0, 0, 0})},
      {"a million steps", withTexts(top({1, 0, 1, 320}), {0, 1, 1, 2, 1, 65, 1, 1, 0, 1, 0})},
  };
  for (const auto& c : cases) {
    Block b = c.block;
    b[0] = static_cast<int32_t>(b.size() - 1);
    WritePacked(Song("D.QvSng"), {"QvSng", "File Version=2"}, b);
    // Starts from a count that is not 0, so the 0 checked afterwards must come from the failed
    // load.
    OpenSong.TrackCount = 5;
    const auto shown = LoadShowing(Song("D.QvSng"), 2);
    ASSERT_EQ(shown.size(), 2u) << c.what;
    EXPECT_EQ(shown[0].substr(0, 20), "Error Loading File: ") << c.what;
    EXPECT_EQ(shown[1], "Quilvatone Pimb Composer: Failed Loading");
    EXPECT_EQ(OpenSong.TrackCount, 0);
  }
  // A block claiming more elements than the file holds.
  WritePacked(Song("D.QvSng"), {"QvSng", "File Version=2"}, {1000000, 1, 0, 1, 320});
  EXPECT_EQ(LoadShowing(Song("D.QvSng"), 2).size(), 2u);

  // Every cut of a good song of each version, and the older readers over damaged blocks.
  NewSong();
  SetBeats({Beat("B", "i")});
  OpenSong.Tracks[1].Tune = TuneWith("T", {1, 1});
  OpenSong.Tracks[2].Kind = AudioTrack;
  OpenSong.Tracks[2].AudioWave = MakeWave(16, 44100, {1, 2, 3});
  OpenSaveClass().Save_Song(Song("Good.QvSng"));
  const std::string whole = ReadBytes(Song("Good.QvSng"));
  // The block stays in the version 2 layout while the header names another, so the older readers
  // also meet data that they were not written for.
  for (const char* version : {"File Version=2", "File Version=1", "File Version=1.1"}) {
    std::string bytes = whole;
    bytes.replace(bytes.find("File Version=2"), 14, version);
    // The first cut leaves no block at all. 331 is 3 more than a multiple of 4, so the cuts that
    // follow also fall inside elements, at every byte offset in turn.
    for (size_t cut = bytes.find("Data=") + 5; cut < bytes.size(); cut += 331) {
      WriteBytes(Song("Cut.QvSng"), bytes.substr(0, cut));
      // A cut may bring no message, one or two. Two are allowed, and the loop after the load uses
      // up those left over so that they do not count for the next round.
      ui.messages.Allow(2);
      OpenSaveClass().Load_Song(Song("Cut.QvSng"));
      while (ui.messages.Pending() > 0) ui.messages.Show("", "", {}, {});
    }
  }

  // One element at a time set to a hostile value, in a song of few slots and both versions'
  // layouts; each load ends in a song or in its messages.
  NewSong();
  // Few slots and no beat picture keep the block short, so a random element is more likely to be a
  // count, size or flag than plain data.
  OpenSong.SlotsPerTrack = 3;
  for (size_t t = 1; t <= 2; ++t) OpenSong.Tracks[t].Slots.assign(4, 1);
  SetBeats({Beat("B", "i")});
  OpenSong.Beats[1].Picture = nullptr;
  OpenSong.Tracks[1].Tune = TuneWith("T", {1, 1, 0});
  OpenSong.Tracks[2].Kind = AudioTrack;
  OpenSong.Tracks[2].AudioWave = MakeWave(16, 44100, {1, 2, 3});
  OpenSaveClass().Save_Song(Song("Small.QvSng"));
  const std::string small = ReadBytes(Song("Small.QvSng"));
  const size_t data = small.find("Data=") + 5;
  // Leaves out the nine closing bytes, so that each pick falls inside the block; the leading count
  // can be picked too.
  const size_t elements = (small.size() - data - 9) / 4;
  const int32_t hostile[] = {-1, 0, 1, 2, 3, 5, 1000000, 0x7FFFFFFF, INT32_MIN};
  // A fixed seed repeats the same 400 changes on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (int i = 0; i < 400; ++i) {
    std::string bytes = small;
    const int32_t v = hostile[random() % std::size(hostile)];
    // Overwrites in place, so the file keeps its length and only one value in it is wrong.
    std::memcpy(bytes.data() + data + 4 * (random() % elements), &v, 4);
    // Rounds go through the versions in turn: remainder 0 stays at 2, 1 becomes 1 and 2 becomes
    // 1.1.
    if (i % 3 == 1) bytes.replace(bytes.find("File Version=2"), 14, "File Version=1");
    if (i % 3 == 2) bytes.replace(bytes.find("File Version=2"), 14, "File Version=1.1");
    WriteBytes(Song("Cut.QvSng"), bytes);
    ui.messages.Allow(2);
    OpenSaveClass().Load_Song(Song("Cut.QvSng"));
    while (ui.messages.Pending() > 0) ui.messages.Show("", "", {}, {});
  }
}

TEST_F(SongFileTest, AFailedSaveLeavesTheOldFileAndReachesTheCaller) {
  NewSong();
  OpenSong.Tracks[2].Kind = AudioTrack;
  // 400000 samples of 2 bytes make 800000 bytes, four times the file size limit set below, so
  // writing must fail partway through.
  OpenSong.Tracks[2].AudioWave = MakeWave(16, 44100, std::vector<int16_t>(400000, 1));
  WriteBytes(Song("Keep.QvSng"), "the old song");
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit lim = old;
  // Lowers only the soft limit. The hard limit stays, so the process may raise it again
  // afterwards.
  lim.rlim_cur = 200000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
  EXPECT_THROW(OpenSaveClass().Save_Song(Song("Keep.QvSng")), qv::ProjectError);
  // Restored straight after the save, because the limit holds for the whole process and would also
  // hit later tests.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(ReadBytes(Song("Keep.QvSng")), "the old song");
  // The failed save must not leave a partly written file beside the old one.
  EXPECT_EQ(FilesIn(UserFolders.Songs), (std::vector<std::string>{"Keep.QvSng"}));
}

}  // namespace
}  // namespace qvtest
