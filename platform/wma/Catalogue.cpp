/*
 * Builds the codec table on first use and looks formats up in it by index. Both codecs carry the
 * same list of formats, and pointers from FindFormat stay valid because the table is static and
 * constant.
 */
#include "platform/wma/Catalogue.h"

namespace platform::wma {

std::string WmaFormat::Description() const {
  return std::to_string(bitRate / 1000) + " kbps, " + std::to_string(sampleRate) + " Hz, " +
         (channels == 2 ? "stereo" : "mono");
}

namespace {

std::vector<WmaFormat> Formats() {
  static const int32_t kRates[] = {48000, 44100, 32000, 22050, 16000, 11025, 8000};
  static const int32_t kKbps[] = {192, 160, 128, 96, 64, 48, 32, 24};
  std::vector<WmaFormat> out;
  // The nesting fixes the format indexes, 16 to a sample rate with stereo first: 44100 Hz mono at
  // 128 kbps is 16 + 8 + 2 = 26. Reordering the lists would shift them.
  for (int32_t rate : kRates)
    for (int32_t channels : {2, 1})
      for (int32_t kbps : kKbps) out.push_back({kbps * 1000, rate, channels, 16});
  return out;
}

}  // namespace

const std::vector<WmaCodec>& Catalogue() {
  static const std::vector<WmaCodec> table = {
      {"Windows Media Audio 2", "wmav2", Formats()},
      {"Windows Media Audio 1", "wmav1", Formats()},
  };
  return table;
}

const WmaFormat* FindFormat(int32_t codec, int32_t format) {
  const auto& t = Catalogue();
  if (codec < 0 || static_cast<size_t>(codec) >= t.size()) return nullptr;
  const auto& f = t[static_cast<size_t>(codec)].formats;
  if (format < 0 || static_cast<size_t>(format) >= f.size()) return nullptr;
  return &f[static_cast<size_t>(format)];
}

}  // namespace platform::wma
