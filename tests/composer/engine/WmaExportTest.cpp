// WMA export over the recording WMA service: the codec choice, the blocks and tags, and that a
// failure never leaves a broken file or destroys an older one.
#include "composer/engine/WmaExport.h"

#include <filesystem>

#include "fakes/service7/FakeService7.h"
#include "support/Unprivileged.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// A codec piece of the catalogue: its name, then one line per format.
std::string Codec(const std::string& name, const std::vector<std::string>& formats) {
  std::string piece = name;
  // Formats are parted by one CRLF and codecs by two, while the fields inside a format use a bare
  // LF. An extra CRLF here would therefore change how the catalogue splits.
  for (const auto& f : formats) piece += "\r\n" + f;
  return piece;
}
// The defaults, together with a bit rate of 64000, make a format the export accepts. Tests change
// one value at a time to make it unfit.
std::string Format(int32_t bitRate, int32_t rate = 44100, int32_t channels = 2, int32_t bits = 16) {
  return "desc\n" + std::to_string(bitRate) + "\n" + std::to_string(rate) + "\n" + std::to_string(channels) +
         "\n" + std::to_string(bits);
}
// Both codecs fit, so the expected choice of codec 0, format 0 also shows that the first one wins.
const std::string kCatalogue = Codec("Windows Media Audio 2", {Format(64000)}) + "\r\n\r\n" +
                               Codec("Windows Media Audio 1", {Format(64000)});

// Gives each test a fake service with a known catalogue, a cleared codec choice and an empty song
// folder.
class WmaExportTest : public EngineTest {
 protected:
  WmaExportTest() {
    InstallFakeService7(ui.system.programFolder);
    FakeService7::SetCatalogue(kCatalogue);
    // The codec list and choice are globals, and a successful choice is kept between exports.
    // Without this reset a test could run on the choice of the one before it and never read its
    // own catalogue.
    WmaCodecs.clear();
    WmaCodecCount = 0;
    WmaCodecIndex = WmaFormatIndex = -1;
    WmaCodecChosen = false;
    OpenSong.Title = "Rainy Day";
    OpenSong.CreatedBy = "Mira";
    folder = MakeTempSubdir("songs");
    target = folder + "/Rainy Day.wma";
  }
  // Seconds of 16-bit stereo at 44100 Hz.
  static WaveRec Song(int32_t seconds) {
    WaveRec w;
    w.Bits = 16;
    w.Channels = 2;
    w.Rate = 44100;
    w.Count = seconds * 44100;
    // One element more than Count, because samples run from 1 to Count and element 0 is unused.
    w.Left.assign(static_cast<size_t>(w.Count) + 1, 300);
    w.Right.assign(static_cast<size_t>(w.Count) + 1, -300);
    return w;
  }
  Lines CallsNamed(const std::string& name) const {
    Lines r;
    // Matches by prefix, since each recorded line carries the arguments after the call's name.
    for (const auto& c : FakeService7::Calls())
      if (c.rfind(name, 0) == 0) r.push_back(c);
    return r;
  }
  size_t FilesInFolder() const {
    // Counts every entry, so a leftover temporary file shows up whatever its name.
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  std::string folder, target;
};

TEST_F(WmaExportTest, ASongIsWrittenInTenSecondBlocksWithItsTags) {
  // 25 seconds make two full blocks and a half one. Ten seconds are 10 * 44100 frames of 4 bytes,
  // or 1764000 bytes, and the last five seconds are 882000.
  ASSERT_TRUE(SaveWmaFile(Song(25), target));
  EXPECT_EQ(CallsNamed("Qv7Service01"), Lines{"Qv7Service01 44100 2 16 0 0"});
  EXPECT_EQ(CallsNamed("Qv7Service02"),
            Lines{"Qv7Service02 1|Rainy Day|Mira|All rights reserved||2026|Quilvatone Pimb Composer Song"});
  EXPECT_EQ(CallsNamed("Qv7Service03"),
            (Lines{"Qv7Service03 1 1764000", "Qv7Service03 1 1764000", "Qv7Service03 1 882000"}));
  EXPECT_EQ(CallsNamed("Qv7Service04"), Lines{"Qv7Service04 1"});
  // The writer got a temporary name beside the target, which then took the target's place.
  const fs::path written = FakeService7::Path();
  // Sharing the target's folder keeps both names on one file system, which a replacing rename
  // needs.
  EXPECT_EQ(written.parent_path(), fs::path(folder));
  EXPECT_NE(written, fs::path(target));
  EXPECT_EQ(fs::file_size(target), 1764000u * 2 + 882000u);
  EXPECT_EQ(FilesInFolder(), 1u);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  const std::string bytes = ReadFile(target);
  // Samples are little-endian and interleaved: bytes 0 and 1 are left, 2 and 3 right. 300 is
  // 0x012C, so byte 0 is 0x2C; -300 is 0xFED4, so byte 2 is 0xD4.
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 300 & 0xFF);  // left, then right
  EXPECT_EQ(static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(-300 & 0xFF));
  EXPECT_TRUE(ui.messages.shown.empty());

  // The choice is kept: the next export does not read the catalogue again. A replaced file keeps
  // its permissions.
  fs::permissions(target, fs::perms(0600));
  FakeService7::ClearCalls();
  // A wave without samples still exports, as a single block of 0 bytes.
  ASSERT_TRUE(SaveWmaFile(Song(0), target));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
  EXPECT_EQ(CallsNamed("Qv7Service11"), Lines{});
  EXPECT_EQ(CallsNamed("Qv7Service03"), Lines{"Qv7Service03 1 0"});
}

TEST_F(WmaExportTest, TheFirstMatchingFormatOfAWindowsMediaAudioCodecIsChosen) {
  FakeService7::SetCatalogue(Codec("Windows Media Audio Voice", {Format(64000, 22050)}) + "\r\n\r\n" +
                             Codec("Windows Media Audio 9.2", {Format(48000), Format(64000, 44100, 1),
                                                               Format(64000), Format(64000)}) +
                             "\r\n\r\n" + Codec("Other Windows Media Audio", {Format(64000)}));
  // Codec 0 fails on its 22050 Hz rate. In codec 1, format 0 has the wrong bit rate and format 1
  // is mono, so format 2 wins over its identical twin at 3.
  ASSERT_TRUE(PickWmaCodec());
  EXPECT_EQ(WmaCodecIndex, 1);
  EXPECT_EQ(WmaFormatIndex, 2);
  EXPECT_EQ(WmaCodecCount, 3);
  EXPECT_EQ(WmaCodecs[1].Formats, 4);
  EXPECT_EQ(WmaCodecs[1].BitRate[1], 64000);
  EXPECT_EQ(WmaCodecs[1].Channels[1], 1);

  struct Row {
    std::string codec;
    int32_t bitRate;
    bool chosen;
  };
  // The bit rate may differ from 64000 by up to 500 either way, both ends included. The name must
  // begin with "Windows Media Audio" in exactly that case; containing it further on is not enough.
  for (const Row& r : {Row{"Windows Media Audio 2", 63500, true}, Row{"Windows Media Audio 2", 64500, true},
                       Row{"Windows Media Audio 2", 63499, false}, Row{"Windows Media Audio 2", 64501, false},
                       Row{"Other Windows Media Audio", 64000, false}, Row{"windows media audio", 64000, false}}) {
    SCOPED_TRACE(r.codec + " " + std::to_string(r.bitRate));
    // Otherwise the kept choice of the previous row would be used and this row's catalogue never
    // read.
    WmaCodecChosen = false;
    FakeService7::SetCatalogue(Codec(r.codec, {Format(r.bitRate)}));
    EXPECT_EQ(PickWmaCodec(), r.chosen);
    EXPECT_EQ(WmaCodecIndex, r.chosen ? 0 : -1);
  }
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(WmaExportTest, NoMatchingFormatGivesNoFileAndNoMessageAndIsAskedAgain) {
  // Each format misses on one value: the first on its sample rate, the second on its bit rate.
  FakeService7::SetCatalogue(Codec("Windows Media Audio 2", {Format(64000, 48000), Format(128000)}));
  EXPECT_FALSE(SaveWmaFile(Song(1), target));
  EXPECT_FALSE(SaveWmaFile(Song(1), target));
  // One pass asks for the size and one for the text. Four calls after two exports show that a
  // failed search is not remembered.
  EXPECT_EQ(CallsNamed("Qv7Service11").size(), 4u);  // two passes per export
  EXPECT_EQ(CallsNamed("Qv7Service01"), Lines{});
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(ui.messages.shown.empty());
  FakeService7::SetCatalogue(kCatalogue);
  EXPECT_TRUE(SaveWmaFile(Song(1), target));
}

TEST_F(WmaExportTest, CatalogueFaults) {
  struct Row {
    std::string text;
    int32_t sizeAnswer, textAnswer;
    std::string message;  // empty: read
  };
  const std::string two = kCatalogue;
  // The rows fail in turn on the size call, an empty catalogue, the text call and an empty piece
  // between two codecs. The readable catalogue must stay last, because the checks after the loop
  // look at what it loaded.
  for (const Row& r :
       {Row{two, 0, 1, "Failed to get WMA Codec Formats"}, Row{"", 1, 1, "Failed to get WMA Codec Formats"},
        Row{two, 1, 0, "Failed to get WMA Codec Formats\r\nLength needed = " + std::to_string(two.size())},
        Row{two + "\r\n\r\n\r\n\r\n" + two, 1, 1, "Failed to get WMA Codec Formats"},
        Row{Codec("Windows Media Audio 2", {"a\n64000\n44100\n2", "b\n64000\n44100\n2\n16\n9"}), 1, 1, ""}}) {
    SCOPED_TRACE(r.message);
    ui.messages.shown.clear();
    FakeService7::SetCatalogue(r.text, r.sizeAnswer, r.textAnswer);
    if (!r.message.empty()) ui.messages.Allow();
    EXPECT_EQ(LoadWmaCodecs(), r.message.empty());
    EXPECT_EQ(ui.messages.Texts(), r.message.empty() ? Lines{} : Lines{r.message});
  }
  // Lines without exactly five fields keep their text and no numbers, so they never match.
  ASSERT_EQ(WmaCodecCount, 1);
  EXPECT_EQ(WmaCodecs[0].Description, (Lines{"a\n64000\n44100\n2", "b\n64000\n44100\n2\n16\n9"}));
  EXPECT_EQ(WmaCodecs[0].BitRate, (std::vector<int32_t>{0, 0}));
  EXPECT_FALSE(PickWmaCodec());
}

TEST_F(WmaExportTest, WavesTheWriterCannotTakeAreRefused) {
  ui.messages.Allow(2);
  // Each wave breaks one rule only: this one is stereo but 8 bits, the next 16 bits but mono.
  EXPECT_FALSE(SaveWmaFile(MakeWave(8, 44100, {1, 2}, {3, 4}), target));
  EXPECT_FALSE(SaveWmaFile(MakeWave(16, 44100, {1, 2}), target));
  EXPECT_EQ(ui.messages.Texts(),
            (Lines{"Failed to write WMA file\r\nThis WMA Writer can write only 16 bit wave file\r\nThis is 8 bits",
                   "Failed to write WMA file\r\nThis WMA Writer can write only stereo wave file\r\nThis is 1 channel"}));
  EXPECT_EQ(CallsNamed("Qv7Service01"), Lines{});
}

TEST_F(WmaExportTest, AFailedWriteLeavesNoFileAndKeepsTheOlderOne) {
  struct Row {
    int32_t open, failBlock, close;
    std::string message;
    // Expected number of close calls: none if the writer never opened, one after a failed block,
    // and no second try when closing itself fails.
    size_t closes;
  };
  // A failBlock of 0 lets all blocks through. Block 2 of 3 fails after data has already been
  // written, which is when a half-finished file could be left behind.
  for (const Row& r : {Row{0, 0, 1, "Failed to open WMA Writer", 0}, Row{1, 2, 1, "Failed Writing to WMA file", 1},
                       Row{1, 0, 0, "Failed Closing WMA writer", 1}}) {
    SCOPED_TRACE(r.message);
    // Written anew for each row, so damage done in one row cannot hide in the next.
    WriteFile(target, "the older song");
    FakeService7::ClearCalls();
    FakeService7::SetWriter(r.open, r.failBlock, r.close);
    ui.messages.shown.clear();
    ui.messages.Allow();
    EXPECT_FALSE(SaveWmaFile(Song(25), target));
    EXPECT_EQ(ui.messages.Texts(), Lines{r.message});
    EXPECT_EQ(CallsNamed("Qv7Service04").size(), r.closes);
    EXPECT_EQ(ReadFile(target), "the older song");
    EXPECT_EQ(FilesInFolder(), 1u);  // no temporary file stays
  }
  // Without an older file nothing is left at the path.
  fs::remove(target);
  FakeService7::SetWriter(1, 1, 1);
  ui.messages.Allow();
  EXPECT_FALSE(SaveWmaFile(Song(1), target));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(WmaExportTest, AFolderThatRefusesWritingGetsNoFile) {
  ui.messages.Allow();
  // The missing folder is noticed before the writer is called, yet the user sees the same message
  // as when the writer fails to open.
  EXPECT_FALSE(SaveWmaFile(Song(1), folder + "/missing/song.wma"));
  EXPECT_EQ(ui.messages.Texts(), Lines{"Failed to open WMA Writer"});
  EXPECT_EQ(CallsNamed("Qv7Service01"), Lines{});

  WriteFile(target, "the older song");
  // Without write permission on the folder no temporary file can be created in it, even though the
  // older file itself could be overwritten.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  {
    // Root ignores permission bits, so the export has to run without those rights for the folder
    // to refuse it.
    Unprivileged asUser;
    ui.messages.Allow();
    EXPECT_FALSE(SaveWmaFile(Song(1), target));
  }
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadFile(target), "the older song");
  EXPECT_EQ(FilesInFolder(), 1u);
}

}  // namespace
}  // namespace qvtest
