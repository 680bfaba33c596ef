/*
 * Pulls audio out of a file through FFmpeg, which fetches the bytes by callbacks over an open file
 * and a read position. Construction opens the file, probes it and settles on the first audio
 * stream; the getters then report what that found. Decode runs the remaining packets through
 * decoder and resampler and hands 16-bit blocks to the sink. It never seeks back, so one reader
 * serves one full decode.
 */
#include "platform/wma/WmaReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/wma/FfmpegIo.h"
#include "platform/wma/WmaWriter.h"

namespace platform::wma {

using detail::AvError;

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw qv::ProjectError("Cannot read " + path + ": " + what);
}

constexpr int kBufferSize = 64 * 1024;

// The formats a file may claim before its audio is converted: a damaged or hostile header can
// state any rate, and converting from one far outside this range takes minutes and gigabytes.
constexpr int kMinRate = 1000, kMaxRate = 384000;
constexpr int kMaxChannels = 8;

struct Source {
  platform::system::InFile file;
  int64_t pos = 0;
  explicit Source(const std::string& path) : file(path) {}
};

// FFmpeg's read callback: it may return fewer bytes than asked, but the end has to be reported as
// AVERROR_EOF, not 0. With 100 bytes left, a request for 65536 returns 100 and the next one the
// end.
int ReadPacket(void* opaque, uint8_t* buf, int size) {
  auto* s = static_cast<Source*>(opaque);
  const int64_t left = s->file.Length() - s->pos;
  if (left <= 0) return AVERROR_EOF;
  const size_t n = static_cast<size_t>(std::min<int64_t>(left, size));
  if (!s->file.ReadAt(s->pos, buf, n)) return AVERROR(EIO);
  s->pos += static_cast<int64_t>(n);
  return static_cast<int>(n);
}

int64_t SeekSource(void* opaque, int64_t offset, int whence) {
  auto* s = static_cast<Source*>(opaque);
  // AVSEEK_FORCE is a flag that can be combined with the mode, so it is masked off first.
  // AVSEEK_SIZE only asks for the length and must leave the position alone.
  switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return s->file.Length();
    case SEEK_SET: break;
    case SEEK_CUR: offset += s->pos; break;
    case SEEK_END: offset += s->file.Length(); break;
    default: return AVERROR(EINVAL);
  }
  if (offset < 0) return AVERROR(EINVAL);
  // A position past the end is accepted; the next read then reports the end of the file.
  s->pos = offset;
  return offset;
}

// Header attribute name of an FFmpeg metadata key.
std::string AttributeName(const std::string& key) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"title", attr::kTitle},          {"author", attr::kAuthor},
      {"artist", attr::kAuthor},        {"copyright", attr::kCopyright},
      {"comment", attr::kDescription},  {"rating", attr::kRating},
      {"composer", attr::kComposer},    {"album", attr::kAlbum},
      {"date", attr::kYear},            {"year", attr::kYear},
  };
  // Keys are matched without regard to case, but one that is not in the table is returned with its
  // own spelling.
  std::string lower = key;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [k, name] : kNames)
    if (lower == k) return name;
  return key;
}

}  // namespace

// Owns everything that lives as long as the reader. The format context is closed before the I/O
// context it reads through, and source, being a member, outlives both.
struct AudioReader::Impl {
  std::string path;
  Source source;
  AVIOContext* io = nullptr;
  AVFormatContext* fmt = nullptr;
  int streamIndex = -1;
  int audioStreams = 0;

  explicit Impl(const std::string& p) : path(p), source(p) {}
  ~Impl() {
    if (fmt) avformat_close_input(&fmt);
    if (io) {
      // FFmpeg may have replaced the buffer since it was handed over, so the context's current
      // pointer is freed, not the one first allocated.
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
  }
  const AVCodecParameters* Par() const { return fmt->streams[streamIndex]->codecpar; }
};

AudioReader::AudioReader(const std::string& path, const std::string& container) {
  detail::QuietFfmpegLog();
  try {
    impl_ = std::make_unique<Impl>(path);
  } catch (const std::exception& e) {
    throw qv::ProjectError(e.what());
  }
  auto& m = *impl_;
  // The buffer must come from av_malloc because FFmpeg may free or reallocate it. Until the I/O
  // context exists nothing else owns it, hence the av_free below.
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (!buffer) throw std::bad_alloc();
  m.io = avio_alloc_context(buffer, kBufferSize, 0, &m.source, ReadPacket, nullptr, SeekSource);
  if (!m.io) {
    av_free(buffer);
    throw std::bad_alloc();
  }
  m.fmt = avformat_alloc_context();
  if (!m.fmt) throw std::bad_alloc();
  m.fmt->pb = m.io;
  // With this flag, closing the format context leaves pb alone; Impl's destructor frees it.
  m.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
  const AVInputFormat* want = nullptr;
  if (!container.empty()) {
    want = av_find_input_format(container.c_str());
    if (!want) Fail(path, "no demuxer " + container);
  }
  int r = avformat_open_input(&m.fmt, nullptr, want, nullptr);
  if (r < 0) {
    m.fmt = nullptr;  // freed by the failed open
    Fail(path, AvError(r));
  }
  if (want && std::strcmp(m.fmt->iformat->name, want->name) != 0) Fail(path, "not a " + container + " file");
  // Reads ahead to fill in parameters the header lacks. The packets read here are buffered and
  // handed out again by av_read_frame, so Decode still starts with the first one.
  r = avformat_find_stream_info(m.fmt, nullptr);
  if (r < 0) Fail(path, AvError(r));
  for (unsigned i = 0; i < m.fmt->nb_streams; ++i) {
    if (m.fmt->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
    if (m.streamIndex < 0) m.streamIndex = static_cast<int>(i);
    ++m.audioStreams;
  }
  if (m.streamIndex < 0) Fail(path, "no audio stream");
  const auto* par = m.Par();
  if (par->sample_rate <= 0 || par->ch_layout.nb_channels <= 0) Fail(path, "no audio format");
}

AudioReader::~AudioReader() = default;

int AudioReader::AudioStreams() const { return impl_->audioStreams; }
int32_t AudioReader::Rate() const { return impl_->Par()->sample_rate; }
int32_t AudioReader::Channels() const { return impl_->Par()->ch_layout.nb_channels; }
int32_t AudioReader::Bits() const {
  const int b = impl_->Par()->bits_per_coded_sample;
  return (impl_->Par()->codec_id == AV_CODEC_ID_PCM_U8 || impl_->Par()->codec_id == AV_CODEC_ID_PCM_S16LE) && b > 0 ? b : 16;
}
int64_t AudioReader::BitRate() const { return impl_->Par()->bit_rate; }

double AudioReader::DurationSeconds() const {
  const AVStream* s = impl_->fmt->streams[impl_->streamIndex];
  // The stream counts in its own time base: 2500 ticks of 1/1000 give 2.5 seconds. The container's
  // duration, in units of AV_TIME_BASE, is the fallback, and 0 means unknown.
  if (s->duration != AV_NOPTS_VALUE && s->duration > 0) return static_cast<double>(s->duration) * av_q2d(s->time_base);
  if (impl_->fmt->duration != AV_NOPTS_VALUE) return static_cast<double>(impl_->fmt->duration) / AV_TIME_BASE;
  return 0;
}

std::string AudioReader::CodecName() const { return avcodec_get_name(impl_->Par()->codec_id); }

std::map<std::string, std::string> AudioReader::Attributes() const {
  std::map<std::string, std::string> out;
  const AVDictionaryEntry* e = nullptr;
  // Each call goes on from the entry returned before. When two keys map to one name, such as
  // artist and author, the later entry overwrites the earlier.
  while ((e = av_dict_get(impl_->fmt->metadata, "", e, AV_DICT_IGNORE_SUFFIX)))
    out[AttributeName(e->key)] = e->value;
  return out;
}

void AudioReader::Decode(const PcmSink& sink, int32_t rate, int32_t channels) {
  auto& m = *impl_;
  const AVCodecParameters* par = m.Par();
  // The limits are tested here and not on opening, so a file with an extreme rate can still report
  // its attributes and duration.
  if (par->sample_rate < kMinRate || par->sample_rate > kMaxRate || par->ch_layout.nb_channels < 1 ||
      par->ch_layout.nb_channels > kMaxChannels) {
    Fail(m.path, "unsupported audio format");
  }
  const AVCodec* codec = avcodec_find_decoder(par->codec_id);
  if (!codec) Fail(m.path, "no decoder");
  // Releases the decoding objects on every way out, including an exception thrown by the sink.
  struct Owned {
    AVCodecContext* dec = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVChannelLayout outLayout{};
    ~Owned() {
      av_frame_free(&frame);
      av_packet_free(&packet);
      swr_free(&swr);
      avcodec_free_context(&dec);
      av_channel_layout_uninit(&outLayout);
    }
  } o;
  if (!o.packet || !o.frame) throw std::bad_alloc();
  o.dec = avcodec_alloc_context3(codec);
  if (!o.dec) throw std::bad_alloc();
  int r = avcodec_parameters_to_context(o.dec, par);
  if (r >= 0) r = avcodec_open2(o.dec, codec, nullptr);
  if (r < 0) Fail(m.path, AvError(r));
  const int outRate = rate > 0 ? rate : par->sample_rate;
  const int outChannels = channels > 0 ? channels : par->ch_layout.nb_channels;
  av_channel_layout_default(&o.outLayout, outChannels);
  std::vector<int16_t> out;

  auto emit = [&](const AVFrame* f) {
    // The resampler is built from the first decoded frame, whose sample format and layout are the
    // real ones. A null frame drains it and is allowed only once it exists, since this branch
    // reads the frame.
    if (!o.swr) {
      AVChannelLayout in{};
      // An unspecified order gives only a channel count, so the default layout for that count
      // stands in.
      if (f->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) av_channel_layout_default(&in, f->ch_layout.nb_channels);
      else av_channel_layout_copy(&in, &f->ch_layout);
      const int s = swr_alloc_set_opts2(&o.swr, &o.outLayout, AV_SAMPLE_FMT_S16, outRate, &in,
                                        static_cast<AVSampleFormat>(f->format), f->sample_rate, 0, nullptr);
      av_channel_layout_uninit(&in);
      if (s < 0 || swr_init(o.swr) < 0) Fail(m.path, "no conversion");
    }
    // An upper bound that includes samples the resampler still holds. A room of 1024 with 2
    // channels makes 2048 values; the sink gets only the n frames really produced.
    const int room = swr_get_out_samples(o.swr, f ? f->nb_samples : 0);
    if (room <= 0) return;
    out.resize(static_cast<size_t>(room) * static_cast<size_t>(outChannels));
    uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(out.data())};
    const int n = swr_convert(o.swr, dst, room, f ? const_cast<const uint8_t**>(f->extended_data) : nullptr,
                              f ? f->nb_samples : 0);
    if (n < 0) Fail(m.path, AvError(n));
    if (n > 0) sink(out.data(), static_cast<size_t>(n));
  };
  auto receive = [&] {
    for (;;) {
      const int s = avcodec_receive_frame(o.dec, o.frame);
      // EAGAIN asks for another packet and EOF follows the final drain; both end the loop
      // normally. Emptying the decoder after each packet also leaves it ready to accept the next.
      if (s == AVERROR(EAGAIN) || s == AVERROR_EOF) return;
      if (s < 0) Fail(m.path, AvError(s));
      emit(o.frame);
      av_frame_unref(o.frame);
    }
  };
  for (;;) {
    r = av_read_frame(m.fmt, o.packet);
    if (r == AVERROR_EOF) break;
    if (r < 0) Fail(m.path, AvError(r));
    if (o.packet->stream_index == m.streamIndex) {
      const int s = avcodec_send_packet(o.dec, o.packet);
      av_packet_unref(o.packet);
      if (s < 0) Fail(m.path, AvError(s));
      receive();
    } else {
      av_packet_unref(o.packet);
    }
  }
  // A null packet makes the decoder release its delayed frames. They pass through the resampler,
  // so its own tail can be fetched only afterwards.
  avcodec_send_packet(o.dec, nullptr);
  receive();
  if (o.swr) emit(nullptr);
}

}  // namespace platform::wma
