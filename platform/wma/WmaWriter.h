#pragma once
// Writes one WMA (ASF) file from interleaved PCM blocks. The PCM may have any rate, 1 or 2
// channels and 8 (unsigned) or 16 (signed) bits; it is converted to the chosen catalogue format.
// The bytes go to a positional sink (the file layer's File or ReplacingWriter), which the header
// is rewritten through when the file is finished. Every failure throws the project error.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::wma {

// Attribute names of the file header, as other players read them.
namespace attr {
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kAuthor = "Author";
inline constexpr const char* kComposer = "WM/Composer";
inline constexpr const char* kCopyright = "Copyright";
inline constexpr const char* kDescription = "Description";
inline constexpr const char* kRating = "Rating";
inline constexpr const char* kYear = "WM/Year";
inline constexpr const char* kAlbum = "WM/AlbumTitle";
}  // namespace attr

struct PcmFormat {
  int32_t rate = 44100;
  int32_t channels = 2;
  int32_t bits = 16;
  int32_t BlockAlign() const { return channels * bits / 8; }
};

// Receives the file's bytes: WriteAt(offset, data, size). Throws on failure.
using ByteSink = std::function<void(int64_t offset, const void* data, size_t size)>;

class WmaWriter {
 public:
  // Codec and Format index the catalogue; Input is the PCM that Write receives.
  WmaWriter(int32_t codec, int32_t format, PcmFormat input, ByteSink sink);
  // The same with the encoder's bit rate, sample rate and channels given directly.
  WmaWriter(const std::string& encoderName, int32_t bitRate, int32_t rate, int32_t channels,
            PcmFormat input, ByteSink sink);
  ~WmaWriter();
  WmaWriter(const WmaWriter&) = delete;
  WmaWriter& operator=(const WmaWriter&) = delete;

  // Sets one header attribute (names in attr); only before Begin. False once begun.
  bool SetAttribute(const std::string& name, const std::string& value);
  // Writes the header; Write begins by itself when needed.
  void Begin();
  bool Begun() const;
  // Encodes Bytes of PCM. A trailing part of a sample frame is kept for the next call.
  void Write(const void* pcm, size_t bytes);
  // Encodes what is held, writes the index and rewrites the header. Begins first when needed.
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::wma
