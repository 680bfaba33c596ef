#pragma once
// Internal to platform/acm: the mapping between WAVE format tags and libavcodec's codec ids.
#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/acm/WaveFormat.h"

namespace platform::acm::detail {

// The codec that decodes Format (its effective tag; PCM and float by their bit depth).
// AV_CODEC_ID_NONE when none is known.
AVCodecID CodecIdFor(const WaveFormat& format);
AVCodecID CodecIdForTag(uint16_t tag);
// The WAVE tag of Id, 0 when it has none.
uint16_t TagForCodec(AVCodecID id);

}  // namespace platform::acm::detail
