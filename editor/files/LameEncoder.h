#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/mp3/Mp3Api.h"
#include "platform/system/File.h"

namespace editor::files {

using platform::system::ReplacingWriter;

// The encoder library's version record, read once when made. No caller needs it yet.
class cLameEncVer {
 public:
  cLameEncVer();  // calls beVersion; a library error is raised to the caller
  int DllMajorVersion() const { return record_[platform::mp3::version::kDllMajor]; }
  int DllMinorVersion() const { return record_[platform::mp3::version::kDllMinor]; }
  int MajorVersion() const { return record_[platform::mp3::version::kEngineMajor]; }
  int MinorVersion() const { return record_[platform::mp3::version::kEngineMinor]; }
  const std::string& ReleaseDate() const { return releaseDate_; }  // "yyyy-mm-dd", or empty
  const std::string& HomePage() const { return homePage_; }
  int AlphaLevel() const { return record_[platform::mp3::version::kAlphaLevel]; }
  int BetaLevel() const { return record_[platform::mp3::version::kBetaLevel]; }
  bool MMXEnabled() const { return record_[platform::mp3::version::kMmxEnabled] != 0; }

 private:
  std::array<uint8_t, platform::mp3::version::kSize> record_{};
  std::string releaseDate_, homePage_;
};

// One encoder configuration and the encoding of a 16-bit stereo WAV file into an MP3 file through
// lameencshim.so (opened on the first call). Making one calls nothing. Errors are raised as
// qv::ProjectError: 29770 + the library's result (29771 "Lame engine not initialised" when no
// stream came back), the writer's 29871..29875, with the source "<program>.<stage>".
class cLameEncoder {
 public:
  static constexpr size_t kConfigSize = platform::mp3::config::kSize;
  cLameEncoder();
  ~cLameEncoder();
  cLameEncoder(const cLameEncoder&) = delete;
  cLameEncoder& operator=(const cLameEncoder&) = delete;

  cLameEncVer& Version();

  const std::string& WavFile() const { return wavFile_; }
  void WavFile(const std::string& path);  // kept only when the file exists
  const std::string& MP3File() const { return mp3File_; }
  void MP3File(const std::string& path);  // kept only when no file of that name exists
  int32_t EncodingPreset() const { return Field(platform::mp3::config::kPreset); }
  void EncodingPreset(int32_t v) { SetField(platform::mp3::config::kPreset, v); }
  int32_t BitRate() const { return Field(platform::mp3::config::kBitRate); }
  void BitRate(int32_t v) { SetField(platform::mp3::config::kBitRate, v); }
  int32_t SampleRate() const { return Field(platform::mp3::config::kSampleRate); }
  void SampleRate(int32_t v) { SetField(platform::mp3::config::kSampleRate, v); }
  int32_t OutputMode() const { return Field(platform::mp3::config::kMode); }
  void OutputMode(int32_t v) { SetField(platform::mp3::config::kMode, v); }

  // Encodes WavFile into MP3File (made anew). The bar moves from ProgressBase by ProgressShare.
  // The stream starts with the library's Info frame (frame count, encoder delay and padding), so
  // it decodes to exactly the WAV file's frames.
  void Encode();
  // The same, into Out from byte Start on (not committed: the caller puts it in place).
  void EncodeInto(ReplacingWriter& out, int64_t start = 0);

  // The configuration record as handed to the library.
  const std::array<uint8_t, kConfigSize>& Config() const { return config_; }

 private:
  int32_t Field(size_t offset) const;
  void SetField(size_t offset, int32_t value);
  void OpenLameStream();
  void CloseLameStream();
  void Run(ReplacingWriter* out, int64_t start);

  std::array<uint8_t, kConfigSize> config_{};
  int32_t stream_ = 0;
  int32_t samplesPerChunk_ = 0;
  int32_t outputBytes_ = 0;
  std::string wavFile_, mp3File_;
  std::unique_ptr<cLameEncVer> version_;
};

// Raises the error of a library result (WithLibrary: codes 1..5 as the library's; else code 1 is
// "Lame engine not initialised"). Code 0 from the library returns.
void RaiseLameError(const std::string& stage, int32_t code, bool withLibrary);

// The program's one encoder (made on first use; making it calls nothing).
cLameEncoder& AppLameEncoder();

}  // namespace editor::files
