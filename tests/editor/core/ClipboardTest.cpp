// Copy and paste through the clipboard, within this process and with a second editor process.
#include <gtest/gtest.h>

#include <QProcess>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ClipPeerProcess.h"
#include "TransportFixture.h"
#include "editor/core/Clipboard.h"
#include "fakes/FileClipboard.h"
#include "platform/ui/Clipboard.h"
#include "support/QtApp.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;
using editor::store::BlkCarrBuffClass;
using Buffer = std::unique_ptr<BlkCarrBuffClass>;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Reads the samples out by the buffer's own numbering, which starts at 1 and ends at WaveINos. A
// null buffer gives an empty vector, so a missing output fails a comparison instead of being
// dereferenced.
std::vector<int16_t> Samples(const Buffer& b) {
  std::vector<int16_t> v;
  if (!b) return v;
  for (int32_t p = 1; p <= b->WaveINos; ++p) v.push_back(b->WaveLR(p));
  return v;
}

// Uses the same formula as the peer's copy command, so samples made in either process can be
// compared. Pattern(1500, 40, -1) runs from -40 to -1039, then starts again at -40 with sample
// index 1000.
std::vector<int16_t> Pattern(int32_t n, int32_t base, int32_t sign = 1) {
  std::vector<int16_t> v(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<int16_t>(sign * (base + i % 1000));
  return v;
}

// Reads in binary mode so that the list files come back byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes each number as four bytes in the machine's own order and replaces the former content; an
// empty vector leaves a file of length 0. The temporary stream is closed at the end of the
// statement, so the file is complete on return.
void WriteInts(const std::string& path, const std::vector<int32_t>& ints) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(ints.data()), static_cast<std::streamsize>(ints.size() * 4));
}

class ClipboardTest : public qvtest::TransportTest {
 protected:
  // clipFile must stay declared before clipboard: members are initialized in the order of
  // declaration, and the second is built from the first.
  ClipboardTest() : clipFile(dir + "/clipboard.txt"), clipboard(clipFile) {
    // The clip number is drawn from this value: 0.25 gives 4000000 in the first test.
    ui.random.values = {0.25f};
  }
  // Runs before any member is destroyed, so the clip is withdrawn while the file clipboard still
  // stands.
  ~ClipboardTest() override { ReleaseClipboardClip(); }
  std::string Text() { return platform::ui::Clipboards::Get().GetText(); }
  void SetText(const std::string& t) { platform::ui::Clipboards::Get().SetText(t); }
  bool Copy(int32_t code, const std::vector<int16_t>& left, const std::vector<int16_t>& right, int32_t bits = 16,
            int32_t rate = 44100) {
    // Both carriers end with this call, so a later paste cannot draw on them, only on what the
    // copy kept for itself.
    auto l = qvtest::ResidentCarrier(left), r = qvtest::ResidentCarrier(right);
    return CopyToClipboard(code, bits, rate, l.get(), r.get());
  }
  // The messages shown so far as "title|text", and forgets them.
  Strings Shown() {
    Strings out;
    for (const auto& m : ui.messages.shown) out.push_back(m.title + "|" + m.text);
    // Without clearing, the next comparison would meet the messages of earlier steps again.
    ui.messages.shown.clear();
    return out;
  }
  std::string clipFile;
  qvtest::ScopedFileClipboard clipboard;
  Buffer left, right;
};

// The title for text that is no usable clip. Failures after the text was accepted carry another
// title, spelled "ClipBoard" with a capital B, and the comparisons are exact, so the two must not
// be mixed up.
const std::string kRefused = "Get Wave Form from Clipboard Failed|No Waveform found (or invalid data) in Clipboard";

TEST_F(ClipboardTest, ACopyNamesItsFormatNumberAndFolderAndWritesTheListFiles) {
  const std::string folder = ui.system.programFolder;
  ASSERT_TRUE(Copy(0, Pattern(3000, 1), Pattern(3000, 1, -1)));
  // The fields are the name, channels, samples per channel, bits, rate, clip number and program
  // folder. Code 0 copies both channels, hence 2.
  EXPECT_EQ(Text(), "QuilvatoneWaveEditorClip,2,3000,16,44100,ClipPointer:4000000," + folder);
  EXPECT_EQ(OwnClipPointer, 4000000);
  // A list without entries is a single zero count of 4 bytes, so a larger file has a list in it.
  EXPECT_GT(Bytes(folder + "/InfoRight.dat").size(), 4u);
  // Every block of the copy lies in a swap file of this editor.
  for (const char* f : {"/InfoLeft.dat", "/InfoRight.dat"}) {
    const std::string b = Bytes(folder + f);
    std::vector<int32_t> list(b.size() / 4);
    // The bytes are copied into a vector of integers because a string's buffer need not be aligned
    // for int32_t.
    std::memcpy(list.data(), b.data(), list.size() * 4);
    EXPECT_EQ(qvtest::ListKinds(list), std::vector<int32_t>{3}) << f;
  }
  // This is the largest float below 1, the upper end of the random range. 16000000 times it is
  // about 15999999.05, and the number expected is 15999999, so the fraction is cut off, not
  // rounded up.
  ui.random.values = {1.0f - 1.0f / 16777216.0f};
  // Code 2 copies the right channel alone: the clip announces one channel of 2000 samples, the
  // length of the right input, not the 100 of the left.
  ASSERT_TRUE(Copy(2, Pattern(100, 5), Pattern(2000, 9)));
  EXPECT_EQ(Text(), "QuilvatoneWaveEditorClip,1,2000,16,44100,ClipPointer:15999999," + folder);
  // Four zero bytes are the count 0: the list file for the absent second channel is still written,
  // but holds no entries.
  EXPECT_EQ(Bytes(folder + "/InfoRight.dat"), std::string(4, '\0'));
  EXPECT_EQ(ClipBufferR, nullptr);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ClipboardTest, APasteInTheSameEditorUsesTheClipInMemoryByChannelCode) {
  ASSERT_TRUE(Copy(0, Pattern(500, 1), Pattern(500, 1, -1)));
  fs::remove(ui.system.programFolder + "/InfoLeft.dat");  // not read again
  // A clip of two channels ignores the code, so all three codes must give the same outputs.
  for (int32_t code : {0, 1, 2}) {
    ASSERT_TRUE(PasteFromClipboard(left, right, code));
    EXPECT_EQ(Samples(left), Pattern(500, 1)) << code;
    EXPECT_EQ(Samples(right), Pattern(500, 1, -1)) << "a two-channel clip fills both outputs";
  }
  // A clip of one channel follows the code: 0 fills both outputs, 1 the left and 2 the right.
  ASSERT_TRUE(Copy(1, Pattern(300, 7), {}));
  struct Case {
    int32_t code;
    bool left, right;
  } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}};
  for (const auto& c : cases) {
    ASSERT_TRUE(PasteFromClipboard(left, right, c.code));
    // Both buffers still hold the result of the paste before, so a null here also shows that a
    // paste empties the output it does not fill.
    EXPECT_EQ(left != nullptr, c.left) << c.code;
    EXPECT_EQ(right != nullptr, c.right) << c.code;
    for (const Buffer* b : {&left, &right}) {
      if (*b) {
        EXPECT_EQ(Samples(*b), Pattern(300, 7)) << c.code;
      }
    }
  }
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(progress.bar.visible);
}

TEST_F(ClipboardTest, PastingConvertsBetweenEightAndSixteenBits) {
  // Going up multiplies by 255: 127 becomes 32385 and -128 becomes -32640. Going down divides by
  // 256 and rounds halves to the even number: 384 is 1.5 and gives 2, 640 is 2.5 and gives 2, 128
  // is 0.5 and gives 0. The result is held to 127 at the top, since 32640 is 127.5 and would round
  // to 128. Equal widths pass the samples through.
  struct Case {
    int32_t clipBits, docBits;
    std::vector<int16_t> in, out;
  } cases[] = {
      {8, 16, {127, -128, 0, 1}, {32385, -32640, 0, 255}},
      {16, 8, {384, 640, 128, -32768, 32767, 32640, -200}, {2, 2, 0, -128, 127, 127, -1}},
      {16, 16, {384, -5}, {384, -5}},
      {8, 8, {127, -128}, {127, -128}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Copy(0, c.in, c.in, c.clipBits));
    ASSERT_TRUE(PasteFromClipboard(left, right, 1, ClipTarget{44100, c.docBits}));
    EXPECT_EQ(Samples(left), c.out) << c.clipBits << " to " << c.docBits;
    // The clip has two channels, so code 1 still fills the right output, but with the clip's
    // samples at their old width.
    EXPECT_EQ(Samples(right), c.in) << "with code 1 only the left output is converted";
  }
  ASSERT_TRUE(Copy(0, {300}, {300}, 8));  // not an 8-bit sample: 300 x 255 overflows 16 bits
  ui.messages.Allow();
  EXPECT_FALSE(PasteFromClipboard(left, right, 0, ClipTarget{44100, 16}));
  EXPECT_EQ(Shown(), Strings{"Get Wave Form from ClipBoard Failed|Overflow"});
}

TEST_F(ClipboardTest, AnythingButAUsableClipIsRefused) {
  const std::string folder = ui.system.programFolder;
  const std::string good = "QuilvatoneWaveEditorClip,2,100,16,44100,ClipPointer:5," + folder;
  // The rows are, in order: no text, foreign text, a missing folder, a name in the wrong case, 0
  // and 0.5 samples, 3 and 0 channels, a sample count above the int32_t limit of 2147483647, and a
  // folder with a comma, which makes eight fields out of seven.
  const Strings texts = {
      "",
      "some text",
      "QuilvatoneWaveEditorClip,2,100,16,44100,ClipPointer:5",
      "quilvatoneWaveEditorClip,2,100,16,44100,ClipPointer:5," + folder,
      "QuilvatoneWaveEditorClip,2,0,16,44100,ClipPointer:5," + folder,
      "QuilvatoneWaveEditorClip,2,0.5,16,44100,ClipPointer:5," + folder,
      "QuilvatoneWaveEditorClip,3,100,16,44100,ClipPointer:5," + folder,
      "QuilvatoneWaveEditorClip,0,100,16,44100,ClipPointer:5," + folder,
      "QuilvatoneWaveEditorClip,2,99999999999,16,44100,ClipPointer:5," + folder,
      "QuilvatoneWaveEditorClip,2,100,16,44100,ClipPointer:5,/a,b",
  };
  for (const auto& t : texts) {
    SetText(t);
    ui.messages.Allow();
    EXPECT_FALSE(PasteFromClipboard(left, right, 0, ClipTarget{44100, 16})) << t;
    EXPECT_EQ(Shown(), Strings{kRefused}) << t;
    EXPECT_FALSE(progress.bar.visible);
    // The bar may stay hidden throughout, but if its visibility was changed at all, the first
    // change must be to show it.
    EXPECT_TRUE(progress.bar.visibility.empty() || progress.bar.visibility.front()) << "shown while pasting";
  }
  // A declined rate question refuses too; the question names the clip's rate.
  SetText("QuilvatoneWaveEditorClip,2,100,16,22050,ClipPointer:5," + folder);
  // The order matters: the answer serves the rate question, and the message allowed after it is
  // the refusal that follows from No.
  ui.messages.Answer(platform::ui::MsgAnswer::No);
  ui.messages.Allow();
  EXPECT_FALSE(PasteFromClipboard(left, right, 0, ClipTarget{44100, 16}));
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(ui.messages.shown[0].text,
            "The sampling rate of the audio found in clipboard is different\r\n22050 Hz\r\n"
            "This will be pasted with different pitch and duration\r\n"
            "It is recommended to make the formats same before copying\r\nDo you wish to proceed any way?");
  EXPECT_EQ(ui.messages.shown[0].title, platform::ui::ProgramTitle());
  EXPECT_EQ(ui.messages.shown[1].text, "No Waveform found (or invalid data) in Clipboard");
}

TEST_F(ClipboardTest, DamagedOrHostileListFilesAreRefusedBeforeAnythingIsAllocated) {
  const std::string other = qvtest::MakeTempSubdir("other");
  SetText("QuilvatoneWaveEditorClip,1,100,16,44100,ClipPointer:77," + other);
  ASSERT_TRUE(Copy(0, Pattern(10, 1), Pattern(10, 1)));  // this editor holds a clip of its own
  // The copy above put its own text on the clipboard, so the foreign clip is set again; otherwise
  // the paste would use the clip in memory and read no list file.
  SetText("QuilvatoneWaveEditorClip,1,100,16,44100,ClipPointer:77," + other);
  // The first number of a list is the count of numbers after it. In {100, 1, 2} only two follow,
  // while in {5, 1, 1, 32, 100, 3} the count is right and the content is what fails.
  const std::vector<std::vector<int32_t>> files = {
      {},                     // empty
      {0},                    // no entries
      {-5, 1, 2},             // negative count
      {100, 1, 2},            // count past the file's end
      {0x7fffffff},           // a count that would take 8 GiB
      {5, 1, 1, 32, 100, 3},  // entries that do not fit the list
  };
  // A well-formed list of more samples than the clip announces.
  {
    std::vector<int32_t> ids;
    auto big = qvtest::ResidentCarrier(Pattern(500, 1));
    big->BuffBlocksGet(ids);
    // The block is put in a swap file before it is listed, so the list itself is sound and the
    // paste can only object to 500 samples where the clip announces 100.
    editor::store::Store().BlockWriteToSwap(ids[1]);
    std::vector<int32_t> list;
    editor::store::Store().BlocksSerialize(ids, list);
    WriteInts(other + "/InfoLeft.dat", list);
    ui.messages.Allow();
    EXPECT_FALSE(PasteFromClipboard(left, right, 0));
    EXPECT_EQ(Shown(), Strings{"Get Wave Form from ClipBoard Failed|The clip's block list " + other +
                               "/InfoLeft.dat does not match the clip"});
  }
  // One round more than there are rows: the last one removes the file instead of writing it.
  for (size_t i = 0; i <= files.size(); ++i) {
    const std::string path = other + "/InfoLeft.dat";
    if (i < files.size())
      WriteInts(path, files[i]);
    else
      fs::remove(path);  // the other editor is gone
    ui.messages.Allow();
    EXPECT_FALSE(PasteFromClipboard(left, right, 0)) << i;
    ASSERT_EQ(ui.messages.shown.size(), 1u) << i;
    EXPECT_EQ(ui.messages.shown[0].title, "Get Wave Form from ClipBoard Failed") << i;
    ui.messages.shown.clear();
    // A failed import also costs this editor the clip it held before; neither its number nor its
    // buffer remains.
    EXPECT_EQ(OwnClipPointer, 0);
    EXPECT_EQ(ClipBufferL, nullptr);
    EXPECT_FALSE(progress.bar.visible);
  }
}

TEST_F(ClipboardTest, PeekReadsTheClipsFormat) {
  const std::string folder = ui.system.programFolder;
  // Starting from -1, which no clip here contains, shows any output that was left unset.
  int32_t rate = -1, bits = -1, channels = -1, samples = -1;
  SetText("QuilvatoneWaveEditorClip,1,2500,8,22050,ClipPointer:5," + folder);
  EXPECT_TRUE(PeekClipboard(rate, bits, channels, samples));
  // The outputs come as rate, bits, channels and samples, while the text has channels, samples,
  // bits and rate.
  EXPECT_EQ((std::vector<int32_t>{rate, bits, channels, samples}), (std::vector<int32_t>{22050, 8, 1, 2500}));
  // A rate of 0, no channels, no samples and foreign text are each refused, with the same message
  // as a paste gives.
  for (const std::string& t : {"QuilvatoneWaveEditorClip,1,2500,8,0,ClipPointer:5," + folder,
                              "QuilvatoneWaveEditorClip,0,2500,8,8000,ClipPointer:5," + folder,
                              "QuilvatoneWaveEditorClip,1,0,8,8000,ClipPointer:5," + folder, std::string("x")}) {
    SetText(t);
    ui.messages.Allow();
    EXPECT_FALSE(PeekClipboard(rate, bits, channels, samples)) << t;
    EXPECT_EQ(Shown(), Strings{kRefused});
  }
}

TEST_F(ClipboardTest, AtExitOnlyThisEditorsClipIsWithdrawn) {
  ASSERT_TRUE(Copy(1, Pattern(10, 1), {}));
  ReleaseClipboardClip();
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(OwnClipPointer, 0);
  EXPECT_EQ(ClipBufferL, nullptr);
  ASSERT_TRUE(Copy(1, Pattern(10, 1), {}));
  // The number 123 is not that of the copy just made, so the release must leave the text alone.
  const std::string foreign = "QuilvatoneWaveEditorClip,1,10,16,44100,ClipPointer:123,/elsewhere";
  SetText(foreign);
  ReleaseClipboardClip();
  EXPECT_EQ(Text(), foreign);
}

TEST_F(ClipboardTest, ARefusedDiskCheckReturnsFalseWithoutAMessage) {
  ui.system.freeBytes = 0;
  EXPECT_FALSE(Copy(0, Pattern(10, 1), Pattern(10, 1)));
  EXPECT_TRUE(Shown().empty());
  // 2 to the power of 40 bytes, 1 TiB: room enough for the copy that the next steps need.
  ui.system.freeBytes = int64_t{1} << 40;
  ASSERT_TRUE(Copy(0, Pattern(10, 1), Pattern(10, 1)));
  // Another editor's clip (this one's, under another number) cannot be imported without room.
  const std::string text = Text();
  // Only the number is exchanged. The folder and its lists are real and readable, so the lack of
  // disk space is the one thing left to stop this import.
  SetText(text.substr(0, text.find("ClipPointer:")) + "ClipPointer:42," + ui.system.programFolder);
  ui.system.freeBytes = 0;
  EXPECT_FALSE(PasteFromClipboard(left, right, 0));
  EXPECT_TRUE(Shown().empty());
  // As with damaged lists, the editor's own clip is given up although nothing was imported.
  EXPECT_EQ(OwnClipPointer, 0);
  EXPECT_EQ(ClipBufferL, nullptr);
  EXPECT_FALSE(progress.bar.visible);
}

// Builds a line exactly as the peer prints it: the name, then a space before each sample.
std::string Line(const std::vector<int16_t>& samples, const std::string& name) {
  std::string s = name;
  for (int16_t v : samples) s += " " + std::to_string(v);
  return s;
}

TEST_F(ClipboardTest, TwoEditorProcessesCopyAndPasteThroughTheListFiles) {
  qvtest::QtApp();
  // The peer is started from a folder of its own, so its list files do not overwrite those of this
  // editor.
  const std::string peerFolder = qvtest::MakeTempSubdir("peerprog");
  qvtest::ClipPeerProcess b(peerFolder, clipFile);

  // Copy here, paste there: the peer takes private resident copies of this editor's blocks.
  const auto l = Pattern(2000, 3), r = Pattern(2000, 11, -1);
  ASSERT_TRUE(Copy(0, l, r));
  Strings reply = b.Ask("paste 0 44100 16");
  // Five lines: the result, then a line of samples and a line of block kinds for each of the two
  // outputs.
  ASSERT_EQ(reply.size(), 5u) << (reply.empty() ? "no reply" : reply[0]);
  EXPECT_EQ(reply[0], "paste 1");
  EXPECT_EQ(reply[1], Line(l, "left"));
  EXPECT_EQ(reply[2], "kinds 2");
  EXPECT_EQ(reply[3], Line(r, "right"));
  EXPECT_EQ(reply[4], "kinds 2");
  // The second paste there reads no file: the lists may be gone.
  fs::remove(ui.system.programFolder + "/InfoLeft.dat");
  fs::remove(ui.system.programFolder + "/InfoRight.dat");
  // The clip number on the clipboard is unchanged, so the peer uses the clip it imported before.
  // Code 1 still gives the left channel first, as the clip has two.
  reply = b.Ask("paste 1");
  ASSERT_GE(reply.size(), 2u);
  EXPECT_EQ(reply[0], "paste 1");
  EXPECT_EQ(reply[1], Line(l, "left"));

  // Copy there at 22,050 Hz, paste here: the rate question comes first, then the import.
  reply = b.Ask("copy 2 16 22050 1500 40");
  ASSERT_EQ(reply, Strings{"copy 1"});
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the peer's clip number open.
  EXPECT_EQ(Text().rfind("QuilvatoneWaveEditorClip,1,1500,16,22050,ClipPointer:", 0), 0u);
  EXPECT_EQ(Text().substr(Text().rfind(',') + 1), peerFolder);
  ui.messages.Answer(platform::ui::MsgAnswer::Yes);
  ASSERT_TRUE(PasteFromClipboard(left, right, 0, ClipTarget{44100, 16}));
  EXPECT_EQ(ui.messages.shown.size(), 1u);
  // All 1500 samples arrive unchanged: after Yes the rate is not converted.
  EXPECT_EQ(Samples(left), Pattern(1500, 40, -1));
  EXPECT_EQ(Samples(right), Pattern(1500, 40, -1));
  // The peer ends and withdraws its clip; what was pasted here stays.
  b.Ask("quit");
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(Samples(left), Pattern(1500, 40, -1));
}

// Blocks read in place through the descriptor the store keeps for a replaced file (no second
// name could be made for it) go to swap files when copied: the lists another editor reads name
// those, never the descriptor's name, which ends with this process.
TEST_F(ClipboardTest, ACopyOfAReplacedFilesBlocksListsSwapFilesOnly) {
  qvtest::QtApp();
  auto& store = editor::store::Store();
  // Making a second name for the file is forced to fail, which leaves the store only the open
  // descriptor to read through.
  store.Hooks().linkFile = [](const std::string&, const std::string&) { return false; };
  const auto values = Pattern(3000, 7);
  const std::string take = dir + "/take.raw";
  std::ofstream(take, std::ios::binary)
      << "HEAD" << std::string(reinterpret_cast<const char*>(values.data()), values.size() * 2);
  const int32_t src = store.RegisterSourceFile(take, 1, 16);
  // Byte positions count from 1, so the samples begin at 5, behind the four bytes of "HEAD". The
  // first block takes 1000 samples of 2 bytes, so the second begins at 5 + 2000 = 2005 and with
  // sample 1001. Entry 0 of the id list is a placeholder.
  const std::vector<int32_t> ids{0, store.BlockNewInSource(src, 5, 1000, 1),
                                 store.BlockNewInSource(src, 2005, 2000, 1001)};
  auto carrier = std::make_unique<BlkCarrBuffClass>();
  carrier->BuffBlocksPutFresh(ids);
  store.DetachSourceFileByName(take);
  // Confirms that the store really took the descriptor path; otherwise the checks below would
  // prove nothing about it.
  ASSERT_TRUE(store.SourceFileKeptOpen(store.Block(ids[1]).FileIndex));
  ASSERT_TRUE(fs::remove(take));

  ASSERT_TRUE(CopyToClipboard(1, 16, 44100, carrier.get(), nullptr));
  const std::string list = Bytes(ui.system.programFolder + "/InfoLeft.dat");
  EXPECT_EQ(list.find("/proc/"), std::string::npos);
  EXPECT_NE(list.find(instance + "/"), std::string::npos);
  const std::string peerFolder = qvtest::MakeTempSubdir("peerprog");
  qvtest::ClipPeerProcess b(peerFolder, clipFile);
  // The take no longer has a name, so the peer can deliver these samples only if the listed swap
  // files hold them.
  const Strings reply = b.Ask("paste 1 44100 16");
  ASSERT_GE(reply.size(), 2u) << (reply.empty() ? "no reply" : reply[0]);
  EXPECT_EQ(reply[0], "paste 1");
  EXPECT_EQ(reply[1], Line(values, "left"));
}

TEST_F(ClipboardTest, AClipOfAnEditorThatEndedFailsWithTheReason) {
  qvtest::QtApp();
  const std::string peerFolder = qvtest::MakeTempSubdir("peerprog");
  std::string text;
  {
    // The inner scope ends the peer before the paste: "quit" returns with the reply, and the
    // destructor then waits for the process itself to finish.
    qvtest::ClipPeerProcess b(peerFolder, clipFile);
    ASSERT_EQ(b.Ask("copy 1 16 44100 700 1"), Strings{"copy 1"});
    // Saved before "quit", which clears the clipboard text.
    text = Text();
    b.Ask("quit");
  }
  SetText(text);  // as if the clipboard still showed it: its swap files are gone
  ui.messages.Allow();
  EXPECT_FALSE(PasteFromClipboard(left, right, 0));
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Get Wave Form from ClipBoard Failed");
  EXPECT_EQ(OwnClipPointer, 0);
}

}  // namespace

namespace {

// Editors started from one program folder write the same list files: each paste reads the lists
// of the clip the clipboard shows at that moment.
TEST_F(ClipboardTest, EditorsOfOneProgramFolderShareTheListFiles) {
  qvtest::QtApp();
  // The peer is copied into this editor's own program folder, so both processes write the same
  // InfoLeft.dat.
  qvtest::ClipPeerProcess b(ui.system.programFolder, clipFile);
  ASSERT_TRUE(Copy(1, Pattern(800, 2), {}));
  ASSERT_EQ(b.Ask("copy 1 16 44100 600 50"), Strings{"copy 1"});  // over this editor's lists
  // This editor still holds its 800 samples in memory, but the clipboard shows the peer's number,
  // so the files are read and 600 samples arrive.
  ASSERT_TRUE(PasteFromClipboard(left, right, 1));
  EXPECT_EQ(Samples(left), Pattern(600, 50));
  const Strings reply = b.Ask("paste 1");
  ASSERT_GE(reply.size(), 2u);
  EXPECT_EQ(reply[1], Line(Pattern(600, 50), "left"));
}

}  // namespace
