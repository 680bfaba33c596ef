/*
 * Encodes PCM into an ASF file as a chain: Write cuts the bytes into whole sample frames, the
 * resampler turns them into planar floats, a queue regroups these to the encoder's frame size, and
 * the packets go through the muxer to the caller's sink. The header goes out before the first
 * audio, so attributes have to be set earlier. Finish empties each stage in the same order and
 * then writes the trailer.
 */
#include "platform/wma/WmaWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>

#include "platform/error/ProjectError.h"
#include "platform/wma/Catalogue.h"
#include "platform/wma/FfmpegIo.h"

namespace platform::wma {

using detail::AvError;

namespace {

[[noreturn]] void Fail(const std::string& what) { throw qv::ProjectError("WMA writer: " + what); }

void Check(int r, const char* step) {
  if (r < 0) Fail(std::string(step) + ": " + AvError(r));
}

// FFmpeg's metadata key for a header attribute name.
std::string MetadataKey(const std::string& name) {
  // The year is passed under its ASF name, while the other listed names become FFmpeg's generic
  // keys. An unlisted name goes through unchanged.
  static const std::pair<const char*, const char*> kKeys[] = {
      {attr::kTitle, "title"},          {attr::kAuthor, "author"},
      {attr::kCopyright, "copyright"},  {attr::kDescription, "comment"},
      {attr::kRating, "rating"},        {attr::kComposer, "composer"},
      {attr::kAlbum, "album"},          {attr::kYear, "WM/Year"},
  };
  for (const auto& [n, key] : kKeys)
    if (name == n) return key;
  return name;
}

}  // namespace

// Holds the whole chain and the flags that guard its order. The destructor only frees and writes
// no trailer, so a complete file needs Finish.
struct WmaWriter::Impl {
  PcmFormat input;
  int32_t outRate = 0, outChannels = 0;
  detail::SinkIo io;
  AVFormatContext* fmt = nullptr;
  AVCodecContext* enc = nullptr;
  AVStream* stream = nullptr;
  SwrContext* swr = nullptr;
  AVAudioFifo* fifo = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  // Between calls this is always shorter than one BlockAlign.
  std::vector<uint8_t> partial;  // bytes of an unfinished sample frame
  // Samples per channel given to the encoder so far, lead-in silence and padding included; it is
  // the timestamp of the next frame.
  int64_t pts = 0;
  bool begun = false, finished = false;

  ~Impl() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    if (fifo) av_audio_fifo_free(fifo);
    swr_free(&swr);
    avcodec_free_context(&enc);
    if (fmt) {
      fmt->pb = nullptr;  // owned by io
      avformat_free_context(fmt);
    }
  }

  void Open(const std::string& encoderName, int32_t bitRate, int32_t rate, int32_t channels,
            ByteSink sink) {
    if (input.rate <= 0 || input.rate > 1000000 || (input.channels != 1 && input.channels != 2) ||
        (input.bits != 8 && input.bits != 16))
      Fail("unsupported PCM input format");
    outRate = rate;
    outChannels = channels;
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName.c_str());
    if (!codec) Fail("no encoder " + encoderName);
    io.sink = std::move(sink);
    io.Open();
    Check(avformat_alloc_output_context2(&fmt, nullptr, "asf", nullptr), "output");
    fmt->pb = io.ctx;
    fmt->flags |= AVFMT_FLAG_CUSTOM_IO;

    enc = avcodec_alloc_context3(codec);
    if (!enc) throw std::bad_alloc();
    enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    enc->sample_rate = rate;
    enc->bit_rate = bitRate;
    av_channel_layout_default(&enc->ch_layout, channels);
    // Must be set before the encoder is opened, because opening it is what produces the global
    // header data.
    if (fmt->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(enc, codec, nullptr), "the encoder refused the format");
    stream = avformat_new_stream(fmt, nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = AVRational{1, rate};
    // Copied only after opening, when the encoder has filled in its extra data and block size.
    Check(avcodec_parameters_from_context(stream->codecpar, enc), "stream");

    AVChannelLayout inLayout;
    av_channel_layout_default(&inLayout, input.channels);
    const int r = swr_alloc_set_opts2(&swr, &enc->ch_layout, AV_SAMPLE_FMT_FLTP, rate, &inLayout,
                                      input.bits == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16,
                                      input.rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    Check(r, "resampler");
    Check(swr_init(swr), "resampler");
    // Only a starting capacity; Convert enlarges the queue when it needs more.
    fifo = av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, channels, std::max(enc->frame_size, 1) * 4);
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!fifo || !frame || !packet) throw std::bad_alloc();
    LeadIn();
  }

  // A decoder gives out nothing for the encoder's first frame of samples (its start-up delay), so
  // that much silence goes in ahead of the audio: a decoded file then starts with the audio's
  // first sample and, the last frame being padded, holds all of it.
  void LeadIn() {
    const int delay = enc->initial_padding;
    if (delay <= 0) return;
    // Planar layout: all of the first channel, then all of the second. A delay of 2048 with 2
    // channels takes 4096 floats. For mono the second pointer is just the end of the vector and is
    // not read.
    std::vector<float> silence(static_cast<size_t>(delay) * static_cast<size_t>(outChannels), 0.0f);
    void* planes[2] = {silence.data(), silence.data() + delay};
    if (av_audio_fifo_write(fifo, planes, delay) != delay) Fail("sample queue");
    // The encoder stamps its packets that much early, so the silence's packet comes before time 0
    // and the audio's first sample at 0; kept so, the header's duration is that of the audio.
    fmt->avoid_negative_ts = AVFMT_AVOID_NEG_TS_DISABLED;
  }

  // Called before Check on the same step, so the sink's own message is reported rather than
  // FFmpeg's general error code.
  void CheckIo() {
    if (!io.failure.empty()) Fail(io.failure);
  }

  void Begin() {
    // Makes repeated calls harmless, so Write and Finish can both begin without asking. The flag
    // is set only after the header has gone through.
    if (begun) return;
    if (finished) Fail("the file is finished");
    const int r = avformat_write_header(fmt, nullptr);
    CheckIo();
    Check(r, "header");
    begun = true;
  }

  // Run after each frame sent, since one frame may yield no packet or several. EAGAIN means more
  // input is needed, EOF that the encoder is empty.
  void Drain() {
    for (;;) {
      const int r = avcodec_receive_packet(enc, packet);
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
      Check(r, "encoding");
      // The muxer may replace the stream's time base when it writes the header, so timestamps are
      // converted here: from 1/44100 to 1/1000, 2048 becomes 46.
      av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // Takes over the packet's data and leaves the packet blank, so no unref is needed before it
      // is used again.
      const int w = av_interleaved_write_frame(fmt, packet);
      CheckIo();
      Check(w, "writing");
    }
  }

  void SendFrames(bool last) {
    // Without last, a remainder shorter than a frame stays queued: 5000 samples at size 2048 send
    // two frames and keep 904. With last, those 904 go out too.
    const int size = enc->frame_size > 0 ? enc->frame_size : 1024;
    for (;;) {
      const int have = av_audio_fifo_size(fifo);
      if (have == 0 || (have < size && !last)) return;
      const bool smallLast = enc->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
      const int take = std::min(have, size);
      // The encoder keeps its own reference to a frame it was sent, so this one is emptied and
      // given a new buffer each round.
      av_frame_unref(frame);
      // An encoder that cannot take a short last frame gets a full one.
      frame->nb_samples = (take < size && !smallLast) ? size : take;
      frame->format = enc->sample_fmt;
      frame->sample_rate = enc->sample_rate;
      Check(av_channel_layout_copy(&frame->ch_layout, &enc->ch_layout), "frame");
      Check(av_frame_get_buffer(frame, 0), "frame");
      // Silence goes in before the samples are copied, so the part of a padded frame behind them
      // is defined.
      av_samples_set_silence(frame->data, 0, frame->nb_samples, outChannels, enc->sample_fmt);
      if (av_audio_fifo_read(fifo, reinterpret_cast<void**>(frame->data), take) != take)
        Fail("sample queue");
      frame->pts = pts;
      pts += frame->nb_samples;
      Check(avcodec_send_frame(enc, frame), "encoding");
      Drain();
    }
  }

  // Converts Frames whole sample frames (null: what the resampler holds) into the queue.
  void Convert(const uint8_t* data, int frames) {
    // An upper bound that counts samples held from earlier calls; n below is the true number.
    const int room = swr_get_out_samples(swr, frames);
    if (room < 0) Fail("resampler");
    if (room == 0) return;
    // Room for the worst case is made first, so the queue can take all that the resampler gives
    // out.
    Check(av_audio_fifo_realloc(fifo, av_audio_fifo_size(fifo) + room), "sample queue");
    std::vector<float> scratch(static_cast<size_t>(room) * static_cast<size_t>(outChannels));
    uint8_t* planes[2] = {reinterpret_cast<uint8_t*>(scratch.data()),
                          reinterpret_cast<uint8_t*>(scratch.data() + room)};
    const uint8_t* in[1] = {data};
    // Null input with a count of 0 makes the resampler release its tail.
    const int n = swr_convert(swr, planes, room, data ? in : nullptr, data ? frames : 0);
    Check(n, "resampler");
    if (n > 0 && av_audio_fifo_write(fifo, reinterpret_cast<void**>(planes), n) != n)
      Fail("sample queue");
  }

  void Write(const uint8_t* pcm, size_t bytes) {
    Begin();
    const size_t align = static_cast<size_t>(input.BlockAlign());
    constexpr size_t kStep = 1 << 16;  // frames converted per resampler call
    // Completes the sample frame left over from the last call. With 4-byte frames, 10 bytes
    // convert 2 frames and keep 2 bytes; 6 more complete one frame and leave one whole frame for
    // the loop.
    if (!partial.empty()) {
      const size_t need = std::min(align - partial.size(), bytes);
      partial.insert(partial.end(), pcm, pcm + need);
      pcm += need;
      bytes -= need;
      // Still too short: everything has been taken into partial, to wait for the next call.
      if (partial.size() < align) return;
      Convert(partial.data(), 1);
      partial.clear();
    }
    size_t frames = bytes / align;
    while (frames > 0) {
      const size_t n = std::min(frames, kStep);
      Convert(pcm, static_cast<int>(n));
      pcm += n * align;
      bytes -= n * align;
      frames -= n;
      // Sending after every step keeps the queue from growing with the size of the block passed
      // in.
      SendFrames(false);
    }
    partial.assign(pcm, pcm + bytes);
  }

  void Finish() {
    Begin();
    partial.clear();  // an incomplete sample frame is not audio
    // The order follows the chain: the resampler's tail must be queued before the last frame is
    // cut, and the encoder emptied before the trailer.
    Convert(nullptr, 0);
    SendFrames(true);
    Check(avcodec_send_frame(enc, nullptr), "encoding");
    Drain();
    const int r = av_write_trailer(fmt);
    CheckIo();
    Check(r, "trailer");
    // Pushes out buffered bytes now, so that a late failure of the sink is seen before the file
    // counts as finished.
    avio_flush(io.ctx);
    CheckIo();
    finished = true;
  }
};

WmaWriter::WmaWriter(int32_t codec, int32_t format, PcmFormat input, ByteSink sink)
    : impl_(std::make_unique<Impl>()) {
  detail::QuietFfmpegLog();
  // The pair has to be found before codec serves as an index into the catalogue below.
  const WmaFormat* f = FindFormat(codec, format);
  if (!f) Fail("no such codec format");
  impl_->input = input;
  impl_->Open(Catalogue()[static_cast<size_t>(codec)].encoderName, f->bitRate, f->sampleRate,
              f->channels, std::move(sink));
}

WmaWriter::WmaWriter(const std::string& encoderName, int32_t bitRate, int32_t rate,
                     int32_t channels, PcmFormat input, ByteSink sink)
    : impl_(std::make_unique<Impl>()) {
  detail::QuietFfmpegLog();
  impl_->input = input;
  impl_->Open(encoderName, bitRate, rate, channels, std::move(sink));
}

WmaWriter::~WmaWriter() = default;

bool WmaWriter::SetAttribute(const std::string& name, const std::string& value) {
  // Attributes are written with the header, so a later change would not reach the file.
  if (impl_->begun || impl_->finished) return false;
  return av_dict_set(&impl_->fmt->metadata, MetadataKey(name).c_str(), value.c_str(), 0) >= 0;
}

void WmaWriter::Begin() { impl_->Begin(); }
bool WmaWriter::Begun() const { return impl_->begun; }

void WmaWriter::Write(const void* pcm, size_t bytes) {
  if (impl_->finished) Fail("the file is finished");
  impl_->Write(static_cast<const uint8_t*>(pcm), bytes);
}

void WmaWriter::Finish() {
  // A second Finish does nothing, whereas Write after Finish throws.
  if (impl_->finished) return;
  impl_->Finish();
}

}  // namespace platform::wma
