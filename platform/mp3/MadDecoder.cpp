// CbMpegAudioDecoder of madlldlib.so: a whole MPEG audio file to a 16-bit PCM WAV file over
// libmad. The output takes the rate and channel count of the first audio frame; later frames of
// another channel count are converted, of another rate skipped. An ID3v2 tag at the start, a
// Xing/Info frame and an ID3v1 trailer are not audio. When the Info frame carries an encoder's
// delay and padding (the LAME extension), those samples and the decoder's own delay are cut, so
// the output holds exactly the frames that were encoded. Nothing is shown or logged; the status
// buffer is never written (its size is not known).
#include <fcntl.h>
#include <mad.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/mp3/Mp3Api.h"

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using platform::mp3::DecodeProgressFn;

constexpr size_t kReadSize = 64 * 1024;
constexpr int64_t kMaxDataBytes = 0xFFFFFFFFll - 36;  // what a 32-bit RIFF size can describe

class InputFile {
 public:
  explicit InputFile(const char* path) : fd_(::open(path, O_RDONLY | O_CLOEXEC)) {
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) size_ = st.st_size;
  }
  ~InputFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return fd_ >= 0 && size_ >= 0; }
  int64_t size() const { return size_; }
  // Reads up to N bytes at Offset; the count read, 0 at the end, -1 on an error.
  ssize_t ReadAt(int64_t offset, uint8_t* to, size_t n) const {
    size_t done = 0;
    while (done < n) {
      const ssize_t r = ::pread(fd_, to + done, n - done, offset + static_cast<int64_t>(done));
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) return -1;
      if (r == 0) break;
      done += static_cast<size_t>(r);
    }
    return static_cast<ssize_t>(done);
  }

 private:
  int fd_ = -1;
  int64_t size_ = -1;
};

// The output WAV: made new at its path; removed again unless Finish succeeds.
class WavOutput {
 public:
  explicit WavOutput(const char* path) : path_(path) {}
  ~WavOutput() {
    if (fd_ >= 0) ::close(fd_);
    if (made_ && !finished_) ::unlink(path_.c_str());
  }
  bool started() const { return fd_ >= 0; }
  bool empty() const { return dataBytes_ == 0; }
  int channels() const { return channels_; }
  unsigned rate() const { return rate_; }

  bool Start(unsigned rate, int channels) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) return false;
    made_ = true;
    rate_ = rate;
    channels_ = channels;
    return Write(Header(0).data(), 44);
  }
  // Whether Samples would take the data past what the header can describe.
  bool Full(const std::vector<int16_t>& samples) const {
    return dataBytes_ + static_cast<int64_t>(samples.size()) * 2 > kMaxDataBytes;
  }
  bool Add(const std::vector<int16_t>& samples) {
    const int64_t bytes = static_cast<int64_t>(samples.size()) * 2;
    std::vector<uint8_t> le(static_cast<size_t>(bytes));
    for (size_t i = 0; i < samples.size(); ++i) {
      const auto v = static_cast<uint16_t>(samples[i]);
      le[2 * i] = static_cast<uint8_t>(v & 0xff);
      le[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    if (!Write(le.data(), le.size())) return false;
    dataBytes_ += bytes;
    return true;
  }
  bool Finish() {
    const auto h = Header(static_cast<uint32_t>(dataBytes_));
    if (::pwrite(fd_, h.data(), h.size(), 0) != static_cast<ssize_t>(h.size())) return false;
    if (::close(fd_) != 0) {
      fd_ = -1;
      return false;
    }
    fd_ = -1;
    finished_ = true;
    return true;
  }

 private:
  std::array<uint8_t, 44> Header(uint32_t dataBytes) const {
    std::array<uint8_t, 44> h{};
    size_t at = 0;
    auto tag = [&](const char* t) {
      std::memcpy(h.data() + at, t, 4);
      at += 4;
    };
    auto le = [&](uint32_t v, int n) {
      for (int i = 0; i < n; ++i) h[at++] = static_cast<uint8_t>(v >> (8 * i));
    };
    const uint32_t align = static_cast<uint32_t>(channels_) * 2;
    tag("RIFF");
    le(dataBytes + 36, 4);
    tag("WAVE");
    tag("fmt ");
    le(16, 4);
    le(1, 2);
    le(static_cast<uint32_t>(channels_), 2);
    le(rate_, 4);
    le(rate_ * align, 4);
    le(align, 2);
    le(16, 2);
    tag("data");
    le(dataBytes, 4);
    return h;
  }
  bool Write(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (n > 0) {
      const ssize_t w = ::write(fd_, p, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      p += w;
      n -= static_cast<size_t>(w);
    }
    return true;
  }

  std::string path_;
  int fd_ = -1;
  bool made_ = false, finished_ = false;
  unsigned rate_ = 0;
  int channels_ = 0;
  int64_t dataBytes_ = 0;
};

// Bytes of an ID3v2 tag at the start of the file (0 when there is none).
int64_t Id3v2Length(const InputFile& in) {
  uint8_t h[10];
  if (in.ReadAt(0, h, 10) != 10 || std::memcmp(h, "ID3", 3) != 0) return 0;
  if ((h[6] | h[7] | h[8] | h[9]) & 0x80) return 0;
  int64_t n = 10 + ((int64_t{h[6]} << 21) | (h[7] << 14) | (h[8] << 7) | h[9]);
  if (h[5] & 0x10) n += 10;  // footer
  return std::min(n, in.size());
}

// Whether the last 128 bytes of the file are an ID3v1 trailer.
bool HasId3v1(const InputFile& in, int64_t start) {
  if (in.size() - start < 128) return false;
  uint8_t t[3];
  return in.ReadAt(in.size() - 128, t, 3) == 3 && std::memcmp(t, "TAG", 3) == 0;
}

// Samples an MPEG audio decoder's filter bank delays its output by; encoders count their delay
// and padding without it.
constexpr int64_t kDecoderDelay = 529;

// What a Xing or Info frame says about the stream behind it.
struct InfoFrame {
  bool found = false;
  int64_t frames = -1;               // audio frames after this one; -1 when not stated
  int64_t delay = -1, padding = -1;  // encoder's samples at the start and end; -1 when not stated
};

uint32_t BigEndian32(const uint8_t* b) {
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}

// Reads the header at At of a frame of Length bytes: Xing/Info, flags, the fields the flags name
// (frames, bytes, 100-byte table, quality), then the encoder's extension, whose delay and padding
// (12 bits each) lie 21 bytes into it.
InfoFrame ReadInfoHeader(const uint8_t* frame, size_t length, size_t at) {
  InfoFrame info;
  if (length < at + 8) return info;
  if (std::memcmp(frame + at, "Xing", 4) != 0 && std::memcmp(frame + at, "Info", 4) != 0) return info;
  info.found = true;
  const uint32_t flags = BigEndian32(frame + at + 4);
  size_t p = at + 8;
  if (flags & 1) {
    if (length < p + 4) return info;
    info.frames = BigEndian32(frame + p);
    p += 4;
  }
  p += (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
  if (length < p + 24) return info;
  const uint8_t* encoder = frame + p;
  if (std::memcmp(encoder, "LAME", 4) != 0 && std::memcmp(encoder, "Lavf", 4) != 0 &&
      std::memcmp(encoder, "Lavc", 4) != 0) {
    return info;
  }
  const uint32_t delays = uint32_t{encoder[21]} << 16 | uint32_t{encoder[22]} << 8 | encoder[23];
  info.delay = delays >> 12;
  info.padding = delays & 0xFFF;
  return info;
}

// A Xing or Info header inside the frame's side-information area marks a frame with no audio.
// Encoders put it right after the side information whether or not the frame has a CRC; a header
// after the two CRC bytes is taken too.
InfoFrame ReadInfoFrame(const mad_stream& s, const mad_header& h) {
  if (h.layer != MAD_LAYER_III) return {};
  const uint8_t* frame = s.this_frame;
  const size_t length = static_cast<size_t>(s.next_frame - s.this_frame);
  const bool mpeg1 = !(h.flags & MAD_FLAG_LSF_EXT) && h.samplerate >= 32000;
  const size_t side = mpeg1 ? (h.mode == MAD_MODE_SINGLE_CHANNEL ? 17 : 32)
                            : (h.mode == MAD_MODE_SINGLE_CHANNEL ? 9 : 17);
  const InfoFrame info = ReadInfoHeader(frame, length, 4 + side);
  if (info.found || !(h.flags & MAD_FLAG_PROTECTION)) return info;
  return ReadInfoHeader(frame, length, 4 + 2 + side);
}

// The part of the decoded stream that is the encoded audio: Skip sample frames dropped at the
// start, then at most Keep (-1: all the rest).
struct Trim {
  int64_t skip = 0;
  int64_t keep = -1;
};

// The trim an Info frame's delay and padding ask for, for frames of Samples samples each. A header
// whose numbers leave nothing (more delay and padding than its frames hold) is not followed; nor
// is a skip longer than the audio the stream really holds (see Decode).
Trim TrimOf(const InfoFrame& info, int64_t samplesPerFrame) {
  if (info.delay < 0) return {};
  if (info.frames < 0) return Trim{info.delay + kDecoderDelay, -1};
  const int64_t keep = info.frames * samplesPerFrame - info.delay - info.padding;
  if (keep <= 0) return {};
  return Trim{info.delay + kDecoderDelay, keep};
}

int16_t ToPcm16(mad_fixed_t f) {
  // Round to 16 bits, then clip.
  f += 1L << (MAD_F_FRACBITS - 16);
  if (f >= MAD_F_ONE) f = MAD_F_ONE - 1;
  if (f < -MAD_F_ONE) f = -MAD_F_ONE;
  return static_cast<int16_t>(f >> (MAD_F_FRACBITS + 1 - 16));
}

// Appends the synthesised frame's samples interleaved in Channels channels.
void Interleave(const mad_pcm& pcm, int channels, std::vector<int16_t>& out) {
  out.clear();
  out.reserve(static_cast<size_t>(pcm.length) * static_cast<size_t>(channels));
  for (unsigned i = 0; i < pcm.length; ++i) {
    const mad_fixed_t l = pcm.samples[0][i];
    const mad_fixed_t r = pcm.channels > 1 ? pcm.samples[1][i] : l;
    if (channels == 1) {
      out.push_back(ToPcm16(pcm.channels > 1 ? (l >> 1) + (r >> 1) : l));
    } else {
      out.push_back(ToPcm16(l));
      out.push_back(ToPcm16(r));
    }
  }
}

bool Decode(const char* inputPath, const char* outputPath, DecodeProgressFn progress) {
  InputFile in(inputPath);
  if (!in.ok()) return false;
  const int64_t start = Id3v2Length(in);
  const int64_t end = in.size() - (HasId3v1(in, start) ? 128 : 0);
  const auto fileSize = static_cast<int32_t>(std::min<int64_t>(in.size(), INT32_MAX));

  mad_stream stream;
  mad_frame frame;
  mad_synth synth;
  mad_stream_init(&stream);
  mad_frame_init(&frame);
  mad_synth_init(&synth);
  // A damaged CRC does not drop a frame (its audio is decoded as it stands, as other decoders
  // do), so an Info frame with a bad CRC is still known and no audio frame leaves a gap.
  mad_stream_options(&stream, MAD_OPTION_IGNORECRC);
  struct Finally {
    mad_stream* s; mad_frame* f; mad_synth* y;
    ~Finally() { mad_synth_finish(y); mad_frame_finish(f); mad_stream_finish(s); }
  } finally{&stream, &frame, &synth};

  WavOutput out(outputPath);
  std::vector<uint8_t> buffer;
  std::vector<int16_t> samples;
  int64_t bufferPos = start;  // file offset of buffer[0]
  int64_t readPos = start;
  int64_t nextReport = start + static_cast<int64_t>(kReadSize);
  int32_t frames = 0;
  bool atEnd = false, failed = false, firstSeen = false;
  Trim trim;
  // The decoded start while it is not longer than the skip: a skip that would leave nothing of
  // what the stream really holds (a damaged or cut file) is not followed, and this goes out whole.
  std::vector<int16_t> held;

  auto consumed = [&] {
    const int64_t at = stream.next_frame ? bufferPos + (stream.next_frame - buffer.data()) : readPos;
    return static_cast<int32_t>(std::min<int64_t>(at, INT32_MAX));
  };

  while (!failed) {
    if (stream.buffer == nullptr || stream.error == MAD_ERROR_BUFLEN) {
      if (atEnd) break;
      // Keep the unconsumed bytes and read the next bytes behind them.
      const size_t keep = stream.next_frame ? static_cast<size_t>(stream.bufend - stream.next_frame) : 0;
      std::vector<uint8_t> next(keep + kReadSize + MAD_BUFFER_GUARD);
      if (keep) std::memcpy(next.data(), stream.next_frame, keep);
      const size_t want = static_cast<size_t>(std::min<int64_t>(kReadSize, end - readPos));
      const ssize_t got = want ? in.ReadAt(readPos, next.data() + keep, want) : 0;
      if (got < 0) {
        failed = true;
        break;
      }
      bufferPos = readPos - static_cast<int64_t>(keep);
      readPos += got;
      size_t length = keep + static_cast<size_t>(got);
      if (readPos >= end || got == 0) {
        atEnd = true;  // the guard lets libmad decode the last frame
        std::memset(next.data() + length, 0, MAD_BUFFER_GUARD);
        length += MAD_BUFFER_GUARD;
      }
      next.resize(length);
      buffer.swap(next);
      mad_stream_buffer(&stream, buffer.data(), buffer.size());
      stream.error = MAD_ERROR_NONE;
    }
    if (mad_frame_decode(&frame, &stream) != 0) {
      if (MAD_RECOVERABLE(stream.error) || stream.error == MAD_ERROR_BUFLEN) continue;
      break;
    }
    if (!firstSeen) {
      // A frame counts as the first only when another frame header or the end follows it.
      const uint8_t* n = stream.next_frame;
      const bool endFollows = bufferPos + (n - buffer.data()) >= end;
      const bool syncFollows = n + 1 < stream.bufend && n[0] == 0xff && (n[1] & 0xe0) == 0xe0;
      if (!endFollows && !syncFollows) continue;
      firstSeen = true;
      const InfoFrame info = ReadInfoFrame(stream, frame.header);
      if (info.found) {
        trim = TrimOf(info, 32 * static_cast<int64_t>(MAD_NSBSAMPLES(&frame.header)));
        continue;
      }
    }
    if (!out.started()) {
      const int channels = MAD_NCHANNELS(&frame.header);
      if (!out.Start(frame.header.samplerate, channels)) {
        failed = true;
        break;
      }
    } else if (frame.header.samplerate != out.rate()) {
      continue;
    }
    mad_synth_frame(&synth, &frame);
    Interleave(synth.pcm, out.channels(), samples);
    ++frames;
    // Only the encoded audio goes out: the delay before it and the padding after it are cut.
    const auto channels = static_cast<size_t>(out.channels());
    if (trim.skip > 0) {
      held.insert(held.end(), samples.begin(), samples.end());
      if (static_cast<int64_t>(held.size() / channels) <= trim.skip) continue;
      samples.swap(held);
      held.clear();
    }
    const int64_t first = trim.skip;
    trim.skip = 0;
    int64_t count = static_cast<int64_t>(samples.size() / channels) - first;
    if (trim.keep >= 0) {
      count = std::min(count, trim.keep);
      trim.keep -= count;
    }
    if (first > 0 || count < static_cast<int64_t>(samples.size() / channels)) {
      samples.erase(samples.begin(), samples.begin() + first * static_cast<int64_t>(channels));
      samples.resize(static_cast<size_t>(count) * channels);
    }
    if (out.Full(samples)) break;  // the file ends with the audio a WAV file can hold
    if (!out.Add(samples)) {
      failed = true;
      break;
    }
    if (progress && consumed() >= nextReport) {
      progress(frames, consumed(), fileSize);
      nextReport = consumed() + static_cast<int64_t>(kReadSize);
    }
  }
  if (progress) progress(frames, static_cast<int32_t>(std::min<int64_t>(in.size(), INT32_MAX)), fileSize);
  if (!failed && !held.empty() && !out.Full(held)) failed = !out.Add(held);
  // A stream that yields no samples is a failed decoding, not an empty file.
  if (failed || !out.started() || out.empty()) return false;
  return out.Finish();
}

}  // namespace

QV_EXPORT int32_t CbMpegAudioDecoder(const char* input, const char* output, int32_t mode,
                                     char* /*status*/, DecodeProgressFn progress) {
  if (!input || !output || mode != 1) return 0;
  try {
    return Decode(input, output, progress) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}
