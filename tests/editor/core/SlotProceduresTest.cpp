// Making, loading and testing open-file slots with the real loaders and block store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "CoreFixture.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/WavBoxController.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;
using qvtest::Be32;

class SlotProcedures : public qvtest::CoreTest {};

constexpr int kMp3FailureMessages = 1;

// Gives 100, 200, 300 and so on; n must stay at 327 or below, as 328 * 100 no longer fits in 16
// bits.
std::vector<int16_t> Ramp(int n) {
  std::vector<int16_t> v;
  for (int i = 1; i <= n; ++i) v.push_back(static_cast<int16_t>(i * 100));
  return v;
}

// Builds a mono 16-bit file at 8000 Hz. The header is six 4-byte fields, hence the data offset of
// 24, and numbers are stored high byte first, so the sample 100 is written as 00 64.
std::string AuFile(const std::vector<int16_t>& samples) {
  std::string data;
  for (int16_t v : samples) {
    data += static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xFF);
    data += static_cast<char>(v & 0xFF);
  }
  return ".snd" + Be32(24) + Be32(static_cast<uint32_t>(data.size())) + Be32(3) + Be32(8000) + Be32(1) + data;
}

// With the default two channels the samples are taken as left and right in turn, so Ramp(20) makes
// a file of 10 samples per channel.
std::string WavFile(const std::vector<int16_t>& interleaved, uint16_t channels = 2) {
  return qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(channels, 22050, 16)},
                           {"data", qvtest::Pcm16Bytes(interleaved)}});
}

TEST_F(SlotProcedures, NewFileTakesTheDefaultFormatAndTenSecondsOfSilence) {
  const int32_t no = NewSlot();
  // Slot numbers start at 1 because the fixture clears the table; the test stops here if not,
  // since it goes on to use slot 1.
  ASSERT_EQ(no, 1);
  MonkSlot& s = Slot(1);
  EXPECT_EQ(s.FileMemo->WavFmtChannel, 2);
  EXPECT_EQ(s.FileMemo->WavFmtBits, 16);
  EXPECT_EQ(s.FileMemo->WavFmtFreq, 44100);
  // Ten seconds at the default rate: 10 * 44100 = 441000 samples on each channel.
  EXPECT_EQ(s.FileMemo->LeftLength(), 441000);
  EXPECT_EQ(s.FileMemo->RightLength(), 441000);
  EXPECT_EQ(s.ViewStart, 1);
  EXPECT_EQ(s.ViewLength, 441000);
  EXPECT_EQ(s.Title, "_new");
  EXPECT_EQ(s.FullPath, dir + "/_new");
  EXPECT_EQ(s.FileMemo->UnDoListNo(), 0);
  EXPECT_FALSE(s.FileMemo->DataChanged);
  EXPECT_TRUE(s.ViewFitsFile);
  EXPECT_EQ(s.ViewHistoryIndex, 1);  // the first view is noted
  EXPECT_EQ(s.CreationSerial, 1);
  EXPECT_TRUE(IsBlankNewFile(1));

  int32_t low = 0;
  // Ten seconds at 800 Hz would be only 8000 samples, yet the slot gets 10000, so a new file has a
  // least length. A mono file keeps its right channel empty.
  NewFileSlot(low, 800, 8, 1, 0);
  EXPECT_EQ(Slot(low).FileMemo->WavWaveINos, 10000);
  EXPECT_EQ(Slot(low).FileMemo->WavFmtChannel, 1);
  EXPECT_EQ(Slot(low).FileMemo->RightLength(), 0);
}

TEST_F(SlotProcedures, AClosedSlotIsTakenAgainAndTheTableKeepsItsSize) {
  NewSlot(1000);
  NewSlot(1000);
  NewSlot(1000);
  int32_t answered = -1;
  // A granted unload is what frees the slot: its document is dropped, but the entry stays in the
  // table for the next new file.
  ASSERT_TRUE(Slot(2).WavBox->QueryCanUnload(0, answered));
  EXPECT_TRUE(Slot(2).SlotFree);
  EXPECT_EQ(Slot(2).FileMemo, nullptr);
  EXPECT_EQ(NewSlot(), 2);
  EXPECT_EQ(MonkSlotCount, 3);
  EXPECT_FALSE(Slot(2).SlotFree);
  // The serial counts creations and not slots: this is the fourth file made, although it sits in
  // slot 2 of 3.
  EXPECT_EQ(Slot(2).CreationSerial, 4);
}

TEST_F(SlotProcedures, OpeningLooksForTheSideFileThenItsOlderName) {
  struct Case {
    std::string file, content;
    std::vector<std::string> sideFiles;  // written beside it
    std::string loaded;                  // "" none
  };
  // The .QvBok file wins over .bok whenever both exist, whatever order they were written in, and
  // an upper-case extension on the audio file makes no difference.
  const std::vector<Case> cases = {
      {"clip.au", AuFile(Ramp(20)), {}, ""},
      {"clip.au", AuFile(Ramp(20)), {"clip.bok"}, "clip.bok"},
      {"clip.au", AuFile(Ramp(20)), {"clip.bok", "clip.QvBok"}, "clip.QvBok"},
      {"x.WAV", WavFile(Ramp(20)), {"x.bok"}, "x.bok"},
      {"x.WAV", WavFile(Ramp(20)), {"x.QvBok", "x.bok"}, "x.QvBok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " with " + std::to_string(c.sideFiles.size()) + " side files");
    // Each case gets a new folder, so side files written for an earlier case cannot be found by a
    // later one.
    const std::string sub = qvtest::MakeTempSubdir("open");
    std::ofstream(sub + "/" + c.file, std::ios::binary) << c.content;
    for (const auto& side : c.sideFiles) std::ofstream(sub + "/" + side) << "x";
    core.log.clear();
    const int32_t no = NewSlot(1000);
    // Set beforehand so that the check below proves that opening clears the flag.
    Slot(no).BookmarksChanged = true;
    OpenFileIntoSlot(sub, c.file, no);
    MonkSlot& s = Slot(no);
    EXPECT_EQ(s.Title, c.file);
    EXPECT_EQ(s.FullPath, sub + "/" + c.file);
    EXPECT_EQ(Settings().LastWaveDir, sub);
    // The .au file is mono and keeps all 20 samples, while the stereo .WAV splits its 20 values
    // into 10 per channel.
    EXPECT_EQ(s.FileMemo->WavWaveINos, c.file == "clip.au" ? 20 : 10);
    EXPECT_FALSE(s.FileMemo->DataChanged);
    EXPECT_FALSE(s.BookmarksChanged);
    EXPECT_EQ(s.ViewStart, 0);  // the first redraw fits the view to the file
    EXPECT_TRUE(s.ViewFitsFile);
    const std::string expected = c.loaded.empty() ? "" : "LoadTimeLine(" + sub + "/" + c.loaded + "," + std::to_string(no) + ")";
    // Stays empty when no side file was loaded, which is what the first case expects.
    std::string got;
    for (const auto& call : core.log)
      if (call.rfind("LoadTimeLine", 0) == 0) got = call;
    EXPECT_EQ(got, expected);
  }
}

TEST_F(SlotProcedures, AFailedLoadLeavesADefaultUntitledFileInTheFailedFilesFolder) {
  const std::string sub = qvtest::MakeTempSubdir("failed");
  std::ofstream(sub + "/broken.wav", std::ios::binary) << "not a wave file at all";
  std::ofstream(sub + "/notes.txt") << "text";
  ASSERT_EQ(NewSlot(), 1);
  for (const std::string name : {"broken.wav", "notes.txt"}) {
    SCOPED_TRACE(name);
    // Only the damaged .wav reaches a loader that complains, with two messages; the .txt must fail
    // without any, as the total at the end confirms.
    if (name == "broken.wav") ui.messages.Allow(2);  // the loader's own messages
    // Marks the slot as changed so that the check below shows the replacement starting out
    // unchanged.
    Slot(1).FileMemo->DataChanged = true;
    OpenFileIntoSlot(sub, name, 1);
    EXPECT_EQ(Slot(1).Title, "_new");
    // The untitled file takes the folder of the file that failed and not the one the slot had
    // before.
    EXPECT_EQ(Slot(1).FullPath, sub + "/_new");
    EXPECT_EQ(Slot(1).FileMemo->WavWaveINos, 441000);
    EXPECT_FALSE(Slot(1).FileMemo->DataChanged);
    EXPECT_TRUE(IsBlankNewFile(1));
  }
  EXPECT_EQ(ui.messages.shown.size(), 2u);
}

TEST_F(SlotProcedures, AnOpenedMp3FileCarriesItsTrailer) {
  // The decoder library beside the program, an MP3 file made by lame with a trailer appended.
  std::filesystem::create_symlink(std::string(QV_BIN_DIR) + "/madlldlib.so", ui.system.programFolder + "/madlldlib.so");
  const std::string sub = qvtest::MakeTempSubdir("mp3");
  std::ofstream(sub + "/in.wav", std::ios::binary) << qvtest::SineWav(22050, 1, 16, 22050, {440}, 0.3);
  ASSERT_TRUE(qvtest::RunLame({"--quiet", "-b", "64", sub + "/in.wav", sub + "/plain.mp3"}));
  // The trailer goes at the very end of the file, after the audio, and plain.mp3 stays without one
  // for the second half of the test.
  std::ofstream(sub + "/song.MP3", std::ios::binary) << qvtest::ReadFile(sub + "/plain.mp3")
                                                     << qvtest::Id3v1Trailer("A title");
  ASSERT_EQ(NewSlot(), 1);
  OpenFileIntoSlot(sub, "song.MP3", 1);
  EXPECT_EQ(Slot(1).Title, "song.MP3");
  EXPECT_EQ(Slot(1).FileMemo->WavFmtFreq, 22050);
  EXPECT_TRUE(Slot(1).HasMp3Tag);
  // The fields have a fixed width, so a set number of characters is compared instead of relying on
  // an end mark.
  EXPECT_EQ(std::string(Slot(1).Mp3Tag.Marker.data(), 3), "TAG");
  EXPECT_EQ(std::string(Slot(1).Mp3Tag.Title.data(), 7), "A title");
  // Opening a file without a trailer in the same slot must drop the old tag, or the earlier song's
  // title would stick to this one.
  OpenFileIntoSlot(sub, "plain.mp3", 1);
  EXPECT_EQ(Slot(1).Title, "plain.mp3");
  EXPECT_FALSE(Slot(1).HasMp3Tag);
}

TEST_F(SlotProcedures, AnMp3FileThatDoesNotDecodeLeavesTheSlotUntitled) {
  const std::string sub = qvtest::MakeTempSubdir("mp3");
  // These 300 bytes hold no MP3 frame, so the failure comes from the content although the
  // extension is accepted.
  std::ofstream(sub + "/song.mp3", std::ios::binary) << std::string(300, 'x');
  ASSERT_EQ(NewSlot(), 1);
  ui.messages.Allow(kMp3FailureMessages);  // the loader's own
  OpenFileIntoSlot(sub, "song.mp3", 1);
  EXPECT_EQ(Slot(1).Title, "_new");
  EXPECT_EQ(Slot(1).FullPath, sub + "/_new");
  EXPECT_FALSE(Slot(1).HasMp3Tag);
}

TEST_F(SlotProcedures, OnlyAnUntouchedDefaultNewFileIsBlank) {
  struct Case {
    const char* what;
    std::function<void(MonkSlot&)> change;
  };
  // Apart from the first, each case differs from an untouched new file in one respect, so a check
  // dropped from IsBlankNewFile shows up under that case's name.
  const std::vector<Case> cases = {
      {"untouched", [](MonkSlot&) {}},
      {"one bookmark", [](MonkSlot& s) {
         // Bookmarks are numbered from 1 and entry 0 is not used, so one bookmark needs a list of
         // two.
         s.BookmarkList.resize(2);
         s.BookmarkCount = 1;
       }},
      {"one loud sample", [](MonkSlot& s) {
         editor::store::BlkCarrBuffClass one;
         one.ReDimSize(1);
         one.WaveLR(1, 7);
         // Undo is off during the replacement and the change flag is cleared after it, so the
         // sample itself is the only trace left. At 300000 of 441000 it also catches a test that
         // looks only at the beginning.
         s.FileMemo->SwitchUndoOff = true;
         s.FileMemo->WaveDataReplace(300000, 2, nullptr, &one, "", false);
         s.FileMemo->SwitchUndoOff = false;
         s.FileMemo->DataChanged = false;
       }},
      {"another rate", [](MonkSlot& s) { s.FileMemo->WavFmtFreq = 22050; }},
      {"title in capitals", [](MonkSlot& s) { s.Title = "_NEW"; }},
      {"changed", [](MonkSlot& s) { s.FileMemo->DataChanged = true; }},
      {"bookmarks changed", [](MonkSlot& s) { s.BookmarksChanged = true; }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const int32_t no = NewSlot();
    cases[i].change(Slot(no));
    // Only the untouched slot, the first in the table, may count as blank.
    EXPECT_EQ(IsBlankNewFile(no), i == 0);
  }
}

TEST_F(SlotProcedures, AudioExtensionsAndSideFileNames) {
  // Case does not matter and only the last extension counts, so "a.wav.txt" is not audio.
  for (const auto& [path, audio] : std::vector<std::pair<std::string, bool>>{
           {"a.wav", true}, {"a.MP3", true}, {"a.Raw", true}, {"a.SND", true}, {"a.au", true},
           {"a.aiff", false}, {"a.wav.txt", false}, {"", false}})
    EXPECT_EQ(IsAudioFileExt(path), audio) << path;
  EXPECT_EQ(BookmarkSideFileName("/m/clip.au"), "/m/clip.QvBok");
  EXPECT_EQ(BookmarkSideFileName("/m/clip.AU"), "/m/clip.QvBok");
  EXPECT_EQ(BookmarkSideFileName("/m/song.wav"), "/m/song.QvBok");
  // The name is made by cutting characters off the end: two for .au, otherwise three. That fits
  // "song.wav", but "_new" has no extension and loses "new", which leaves "_QvBok".
  EXPECT_EQ(BookmarkSideFileName("/m/_new"), "/m/_QvBok");
}

TEST_F(SlotProcedures, BookmarksSortByStartKeepingTiesInOrder) {
  // The list starts with an unused entry 0, so the four bookmarks take places 1 to 4.
  BookmarkArray list(1);
  for (auto [name, from] : std::vector<std::pair<const char*, int32_t>>{{"c", 30}, {"a", 10}, {"b1", 20}, {"b2", 20}})
    list.push_back({name, "", 1, from, from, 1, 80, 0});
  int32_t current = 3;
  // "b1" and "b2" both start at 20 and must keep the order they were added in. The current
  // bookmark, 3, is set to 0 (none) because its number no longer points to the same entry.
  SortBookmarks(list, 4, current);
  EXPECT_EQ(current, 0);
  std::vector<std::string> names;
  for (size_t i = 1; i < list.size(); ++i) names.push_back(list[i].Name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b1", "b2", "c"}));
  int32_t single = 1;
  // With a count of 1 there is nothing to reorder, so the current bookmark is kept.
  SortBookmarks(list, 1, single);
  EXPECT_EQ(single, 1);
}

}  // namespace
