#pragma once
// Encodes a WAV file into a WMA file at the WAV's own rate and channels. The target is written
// through the file layer's replacing writer: it is replaced only by a complete file, and any
// failure (thrown as the project error) leaves it as it was.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::wma {

struct EncodeRequest {
  std::string wavPath, wmaPath;
  std::string encoderName = "wmav2";
  int32_t bitRate = 128000;
  std::vector<std::pair<std::string, std::string>> attributes;  // names of attr (WmaWriter.h)
};

void EncodeWavFile(const EncodeRequest& request);

// Decodes a WMA file into a canonical 44-byte-header PCM WAV file of Rate, Channels, 16 bits,
// written through the replacing writer.
void DecodeToWav(const std::string& wmaPath, const std::string& wavPath, int32_t rate, int32_t channels);

}  // namespace platform::wma
