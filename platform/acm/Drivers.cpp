/*
 * Lists libavcodec's audio decoders in the form of ACM driver details and tells whether a tag can
 * be decoded, both through the tag mapping in CodecIds.
 */
#include "platform/acm/Drivers.h"

#include <cstdio>

#include "platform/acm/CodecIds.h"

namespace platform::acm {

std::vector<DriverDetails> EnumDrivers() {
  std::vector<DriverDetails> drivers;
  const std::string copyright = std::string("FFmpeg libavcodec ") + av_version_info();
  const std::string licence = avcodec_license();
  void* it = nullptr;
  while (const AVCodec* codec = av_codec_iterate(&it)) {
    if (codec->type != AVMEDIA_TYPE_AUDIO || !av_codec_is_decoder(codec)) continue;
    const uint16_t tag = detail::TagForCodec(codec->id);
    // Several decoders may share one codec id, and each then gets its own entry with the same tag.
    if (tag == 0) continue;
    char features[48];
    std::snprintf(features, sizeof features, "WAVE format tag 0x%04X", tag);
    drivers.push_back({codec->name ? codec->name : "", codec->long_name ? codec->long_name : "",
                       copyright, features, licence});
  }
  return drivers;
}

bool HasDecoderForTag(uint16_t tag) {
  WaveFormat f;
  f.tag = tag;
  // Tag 1 resolves to a codec only with a known PCM depth, so a common one is filled in.
  f.bitsPerSample = 16;
  const AVCodecID id = detail::CodecIdFor(f);
  return id != AV_CODEC_ID_NONE && avcodec_find_decoder(id) != nullptr;
}

}  // namespace platform::acm
