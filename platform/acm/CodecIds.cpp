/*
 * Maps WAVE format tags to codec ids and back through libavformat's RIFF table, then refines PCM
 * and float by bit depth.
 */
#include "platform/acm/CodecIds.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace platform::acm::detail {
namespace {

const AVCodecTag* const* RiffAudioTags() {
  // The lookups walk a list of tables up to a null pointer; it is static because its address is
  // returned.
  static const AVCodecTag* const tables[] = {avformat_get_riff_audio_tags(), nullptr};
  return tables;
}

}  // namespace

AVCodecID CodecIdForTag(uint16_t tag) { return av_codec_get_id(RiffAudioTags(), tag); }

uint16_t TagForCodec(AVCodecID id) {
  return static_cast<uint16_t>(av_codec_get_tag(RiffAudioTags(), id));
}

AVCodecID CodecIdFor(const WaveFormat& format) {
  const uint16_t tag = EffectiveTag(format);
  AVCodecID id = CodecIdForTag(tag);
  // The tag table names one codec per tag; linear PCM and float differ by their bit depth.
  if (id == AV_CODEC_ID_PCM_S16LE || tag == 1) {
    // Tag 1 with 24 bits gives PCM_S24LE; a depth not listed, such as 12, gives no codec at all.
    switch (format.bitsPerSample) {
      case 8: return AV_CODEC_ID_PCM_U8;
      case 16: return AV_CODEC_ID_PCM_S16LE;
      case 24: return AV_CODEC_ID_PCM_S24LE;
      case 32: return AV_CODEC_ID_PCM_S32LE;
      default: return AV_CODEC_ID_NONE;
    }
  }
  if (id == AV_CODEC_ID_PCM_F32LE && format.bitsPerSample == 64) return AV_CODEC_ID_PCM_F64LE;
  return id;
}

}  // namespace platform::acm::detail
