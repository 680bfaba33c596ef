/*
 * Checks loading and saving of .au sound clips and of headerless raw files, mostly with byte
 * strings built by hand and in one test against the sox command line tool, which must be
 * installed. A clip's encoding is remembered in AuSaveEncoding, which the next save uses instead
 * of asking, so the tests set or rely on it in order. Raw files carry no format, so the loader
 * asks a dialog. RawTest replaces that dialog with a scripted one that fills the shared
 * LoadRawModel. Answers and allowed messages must be queued before the call that shows them.
 */
#include <sys/wait.h>

#include <QLocale>
#include <algorithm>
#include <cstdlib>

#include "FilesFixture.h"
#include "editor/files/FormatRoutines.h"
#include "editor/files/LoadRawModel.h"

using namespace qvtest;
using editor::files::LoadRawModel;
using editor::files::OpenSaveClass;
using platform::ui::MsgAnswer;

namespace {

std::string AuHeader(uint32_t offset, uint32_t size, uint32_t encoding, uint32_t rate, uint32_t channels,
                     const std::string& magic = ".snd") {
  // The magic and five big-endian 32-bit numbers make 24 bytes, so an offset of 24 means that the
  // data follows the header directly.
  return magic + Be32(offset) + Be32(size) + Be32(encoding) + Be32(rate) + Be32(channels);
}

// Runs a shell command line (the tests' own fixed commands over temp paths); its exit status.
int Shell(const std::string& command) {
  const int status = std::system((command + " 2>/dev/null").c_str());
  // A command that did not exit normally, for instance one killed by a signal, gives -1, so it
  // cannot be mistaken for success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string AllCodes() {
  std::string s;
  for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
  return s;
}

// Answers the raw-format dialog with fixed choices.
class ScriptedRawDialog : public editor::files::RawFormatDialog {
 public:
  int shows = 0;
  bool ok = true;
  bool stereo = true, sixteen = true;
  int offset = 0;
  // The choices are written even when ok is false, so OkClicked alone tells the loader to stop.
  // The rate is not set here and stays as the model has it.
  void ShowModal(LoadRawModel& m) override {
    ++shows;
    m.stereo = stereo;
    m.sixteenBits = sixteen;
    m.offset = offset;
    m.OkClicked = ok;
  }
};

// Puts a scripted dialog in place for each test and restores the previous one afterwards. The
// installer owns the scripted dialog, so the dialog pointer is valid from SetUp until TearDown
// swaps it out.
class RawTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    // The model keeps its choices between loads, so it is unloaded first or a test would start
    // with the choices of the one before.
    LoadRawModel::Unload();
    auto d = std::make_unique<ScriptedRawDialog>();
    // The plain pointer has to be taken before the move, which leaves d empty.
    dialog = d.get();
    old = editor::files::RawFormatDialogs::Install(std::move(d));
  }
  void TearDown() override {
    editor::files::RawFormatDialogs::Install(std::move(old));
    FilesTest::TearDown();
  }
  ScriptedRawDialog* dialog = nullptr;
  std::unique_ptr<editor::files::RawFormatDialog> old;
};

}  // namespace

TEST_F(FilesTest, MuLawClipOpensAt48000AndDecodesByTheG711Table) {
  // The upper-case magic must be accepted on loading. The save further down writes it in lower
  // case.
  const std::string path = Write("mu.au", AuHeader(24, 256, 1, 48000, 1, ".SND") + AllCodes());
  ASSERT_TRUE(OpenSaveClass().FileLoadAuSnd(doc, path));
  EXPECT_EQ(doc.WavFmtFreq, 48000);
  EXPECT_EQ(doc.WavFmtBits, 16);
  EXPECT_FALSE(doc.DataChanged);
  EXPECT_EQ(doc.UnDoListNo(), 0);
  // Unlike a WAV file read in place, the clip's samples are decoded into the store's memory.
  EXPECT_EQ(Blocks(doc, 1)[0].Kind, editor::store::BlockKind::Resident);
  const auto s = Samples(doc, 1);
  ASSERT_EQ(s.size(), 256u);
  EXPECT_EQ(s[0], -32124);
  EXPECT_EQ(s[127], 0);
  EXPECT_EQ(s[128], 32124);
  EXPECT_EQ(s[255], 0);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(s[static_cast<size_t>(i)], MuLawToLinear(static_cast<uint8_t>(i)));
  // Loading a μ-law clip leaves 1 as the remembered encoding, which is why the save below asks
  // nothing.
  EXPECT_EQ(editor::files::AuSaveEncoding, 1);
  // Saving again writes μ-law without a question; only code 127 (negative zero) changes.
  ASSERT_TRUE(OpenSaveClass().FileWriteAuSnd(doc, Path("again.au")));
  const std::string out = ReadFile(Path("again.au"));
  EXPECT_EQ(out.substr(0, 24), AuHeader(24, 256, 1, 48000, 1));
  std::string expected = AllCodes();
  // Codes 127 and 255 both decode to 0, and the encoder writes 0 as 255. The other 254 codes and
  // 255 itself come back unchanged.
  expected[127] = static_cast<char>(255);
  EXPECT_EQ(out.substr(24), expected);
}

TEST_F(FilesTest, AuLinearClipsAndTheirOffsets) {
  // 16-bit big-endian stereo with the data at byte 128; 1001 bytes of 8-bit mono.
  std::string header = AuHeader(128, 8, 3, 22050, 2);
  header.resize(128, '\0');
  const std::string p16 = Write("s16.au", header + std::string("\x12\x34\xFF\xFE\x80\x00\x00\x01", 8));
  ASSERT_TRUE(OpenSaveClass().FileLoadAuSnd(doc, p16));
  EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{0x1234, -32768}));
  EXPECT_EQ(Samples(doc, 2), (std::vector<int16_t>{-2, 1}));
  const std::string p8 = Write("m8.au", AuHeader(24, 1001, 3, 8000, 1) + std::string(1001, '\x01'));
  ASSERT_TRUE(OpenSaveClass().FileLoadAuSnd(doc, p8));
  // Encoding 3 is read as 16-bit, so 1001 bytes hold 500 whole mono frames. The odd byte is
  // dropped and no message is shown.
  EXPECT_EQ(doc.WavWaveINos, 500);
  EXPECT_TRUE(ui.messages.shown.empty());
  // Unknown size (-1): the frames the file holds, no notice.
  const std::string pu = Write("u.au", AuHeader(24, 0xFFFFFFFF, 2, 8000, 1) + std::string(30, '\x00'));
  ASSERT_TRUE(OpenSaveClass().FileLoadAuSnd(doc, pu));
  EXPECT_EQ(doc.WavWaveINos, 30);
  EXPECT_EQ(doc.WavFmtBits, 8);
  // A zero byte loads as sample 0, since 8-bit .au data is signed and has no offset of 128.
  EXPECT_EQ(doc.WaveL(1), 0);
}

TEST_F(FilesTest, AuRefusals) {
  // titled tells whether the first message carries "Error Loading" and the path as its title or no
  // title at all.
  struct Case { std::string name, bytes, text; bool titled; };
  const std::string pad(40, '\0');
  const std::vector<Case> cases = {
      {"short.au", std::string(44, 'x'), "No audio Data found in file", true},
      {"magic.au", AuHeader(24, 40, 1, 8000, 1, "RIFF") + pad, "This is not a Sound Clip (au) file", true},
      {"rate.au", AuHeader(24, 40, 1, 999, 1) + pad, "Sampling rate 999 Hz is not supported", false},
      {"chan.au", AuHeader(24, 40, 1, 8000, 3) + pad, "Channel info invalid", true},
      {"float.au", AuHeader(24, 40, 6, 8000, 1) + pad,
       "Could not open this format .au file\r\n32-bit IEEE floating point", false},
      {"isdn.au", AuHeader(24, 40, 23, 8000, 1) + pad,
       "Could not open this format .au file\r\n8-bit ISDN u-law compressed (CCITT)", false},
      {"enc9.au", AuHeader(24, 40, 9, 8000, 1) + pad, "Could not open this format .au file", false},
      {"offset.au", AuHeader(5000, 40, 3, 8000, 2) + pad, "No audio Data found in file", true},
      // A data size below one frame of 16-bit stereo: nothing to load, though the file holds more.
      {"size.au", AuHeader(24, 3, 3, 8000, 2) + pad, "No audio Data found in file", true},
  };
  for (const auto& c : cases) {
    ui.messages.shown.clear();
    // Each refusal shows two messages, the specific reason and then the general failure. The list
    // of shown messages is cleared per case so that the indexes 0 and 1 hold.
    ui.messages.Allow(2);
    Fill(doc, 1, 44100, 16, {9});
    const std::string path = Write(c.name, c.bytes);
    EXPECT_FALSE(OpenSaveClass().FileLoadAuSnd(doc, path)) << c.name;
    ASSERT_EQ(Shown().size(), 2u) << c.name;
    EXPECT_EQ(Shown()[0], std::make_pair(c.text, c.titled ? "Error Loading " + path : std::string()));
    EXPECT_EQ(Shown()[1].first, "Sound Clip (Au) file loading failed");
    EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{9}));  // refused before anything changed
  }
}

TEST_F(FilesTest, AuSaveAsksOnceAndConvertsAMismatchedEncoding) {
  Fill(doc, 1, 8000, 16, {1000, -1000});
  ui.messages.Answer(MsgAnswer::No);
  ASSERT_TRUE(OpenSaveClass().FileWriteAuSnd(doc, Path("a.au")));
  EXPECT_EQ(Shown()[0], std::make_pair(std::string("Do you wish compress the 16-bit data to 8-bit uLaw?\r\n"
                                                   "Click 'Yes' - save space & loose quality\r\n"
                                                   "Click 'No' - retain quality"),
                                       std::string("Choose .au file compress option")));
  EXPECT_EQ(editor::files::AuSaveEncoding, 3);
  // The answer No keeps 16 bits: 1000 is written as 03 E8 and -1000 as FC 18, high byte first.
  EXPECT_EQ(ReadFile(Path("a.au")).substr(24), std::string("\x03\xE8\xFC\x18", 4));
  // The range writer asks without remembering when nothing is remembered.
  editor::files::AuSaveEncoding = 0;
  ui.messages.Answer(MsgAnswer::Yes);
  ASSERT_TRUE(OpenSaveClass().FileWriteAuSndPart(doc, 1, 1, 0, Path("b.au")));
  // The first line of the question is 51 characters long and its line break 2, so the second line
  // starts at 53. Its wording differs slightly from the whole-file question above.
  EXPECT_EQ(Shown().back().first.find("Click 'Yes' - save space loose quality"), 53u);
  EXPECT_EQ(editor::files::AuSaveEncoding, 0);
  // Bytes 12 to 15 of the header are the encoding field, after the magic, the offset and the size.
  EXPECT_EQ(ReadFile(Path("b.au")).substr(12, 4), Be32(1));
  // An 8-bit document with μ-law remembered is scaled up first; 8-bit linear for 16-bit shifts down.
  auto eight = NewDoc();
  Fill(*eight, 1, 8000, 8, {100, -100});
  editor::files::AuSaveEncoding = 1;
  ASSERT_TRUE(OpenSaveClass().FileWriteAuSnd(*eight, Path("c.au")));
  // 8-bit samples are multiplied by 256 before encoding, so 100 becomes 25600.
  EXPECT_EQ(static_cast<uint8_t>(ReadFile(Path("c.au"))[24]), editor::files::MuLawEncode(25600));
  editor::files::AuSaveEncoding = 2;
  ASSERT_TRUE(OpenSaveClass().FileWriteAuSnd(doc, Path("d.au")));
  // Going to 8 bits keeps the high byte: 1000 gives 3 and -1000 gives -4, which is FC. Dividing
  // towards zero would give -3 instead.
  EXPECT_EQ(ReadFile(Path("d.au")).substr(24), std::string("\x03\xFC", 2));
}

// 8-bit linear clips hold two's complement bytes: a clip made by sox loads as sox decodes it, and
// one the editor writes decodes in sox to the document's samples.
TEST_F(FilesTest, EightBitLinearAuMatchesSox) {
  const std::string made = Path("tone.au"), decoded = Path("tone.raw");
  // Two different tones fill the two channels, so swapped channels would show up in the
  // comparison.
  ASSERT_EQ(Shell("sox -n -r 8000 -c 2 -e signed-integer -b 8 '" + made +
                "' synth 0.05 sine 440 sine 97 vol 0.9"), 0);
  ASSERT_EQ(Shell("sox '" + made + "' -t raw -e signed-integer -b 16 -L '" + decoded + "'"), 0);
  const std::vector<int16_t> sox = Pcm16Samples(ReadFile(decoded));
  ASSERT_TRUE(OpenSaveClass().FileLoadAuSnd(doc, made));
  ASSERT_EQ(doc.WavFmtBits, 8);
  // The raw output interleaves left and right, so it holds two values per frame. Frame i is found
  // at 2 * i and 2 * i + 1.
  ASSERT_EQ(static_cast<size_t>(doc.WavWaveINos) * 2, sox.size());
  const std::vector<int16_t> l = Samples(doc, 1), r = Samples(doc, 2);
  int16_t lowest = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    ASSERT_EQ(l[i] * 256, sox[2 * i]) << i;
    ASSERT_EQ(r[i] * 256, sox[2 * i + 1]) << i;
    lowest = std::min({lowest, l[i], r[i]});
  }
  EXPECT_LT(lowest, -100);  // the tone swings well below zero

  // Setting the encoding to 2 makes the save write 8-bit linear data without asking.
  editor::files::AuSaveEncoding = 2;
  ASSERT_TRUE(OpenSaveClass().FileWriteAuSnd(doc, Path("again.au")));
  ASSERT_EQ(Shell("sox '" + Path("again.au") + "' -t raw -e signed-integer -b 16 -L '" +
                Path("again.raw") + "'"), 0);
  EXPECT_EQ(Pcm16Samples(ReadFile(Path("again.raw"))), sox);
}

TEST_F(RawTest, EightByteFileReadsAsOneOrTwoStereoFrames) {
  const std::string path = Write("eight.raw", std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
  dialog->offset = 3;
  ASSERT_TRUE(OpenSaveClass().FileLoadRaw(doc, path));
  EXPECT_EQ(doc.WavWaveINos, 1);
  // Skipping 3 bytes leaves 5, enough for one 4-byte frame. Its bytes 04 05 06 07 are read low
  // byte first as 0x0504 and 0x0706, and the last byte is left out.
  EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{0x0504}));
  EXPECT_EQ(Samples(doc, 2), (std::vector<int16_t>{0x0706}));
  dialog->offset = 0;
  ASSERT_TRUE(OpenSaveClass().FileLoadRaw(doc, path));
  EXPECT_EQ(doc.WavWaveINos, 2);
  // The scripted dialog sets no rate, so this is the default of the freshly unloaded model.
  EXPECT_EQ(doc.WavFmtFreq, 44100);
  EXPECT_EQ(ui.pointer.Get(), platform::ui::PointerShape::Default);
}

TEST_F(RawTest, SevenByteFileIsRefusedBeforeTheDialogAndCancelChangesNothing) {
  ui.messages.Allow(2);
  const std::string path = Write("seven.snd", "1234567");
  EXPECT_FALSE(OpenSaveClass().FileLoadRaw(doc, path));
  EXPECT_EQ(Shown()[0], std::make_pair(std::string("File size is too small to load"), "Error Loading " + path));
  EXPECT_EQ(Shown()[1].first, "Raw file loading failed");
  // The size is checked before the user is asked anything. Seven bytes are refused here, while the
  // eight-byte files are accepted.
  EXPECT_EQ(dialog->shows, 0);
  Fill(doc, 1, 8000, 16, {5});
  dialog->ok = false;
  EXPECT_FALSE(OpenSaveClass().FileLoadRaw(doc, Write("x.raw", "12345678")));
  EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{5}));
  // Cancelling adds no message, so the count stays at the two from the refused file.
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(RawTest, StereoRangeWritesFourBytesPerFrameAndReadsBack) {
  std::vector<int16_t> l, r;
  for (int i = 0; i < 1000; ++i) {
    // The largest value, 999 * 31 = 30969, still fits in 16 bits, so no sample wraps.
    l.push_back(static_cast<int16_t>(i * 31));
    r.push_back(static_cast<int16_t>(-i));
  }
  Fill(doc, 2, 22050, 16, l, r);
  ASSERT_TRUE(OpenSaveClass().FileWriteRawPart(doc, 1, 1000, 0, Path("out.raw")));
  EXPECT_EQ(ReadFile(Path("out.raw")).size(), 4000u);
  auto back = NewDoc();
  // The written file does not say what it holds. Reading it back works because the scripted
  // dialog's defaults, 16-bit stereo from offset 0, match what was written.
  ASSERT_TRUE(OpenSaveClass().FileLoadRaw(*back, Path("out.raw")));
  EXPECT_EQ(Samples(*back, 1), l);
  EXPECT_EQ(Samples(*back, 2), r);
  // 8-bit mono writes bytes sample + 128.
  auto eight = NewDoc();
  Fill(*eight, 1, 8000, 8, {-128, 0, 127});
  ASSERT_TRUE(OpenSaveClass().FileWriteRaw(*eight, Path("e.raw")));
  EXPECT_EQ(ReadFile(Path("e.raw")), std::string("\x00\x80\xFF", 3));
}

TEST_F(RawTest, ACopiedFileLargerThanTheBudgetIsEvictedToSwapFiles) {
  // 5,000,000 mono 16-bit frames (10 MB of samples) under a budget of 10,000,000 bytes.
  const int32_t frames = 5000000;
  std::vector<int16_t> s(frames);
  // The product outgrows 16 bits and wraps in the cast, which gives a varied pattern where a
  // misplaced block would be noticed.
  for (int32_t i = 0; i < frames; ++i) s[static_cast<size_t>(i)] = static_cast<int16_t>(i * 7);
  const std::string path = Write("long.raw", Pcm16Bytes(s));
  dialog->stereo = false;
  ASSERT_TRUE(OpenSaveClass().FileLoadRaw(doc, path));
  EXPECT_EQ(doc.WavWaveINos, frames);
  EXPECT_LE(store.ResidentBytes(), editor::core::MemoryBudget);
  EXPECT_GT(store.SwapFileCount(), 0);
  // Comparing the whole channel also reads the evicted blocks back from their swap files.
  EXPECT_EQ(Samples(doc, 1), s);
}

TEST(LoadRawModelTest, OtherRateRules) {
  UiFakes ui;
  // The caption "8,000 Hz" depends on the locale's thousands separator, so the locale is fixed for
  // the test.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  LoadRawModel::Unload();
  LoadRawModel& f = LoadRawModel::Instance();
  EXPECT_EQ(f.Rate(), 44100);
  // 8000 matches none of the fixed choices, so the extra option 3 appears with its own caption.
  // 22050 below is a fixed choice and selects option 1 instead.
  f.ApplyOtherFrequency("8000");
  EXPECT_EQ(f.freqOption, 3);
  EXPECT_TRUE(f.otherOptionVisible);
  EXPECT_EQ(f.otherOptionCaption, "8,000 Hz");
  EXPECT_EQ(f.Rate(), 8000);
  f.ApplyOtherFrequency("22050");
  EXPECT_EQ(f.freqOption, 1);
  ui.messages.Allow();
  f.ApplyOtherFrequency("500");
  EXPECT_EQ(ui.messages.shown.back().text, "Invalid entry\r\nPlease enter in this range: 1000 ~ 200000 Hz");
  // A rate outside 1000 to 200000 is refused with a message, and the earlier choice of 22050 stays
  // in force.
  EXPECT_EQ(f.Rate(), 22050);
  f.ApplyOtherFrequency("");
  EXPECT_EQ(f.OtherFreqEntered, 22050);
  // Choices stay for the next load until the close box unloads the form.
  LoadRawModel::Unload();
  // The instance is fetched again after Unload instead of through f, and it starts from the
  // defaults.
  EXPECT_EQ(LoadRawModel::Instance().Rate(), 44100);
  EXPECT_EQ(LoadRawModel::Instance().OtherFreqEntered, 0);
}
