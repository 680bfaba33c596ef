/*
 * Decodes a WAVE-described byte stream to 16-bit PCM with libavcodec and libswresample. Open
 * builds a stream through Init; the caller then passes data in pieces of any size to Convert and
 * calls Finish once at the end. Pump cuts the collected bytes into packets, Decode sends each to
 * the decoder, Receive fetches the frames and Append resamples them onto the caller's vector. A
 * failure is remembered, and later calls then return false at once.
 */
#include "platform/acm/Stream.h"

#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "platform/acm/CodecIds.h"

namespace platform::acm {
namespace {

// Linear PCM and G.711 decode any whole number of blocks per packet; other codecs take one
// block per packet.
bool TakesManyBlocks(AVCodecID id) {
  // This relies on the order of libavcodec's enum, where the PCM ids, mu-law and A-law among them,
  // stand together just before the ADPCM ids.
  return id >= AV_CODEC_ID_PCM_S16LE && id < AV_CODEC_ID_ADPCM_IMA_QT;
}

// Upper bound of one packet of a many-blocks codec, in bytes.
constexpr size_t kMaxPacket = 1 << 16;

class FfmpegStream final : public Stream {
 public:
  // Init can stop half-way, so members may still be null here, which these free functions accept.
  // Freeing the context also frees its extradata.
  ~FfmpegStream() override {
    swr_free(&swr_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    if (parser_) av_parser_close(parser_);
    avcodec_free_context(&ctx_);
    av_channel_layout_uninit(&outLayout_);
  }

  bool Init(const WaveFormat& source, std::string* why) {
    auto fail = [&](const char* text) {
      if (why) *why = text;
      return false;
    };
    if (source.channels == 0 || source.samplesPerSec == 0) return fail("no channels or no rate");
    const AVCodecID id = detail::CodecIdFor(source);
    if (id == AV_CODEC_ID_NONE) return fail("no decoder knows this format tag");
    const AVCodec* codec = avcodec_find_decoder(id);
    if (!codec) return fail("the decoder of this format tag is not installed");
    ctx_ = avcodec_alloc_context3(codec);
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!ctx_ || !packet_ || !frame_) return fail("out of memory");
    // The decoder reads these fields while it opens, so they must be set before avcodec_open2.
    ctx_->sample_rate = static_cast<int>(source.samplesPerSec);
    av_channel_layout_default(&ctx_->ch_layout, source.channels);
    ctx_->block_align = source.blockAlign;
    // Bytes become bits: 16000 bytes per second give 128000. Widening before the multiplication
    // keeps high rates from overflowing 32 bits.
    ctx_->bit_rate = static_cast<int64_t>(source.avgBytesPerSec) * 8;
    ctx_->bits_per_coded_sample = source.bitsPerSample;
    if (!source.extra.empty()) {
      // Decoders may read past the end of the extradata, hence the zeroed padding. The context
      // takes ownership, so the memory must come from libavutil's allocator.
      ctx_->extradata = static_cast<uint8_t*>(
          av_mallocz(source.extra.size() + AV_INPUT_BUFFER_PADDING_SIZE));
      if (!ctx_->extradata) return fail("out of memory");
      std::memcpy(ctx_->extradata, source.extra.data(), source.extra.size());
      ctx_->extradata_size = static_cast<int>(source.extra.size());
    }
    if (avcodec_open2(ctx_, codec, nullptr) < 0) return fail("the decoder refused the format");
    // Null when libavcodec has no parser for this codec; Pump then cuts packets by block size
    // instead.
    parser_ = av_parser_init(id);
    manyBlocks_ = TakesManyBlocks(id);
    blockAlign_ = source.blockAlign;
    // Append sizes its output by this format's blockAlign while writing 16-bit samples, so the two
    // must agree.
    dest_ = SuggestPcm(source);
    av_channel_layout_default(&outLayout_, dest_.channels);
    return true;
  }

  bool Convert(const uint8_t* data, size_t size, std::vector<uint8_t>& out) override {
    if (failed_) return false;
    // A piece may end inside a block; the rest waits in pending_ for the next call, so a
    // successful call may add no output.
    pending_.insert(pending_.end(), data, data + size);
    failed_ = !Pump(out, false);
    return !failed_;
  }

  bool Finish(std::vector<uint8_t>& out) override {
    if (failed_) return false;
    // The order matters: the remaining bytes are decoded first, then the null packet tells the
    // decoder to release delayed frames, and Receive collects them. The decoder accepts no more
    // packets after that.
    if (!Pump(out, true) || avcodec_send_packet(ctx_, nullptr) < 0 || !Receive(out)) {
      failed_ = true;
      return false;
    }
    if (swr_) {  // what the resampler still holds
      for (;;) {
        const int room = 4096;
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(room) * dest_.blockAlign);
        uint8_t* dst = out.data() + at;
        // Null input asks the resampler for its held samples. Each round makes room for 4096
        // samples per channel, 16384 bytes for 16-bit stereo, and trims to what was written.
        const int n = swr_convert(swr_, &dst, room, nullptr, 0);
        out.resize(at + static_cast<size_t>(n > 0 ? n : 0) * dest_.blockAlign);
        if (n <= 0) break;
      }
    }
    return true;
  }

  const WaveFormat& Destination() const override { return dest_; }

 private:
  // Cuts Pending into packets and decodes them. At the end (Last) the parser gives up what it
  // holds; an incomplete block is dropped.
  bool Pump(std::vector<uint8_t>& out, bool last) {
    if (parser_) {
      const size_t have = pending_.size();
      pending_.resize(have + AV_INPUT_BUFFER_PADDING_SIZE);  // the parser may read ahead
      size_t used = 0;
      bool ok = true;
      while (ok && used < have) {
        uint8_t* pdata = nullptr;
        int psize = 0;
        const int n = av_parser_parse2(parser_, ctx_, &pdata, &psize, pending_.data() + used,
                                       static_cast<int>(have - used), AV_NOPTS_VALUE,
                                       AV_NOPTS_VALUE, 0);
        if (n < 0) ok = false;
        else used += static_cast<size_t>(n);
        // The parser may take bytes without completing a frame, leaving psize at 0. A finished
        // frame may lie in memory the parser reuses, so it is decoded before the next parse.
        if (ok && psize > 0) ok = Decode(pdata, static_cast<size_t>(psize), out);
        // Neither input taken nor a frame returned means no progress, and looping on would never
        // end.
        if (n == 0 && psize == 0) break;
      }
      // At the end the parser gives up the frame it still holds; with a block size, a frame
      // shorter than one block is what is left of a cut block and is dropped.
      while (ok && last) {
        uint8_t* pdata = nullptr;
        int psize = 0;
        av_parser_parse2(parser_, ctx_, &pdata, &psize, nullptr, 0, AV_NOPTS_VALUE,
                         AV_NOPTS_VALUE, 0);
        if (psize <= 0 || static_cast<size_t>(psize) < blockAlign_) break;
        ok = Decode(pdata, static_cast<size_t>(psize), out);
      }
      // After the erase the unused bytes are followed by the padding; the resize cuts that off, so
      // the next Convert appends directly behind real data.
      pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
      pending_.resize(have - used);
      return ok;
    }
    size_t used = 0;
    for (;;) {
      const size_t left = pending_.size() - used;
      size_t take;
      if (blockAlign_ == 0) {
        take = left < kMaxPacket ? left : kMaxPacket;
      } else if (manyBlocks_) {
        // Rounds down to whole blocks: with 6-byte blocks, 65536 / 6 is 10922 blocks, so a full
        // packet has 65532 bytes.
        const size_t blocks = (left < kMaxPacket ? left : kMaxPacket) / blockAlign_;
        take = blocks * blockAlign_;
        if (take == 0 && left >= blockAlign_) take = blockAlign_;
      } else {
        take = left >= blockAlign_ ? blockAlign_ : 0;
      }
      if (take == 0) break;
      // The bytes already used stay in pending_ here, which does no harm because both callers set
      // failed_ and nothing is pumped again.
      if (!Decode(pending_.data() + used, take, out)) return false;
      used += take;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    if (last) pending_.clear();
    return true;
  }

  bool Decode(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    // The copy gives the decoder the padded buffer it requires; data may point into the middle of
    // pending_, where other bytes follow.
    if (av_new_packet(packet_, static_cast<int>(size)) < 0) return false;
    std::memcpy(packet_->data, data, size);
    int r = avcodec_send_packet(ctx_, packet_);
    // EAGAIN means the decoder has output waiting and did not take the packet, so the frames are
    // fetched and the same packet is sent again.
    if (r == AVERROR(EAGAIN)) {
      if (!Receive(out)) {
        av_packet_unref(packet_);
        return false;
      }
      r = avcodec_send_packet(ctx_, packet_);
    }
    av_packet_unref(packet_);
    if (r < 0) return false;
    return Receive(out);
  }

  // Takes every frame the decoder has ready and appends it as 16-bit PCM.
  bool Receive(std::vector<uint8_t>& out) {
    for (;;) {
      const int r = avcodec_receive_frame(ctx_, frame_);
      // EAGAIN means more input is needed and EOF that draining is complete; both are normal ends.
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
      if (r < 0) return false;
      const bool ok = Append(out);
      av_frame_unref(frame_);
      if (!ok) return false;
    }
  }

  bool Append(std::vector<uint8_t>& out) {
    AVChannelLayout in{};
    if (frame_->ch_layout.nb_channels > 0 && frame_->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_copy(&in, &frame_->ch_layout);
    } else {
      // A frame that gives only a channel count, or none, gets the default layout for its count or
      // the context's, so the resampler has a definite input layout.
      av_channel_layout_default(&in, frame_->ch_layout.nb_channels > 0
                                         ? frame_->ch_layout.nb_channels
                                         : ctx_->ch_layout.nb_channels);
    }
    const int rate = frame_->sample_rate > 0 ? frame_->sample_rate : ctx_->sample_rate;
    // Built at the first frame, and again whenever the sample format, rate or layout changes
    // within the stream.
    if (!swr_ || frame_->format != inFormat_ || rate != inRate_ ||
        av_channel_layout_compare(&in, &inLayout_) != 0) {
      swr_free(&swr_);
      if (swr_alloc_set_opts2(&swr_, &outLayout_, AV_SAMPLE_FMT_S16,
                              static_cast<int>(dest_.samplesPerSec), &in,
                              static_cast<AVSampleFormat>(frame_->format), rate, 0,
                              nullptr) < 0 ||
          swr_init(swr_) < 0) {
        av_channel_layout_uninit(&in);
        return false;
      }
      inFormat_ = frame_->format;
      inRate_ = rate;
      av_channel_layout_uninit(&inLayout_);
      av_channel_layout_copy(&inLayout_, &in);
    }
    av_channel_layout_uninit(&in);
    // This is an upper bound that includes samples held from earlier frames. With 4-byte blocks,
    // room for 1200 samples adds 4800 bytes; if 1152 are written, the vector is trimmed to 4608
    // added bytes.
    const int room = swr_get_out_samples(swr_, frame_->nb_samples);
    if (room < 0) return false;
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(room) * dest_.blockAlign);
    uint8_t* dst = out.data() + at;
    const int n = swr_convert(swr_, &dst, room, const_cast<const uint8_t**>(frame_->extended_data),
                              frame_->nb_samples);
    if (n < 0) return false;
    out.resize(at + static_cast<size_t>(n) * dest_.blockAlign);
    return true;
  }

  AVCodecContext* ctx_ = nullptr;
  AVCodecParserContext* parser_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  SwrContext* swr_ = nullptr;
  AVChannelLayout outLayout_{};
  AVChannelLayout inLayout_{};
  // Together with inRate_ and inLayout_, this records the input swr_ was built for.
  int inFormat_ = -1;
  int inRate_ = 0;
  bool manyBlocks_ = false;
  bool failed_ = false;
  size_t blockAlign_ = 0;
  // Input not yet cut into packets; without a parser, less than one block remains between
  // successful calls.
  std::vector<uint8_t> pending_;
  WaveFormat dest_;
};

}  // namespace

// On failure the half-built stream is destroyed and null returned, with the reason in why if the
// caller gave one.
std::unique_ptr<Stream> Stream::Open(const WaveFormat& source, std::string* why) {
  auto s = std::make_unique<FfmpegStream>();
  if (!s->Init(source, why)) return nullptr;
  return s;
}

}  // namespace platform::acm
