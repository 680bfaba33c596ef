// Wav2WmaDll.so opened by name from the program folder, checked by ffprobe and ffmpeg.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fakes/UiFakes.h"
#include "platform/dynlib/DynLib.h"
#include "platform/system/File.h"
#include "platform/wma/Wav2WmaApi.h"
#include "platform/wma/WidePath.h"
#include "platform/wma/WmaReader.h"
#include "platform/wma/fixtures/WmaFixtures.h"
#include "support/TempDir.h"

namespace wma = platform::wma;
using platform::dynlib::LookupAs;

namespace {

// Looks up the converter's two functions by name and converts generated WAV files through them,
// then measures the results with this program's AudioReader and with ffprobe and ffmpeg. The
// profile set by SetWmaProfile stays in the library between calls, so a test that depends on the
// bit rate sets it before converting. Both functions answer 1 for success and 0 for refusal or
// failure, and Convert takes its paths as counted 16-bit codes.
class Wav2WmaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the lookups, because the library is found by name in this folder.
    ui.system.programFolder = std::getenv("QV_BIN_DIR");
    setProfile = LookupAs<wma::SetWmaProfileFn>(wma::kWav2WmaLibrary, "SetWmaProfile");
    convert = LookupAs<wma::ConvertFn>(wma::kWav2WmaLibrary, "Convert");
    dir = qvtest::MakeTempSubdir("w2w");
  }
  int32_t Convert(const std::string& wav, const std::string& out) {
    const auto a = wma::PathToWide(wav), b = wma::PathToWide(out);
    // Both lengths come first and count 16-bit units, not bytes.
    return convert(static_cast<int32_t>(a.size()), static_cast<int32_t>(b.size()), a.data(), b.data());
  }
  qvtest::UiFakes ui;
  wma::SetWmaProfileFn setProfile;
  wma::ConvertFn convert;
  std::string dir;
};

TEST_F(Wav2WmaTest, ProfilesChooseTheBitRate) {
  qvtest::WriteWav(dir + "/in.wav", 44100, 2, qvtest::Sines(44100, {1000, 440}, 1.0));
  // Indexed by profile row: row 0 gives 28800 bit/s, row 5 gives 128000.
  const int32_t rates[] = {28800, 32000, 48000, 64000, 96000, 128000};
  for (int row = 0; row < 6; ++row) {
    ASSERT_EQ(setProfile(row), 1);
    ASSERT_EQ(Convert(dir + "/in.wav", dir + "/o.wma"), 1);
    EXPECT_EQ(wma::AudioReader(dir + "/o.wma").BitRate(), rates[row]) << row;
  }
  EXPECT_EQ(setProfile(6), 0);
  EXPECT_EQ(setProfile(-1), 0);
  // Rows 6 and -1 were refused, so row 5 from the loop's last round still applies.
  ASSERT_EQ(Convert(dir + "/in.wav", dir + "/o.wma"), 1);
  EXPECT_EQ(wma::AudioReader(dir + "/o.wma").BitRate(), 128000);  // unchanged
}

TEST_F(Wav2WmaTest, OutsideDecodersHearTheSameSound) {
  if (!qvtest::ProgramAvailable("ffmpeg") || !qvtest::ProgramAvailable("ffprobe")) GTEST_SKIP() << "no ffmpeg";
  struct Case { int rate, channels, bits, row; std::vector<double> freqs; };
  // One case takes the highest row with 16-bit stereo, the other the lowest row with 8-bit mono.
  const Case cases[] = {{44100, 2, 16, 5, {1000, 440}}, {22050, 1, 8, 0, {440}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    const auto source = qvtest::Sines(c.rate, c.freqs, 2.0);
    qvtest::WriteWav(dir + "/s.wav", c.rate, c.channels, source, c.bits);
    ASSERT_EQ(setProfile(c.row), 1);
    const std::string out = dir + "/s.wma";
    ASSERT_EQ(Convert(dir + "/s.wav", out), 1);
    EXPECT_EQ(qvtest::FfprobeStream(out, "codec_name"), "wmav2");
    EXPECT_EQ(qvtest::FfprobeStream(out, "sample_rate"), std::to_string(c.rate));
    EXPECT_EQ(qvtest::FfprobeStream(out, "channels"), std::to_string(c.channels));
    const auto decoded = qvtest::FfmpegDecode(out);
    // Compares frames per channel: 2 s at 44100 Hz is 88200, give or take 2048 for the codec's
    // padding.
    EXPECT_NEAR(static_cast<double>(decoded.size() / static_cast<size_t>(c.channels)), 2.0 * c.rate, 2048);
    for (int ch = 0; ch < c.channels; ++ch) {
      EXPECT_NEAR(qvtest::RmsDb(decoded, c.channels, ch), qvtest::RmsDb(source, c.channels, ch), 0.5);
      // The 300 to 1100 Hz range holds both tones, 1000 on the left and 440 on the right, so
      // swapped channels would fail here.
      EXPECT_NEAR(qvtest::MainFrequency(decoded, c.channels, ch, c.rate, 300, 1100), c.freqs[static_cast<size_t>(ch)], 2);
    }
  }
}

TEST_F(Wav2WmaTest, FailureLeavesTheTargetAndAnyPathTravelsExactly) {
  qvtest::WriteFile(dir + "/old.wma", "keep me");
  EXPECT_EQ(Convert(dir + "/missing.wav", dir + "/old.wma"), 0);
  EXPECT_EQ(qvtest::ReadFile(dir + "/old.wma"), "keep me");
  // A source path of length 0 with a null pointer must be answered with 0.
  EXPECT_EQ(convert(0, 3, nullptr, u"a.w"), 0);

  const std::string odd = dir + "/\xC3\xBC\xE6\x97\xA5-\xFF";  // ü, a CJK character, a stray byte
  qvtest::WriteWav(odd + ".wav", 8000, 1, qvtest::Sines(8000, {300}, 0.5));
  // The stray byte has to survive the way to 16-bit codes and back, or the WAV would not be found,
  // or the WMA would land under another name.
  ASSERT_EQ(Convert(odd + ".wav", odd + ".wma"), 1);
  EXPECT_EQ(wma::AudioReader(odd + ".wma").Rate(), 8000);
}

}  // namespace
