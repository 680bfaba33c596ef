#pragma once
// Reads an audio file through FFmpeg's demuxers and decoders over the file layer: its rate,
// channels, duration, bit rate, header attributes and its PCM as interleaved 16-bit samples,
// optionally converted to another rate and channel count. Every failure throws the project error.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::wma {

class AudioReader {
 public:
  // Opens Path. Container names the demuxer the file must be read by ("asf" for WMA, "wav");
  // a file of another kind is refused. Empty: any kind.
  explicit AudioReader(const std::string& path, const std::string& container = "asf");
  ~AudioReader();
  AudioReader(const AudioReader&) = delete;
  AudioReader& operator=(const AudioReader&) = delete;

  int AudioStreams() const;      // number of audio streams in the file
  int32_t Rate() const;          // of the first audio stream
  int32_t Channels() const;
  int32_t Bits() const;          // of PCM input, else 16
  int64_t BitRate() const;       // bits per second the stream states
  double DurationSeconds() const;
  std::string CodecName() const;  // FFmpeg's decoder name ("wmav2")
  // Header attributes under the names of attr (WmaWriter.h); others keep FFmpeg's keys.
  std::map<std::string, std::string> Attributes() const;

  // Decodes the whole first audio stream, handing interleaved 16-bit blocks to Sink (Frames
  // sample frames each). Rate and Channels 0 keep the file's own. A decoding error throws, and so
  // does a stream claiming a rate outside 1,000 to 384,000 Hz or a channel count outside 1 to 8.
  using PcmSink = std::function<void(const int16_t* samples, size_t frames)>;
  void Decode(const PcmSink& sink, int32_t rate = 0, int32_t channels = 0);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::wma
