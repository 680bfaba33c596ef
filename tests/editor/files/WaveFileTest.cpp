#include <sys/resource.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "FilesFixture.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/files/FormatRoutines.h"
#include "platform/system/File.h"
#include "support/Unprivileged.h"

using namespace qvtest;
using editor::files::OpenSaveClass;
using editor::store::BlockKind;

namespace {

std::string Hex(const std::string& bytes) {
  std::string s;
  char b[4];
  for (unsigned char c : bytes) {
    std::snprintf(b, sizeof b, "%02X ", c);
    s += b;
  }
  return s;
}

// A 16-bit stereo PCM WAV holding Frames frames of a counting pattern.
std::string Stereo16Wav(int frames, std::vector<RiffChunk> before = {}) {
  std::vector<int16_t> s;
  for (int i = 0; i < frames; ++i) {
    s.push_back(static_cast<int16_t>(i * 3 - 1000));
    s.push_back(static_cast<int16_t>(-i * 7));
  }
  before.insert(before.begin(), RiffChunk{"fmt ", PcmFormatBytes(2, 22050, 16)});
  before.push_back({"data", Pcm16Bytes(s)});
  return RiffFile(before);
}

}  // namespace

TEST_F(FilesTest, ThreeFrameStereoDocumentSavesAs56Bytes) {
  Fill(doc, 2, 44100, 16, {1, -2, 300}, {-4, 5, -32768});
  ASSERT_TRUE(OpenSaveClass().FileWriteWave(doc, Path("three.wav")));
  const std::string f = ReadFile(Path("three.wav"));
  ASSERT_EQ(f.size(), 56u);
  EXPECT_EQ(Hex(f.substr(0, 24)), "52 49 46 46 30 00 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 00 02 00 ");
  EXPECT_EQ(f.substr(24, 4), Le32(44100));
  EXPECT_EQ(f.substr(28, 4), Le32(4 * 44100));
  EXPECT_EQ(Hex(f.substr(32, 12)), "04 00 10 00 64 61 74 61 0C 00 00 00 ");
  EXPECT_EQ(Pcm16Samples(f.substr(44)), (std::vector<int16_t>{1, -4, -2, 5, 300, -32768}));
  EXPECT_FALSE(bar.visible);
}

// A file larger than the memory budget, saved chunk by chunk: the bytes are exactly the source's,
// a channel saved alone holds that channel, and the save reads the document in place without
// pushing it through swap files.
TEST_F(FilesTest, ALongDocumentOpenedInPlaceSavesByteForByteWithoutSwapFiles) {
  const int frames = 3000000;  // 12 MB of samples, several chunks
  const std::string source = Write("long.wav", Stereo16Wav(frames));
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, source));
  ASSERT_TRUE(OpenSaveClass().FileWriteWave(doc, Path("copy.wav")));
  EXPECT_EQ(ReadFile(Path("copy.wav")), ReadFile(source));
  ASSERT_TRUE(OpenSaveClass().FileWriteWavePart(doc, 11, frames, 2, Path("right.wav")));
  const std::vector<int16_t> right = Pcm16Samples(ReadFile(Path("right.wav")).substr(44));
  ASSERT_EQ(right.size(), static_cast<size_t>(frames - 10));
  for (int i : {0, 1, 65535, 1000000, frames - 11}) EXPECT_EQ(right[i], static_cast<int16_t>(-(i + 10) * 7)) << i;
  EXPECT_EQ(store.SwapFileCount(), 0);
  for (int ch : {1, 2}) {
    for (const auto& b : Blocks(doc, ch)) EXPECT_EQ(b.Kind, BlockKind::Source);
  }
}

TEST_F(FilesTest, SavingThroughALinkRewritesTheFileItNamesAndKeepsTheLink) {
  Fill(doc, 1, 8000, 16, {1, 2, 3});
  const std::string real = Path("real.wav"), link = Path("link.wav");
  WriteFile(real, "old contents");
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(OpenSaveClass().FileWriteWave(doc, link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(real).size(), 50u);
  EXPECT_EQ(Pcm16Samples(ReadFile(real).substr(44)), (std::vector<int16_t>{1, 2, 3}));
}

TEST_F(FilesTest, OneFrameEightBitRangeSavesAs45BytesAndOpensAgain) {
  Fill(doc, 1, 8000, 8, {10, -7, 100});
  ASSERT_TRUE(OpenSaveClass().FileWriteWavePart(doc, 2, 2, 0, Path("one.wav")));
  const std::string f = ReadFile(Path("one.wav"));
  ASSERT_EQ(f.size(), 45u);
  EXPECT_EQ(static_cast<uint8_t>(f[44]), 121);
  auto again = NewDoc();
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(*again, Path("one.wav")));
  EXPECT_EQ(again->WavWaveINos, 1);
  EXPECT_EQ(Samples(*again, 1), (std::vector<int16_t>{-7}));
  EXPECT_EQ(again->WavFmtBits, 8);
}

TEST_F(FilesTest, ChannelSelectorChoosesWhatIsWritten) {
  Fill(doc, 2, 8000, 16, {1, 2}, {3, 4});
  OpenSaveClass os;
  ASSERT_TRUE(os.FileWriteWavePart(doc, 1, 2, 2, Path("right.wav")));
  ASSERT_TRUE(os.FileWriteWavePart(doc, 1, 2, 1, Path("left.wav")));
  EXPECT_EQ(Pcm16Samples(ReadFile(Path("right.wav")).substr(44)), (std::vector<int16_t>{3, 4}));
  EXPECT_EQ(Pcm16Samples(ReadFile(Path("left.wav")).substr(44)), (std::vector<int16_t>{1, 2}));
  EXPECT_EQ(ReadFile(Path("right.wav")).substr(22, 2), Le16(1));
}

TEST_F(FilesTest, WriterChecksComeFirstAndLeaveTheTargetAlone) {
  // The target is the file the document reads in place: a refused save must not release it.
  const std::string target = Write("keep.wav", Stereo16Wav(3));
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, target));
  struct Case { int from, to; std::string path, text, title; };
  const std::vector<Case> cases = {
      {5, 4, target, "Invalid selection to save selected", ""},
      {1, 0, target, "Invalid selection to save selected", ""},
      {1, 4, target, "Invalid selection to save selected", ""},
      {1, 3, "", "No file name given to write", ""},
  };
  for (const auto& c : cases) {
    ui.messages.Allow();
    EXPECT_FALSE(OpenSaveClass().FileWriteWavePart(doc, c.from, c.to, 0, c.path));
    EXPECT_EQ(Shown().back(), std::make_pair(c.text, c.title));
  }
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileWriteWave(*NewDoc(), target));
  EXPECT_EQ(Shown().back(), std::make_pair(std::string("Zero size wave found"), std::string("Writing wave error")));
  doc.WavFmtBits = 24;
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileWriteWave(doc, target));
  EXPECT_EQ(Shown().back().first, "Format not Known to write wave file");
  EXPECT_EQ(ReadFile(target), Stereo16Wav(3));
  for (int ch : {1, 2}) {
    for (const auto& b : Blocks(doc, ch)) EXPECT_EQ(b.Kind, BlockKind::Source);
  }
  EXPECT_FALSE(bar.visible);
}

TEST_F(FilesTest, RangeTooLargeForAWaveFileIsRefusedBeforeTheTargetIsTouched) {
  // 536,870,904 stereo 16-bit frames of silence make 2,147,483,616 data bytes; none is read.
  FillSilence(doc, 2, 16, 536870904);
  const std::string target = Write("big.wav", "old");
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileWriteWave(doc, target));
  EXPECT_EQ(Shown().back().second, "Wave file write error");
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_FALSE(bar.visible);
}

TEST_F(FilesTest, ProgressStopsAtTheWritersShare) {
  editor::core::ProgressShare = 0.5f;
  std::vector<int16_t> s(3 * 524288, 5);
  Fill(doc, 1, 8000, 16, s);
  ASSERT_TRUE(OpenSaveClass().FileWriteWave(doc, Path("half.wav")));
  ASSERT_GE(bar.progress.size(), 3u);
  for (const auto& p : bar.progress) EXPECT_LE(p.value, 0.5f);
  EXPECT_FALSE(bar.visible);
}

TEST_F(FilesTest, PcmWavOpensInPlaceWithBlocksOfTwiceTheBlockSizeInBytes) {
  EXPECT_EQ(editor::store::BlockSizeFor(10000000), 524288);
  EXPECT_EQ(editor::store::BlockSizeFor(67108864), 3355440);
  const int32_t B = 524288;
  std::string data(5 * static_cast<size_t>(B), '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 13);
  const std::string path = Write("mono8.WAV", RiffFile({{"fmt ", PcmFormatBytes(1, 11025, 8)}, {"data", data}}));
  Fill(doc, 1, 44100, 16, {1, 2, 3});
  OpenSaveClass os;
  ASSERT_EQ(os.BlockSize(), B);
  editor::files::AuSaveEncoding = 3;
  const int64_t resident = store.ResidentBytes() - 6;  // without the samples the load releases
  ASSERT_TRUE(os.FileLoadWave(doc, path));
  EXPECT_EQ(editor::files::AuSaveEncoding, 0);
  EXPECT_EQ(store.ResidentBytes(), resident);
  std::vector<int32_t> lengths, starts, offsets;
  for (const auto& b : Blocks(doc, 1)) {
    EXPECT_EQ(b.Kind, BlockKind::Source);
    EXPECT_EQ(b.FileIndex, doc.OrgRoFileInUse);
    lengths.push_back(b.Length);
    starts.push_back(b.Start);
    offsets.push_back(b.Offset);
  }
  EXPECT_EQ(lengths, (std::vector<int32_t>{2 * B, 2 * B, B}));
  EXPECT_EQ(starts, (std::vector<int32_t>{1, 2 * B + 1, 4 * B + 1}));
  EXPECT_EQ(offsets, (std::vector<int32_t>{45, 45 + 2 * B, 45 + 4 * B}));
  const auto& source = store.SourceFile(doc.OrgRoFileInUse);
  EXPECT_EQ(source.References, 3);
  EXPECT_EQ(source.Path, path);
  EXPECT_EQ(source.Bits, 8);
  EXPECT_EQ(doc.WavFmtFreq, 11025);
  EXPECT_EQ(doc.WavWaveINos, 5 * B);
  EXPECT_FALSE(doc.DataChanged);
  EXPECT_EQ(doc.UnDoListNo(), 0);
  EXPECT_EQ(doc.WaveL(8), static_cast<int16_t>(static_cast<uint8_t>(7 * 13) - 128));
  EXPECT_EQ(store.ResidentBytes(), resident);
  EXPECT_FALSE(bar.visible);
}

TEST_F(FilesTest, StereoWavBecomesPairsReadInPlace) {
  const std::string path = Write("s.wav", Stereo16Wav(5));
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, path));
  const auto l = Blocks(doc, 1), r = Blocks(doc, 2);
  ASSERT_EQ(l.size(), 1u);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Offset, l[0].Offset + 2);
  EXPECT_EQ(store.SourceFile(doc.OrgRoFileInUse).References, 2);
  // The document's blocks are one pair: loading one makes both resident.
  ASSERT_EQ(store.StereoPairCount(), 1);
  EXPECT_EQ(store.StereoPair(1).Left, doc.ChannelBlocks(1)[0]);
  EXPECT_EQ(store.StereoPair(1).Right, doc.ChannelBlocks(2)[0]);
  store.BlockLoad(doc.ChannelBlocks(1)[0]);
  EXPECT_EQ(Blocks(doc, 2)[0].Kind, BlockKind::Resident);
  EXPECT_EQ(Samples(doc, 2), (std::vector<int16_t>{0, -7, -14, -21, -28}));
  EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{-1000, -997, -994, -991, -988}));
}

TEST_F(FilesTest, OddChunksMixedCaseIdsAndPartialFramesOpen) {
  // A 3-byte LIST chunk with its pad byte before "data", ids in any letter case.
  std::string file = RiffFile({{"FMT ", PcmFormatBytes(2, 8000, 16)}, {"LIST", "abc"},
                               {"DaTa", std::string(10001, '\x01')}}, std::nullopt, "rIfF", "WAVE");
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, Write("odd.wav", file)));
  EXPECT_EQ(doc.WavWaveINos, 2500);  // the odd bytes are not loaded, and no notice
  EXPECT_TRUE(ui.messages.shown.empty());
  EXPECT_EQ(doc.WaveL(1), 0x0101);
}

TEST_F(FilesTest, WavRefusalsShowTheirMessageThenTheClosingOne) {
  const std::string pcm = PcmFormatBytes(1, 8000, 16);
  const std::string samples(100, '\0');
  struct Case {
    std::string name, bytes, text;
    bool titled;  // titled "Error Loading " + path, else the default title
  };
  const std::vector<Case> cases = {
      {"short.wav", std::string(44, 'x'), "No wave Data found in file", true},
      {"notriff.wav", "RIFX" + RiffFile({{"fmt ", pcm}, {"data", samples}}).substr(4),
       "\"RIFF\" chunk is not found in this file", true},
      {"notwave.wav", RiffFile({{"fmt ", pcm}, {"data", samples}}, std::nullopt, "RIFF", "AVI "),
       "\"RIFF\" chunk is not starting with \"WAVE\" in this file", true},
      {"nofmt.wav", RiffFile({{"junk", samples}, {"data", samples}}), "Format chunk is not found in this file", true},
      {"fmt14.wav", RiffFile({{"fmt ", pcm.substr(0, 14)}, {"data", samples}}),
       "Format chunk is smaller then required in this file", true},
      {"nodata.wav", RiffFile({{"fmt ", pcm}, {"junk", samples}}), "Data chunk is not found in this file", true},
      {"rate999.wav", RiffFile({{"fmt ", PcmFormatBytes(1, 999, 16)}, {"data", samples}}),
       "Sampling rate 999 Hz is not supported", false},
      {"rate200001.wav", RiffFile({{"fmt ", PcmFormatBytes(1, 200001, 16)}, {"data", samples}}),
       "Sampling rate 200001 Hz is not supported", false},
      {"ch3.wav", RiffFile({{"fmt ", PcmFormatBytes(3, 8000, 16)}, {"data", samples}}),
       "Channel info invalid at byte location 23", true},
      {"bits24.wav", RiffFile({{"fmt ", PcmFormatBytes(1, 8000, 24)}, {"data", samples}}),
       "Bits per sample 24 is invalid or not supported (at byte location 35)", true},
      {"bits4.wav", RiffFile({{"fmt ", FormatBytes(1, 1, 8000, 4000, 1, 4)}, {"data", samples}}),
       "Bits per sample 4 is invalid or not supported (at byte location 35)", true},
      {"tiny.wav", RiffFile({{"fmt ", PcmFormatBytes(2, 8000, 16)}, {"data", "abc"}, {"junk", samples}}),
       "Data chunk is too small in this file", true},
  };
  for (const auto& c : cases) {
    ui.messages.shown.clear();
    ui.messages.Allow(2);
    Fill(doc, 1, 44100, 16, {9, 9});
    const std::string path = Write(c.name, c.bytes);
    EXPECT_FALSE(OpenSaveClass().FileLoadWave(doc, path)) << c.name;
    ASSERT_EQ(Shown().size(), 2u) << c.name;
    EXPECT_EQ(Shown()[0], std::make_pair(c.text, c.titled ? "Error Loading " + path : std::string()))
        << c.name;
    EXPECT_EQ(Shown()[1], std::make_pair(std::string("Wave file loading failed"), std::string()));
    EXPECT_FALSE(bar.visible);
  }
  // Refusals before the rate is accepted leave the document as it was.
  ui.messages.shown.clear();
  ui.messages.Allow(2);
  Fill(doc, 1, 44100, 16, {9, 9});
  EXPECT_FALSE(OpenSaveClass().FileLoadWave(doc, Write("r.wav", RiffFile({{"fmt ", PcmFormatBytes(1, 999, 16)}, {"data", samples}}))));
  EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{9, 9}));
  EXPECT_EQ(doc.WavFmtFreq, 44100);
  // So do refusals after it: the document is touched only once every check has passed.
  for (const char* name : {"ch3.wav", "bits24.wav", "tiny.wav"}) {
    ui.messages.Allow(2);
    EXPECT_FALSE(OpenSaveClass().FileLoadWave(doc, Path(name))) << name;
    EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{9, 9})) << name;
    EXPECT_EQ(doc.WavFmtFreq, 44100) << name;
    EXPECT_EQ(doc.WavFmtChannel, 1) << name;
  }
  // A missing file ends with the closing message alone.
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileLoadWave(doc, Path("absent.wav")));
  EXPECT_EQ(Shown().back().first, "Wave file loading failed");
}

TEST_F(FilesTest, SizeWarningsAndUnfinishedFiles) {
  // RIFF size larger than the file: a two-line warning, and the file still opens.
  std::string big = Stereo16Wav(4);
  big.replace(4, 4, Le32(5000));
  ui.messages.Allow();
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, Write("big.wav", big)));
  EXPECT_EQ(Shown()[0].first,
            "\"RIFF\" chunk is shown as bigger then the file size.\r\n"
            "If loading this file failes you can try renaming it to .raw file");
  // RIFF and data sizes 0: the data runs to the end of the file, with the size notice.
  ui.messages.shown.clear();
  std::string unfinished = Stereo16Wav(4);
  unfinished.replace(4, 4, Le32(0));
  unfinished.replace(40, 4, Le32(0));
  ui.messages.Allow();
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, Write("unfinished.wav", unfinished)));
  EXPECT_EQ(doc.WavWaveINos, 4);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].first.substr(0, 39), "Header shows that the size of audio is\r");
  // A data size beyond the file: the whole frames present, and the notice with both counts.
  ui.messages.shown.clear();
  std::string cut = Stereo16Wav(4);
  cut.replace(40, 4, Le32(40));
  ui.messages.Allow();
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, Write("cut.wav", cut)));
  EXPECT_EQ(doc.WavWaveINos, 4);
  EXPECT_EQ(Shown()[0].first,
            "Header shows that the size of audio is\r\n10 Samples (0.000 Seconds)\r\n"
            "But as per the size of the file it will be\r\n4 Samples (0.000 Seconds)");
}

TEST_F(FilesTest, SavingOverItsOwnSourceKeepsTheSamples) {
  const std::string path = Write("own.wav", Stereo16Wav(3000, {{"LIST", "x"}}));
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, path));
  const auto left = Samples(doc, 1), right = Samples(doc, 2);
  ASSERT_TRUE(OpenSaveClass().FileWriteWave(doc, Path("fresh.wav")));
  ASSERT_TRUE(OpenSaveClass().FileWriteWave(doc, path));
  // The store let go of the file's name before it was replaced: no entry names it any more, and
  // the blocks read the old file in place through its name in the instance folder.
  for (int32_t i = 1; i <= store.SourceFileCount(); ++i) EXPECT_NE(store.SourceFile(i).Path, path);
  for (int ch : {1, 2}) {
    for (const auto& b : Blocks(doc, ch)) {
      ASSERT_EQ(b.Kind, BlockKind::Source);
      EXPECT_TRUE(store.InsideInstanceFolder(store.SourceFile(b.FileIndex).Path));
    }
  }
  EXPECT_EQ(Samples(doc, 1), left);
  EXPECT_EQ(Samples(doc, 2), right);
  EXPECT_EQ(ReadFile(path), ReadFile(Path("fresh.wav")));
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    EXPECT_EQ(e.path().filename().string().find(".qvsave"), std::string::npos);
  }
}

namespace {

// The document's change: Frames frames of both channels from Position replaced by a ramp, as one
// undoable command.
void ReplaceWithRamp(editor::store::FileMemoClass& doc, int32_t position, int32_t frames) {
  editor::store::BlkCarrBuffClass l, r;
  l.ReDimSize(frames);
  r.ReDimSize(frames);
  for (int32_t p = 1; p <= frames; ++p) {
    l.WaveLR(p, static_cast<int16_t>(p));
    r.WaveLR(p, static_cast<int16_t>(-p));
  }
  doc.WaveDataReplace(position, 0, &l, &r, "Volume", true);
}

// Regular files of Folder and their bytes; Inode: the one file that shares it, if any.
int64_t BytesIn(const std::string& folder, ino_t skipInode, int& sharing) {
  int64_t bytes = 0;
  sharing = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    struct stat st {};
    if (::stat(e.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_ino == skipInode)
      ++sharing;
    else
      bytes += st.st_size;
  }
  return bytes;
}

}  // namespace

// A change saved over the opened file, undone and saved again: the samples stay exact at every
// step, and the saves write the target alone: the old file is kept by a second name in the
// instance folder or, where no such name can be made, by a descriptor the store keeps open;
// either way it is not copied.
TEST_F(FilesTest, ASaveOverTheOpenedFileCopiesNothingAndItsChangeUndoesExactly) {
  for (const bool linkable : {true, false}) {
    SCOPED_TRACE(linkable ? "second name" : "kept descriptor");
    store.Hooks().linkFile = [linkable](const std::string& existing, const std::string& name) {
      return linkable && platform::system::LinkFile(existing, name);
    };
    const int frames = 1500000;  // 6 MB of samples, several blocks
    const std::string path = Write(linkable ? "song.wav" : "tune.wav", Stereo16Wav(frames));
    const std::string original = ReadFile(path);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, path));
    const auto left = Samples(doc, 1), right = Samples(doc, 2);
    ReplaceWithRamp(doc, 700001, 1000);
    const int64_t resident = store.ResidentBytes();

    ASSERT_TRUE(OpenSaveClass().FileWriteWave(doc, path));
    int sharing = 0;
    EXPECT_LT(BytesIn(files.instance, before.st_ino, sharing), 65536) << "nothing of the audio was copied";
    EXPECT_EQ(sharing, linkable ? 1 : 0) << "the old file is kept under one name in the instance folder";
    EXPECT_EQ(store.SwapFileCount(), 0);
    EXPECT_LE(store.ResidentBytes(), resident) << "nothing of the old file was loaded";
    std::string kept;  // the name of the descriptor kept open
    for (int32_t i = 1; i <= store.SourceFileCount(); ++i)
      if (store.SourceFileKeptOpen(i)) kept = store.SourceFile(i).Path;
    struct stat held {};
    EXPECT_EQ(!kept.empty(), !linkable) << kept;
    if (!linkable) {
      ASSERT_EQ(::stat(kept.c_str(), &held), 0);
      EXPECT_EQ(held.st_ino, before.st_ino) << "the replaced file itself";
    }
    const std::string saved = ReadFile(path);
    ASSERT_EQ(saved.size(), original.size());
    const std::vector<int16_t> pcm = Pcm16Samples(saved.substr(44));
    for (int f : {0, 700000, 700999, 701000, frames - 1}) {
      const bool changed = f >= 700000 && f < 701000;
      EXPECT_EQ(pcm[2 * f], changed ? f - 699999 : left[f]) << f;
      EXPECT_EQ(pcm[2 * f + 1], changed ? 699999 - f : right[f]) << f;
    }

    doc.Undo();
    EXPECT_EQ(Samples(doc, 1), left);
    EXPECT_EQ(Samples(doc, 2), right);
    // The second save writes the old samples back over the file the first one wrote.
    ASSERT_TRUE(OpenSaveClass().FileWriteWave(doc, path));
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(Samples(doc, 1), left);
    EXPECT_EQ(Samples(doc, 2), right);
    EXPECT_LT(BytesIn(files.instance, before.st_ino, sharing), 65536);
    EXPECT_EQ(store.SwapFileCount(), 0);

    // Closed, the document lets go of the old file's second name or descriptor.
    doc.StorageReset();
    store.CollectGarbageFiles();
    EXPECT_LT(BytesIn(files.instance, before.st_ino, sharing), 65536);
    EXPECT_EQ(sharing, 0);
    for (int32_t i = 1; i <= store.SourceFileCount(); ++i) EXPECT_FALSE(store.SourceFileKeptOpen(i)) << i;
    if (!linkable) {
      EXPECT_TRUE(::stat(kept.c_str(), &held) != 0 || held.st_ino != before.st_ino) << "the descriptor is closed";
    }
    EXPECT_EQ(ReadFile(path), original);
  }
}

// A save over the opened file killed at any moment leaves the old file or the whole new one,
// and nothing else beside it; every other save keeps the old file by a descriptor (no second
// name can be made for it).
TEST_F(FilesTest, ASaveOverTheOpenedFileKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  const int frames = 2000000;
  const std::string path = Write("song.wav", Stereo16Wav(frames));
  const std::string original = ReadFile(path);
  std::string replaced;
  int sawOld = 0, sawNew = 0, run = 0;
  // The last save runs to its end.
  for (int delayUs : {0, 100, 300, 1000, 2000, 4000, 7000, 12000, 20000, 35000, 60000, 100000, -1}) {
    store.Hooks().linkFile = nullptr;
    if (++run % 2 == 0) store.Hooks().linkFile = [](const std::string&, const std::string&) { return false; };
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(ready[0]);
      bool ok = OpenSaveClass().FileLoadWave(doc, path);
      if (ok) ReplaceWithRamp(doc, 1000001, 4000);
      char c = 1;
      (void)!::write(ready[1], &c, 1);
      ok = ok && OpenSaveClass().FileWriteWave(doc, path);
      ::_exit(ok ? 0 : 1);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    if (delayUs >= 0) {
      ::usleep(static_cast<useconds_t>(delayUs));
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    const std::string now = ReadFile(path);
    if (now == original) {
      ++sawOld;
    } else {
      ++sawNew;
      if (replaced.empty()) replaced = now;
      EXPECT_EQ(now, replaced) << "killed after " << delayUs << " us";
      WriteFile(path, original);
    }
    for (const auto& e : std::filesystem::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string(), "song.wav") << "killed after " << delayUs << " us";
  }
  EXPECT_GT(sawOld, 0);
  ASSERT_GT(sawNew, 0);
  EXPECT_EQ(replaced.size(), original.size());
  const std::vector<int16_t> pcm = Pcm16Samples(replaced.substr(44));
  EXPECT_EQ(pcm[2 * 1000000], 1);
  EXPECT_EQ(pcm[2 * 1003999 + 1], -4000);
  EXPECT_EQ(pcm[2 * 1004000], static_cast<int16_t>(1004000 * 3 - 1000));
}

TEST_F(FilesTest, AWriteFailingPartWayLeavesTheOldTargetByteIdentical) {
  std::vector<int16_t> s(600000, 3);  // two chunks of 2 × 524,288 bytes at 16-bit mono
  Fill(doc, 1, 8000, 16, s);
  const std::string target = Write("target.wav", "the old file");
  // The file-size limit makes the second chunk's write fail (EFBIG), as a full disk would; the
  // writer keeps the file-size signal from ending the program.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit lim = old;
  lim.rlim_cur = 44 + 2 * 524288 + 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
  ui.messages.Allow();
  const bool ok = OpenSaveClass().FileWriteWave(doc, target);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Shown().back().second, "Wave file write error");
  EXPECT_EQ(ReadFile(target), "the old file");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
  EXPECT_FALSE(bar.visible);
}

TEST_F(FilesTest, ASaveOverAReadOnlyFileIsRefusedAndLeavesIt) {
  Fill(doc, 1, 8000, 16, std::vector<int16_t>(100, 5));
  const std::string target = Write("locked.wav", "the old file");
  ::chmod(target.c_str(), 0444);
  ui.messages.Allow();
  bool ok = true;
  {
    qvtest::Unprivileged asUser;  // root could write it
    ok = OpenSaveClass().FileWriteWave(doc, target);
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(Shown().back(), std::make_pair("Cannot write " + target + ": Permission denied",
                                           std::string("Wave file write error")));
  EXPECT_EQ(ReadFile(target), "the old file");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(FilesTest, FindRiffChunkWalk) {
  using editor::files::FindRiffChunk;
  using platform::system::InFile;
  // An empty chunk whose header ends on the region's last byte is found with length 0.
  const std::string p = Write("walk.bin", "abcd" + Le32(3) + "xyz" + std::string(1, '\0') + "DATA" + Le32(0));
  InFile f(p);
  auto c = FindRiffChunk("data", f, 1, 20);
  EXPECT_EQ(c.dataPos, 21);
  EXPECT_EQ(c.dataLength, 0);
  // The pad byte after the odd chunk is honoured: without it the header would be misread.
  EXPECT_EQ(FindRiffChunk("abcd", f, 1, 20).dataLength, 3);
  // A region reaching past the end of the file stops at the end: a partial header is not found.
  EXPECT_EQ(FindRiffChunk("zzzz", f, 1, 1000000).dataPos, 0);
  EXPECT_EQ(editor::files::SwapLongBytes(static_cast<int32_t>(0x80BB0000u)), 48000);
  EXPECT_EQ(editor::files::SwapLongBytes(-1), -1);
  EXPECT_EQ(editor::files::SwapIntegerBytes(0x0102), 0x0201);
}

// Damaged headers (bytes changed, files cut short) never crash the loaders: each load either
// opens the file whole or is refused with the document as it was, and the bar is hidden either
// way. The format tag keeps its value, so no file goes to the decoding service.
TEST_F(FilesTest, DamagedWavHeadersAreRefusedOrOpenWithoutHarm) {
  std::vector<std::string> bases = {
      Stereo16Wav(40, {{"LIST", "odd"}}),
      RiffFile({{"fmt ", PcmFormatBytes(1, 8000, 8)}, {"data", std::string(33, '\x90')}})};
  std::mt19937 random(20261217);
  int opened = 0, refused = 0;
  for (int round = 0; round < 400; ++round) {
    std::string bytes = bases[static_cast<size_t>(round) % bases.size()];
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < changes; ++k) {
      size_t at = random() % 64;
      if (at == 20 || at == 21) at = 4;  // the format tag stays PCM
      bytes[at] = static_cast<char>(random() % 256);
    }
    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
    Fill(doc, 1, 44100, 16, {9, 9});
    ui.messages.shown.clear();
    ui.messages.Allow(4);
    const bool ok = OpenSaveClass().FileLoadWave(doc, Write("damaged.wav", bytes));
    EXPECT_FALSE(bar.visible) << round;
    if (ok) {
      ++opened;
      ASSERT_GE(doc.WavWaveINos, 1) << round;
      EXPECT_EQ(Samples(doc, 1).size(), static_cast<size_t>(doc.WavWaveINos)) << round;
    } else {
      ++refused;
      EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{9, 9})) << round;
      EXPECT_EQ(doc.WavFmtFreq, 44100) << round;
    }
    // Answers this load did not need are used up, so none is left at the end.
    while (ui.messages.Pending() > 0) {
      ui.messages.Show("", "", platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None);
    }
  }
  EXPECT_GT(opened, 20);
  EXPECT_GT(refused, 20);
}
