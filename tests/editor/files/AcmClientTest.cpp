/*
 * Checks how a compressed WAV file is opened: the lookup that turns a format tag into readable
 * names, and the decoding through a library into a temp file that then becomes the document's
 * source. The loading tests write a small RIFF file, pass it to FileLoadWave and inspect the
 * document, the messages and the instance temp folder. Messages a test expects have to be allowed
 * before the load starts. Two of the failing loads also prove that the document keeps its samples
 * and that no temp file stays behind.
 */
#include "FilesFixture.h"
#include "editor/files/CodecLstFrm.h"
#include "editor/files/OpenSaveAcmClass.h"
#include "platform/acm/fixtures/FfmpegEncode.h"

#include <cmath>
#include <filesystem>

using namespace qvtest;
using editor::files::CodecLstFrm;
using editor::files::OpenSaveClass;

namespace {

// GetCodedInfo fills its four strings by reference, so the vector is sized first. The order is hex
// text, format name, company and description.
std::vector<std::string> Info(int16_t tag) {
  std::vector<std::string> v(4);
  CodecLstFrm::GetCodedInfo(tag, v[0], v[1], v[2], v[3]);
  return v;
}

}  // namespace

// Tags are passed as signed 16-bit values, so 0xB000 arrives as -20480 and must still be found.
// The hex text has no single form: 0xB000 gives "b000" and 0x1979 gives "01979", so do not compare
// it with a formatted number.
TEST(CodecLstFrmTest, LooksUpTagsBySignedKey) {
  EXPECT_EQ(Info(0x55), (std::vector<std::string>{"0055", "WAVE_FORMAT_MPEGLAYER3", "Not specified.",
                                                  "ISO/MPEG Layer 3 format tag"}));
  EXPECT_EQ(Info(0x56), (std::vector<std::string>{"????", "Unknown", "Unknown", "Unknown"}));
  EXPECT_EQ(Info(static_cast<int16_t>(0xB000))[0], "b000");
  EXPECT_EQ(Info(static_cast<int16_t>(0xB000))[1], "WAVE_FORMAT_WMSP2");
  EXPECT_EQ(Info(0x27), (std::vector<std::string>{"0027", "WAVE_FORMAT_PROSODY_1612", "Aculab plc",
                                                  "Prosody CTI speech card"}));
  EXPECT_EQ(Info(0x162)[3], "Multichannel WMA");
  EXPECT_EQ(Info(0x11), (std::vector<std::string>{"0011", "WAVE_FORMAT_DVI_ADPCM", "Intel Corporation", "Not specified"}));
  EXPECT_EQ(Info(static_cast<int16_t>(0xA106))[3], "ISO/MPEG-4 advanced audio Coding");
  EXPECT_EQ(Info(0x1979)[0], "01979");
  EXPECT_EQ(Info(0x7A)[1], Info(0x7B)[1]);
  // Counting newlines up to the closing zero catches a line lost from the table. The last line
  // must end in a newline too, or the count would be 202.
  int lines = 0;
  for (const char* p = CodecLstFrm::kCodecTxt; *p; ++p) lines += *p == '\n';
  EXPECT_EQ(lines, 203);  // "[Codec]" and 202 tags
}

TEST_F(FilesTest, MuLawWavDecodesThroughTheLibraryAndOpensInPlace) {
  std::string codes;
  // The data holds each of the 256 μ-law codes once in rising order, so sample i of the result
  // must be the decoded value of code i.
  for (int i = 0; i < 256; ++i) codes.push_back(static_cast<char>(i));
  const std::string path = Write("ulaw.wav", RiffFile({{"fmt ", FormatBytes(7, 1, 8000, 8000, 1, 8, std::string())},
                                                       {"data", codes}}));
  // Progress starts from this share and decoding adds up to 0.8 of its own, which is why the bar
  // opens at 0.15 and peaks at 0.95.
  editor::core::ProgressShare = 0.15f;
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, path));
  EXPECT_EQ(doc.WavFmtBits, 16);
  EXPECT_EQ(doc.WavFmtFreq, 8000);
  const auto s = Samples(doc, 1);
  ASSERT_EQ(s.size(), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(s[static_cast<size_t>(i)], MuLawToLinear(static_cast<uint8_t>(i)));
  // The decoded file in the instance folder is the document's source, read in place.
  const std::string decoded = store.SourceFile(doc.OrgRoFileInUse).Path;
  EXPECT_EQ(decoded.rfind(editor::core::InstanceTempFolder + "/tm", 0), 0u);
  EXPECT_EQ(Blocks(doc, 1)[0].Kind, editor::store::BlockKind::Source);
  float highest = 0;
  for (const auto& p : bar.progress) highest = std::max(highest, p.value);
  EXPECT_NEAR(highest, 0.95f, 1e-5);  // 0.15 + 0.8
  EXPECT_NEAR(bar.progress.front().value, 0.15f, 1e-6);
  EXPECT_FALSE(bar.visible);
  // Once nothing reads it the store deletes the decoded file.
  ASSERT_TRUE(std::filesystem::exists(decoded));
  doc.StorageReset();
  EXPECT_FALSE(std::filesystem::exists(decoded));
}

TEST_F(FilesTest, AdpcmEncodedWithFfmpegOpens) {
  std::vector<int16_t> sine;
  for (int i = 0; i < 22050; ++i) sine.push_back(static_cast<int16_t>(9000 * std::sin(i * 0.05)));
  const auto enc = EncodeWithFfmpeg("adpcm_ima_wav", 22050, 1, sine);
  const std::string path = Write("ima.wav", RiffFile({{"fmt ", enc.format}, {"data", enc.data}}));
  ASSERT_TRUE(OpenSaveClass().FileLoadWave(doc, path));
  // ADPCM is stored in whole blocks, so the decoded length may exceed the 22050 samples put in.
  // The codec is lossy too, hence the tolerance of 600 against a peak of 9000. WaveL counts from
  // 1, so WaveL(1001) matches sine[1000].
  EXPECT_GE(doc.WavWaveINos, 22050);
  EXPECT_NEAR(doc.WaveL(1001), sine[1000], 600);
}

TEST_F(FilesTest, UndecodableTagNamesTheFormat) {
  const std::string ext = Le16(16) + Le32(4) + std::string(16, '\x77');  // an unknown sub-format
  const std::string path = Write("ext.wav", RiffFile({{"fmt ", FormatBytes(0xFFFE, 1, 8000, 16000, 2, 16, ext)},
                                                      {"data", std::string(64, '\0')}}));
  ui.messages.Allow();
  // The document gets one known sample first, so the check after the failed load can show that it
  // was left untouched.
  Fill(doc, 1, 44100, 16, {4});
  EXPECT_FALSE(OpenSaveClass().FileLoadWave(doc, path));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].first,
            "Failed to decode the compressed wave file.\r\n"
            "You need to install the codec needed to open this file.\r\n"
            "Contact us if you need help and write us the format tag number.\r\n"
            "\r\n"
            "Format Tag No = -2\r\n"
            "Format Tag Hex No = ????\r\n"
            "Format Name = Unknown\r\n"
            "Format's Company Name = Unknown\r\n"
            "Codec Description = Unknown");
  EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{4}));
  EXPECT_TRUE(std::filesystem::is_empty(editor::core::InstanceTempFolder));
  EXPECT_FALSE(bar.visible);
}

TEST_F(FilesTest, MissingLibraryFailsToCreateTheDecoder) {
  ui.system.programFolder = dir;  // no QuilvatoneService1.so here
  const std::string path = Write("g.wav", RiffFile({{"fmt ", FormatBytes(6, 1, 8000, 8000, 1, 8)}, {"data", "ab"}}));
  ui.messages.Allow();
  EXPECT_FALSE(OpenSaveClass().FileLoadWave(doc, path));
  ASSERT_EQ(Shown().size(), 1u);
  // Just the start of the message is compared, which ties the test to the library's name but not
  // to the text after it.
  EXPECT_EQ(Shown()[0].first.rfind("Failed to create decoding object.\r\nFile not found: QuilvatoneService1.so", 0), 0u);
}

TEST_F(FilesTest, AcmClientReportsTheLibrarysFailure) {
  editor::files::OpenSaveAcmClass acm;
  // Decoding needs the library to be loaded, so the test stops here if the object has no handle.
  ASSERT_TRUE(acm.HandleReady);
  EXPECT_FALSE(acm.AcmDecodeFile(Path("none.wav"), Path("out.tmp"), 0.8f));
  // The message joins a fixed first line with the library's own text, which names the input path.
  EXPECT_EQ(acm.GetLastError(), "Decoding failed.\nUnable to open " + Path("none.wav") + " for reading.");
}

// A compressed file whose decoding holds a format the editor cannot keep (three channels of
// extensible PCM) is refused under the opened file's name, never the decoder's temp file's, and
// the temp file goes.
TEST_F(FilesTest, ARefusedDecodingIsTitledWithTheOpenedFile) {
  // The length 16 is given explicitly because the bytes contain zeros, and the string would
  // otherwise end after the first byte.
  const std::string pcmGuid("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);
  const std::string path = Write(
      "three.wav", RiffFile({{"fmt ", FormatBytes(0xFFFE, 3, 8000, 48000, 6, 16, Le16(16) + Le32(7) + pcmGuid)},
                             {"data", std::string(60, '\0')}}));
  ui.messages.Allow(2);
  Fill(doc, 1, 44100, 16, {4});
  EXPECT_FALSE(OpenSaveClass().FileLoadWave(doc, path));
  // The channel count follows the 12-byte RIFF header, the 8-byte chunk header and the 2-byte tag,
  // so it starts at byte 23 counted from 1. The second message, the general one, carries no title.
  EXPECT_EQ(Shown(), (std::vector<std::pair<std::string, std::string>>{
                         {"Channel info invalid at byte location 23", "Error Loading " + path},
                         {"Wave file loading failed", ""}}));
  EXPECT_EQ(Samples(doc, 1), (std::vector<int16_t>{4}));
  EXPECT_TRUE(std::filesystem::is_empty(editor::core::InstanceTempFolder));
}
