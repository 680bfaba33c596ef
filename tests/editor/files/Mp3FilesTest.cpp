/*
 * Runs MP3 loading and saving through OpenSaveClass on real documents. A load decodes into a
 * tm*.wav intermediate in the instance folder, which the document goes on reading in place; a save
 * encodes to the target and leaves no intermediate. Mp3Files covers whole documents and the codec
 * libraries, Mp3RangeSave covers parts and WAV files encoded by an external program. The failure
 * tests look for the message, an untouched old target or document, and no leftover files; those
 * expecting a message permit it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Mp3Fixture.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/OpenSaveClass.h"
#include "platform/mp3/fixtures/Mp3Fixtures.h"

namespace {

using namespace qvtest;
using editor::files::Mp3Save;
using editor::files::OpenSaveClass;
namespace fs = std::filesystem;
using P = std::pair<std::string, std::string>;

// Keeps a copy of what a person should hear in <build>/listen/.
void KeepForListening(const std::string& path, const std::string& name) {
  const fs::path listen = fs::path(std::getenv("QV_BIN_DIR")).parent_path() / "listen";
  // Errors end up in ec and are not looked at, so a copy that cannot be made does not fail the
  // test.
  std::error_code ec;
  fs::create_directories(listen, ec);
  fs::copy_file(path, listen / name, fs::copy_options::overwrite_existing, ec);
}

// For amplitude ratios, which must be positive: 1 gives 0 dB and 2 gives about 6.
double Db(double ratio) { return 20 * std::log10(ratio); }

// Adds documents filled through the WAV loader and a look at the stored MP3 settings.
class Mp3Files : public Mp3FilesTest {
 protected:
  // A document holding Frames of a sine per channel, as the WAV loader leaves it.
  void FillSine(editor::store::FileMemoClass& d, int32_t rate, int32_t channels, int32_t bits,
                int32_t frames, const std::vector<double>& freqs, double amp) {
    // Each call overwrites the same fill.wav, which stays in the test folder; the folder listings
    // further down therefore include it.
    const std::string wav = Write("fill.wav", SineWav(rate, channels, bits, frames, freqs, amp));
    // A failed ASSERT returns from this helper only; the calling test carries on with whatever the
    // document holds.
    ASSERT_TRUE(OpenSaveClass().FileLoadWave(d, wav));
  }
  std::string Setting(const char* key) { return editor::core::GetIniValue("Mp3", key, "<none>"); }
};

TEST_F(Mp3Files, StereoDocumentRoundTripsThroughTheLibraries) {
  FillSine(doc, 44100, 2, 16, 88200, {1000, 440}, 0.5);
  const auto before = Samples(doc, 1);
  editor::core::ProgressShare = 0.5f;
  // With true, the remembered parameters are used without a dialog if they fit the rate; with
  // false, as in the dialog tests below, the user is asked.
  ASSERT_EQ(OpenSaveClass().FileWriteMp3(doc, Path("song.mp3"), true), Mp3Save::Written);
  EXPECT_EQ(params->shown, 0);  // the remembered 128 fits 44100 Hz
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Intermediates().empty());
  KeepForListening(Path("song.mp3"), "mp3-roundtrip-1k-left-440-right.mp3");

  // Drops the bar movements of the save, so that the loop below sees those of the load alone.
  bar.progress.clear();
  auto back = NewDoc();
  ASSERT_TRUE(OpenSaveClass().FileLoadMp3(*back, Path("song.mp3")));
  EXPECT_EQ(back->WavFmtFreq, 44100);
  EXPECT_EQ(back->WavFmtBits, 16);
  EXPECT_EQ(back->WavFmtChannel, 2);
  EXPECT_GE(back->WavWaveINos, 88200);
  // An MPEG-1 Layer III frame holds 1152 samples per channel. The codec may lengthen the sound by
  // up to three frames, here to 91,656, but must not shorten it.
  EXPECT_LE(back->WavWaveINos, 88200 + 3 * 1152);
  const auto l = Samples(*back, 1), r = Samples(*back, 2);
  // Each side must carry its own tone and almost nothing of the other's, so swapped or mixed
  // channels fail.
  EXPECT_GT(ToneLevel(l, 44100, 1000), 0.45);
  EXPECT_LT(ToneLevel(l, 44100, 440), 0.01);
  EXPECT_GT(ToneLevel(r, 44100, 440), 0.45);
  EXPECT_LT(ToneLevel(r, 44100, 1000), 0.01);
  // Within 1 dB, the loudness ratio lies between about 0.89 and 1.12.
  EXPECT_NEAR(Db(Rms(l) / Rms(before)), 0, 1);
  // The decoder's share of the bar ends at 0.85; the WAV loader goes on from there.
  float decoderEnd = 0;
  // Finds the last value not above 0.85; the small tolerance absorbs float rounding.
  for (const auto& p : bar.progress) {
    if (p.value > 0.85f + 1e-6f) break;
    decoderEnd = p.value;
  }
  EXPECT_FLOAT_EQ(decoderEnd, 0.85f);
  ASSERT_EQ(Intermediates().size(), 1u);  // the document reads it in place
}

// Each save writes the encoder's Info frame and each open follows it: three generations of save
// and open keep the document's length, and the sound stays where it was.
TEST_F(Mp3Files, ThreeGenerationsOfSaveAndOpenKeepTheLengthAndTheOnset) {
  // 45,334 samples are 39 frames of 1152 plus 406, so the length survives only if the padding of
  // the last frame is cut off again.
  const int32_t frames = 44100 + 1234, onset = 20000;
  std::vector<int16_t> left(frames, 0), right(frames, 0);
  uint32_t state = 7;
  for (int32_t i = onset; i < frames; ++i) {  // silence, then noise
    // The unsigned product wraps at 32 bits, and the fixed seed gives the same noise on each run.
    // Noise matches itself at one lag, whereas a sine would match again after every period.
    state = state * 1664525u + 1013904223u;
    // The upper 16 bits, shifted to -32768..32767 and divided by 3, give -10922..10922, which
    // leaves headroom against clipping.
    left[i] = static_cast<int16_t>((static_cast<int32_t>(state >> 16) - 32768) / 3);
    right[i] = static_cast<int16_t>(left[i] / 2);
  }
  Fill(doc, 2, 44100, 16, left, right);
  // The lag at which the decoded noise best matches the source's.
  const auto lagOf = [&](const std::vector<int16_t>& decoded) {
    int best = 0;
    double bestSum = -1e300;
    for (int lag = -1500; lag <= 1500; ++lag) {
      double sum = 0;
      // The index runs from 20000 - 1500 = 18,500 to 27,999 + 1500 = 29,499, inside the 45,334
      // samples. The size must be asserted before lagOf is called.
      for (int32_t i = onset; i < onset + 8000; ++i) sum += double(left[i]) * decoded[static_cast<size_t>(i + lag)];
      if (sum > bestSum) bestSum = sum, best = lag;
    }
    return best;
  };
  editor::store::FileMemoClass* current = &doc;
  std::vector<std::unique_ptr<editor::store::FileMemoClass>> generations;
  for (int g = 1; g <= 3; ++g) {
    SCOPED_TRACE(g);
    const std::string path = Path("generation" + std::to_string(g) + ".mp3");
    editor::core::ProgressShare = 0.5f;
    ASSERT_EQ(OpenSaveClass().FileWriteMp3(*current, path, true), Mp3Save::Written);
    // Every generation stays alive, because the next save reads from the latest one. Growing the
    // vector moves the pointers but not the documents, so current remains valid.
    generations.push_back(NewDoc());
    ASSERT_TRUE(OpenSaveClass().FileLoadMp3(*generations.back(), path));
    current = generations.back().get();
    EXPECT_EQ(current->WavWaveINos, frames);
    const auto decoded = Samples(*current, 1);
    ASSERT_EQ(decoded.size(), static_cast<size_t>(frames));
    EXPECT_LE(std::abs(lagOf(decoded)), 1);
    // Lossy coding can smear the start of the noise into the samples just before it, so the last
    // 1152 ahead of the onset are left out: indexes 0 to 18,847 must be nearly silent.
    for (int32_t i = 0; i < onset - 1152; ++i) ASSERT_LT(std::abs(decoded[static_cast<size_t>(i)]), 100) << i;
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Mp3Files, MonoEightBitDocumentSavesAndReopensMono) {
  FillSine(doc, 22050, 1, 8, 22050, {440}, 0.5);
  editor::core::ProgressShare = 0.5f;
  ASSERT_EQ(OpenSaveClass().FileWriteMp3(doc, Path("mono.mp3"), true), Mp3Save::Written);
  EXPECT_EQ(params->shown, 0);  // 128 is offered at 22050 Hz too
  EXPECT_TRUE(Shown().empty());
  auto back = NewDoc();
  ASSERT_TRUE(OpenSaveClass().FileLoadMp3(*back, Path("mono.mp3")));
  EXPECT_EQ(back->WavFmtChannel, 1);
  EXPECT_EQ(back->WavFmtFreq, 22050);
  EXPECT_GT(ToneLevel(Samples(*back, 1), 22050, 440), 0.4);
}

TEST_F(Mp3Files, LameMadeFileKeepsItsLengthWithTagsAdded) {
  Write("in.wav", SineWav(44100, 2, 16, 50000, {440, 880}, 0.3));
  ASSERT_TRUE(RunLame({"--quiet", "-b", "128", Path("in.wav"), Path("plain.mp3")}));
  // The same audio between a leading ID3v2 tag and a trailing ID3v1 one; neither may be decoded as
  // sound or change the length.
  Write("tagged.mp3", Id3v2Tag("A title") + ReadFile(Path("plain.mp3")) + Id3v1Trailer("A title"));
  auto a = NewDoc(), b = NewDoc();
  ASSERT_TRUE(OpenSaveClass().FileLoadMp3(*a, Path("plain.mp3")));
  ASSERT_TRUE(OpenSaveClass().FileLoadMp3(*b, Path("tagged.mp3")));
  EXPECT_EQ(a->WavWaveINos, b->WavWaveINos);
  EXPECT_GE(a->WavWaveINos, 50000);
  EXPECT_EQ(Samples(*a, 2), Samples(*b, 2));
}

TEST_F(Mp3Files, IntermediatesAreNamedFromTheClock) {
  Write("in.wav", SineWav(44100, 2, 16, 5000, {440}, 0.3));
  ASSERT_TRUE(RunLame({"--quiet", "-b", "128", Path("in.wav"), Path("a.mp3")}));
  // The fake clock stands still, so both loads start from the same time. The first document still
  // holds tm50001.wav, and the second has to take the next number.
  ui.clock.secondsSinceMidnight = 50000.4;
  auto a = NewDoc(), b = NewDoc();
  ASSERT_TRUE(OpenSaveClass().FileLoadMp3(*a, Path("a.mp3")));
  ASSERT_TRUE(OpenSaveClass().FileLoadMp3(*b, Path("a.mp3")));
  EXPECT_EQ(Intermediates(), (std::vector<std::string>{"tm50001.wav", "tm50002.wav"}));
}

TEST_F(Mp3Files, DamagedFilesLeaveTheDocumentAndNoIntermediate) {
  Write("in.wav", SineWav(44100, 2, 16, 20000, {440}, 0.3));
  ASSERT_TRUE(RunLame({"--quiet", "-b", "128", Path("in.wav"), Path("good.mp3")}));
  const std::string good = ReadFile(Path("good.mp3"));
  FillSine(doc, 8000, 1, 16, 100, {440}, 0.3);
  // Three kinds of damage: a file cut after 100 bytes, zeros of the full length, and an empty
  // file.
  for (const std::string& bytes : {good.substr(0, 100), std::string(good.size(), '\0'), std::string()}) {
    // Each round compares the full list of messages, so the previous round's must go first.
    ui.messages.shown.clear();
    ui.messages.Allow();
    Write("bad.mp3", bytes);
    EXPECT_FALSE(OpenSaveClass().FileLoadMp3(doc, Path("bad.mp3")));
    EXPECT_EQ(Shown(), (std::vector<P>{{"Failed in decoding to intermediate wave file", ""}}));
    EXPECT_TRUE(Intermediates().empty());
    // Still the 100 frames at 8000 Hz filled in before the loop: a failed decode must not reset
    // the document.
    EXPECT_EQ(doc.WavWaveINos, 100);
    EXPECT_EQ(doc.WavFmtFreq, 8000);
  }
}

// A damaged file whose Info frame asks to skip more than all its audio opens with that audio, and
// an MP3 whose only frame is the Info frame fails as a decoding: no message names the temp file.
TEST_F(Mp3Files, InfoFramesAskingTooMuchNeverLeaveAnEmptyIntermediate) {
  auto damaged = NewDoc();
  ASSERT_TRUE(OpenSaveClass().FileLoadMp3(
      *damaged, std::string(QV_MP3_REPRODUCERS) + "/mp3-info-frame-trims-everything.mp3"));
  EXPECT_TRUE(Shown().empty());
  EXPECT_GT(damaged->WavWaveINos, 0);

  Write("in.wav", SineWav(44100, 2, 16, 20000, {440}, 0.3));
  ASSERT_TRUE(RunLame({"--quiet", "-b", "128", Path("in.wav"), Path("good.mp3")}));
  const std::string good = ReadFile(Path("good.mp3"));
  const size_t info = good.find("Info");
  ASSERT_NE(info, std::string::npos);
  // Cuts just before the next frame header after the Info text, which leaves the Info frame alone.
  // Were no header found, substr would keep the whole file and the load would succeed.
  Write("info-only.mp3", good.substr(0, good.find("\xFF\xFB", info)));
  FillSine(doc, 8000, 1, 16, 100, {440}, 0.3);
  const auto kept = Intermediates();  // the damaged file's, which its document reads in place
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileLoadMp3(doc, Path("info-only.mp3")));
  EXPECT_EQ(Shown(), (std::vector<P>{{"Failed in decoding to intermediate wave file", ""}}));
  EXPECT_EQ(Intermediates(), kept);
  EXPECT_EQ(doc.WavWaveINos, 100);
}

TEST_F(Mp3Files, MissingDecoderLibraryShowsItsDescription) {
  // Takes away only the link the fixture made; the built library itself stays for the other tests.
  fs::remove(programFolder + "/madlldlib.so");
  ui.messages.Allow();
  Write("x.mp3", std::string(1000, '\0'));
  EXPECT_FALSE(OpenSaveClass().FileLoadMp3(doc, Path("x.mp3")));
  ASSERT_EQ(Shown().size(), 1u);
  // rfind from position 0 is a prefix test; whatever text follows the library name is left open.
  EXPECT_EQ(Shown()[0].first.rfind("File not found: madlldlib.so", 0), 0u) << Shown()[0].first;
  EXPECT_FALSE(bar.visible);
}

TEST_F(Mp3Files, MissingEncoderLibraryFailsTheSaveWithItsDescription) {
  FillSine(doc, 44100, 2, 16, 1000, {440}, 0.3);
  Write("song.mp3", "old");
  fs::remove(programFolder + "/lameencshim.so");
  ui.messages.Allow();
  EXPECT_EQ(OpenSaveClass().FileWriteMp3(doc, Path("song.mp3"), true), Mp3Save::Failed);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].first.rfind("File not found: lameencshim.so", 0), 0u) << Shown()[0].first;
  EXPECT_EQ(ReadFile(Path("song.mp3")), "old");
  EXPECT_TRUE(Intermediates().empty());
}

TEST_F(Mp3Files, FailedEncodeKeepsTheOldTargetAndTheDocumentChanged) {
  // Long enough for the encoder to reach a third write, the one made to fail.
  FillSine(doc, 44100, 2, 16, 200000, {440, 660}, 0.3);
  doc.DataChanged = true;
  Write("song.mp3", "old contents");
  int writes = 0;
  // Two writes go through first, so part of the output exists when the failure comes. The lambda
  // refers to a local variable and must not run after this test; the fixture's destructor clears
  // it.
  editor::files::cMp3Writer::WriteFault = [&] { return ++writes == 3; };
  ui.messages.Allow();
  EXPECT_EQ(OpenSaveClass().FileWriteMp3(doc, Path("song.mp3"), true), Mp3Save::Failed);
  EXPECT_EQ(Shown(), (std::vector<P>{{"Failed to write buffer to file", ""}}));
  EXPECT_EQ(ReadFile(Path("song.mp3")), "old contents");
  // The partly written output must be gone as well, not just the old target kept.
  EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"fill.wav", "song.mp3"}));
  EXPECT_TRUE(Intermediates().empty());
  // A failed save must not count the document as saved.
  EXPECT_TRUE(doc.DataChanged);
  EXPECT_FALSE(bar.visible);
}

TEST_F(Mp3Files, TargetThatCannotBeReplacedGivesTheThreeLines) {
  FillSine(doc, 44100, 2, 16, 1000, {440}, 0.3);
  Write("song.mp3", "old");
  ui.messages.Allow();
  auto saved = OpenSaveClass::TargetReplaceable;
  OpenSaveClass::TargetReplaceable = [](const std::string&) { return false; };
  const Mp3Save result = OpenSaveClass().FileWriteMp3(doc, Path("song.mp3"), true);
  // Put back before the checks, since the hook is static and would otherwise stay in force for
  // later tests.
  OpenSaveClass::TargetReplaceable = saved;
  EXPECT_EQ(result, Mp3Save::Failed);
  EXPECT_EQ(Shown(), (std::vector<P>{{"There is a problem in deleting the existing file\r\n" + Path("song.mp3") +
                                          "\r\nPlease delete this file manually and try again", ""}}));
  EXPECT_EQ(ReadFile(Path("song.mp3")), "old");
  EXPECT_TRUE(Intermediates().empty());
}

TEST_F(Mp3Files, ParametersComeFromSettingsOrTheDialog) {
  FillSine(doc, 44100, 2, 16, 1000, {440}, 0.3);
  editor::core::SetIniValue("Mp3", "BitRate", "192.5kbps");  // leading number, halves to even: 192
  // Rounds to 2 by the same rule; rounding halves up would give 193 and 3 instead.
  editor::core::SetIniValue("Mp3", "StereoMode", "2.5");
  int32_t rate = 0, mode = 0;
  bool confirmed = false;
  OpenSaveClass os;
  EXPECT_TRUE(os.AskMp3Params(44100, true, rate, mode, confirmed));
  EXPECT_EQ(std::make_tuple(rate, mode, confirmed, params->shown), std::make_tuple(192, 2, false, 0));

  // Cancelled: nothing written, the save counts as cancelled and leaves no file.
  EXPECT_EQ(os.FileWriteMp3(doc, Path("a.mp3"), false), Mp3Save::Cancelled);
  EXPECT_FALSE(fs::exists(Path("a.mp3")));
  // Cancelling leaves the stored text as it was, not even rewritten as the rounded number.
  EXPECT_EQ(Setting("BitRate"), "192.5kbps");

  params->act = [](editor::files::Mp3ParamModel& m) {
    m.FormActivate();
    EXPECT_EQ(m.CurrentBitRate, 64);  // 192 is not offered at 22050 Hz
    // One step up from 64 is 80. OK then hands back rate 80 and mode 4 and writes both to the
    // settings.
    m.ShowPosition(m.position + 1);
    m.ListClick(4);
    m.OkBtnClick();
  };
  EXPECT_TRUE(os.AskMp3Params(22050, true, rate, mode, confirmed));
  EXPECT_EQ(std::make_tuple(rate, mode, confirmed), std::make_tuple(80, 4, true));
  EXPECT_EQ(Setting("BitRate"), "80");
  EXPECT_EQ(Setting("StereoMode"), "4");
}

TEST_F(Mp3Files, ConfirmationIsStoredInTheCurrentSlot) {
  editor::core::ResetMonkSlots();
  // Slots are counted from 1, so a single slot needs two elements, with element 0 unused.
  editor::core::MonkSlots.resize(2);
  editor::core::MonkSlotCount = 1;
  editor::core::CurrentMonkNo = 1;
  FillSine(doc, 32000, 2, 16, 1000, {440}, 0.3);
  params->act = [](editor::files::Mp3ParamModel& m) { m.OkBtnClick(); };
  EXPECT_EQ(OpenSaveClass().FileWriteMp3(doc, Path("a.mp3"), false), Mp3Save::Written);
  EXPECT_TRUE(editor::core::MonkSlots[1].Mp3ParamsConfirmed);
  // The slots are global, so they are cleared again for the tests that follow.
  editor::core::ResetMonkSlots();
}

// Saves through an external encoder that is really started. The test encoder writes its arguments
// to argv.txt, copies its input to its output, and ends with the status in QV_STANDIN_EXIT if that
// is set. Each parameter dialog is answered with OK.
class Mp3RangeSave : public Mp3Files {
 protected:
  Mp3RangeSave() {
    ui.system.passThroughPrograms = true;
    // The variable must be set, because a std::string cannot be assigned from a null pointer.
    encoder = std::getenv("QV_STANDIN_ENCODER");
    ::setenv("QV_STANDIN_LOG", Path("argv.txt").c_str(), 1);
    ::unsetenv("QV_STANDIN_EXIT");
    params->act = [](editor::files::Mp3ParamModel& m) { m.OkBtnClick(); };
    FillSine(doc, 44100, 2, 16, 30000, {440, 660}, 0.3);
  }
  // The environment belongs to the whole process, so the variables would reach later tests and the
  // programs they start.
  ~Mp3RangeSave() override {
    ::unsetenv("QV_STANDIN_LOG");
    ::unsetenv("QV_STANDIN_EXIT");
  }
  // One argument per line, the program itself first; empty if the encoder never ran.
  std::vector<std::string> Argv() {
    std::ifstream in(Path("argv.txt"));
    std::vector<std::string> v;
    for (std::string line; std::getline(in, line);) v.push_back(line);
    return v;
  }
  std::string encoder;
};

TEST_F(Mp3RangeSave, RunsTheEncoderOnAnIntermediateIntoAFileBesideTheTarget) {
  editor::core::SetIniValue("Mp3", "ExeName", encoder);
  // Quotes, spaces and $(x) mean something to a shell, yet the result must appear under exactly
  // this name.
  const std::string target = Path("part \"$(x)\" 1.mp3");
  // Both ends are included: 101 to 10,100 is 10,000 frames, as checked on the result.
  ASSERT_TRUE(OpenSaveClass().FileWriteMp3Part(doc, 101, 10100, 0, target));
  const auto argv = Argv();
  ASSERT_EQ(argv.size(), 5u);
  EXPECT_EQ(argv[0], encoder);
  EXPECT_EQ(argv[1], "-b");
  EXPECT_EQ(argv[2], "128");
  EXPECT_EQ(fs::path(argv[3]).parent_path(), files.instance);
  // The encoder writes to another name in the target's folder. That file is gone afterwards while
  // the target exists, so a failing encoder cannot spoil an old target.
  EXPECT_EQ(fs::path(argv[4]).parent_path(), dir);
  EXPECT_FALSE(fs::exists(argv[3]));
  EXPECT_FALSE(fs::exists(argv[4]));
  // The stand-in copied the intermediate: 10,000 frames of 16-bit stereo.
  const PcmWav w = ReadPcmWav(target);
  EXPECT_EQ(w.channels, 2);
  EXPECT_EQ(w.frames(), 10000);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Mp3RangeSave, FailingEncoderLeavesTheOldTarget) {
  editor::core::SetIniValue("Mp3", "ExeName", encoder);
  Write("part.mp3", "old bytes");
  ::setenv("QV_STANDIN_EXIT", "1", 1);
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileWriteMp3Part(doc, 1, 1000, 1, Path("part.mp3")));
  EXPECT_EQ(Shown(), (std::vector<P>{{"Mp3 encoder failed\r\n" + Path("part.mp3"), ""}}));
  EXPECT_EQ(ReadFile(Path("part.mp3")), "old bytes");
  // argv.txt proves that the encoder did run; its own output file has been removed.
  EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"argv.txt", "fill.wav", "part.mp3"}));
  EXPECT_TRUE(Intermediates().empty());
}

TEST_F(Mp3RangeSave, StoredEncoderThatIsGoneOpensTheDialog) {
  editor::core::SetIniValue("Mp3", "ExeName", Path("gone/lame"));
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileWriteMp3Part(doc, 1, 1000, 0, Path("part.mp3")));
  EXPECT_EQ(encoders->shown, 1);
  EXPECT_EQ(Shown(), (std::vector<P>{{"File not found\r\n" + Path("gone/lame"), ""}}));
  // The encoder is settled before the parameters are asked, so giving up there never opens the
  // second dialog.
  EXPECT_EQ(params->shown, 0);
  EXPECT_FALSE(fs::exists(Path("part.mp3")));
}

TEST_F(Mp3RangeSave, WithNoStoredEncoderTheSystemsLameIsUsed) {
  if (!fs::exists("/usr/bin/lame")) GTEST_SKIP() << "no /usr/bin/lame";
  ASSERT_TRUE(OpenSaveClass().FileWriteMp3Part(doc, 1, 30000, 0, Path("lame.mp3")));
  // The path found is stored as the setting, without asking the user.
  EXPECT_EQ(Setting("ExeName"), "/usr/bin/lame");
  EXPECT_EQ(encoders->shown, 0);
  auto back = NewDoc();
  ASSERT_TRUE(OpenSaveClass().FileLoadMp3(*back, Path("lame.mp3")));
  EXPECT_EQ(back->WavFmtChannel, 2);
  EXPECT_GE(back->WavWaveINos, 30000);
  EXPECT_GT(ToneLevel(Samples(*back, 2), 44100, 660), 0.25);
}

TEST_F(Mp3RangeSave, ConvertingAWavFileEncodesItAndDeletesIt) {
  editor::core::SetIniValue("Mp3", "ExeName", encoder);
  const std::string wav = Write("take.wav", SineWav(44100, 2, 16, 1000, {440}, 0.2));
  // Read beforehand, because the conversion deletes the WAV file.
  const std::string bytes = ReadFile(wav);
  EXPECT_TRUE(OpenSaveClass().ConvertWaveFileToMp3File(wav, Path("take.mp3"), true));
  EXPECT_FALSE(fs::exists(wav));
  EXPECT_EQ(ReadFile(Path("take.mp3")), bytes);  // the stand-in copies its input
  // The encoder gets the WAV file itself, not an intermediate copy.
  EXPECT_EQ(Argv()[3], wav);
}

}  // namespace
