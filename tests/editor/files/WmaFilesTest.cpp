// FileWriteWma and AskWmaParams on real documents: the profile window scripted through its
// presenter, Wav2WmaDll.so from the test's program folder, the WMA read back by ffprobe/ffmpeg.
#include <gtest/gtest.h>

#include <filesystem>

#include "Mp3Fixture.h"
#include "editor/core/base/Settings.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WmaModels.h"
#include "platform/help/HelpTopics.h"
#include "platform/wma/WidePath.h"
#include "platform/wma/WmaReader.h"
#include "platform/wma/fixtures/WmaFixtures.h"

namespace {

using editor::files::OpenSaveClass;
using editor::files::WmaProfileModel;
using P = std::pair<std::string, std::string>;
namespace fs = std::filesystem;

using ScriptedProfile = qvtest::ScriptedModelDialog<editor::files::WmaProfileDialog, WmaProfileModel>;
using ScriptedParam = qvtest::ScriptedModelDialog<editor::files::WmaParamDialog, editor::files::WmaParamModel>;

// Copies an exported file into the folder "listen" beside the one QV_BIN_DIR names, which must
// therefore be set. Both file calls report through ec, so a failed copy throws nothing and does
// not change the test's result.
void KeepForListening(const std::string& path, const std::string& name) {
  const fs::path listen = fs::path(std::getenv("QV_BIN_DIR")).parent_path() / "listen";
  std::error_code ec;
  fs::create_directories(listen, ec);
  fs::copy_file(path, listen / name, fs::copy_options::overwrite_existing, ec);
}

// Swaps scripted windows in for the profile and bit rate dialogs for the length of one test. The
// destructor puts back the earlier dialogs and both OpenSaveClass hooks, so a test may replace a
// hook and need not restore it.
class WmaFiles : public qvtest::Mp3FilesTest {
 protected:
  WmaFiles() {
    LinkLibrary("Wav2WmaDll");
    auto p = std::make_unique<ScriptedProfile>();
    profile = p.get();
    savedProfile_ = editor::files::WmaProfileDialogs::Install(std::move(p));
    auto q = std::make_unique<ScriptedParam>();
    param = q.get();
    savedParam_ = editor::files::WmaParamDialogs::Install(std::move(q));
    // The profile model is shared and remembers its row between exports. Without this reset a row
    // chosen in one test would be the row offered first in the next.
    WmaProfileModel::Instance() = WmaProfileModel{};
  }
  ~WmaFiles() override {
    editor::files::WmaProfileDialogs::Install(std::move(savedProfile_));
    editor::files::WmaParamDialogs::Install(std::move(savedParam_));
    OpenSaveClass::WmaConvert = savedConvert_;
    OpenSaveClass::TargetReplaceable = savedReplaceable_;
  }
  // The profile window answers OK on Row (or cancels when Row is -1), recording the row it offered.
  void Answer(int row) {
    // The script stays in place for later exports until Answer is called again. The offered row is
    // recorded before ListClick changes it, so offered holds what the window opened with.
    profile->act = [this, row](WmaProfileModel& m) {
      offered.push_back(m.selectedRow);
      EXPECT_TRUE(m.Visible);
      if (row < 0) {
        m.CancelBtnClick();
      } else {
        m.ListClick(row);
        m.OkBtnClick();
      }
    };
  }
  // Fills Doc with Seconds of sines at −6 dBFS (8-bit documents hold the top byte).
  std::vector<int16_t> FillSines(int rate, int channels, int bits, const std::vector<double>& freqs, double seconds) {
    // The samples come interleaved, so the loop steps by the channel count and splits them into l
    // and r. For 8 bits a sample of 12800 is stored as 50, but the full 16-bit samples are
    // returned for comparison.
    const auto s = qvtest::Sines(rate, freqs, seconds, 0.5);
    std::vector<int16_t> l, r;
    for (size_t i = 0; i < s.size(); i += static_cast<size_t>(channels)) {
      l.push_back(bits == 8 ? static_cast<int16_t>(s[i] >> 8) : s[i]);
      if (channels == 2) r.push_back(s[i + 1]);
    }
    qvtest::Fill(doc, channels, rate, bits, l, r);
    return s;
  }

  // These two point into dialogs owned by the installed presenters; they are valid until the
  // destructor installs the saved ones again.
  ScriptedProfile* profile;
  ScriptedParam* param;
  std::vector<int> offered;

 private:
  std::unique_ptr<editor::files::WmaProfileDialog> savedProfile_;
  std::unique_ptr<editor::files::WmaParamDialog> savedParam_;
  // The initialisers of both saved hooks run before the constructor body and the test, so they
  // hold the hooks as they were before a test replaced them.
  decltype(OpenSaveClass::WmaConvert) savedConvert_ = OpenSaveClass::WmaConvert;
  decltype(OpenSaveClass::TargetReplaceable) savedReplaceable_ = OpenSaveClass::TargetReplaceable;
};

TEST_F(WmaFiles, DocumentsExportAndOutsideDecodersHearThem) {
  if (!qvtest::ProgramAvailable("ffmpeg") || !qvtest::ProgramAvailable("ffprobe")) GTEST_SKIP() << "no ffmpeg";
  struct Case { int rate, channels, bits, row; std::vector<double> freqs; const char* bitRate; const char* listen; };
  // The stereo case has a different tone in each channel, so swapped or mixed channels fail the
  // frequency check. The 8-bit mono case shows that a document holding only top bytes is exported
  // at full level.
  const Case cases[] = {
      {44100, 2, 16, 5, {1000, 440}, "128000", "wma-export-1k-left-440-right.wma"},
      {22050, 1, 8, 0, {440}, "28800", "wma-export-440-mono-8bit.wma"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    const auto source = FillSines(c.rate, c.channels, c.bits, c.freqs, 2.0);
    Answer(c.row);
    const std::string out = Path("song.wma");
    ASSERT_TRUE(OpenSaveClass().FileWriteWma(doc, out, false));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Intermediates().empty());
    EXPECT_EQ(qvtest::FfprobeStream(out, "codec_name"), "wmav2");
    EXPECT_EQ(qvtest::FfprobeStream(out, "sample_rate"), std::to_string(c.rate));
    EXPECT_EQ(qvtest::FfprobeStream(out, "channels"), std::to_string(c.channels));
    EXPECT_EQ(qvtest::FfprobeStream(out, "bit_rate"), c.bitRate);
    const auto decoded = qvtest::FfmpegDecode(out);
    // decoded holds the samples of all channels, so it is divided by the channel count: 2 seconds
    // at 44100 Hz are 88200 frames. The tolerance is there because the codec works in blocks and
    // the length is not exact.
    EXPECT_NEAR(static_cast<double>(decoded.size()) / c.channels, 2.0 * c.rate, 2048);
    for (int ch = 0; ch < c.channels; ++ch) {
      EXPECT_NEAR(qvtest::RmsDb(decoded, c.channels, ch), qvtest::RmsDb(source, c.channels, ch), 0.5);
      EXPECT_NEAR(qvtest::MainFrequency(decoded, c.channels, ch, c.rate, 300, 1100), c.freqs[static_cast<size_t>(ch)], 2);
    }
    KeepForListening(out, c.listen);
  }
}

TEST_F(WmaFiles, TheProfileChoiceLastsAndCancelWritesNothing) {
  FillSines(8000, 1, 16, {300}, 0.5);
  Answer(5);
  ASSERT_TRUE(OpenSaveClass().FileWriteWma(doc, Path("a.wma"), false));
  Answer(-1);
  EXPECT_FALSE(OpenSaveClass().FileWriteWma(doc, Path("b.wma"), true));  // the flag does not skip the window
  EXPECT_FALSE(fs::exists(Path("b.wma")));
  Answer(2);
  ASSERT_TRUE(OpenSaveClass().FileWriteWma(doc, Path("c.wma"), false));
  // A fresh model offers row 3. The OK on row 5 is remembered for the second export, and the
  // cancel there leaves it at 5 for the third.
  EXPECT_EQ(offered, (std::vector<int>{3, 5, 5}));
  EXPECT_TRUE(Shown().empty());
  // Row 2 gives 48000, so the file follows the row just chosen and not the remembered row 5.
  EXPECT_EQ(platform::wma::AudioReader(Path("c.wma")).BitRate(), 48000);
}

TEST_F(WmaFiles, FailuresKeepTheOldTargetAndLeaveNoIntermediate) {
  FillSines(16000, 2, 16, {500, 700}, 0.5);
  Write("old.wma", "old target");
  Answer(3);
  // A converter result of 0 counts as failure. This stub stays in place for the second half of the
  // test as well.
  OpenSaveClass::WmaConvert = [](int32_t, const std::u16string&, const std::u16string&) { return 0; };
  ui.messages.Allow(2);
  EXPECT_FALSE(OpenSaveClass().FileWriteWma(doc, Path("old.wma"), false));
  EXPECT_EQ(Shown(), (std::vector<P>{{"Failed to write Wma file\r\n" + Path("old.wma"), "Export to Wma Error"}}));
  EXPECT_EQ(qvtest::ReadFile(Path("old.wma")), "old target");
  EXPECT_TRUE(Intermediates().empty());
  // The old target is the one entry left in the folder, so nothing was left behind under another
  // name either.
  EXPECT_EQ(FolderEntries(dir).size(), 1u);

  ui.messages.shown.clear();
  // The converter would still fail here, yet the one message shown is about deleting the target.
  // The check for a replaceable target thus ends the export before a conversion failure is
  // reported.
  OpenSaveClass::TargetReplaceable = [](const std::string&) { return false; };
  EXPECT_FALSE(OpenSaveClass().FileWriteWma(doc, Path("old.wma"), false));
  EXPECT_EQ(Shown(), (std::vector<P>{{"There is a problem in deleting the existing file\r\n" + Path("old.wma") +
                                          "\r\nPlease delete this file manually and try again", ""}}));
  EXPECT_EQ(qvtest::ReadFile(Path("old.wma")), "old target");
}

TEST_F(WmaFiles, AMissingLibraryIsNamedAndTheIntermediateRemoved) {
  FillSines(8000, 1, 16, {300}, 0.2);
  // The constructor linked the library into the program folder; removing it there makes the load
  // fail when the export needs it.
  fs::remove(programFolder + "/Wav2WmaDll.so");
  Answer(3);
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileWriteWma(doc, Path("x.wma"), false));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_NE(Shown()[0].first.find("Wav2WmaDll"), std::string::npos);
  EXPECT_TRUE(Intermediates().empty());
  EXPECT_FALSE(fs::exists(Path("x.wma")));
}

TEST_F(WmaFiles, AnyTargetPathTravelsByteExactly) {
  FillSines(8000, 1, 16, {300}, 0.2);
  Answer(3);
  // The name mixes two- and three-byte UTF-8 characters with the byte FF, which is not valid in
  // UTF-8. A plain conversion to UTF-16 and back would lose that byte.
  const std::string odd = Path("\xC3\xBC-\xE6\x97\xA5-\xFF.wma");
  std::u16string seen;
  // The real converter is copied before the hook is replaced; calling through the hook inside the
  // lambda would recurse.
  auto real = OpenSaveClass::WmaConvert;
  OpenSaveClass::WmaConvert = [&](int32_t row, const std::u16string& wav, const std::u16string& wma) {
    seen = wma;
    return real(row, wav, wma);
  };
  ASSERT_TRUE(OpenSaveClass().FileWriteWma(doc, odd, false));
  EXPECT_EQ(seen, platform::wma::PathToWide(odd));
  EXPECT_EQ(platform::wma::WideToPath(seen.data(), seen.size()), odd);
  EXPECT_EQ(platform::wma::AudioReader(odd).Rate(), 8000);
}

TEST_F(WmaFiles, AskWmaParamsReadsAndWritesTheSetting) {
  int32_t rate = 0;
  param->act = [](editor::files::WmaParamModel& m) {
    EXPECT_EQ(m.CurrentBitRate, 192000);  // 100000 is not offered: row 0
    EXPECT_EQ(m.selectedRow, 0);
    m.ListClick(2);
    m.OkBtnClick();
  };
  // The stored rate is one the window has no row for, which tests the fallback to the first row.
  // Choosing row 2 must then change both the returned rate and the setting.
  editor::core::SetIniValue("Wma", "BitRate", "100000");
  ASSERT_TRUE(OpenSaveClass().AskWmaParams(44100, 2, rate));
  EXPECT_EQ(rate, 128000);
  EXPECT_EQ(editor::core::GetIniValue("Wma", "BitRate", ""), "128000");
  param->act = [](editor::files::WmaParamModel& m) { m.CancelBtnClick(); };
  EXPECT_FALSE(OpenSaveClass().AskWmaParams(44100, 2, rate));
  EXPECT_EQ(editor::core::GetIniValue("Wma", "BitRate", ""), "128000");
}

TEST(WmaParamModel, OffersTheTableForTheFormat) {
  editor::files::WmaParamModel m;
  m.CurrentFreq = 11025;
  m.CurrentChannel = 2;
  m.CurrentBitRate = 128000;
  m.InitilizeForm();
  EXPECT_FALSE(m.AnyRate());
  EXPECT_EQ(m.CurFreqLbl, "Current Sampling rate: 11025");
  EXPECT_EQ(m.CurChnLbl, "Current Channel: Stereo");
  m.OkBtnClick();
  EXPECT_EQ(m.CurrentBitRate, 128000);  // no row: unchanged

  // The same model is filled a second time, so InitilizeForm must replace the earlier state. The
  // current rate of 16000 is the second entry, hence row 1.
  m.CurrentFreq = 22050;
  m.CurrentChannel = 1;
  m.CurrentBitRate = 16000;
  m.InitilizeForm();
  EXPECT_EQ(m.rows, (std::vector<std::string>{"20000 bps (20 kbps)", "16000 bps (16 kbps)"}));
  EXPECT_EQ(m.selectedRow, 1);
  EXPECT_EQ(m.CurChnLbl, "Current Channel: Mono");
}

}  // namespace
