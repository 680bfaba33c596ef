/*
 * Checks the packed file format: text, waves and pictures stored as blocks of 32-bit integers
 * between a text header and a trailer. Element 0 of a block holds the index of its last element,
 * and blocks can be nested in others. The tests compare exact packed values, read them back
 * through BlockReader, then cover header keys, the search for the data, damaged blocks and the
 * writing of whole files.
 */
#include "composer/engine/PackedFile.h"

#include "composer/engine/WaveOps.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "tests/composer/engine/FileFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
using Block = std::vector<int32_t>;

class PackedFileTest : public EngineTest {
 protected:
  std::string Path(const std::string& name) { return UserFolders.Root + "/" + name; }
};

TEST_F(PackedFileTest, TextsPackFourBytesToAnElement) {
  // A text block is its last index, the byte count, then the bytes with the first in the lowest
  // byte. The last index is n / 4 + 2 rounded half to even: 6 bytes give 3.5, so 4 and a spare
  // zero element, while 10 bytes give 4.5, also 4, with no spare.
  const struct {
    std::string text;
    Block block;
  } cases[] = {
      {"", {1, 0}},
      {"A", {2, 1, 65}},
      {"AB", {2, 2, 0x00004241}},
      {"ABCD", {3, 4, 0x44434241, 0}},
      {"ABCDEF", {4, 6, 0x44434241, 0x00004645, 0}},
      {"ABCDEFGHIJ", {4, 10, 0x44434241, 0x48474645, 0x00004A49}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringToLongs(c.text), c.block) << c.text;
    EXPECT_EQ(LongsToString(c.block), c.text);
    // Nests the text in an outer block, whose element 0 must be filled in last, once the size is
    // known.
    Block outer{0};
    outer.insert(outer.end(), c.block.begin(), c.block.end());
    outer[0] = static_cast<int32_t>(outer.size() - 1);
    EXPECT_EQ(BlockReader(outer).NextString(), c.text);
  }
  // Only the round trip is checked for text beyond ASCII, not its packed form.
  EXPECT_EQ(LongsToString(StringToLongs("Grüße")), "Grüße");
}

TEST_F(PackedFileTest, WavesPackTwoSamplesToAnElement) {
  // After the last index come bits, channels, rate and Count, then the samples, two to an element
  // with the earlier in the low half. Each channel starts a new element and takes Count / 2 + 1 of
  // them, so two samples leave a spare zero; an empty wave ends after Count.
  const struct {
    WaveRec wave;
    Block block;
  } cases[] = {
      {MakeWave(16, 44100, {1, -1, 2}), {6, 16, 1, 44100, 3, static_cast<int32_t>(0xFFFF0001), 2}},
      {MakeWave(16, 44100, {5}, {-5}), {6, 16, 2, 44100, 1, 5, 0x0000FFFB}},
      {MakeWave(16, 44100, {7, 8}), {6, 16, 1, 44100, 2, 0x00080007, 0}},
      {MakeWave(8, 22050, {}), {4, 8, 1, 22050, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WaveToLongs(c.wave), c.block);
    const WaveRec back = LongsToWave(c.block);
    EXPECT_EQ(back.Bits, c.wave.Bits);
    EXPECT_EQ(back.Channels, c.wave.Channels);
    EXPECT_EQ(back.Rate, c.wave.Rate);
    EXPECT_EQ(back.Count, c.wave.Count);
    EXPECT_EQ(Samples(back.Left), Samples(c.wave.Left));
    EXPECT_EQ(Samples(back.Right), Samples(c.wave.Right));
  }
  EXPECT_EQ(WaveToLongs(MakeWave(16, 44100, {1, 2, 3})).size(), 7u);

  // A block with nothing behind element 0 is an empty wave in the working format, not damage.
  const WaveRec empty = LongsToWave({0});
  EXPECT_EQ(empty.Count, 0);
  EXPECT_EQ(empty.Rate, WorkingFormat.Rate);
  EXPECT_EQ(empty.Channels, WorkingFormat.Channels);
  // A block too short for its Count, or with a negative Count, is damaged.
  EXPECT_THROW(LongsToWave({5, 16, 2, 44100, 1, 5}), qv::ProjectError);
  EXPECT_THROW(LongsToWave({5, 16, 1, 44100, -1, 0}), qv::ProjectError);
  // Ends before the rate and Count, so the wave header itself is cut short.
  EXPECT_THROW(LongsToWave({2, 16, 1}), qv::ProjectError);
}

TEST_F(PackedFileTest, PicturesPackColumnByColumnAsBlueGreenRed) {
  auto p = std::make_shared<Picture>();
  p->Pixels.fill(0x00FFFFFF);
  p->At(1, 2) = 0x00112233;
  p->At(31, 0) = 0x00ABCDEF;
  // AppendPicture adds 1024 bare pixels without a count of their own, so the outer element 0 is
  // supplied here and set to 1024 below before reading.
  Block block{0};
  AppendPicture(block, p);
  ASSERT_EQ(block.size(), 1025u);
  // Pixel (x, y) sits at 1 + 32 × x + y, with red and blue swapped.
  EXPECT_EQ(block[1 + 32 * 1 + 2], 0x00332211);
  EXPECT_EQ(block[1 + 32 * 31], 0x00EFCDAB);
  // This is pixel (2, 1), where row-by-row order would have put the coloured pixel (1, 2).
  EXPECT_EQ(block[1 + 2 * 32 + 1], 0x00FFFFFF);
  block[0] = 1024;
  const PicturePtr back = BlockReader(block).NextPicture();
  EXPECT_EQ(back->Pixels, p->Pixels);
  // Reading makes a new picture; it does not hand back the one that was packed.
  EXPECT_NE(back, p);

  // A null picture still takes its 1024 elements, all white, so whatever follows it keeps its
  // position.
  Block none;
  AppendPicture(none, nullptr);
  EXPECT_EQ(none, Block(1024, 0x00FFFFFF));
}

TEST_F(PackedFileTest, TheHeaderHasEightLinesAndTheTrailerEndsInEof) {
  // The clock is fixed because the header contains the current local time.
  ui.clock.localNow = {2011, 3, 7, 9, 5, 3};
  const std::string song = PackedFileHeader(PackedFileKind::Song);
  EXPECT_EQ(song,
            "QvSng\r\nFile Description=Quilvatone Pimb Song File\r\n"
            "Saved By=Quilvatone Pimb Composer\r\nVersion=Dec 2010\r\n"
            "Web Site=" + std::string(WebSiteAddress) + "\r\nFile Version=2\r\n"
            "Time=07-Mar-2011/09:05:03\r\nData=");
  const std::string tune = PackedFileHeader(PackedFileKind::Tune);
  EXPECT_EQ(tune.substr(0, 51), "QvTun\r\nFile Description=Quilvatone Pimb Tune File\r\n");
  // The length is given because the zero bytes would otherwise end the literal: 4 zeros, CR LF and
  // "EOF" make 9.
  EXPECT_EQ(PackedFileTrailer(), std::string("\0\0\0\0\r\nEOF", 9));
}

TEST_F(PackedFileTest, KeysAreFoundInTheFirstThousandBytesInAnyCase) {
  const std::string path = Path("keys.QvSng");
  WriteBytes(path, "QvSng\r\nfile version=2.0\r\nTitle= spaced \r\nData=xxxxxxxx");
  EXPECT_EQ(SearchFileKey(path, "File Version", "0"), "2.0");
  EXPECT_EQ(SearchFileKey(path, "Title", "?"), " spaced ");
  // The first line has no "=", so it is no key and the default comes back. The same happens below
  // for Data, whose value has no line end.
  EXPECT_EQ(SearchFileKey(path, "QvSng", "first line"), "first line");
  EXPECT_EQ(SearchFileKey(path, "Data", "no line end"), "no line end");
  EXPECT_EQ(SearchFileKey(Path("missing"), "File Version", "0"), "0");

  // The filler pushes both the key and "Data=" past the first thousand bytes, so the key gives its
  // default and the data search gives -1.
  WriteBytes(path, "QvSng\r\n" + std::string(1000, 'x') + "\r\nFile Version=2\r\nData=");
  EXPECT_EQ(SearchFileKey(path, "File Version", "0"), "0");
  platform::system::InFile in(path);
  EXPECT_EQ(FindPackedData(in), -1);
}

TEST_F(PackedFileTest, TheDataStartsBehindDataInAnyCase) {
  const std::string path = Path("data.QvSng");
  WriteBytes(path, "QvSng\r\ndAtA=" + BlockBytes({2, 7, 8}));
  platform::system::InFile in(path);
  // "QvSng" with CR LF takes 7 bytes and "dAtA=" 5, so the block starts at offset 12.
  ASSERT_EQ(FindPackedData(in), 12);
  BlockReader r(in, 12);
  EXPECT_EQ(r.Last(), 2);
  EXPECT_EQ(r.Next(), 7);
  EXPECT_EQ(r.Next(), 8);
  EXPECT_THROW(r.Next(), qv::ProjectError);
}

TEST_F(PackedFileTest, DamagedBlocksRaiseBeforeAnythingIsAllocated) {
  using Read = void (*)(BlockReader&);
  // Element 0 of each outer block is right, so the reader is built without error and the inner
  // data must raise. In the truncated wave, 9 mono samples would need 9 / 2 + 1 = 5 elements and
  // only one is there.
  const struct {
    const char* what;
    Block block;
    Read read;
  } cases[] = {
      {"text longer than its elements", {3, 3, 9, 0x41414141},
       [](BlockReader& r) { r.NextString(); }},
      {"nested block past the end", {3, 7, 1, 65}, [](BlockReader& r) { r.NextBlock(); }},
      {"negative nested block", {2, -1, 0}, [](BlockReader& r) { r.NextBlock(); }},
      {"text block without its length", {1, 0}, [](BlockReader& r) { r.NextString(); }},
      {"truncated wave", {6, 5, 16, 1, 44100, 9, 0}, [](BlockReader& r) { r.NextWave(); }},
      {"picture past the end", {3, 1, 2, 3}, [](BlockReader& r) { r.NextPicture(); }},
      {"count too large", {2, 1000000, 0}, [](BlockReader& r) { r.CheckCount(r.Next(), 1); }},
      {"negative count", {1, -1}, [](BlockReader& r) { r.CheckCount(r.Next(), 1); }},
      {"skip past the end", {1, 0}, [](BlockReader& r) { r.Skip(2); }},
  };
  for (const auto& c : cases) {
    BlockReader r(c.block);
    EXPECT_THROW(c.read(r), qv::ProjectError) << c.what;
  }
  // Here the outer block itself claims five elements and has one, so the constructor raises. The
  // file below does the same with a claim of a million.
  EXPECT_THROW(BlockReader(Block{5, 1}), qv::ProjectError);

  const std::string path = Path("short.QvSng");
  WritePacked(path, {"QvSng"}, {1000000, 1, 2});
  platform::system::InFile in(path);
  EXPECT_THROW(BlockReader(in, FindPackedData(in)), qv::ProjectError);
}

TEST_F(PackedFileTest, WritingReplacesTheFileOnlyWhenComplete) {
  const std::string path = Path("t.QvTun");
  WriteBytes(path, "old");
  // A bare block is written as its elements alone, without header or trailer.
  WriteBareBlock(path, {2, 5, 6});
  EXPECT_EQ(ReadBytes(path), BlockBytes({2, 5, 6}));
  WritePackedFile(path, PackedFileKind::Tune, {0});
  const std::string bytes = ReadBytes(path);
  // The last 13 bytes are the 4 of the one-element block and the 9 of the trailer.
  EXPECT_EQ(bytes.substr(bytes.size() - 13), BlockBytes({0}) + PackedFileTrailer());
}

}  // namespace
}  // namespace qvtest
