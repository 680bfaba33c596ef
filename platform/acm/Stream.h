#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/acm/WaveFormat.h"

namespace platform::acm {

// A conversion stream from one compressed WAVE format to interleaved signed 16-bit little-endian
// PCM at the source's rate and channel count (SuggestPcm). Bytes of the source data chunk go in
// in pieces of any size; bytes that do not complete a source block wait for the next piece.
// Not thread-safe; one stream serves one file.
class Stream {
 public:
  // Opens a decoder for Source. Returns nothing, with the reason in *Why when given, when no
  // decoder takes the format (unknown tag, zero channels or rate, refused set-up data).
  static std::unique_ptr<Stream> Open(const WaveFormat& source, std::string* why = nullptr);
  virtual ~Stream() = default;

  // Decodes Size bytes of the source's data and appends the PCM bytes produced to Out.
  // False on a decoding error (Out then holds what was produced before it).
  virtual bool Convert(const uint8_t* data, size_t size, std::vector<uint8_t>& out) = 0;
  // Drains what the decoder still holds (codec delay) into Out. A trailing partial source block
  // is dropped. False on a decoding error.
  virtual bool Finish(std::vector<uint8_t>& out) = 0;

  // The format of the bytes that Convert produces.
  virtual const WaveFormat& Destination() const = 0;
};

}  // namespace platform::acm
