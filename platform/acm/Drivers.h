#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform::acm {

// One installed decoder, with the five texts of an ACM driver's details.
struct DriverDetails {
  std::string shortName;  // the decoder's name ("pcm_mulaw")
  std::string longName;   // its long name ("PCM mu-law / G.711 mu-law")
  std::string copyright;  // "FFmpeg libavcodec <version>"
  std::string features;   // "WAVE format tag 0x0007"
  std::string licensing;  // libavcodec's licence text
};

// Every audio decoder of the linked libavcodec that has a WAVE format tag, in libavcodec's order.
std::vector<DriverDetails> EnumDrivers();

// True when some decoder handles WAVE format tag Tag (the sub-format tag for 0xFFFE).
bool HasDecoderForTag(uint16_t tag);

}  // namespace platform::acm
