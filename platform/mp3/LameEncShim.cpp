// The encoder calls of lameencshim.so over LAME. Every failure is a result code; nothing is
// shown or logged. Streams are kept in a small table indexed by handle - 1.
#include <lame.h>

#include <array>
#include <cstring>
#include <mutex>

#include "platform/mp3/Mp3Api.h"

// C linkage keeps the entry points' names unmangled, and default visibility keeps them exported
// even in a build that hides symbols, so a caller can look them up by plain name.
#define QV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

namespace cfg = platform::mp3::config;
using namespace platform::mp3;

constexpr int kMaxStreams = 16;
constexpr int kFramesPerChunk = 16;  // MPEG frames of input per chunk

// A null lame marks a free slot. outputBytes is the capacity told to LAME on encode and flush, so
// the caller's output buffer must hold at least that many bytes.
struct Stream {
  lame_global_flags* lame = nullptr;
  int32_t outputBytes = 0;
};

// Guards the table and the encoders in it. Calls that take a handle hold it to their end, so a
// stream cannot be closed during another thread's encode; the price is that streams encode one at
// a time.
std::mutex tableLock;
std::array<Stream, kMaxStreams> table;

// Builds the value byte by byte, low byte first, so the record needs no alignment: 44 AC 00 00
// (hex) gives 44100.
int32_t Field(const uint8_t* record, size_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(record[offset]) |
                              static_cast<uint32_t>(record[offset + 1]) << 8 |
                              static_cast<uint32_t>(record[offset + 2]) << 16 |
                              static_cast<uint32_t>(record[offset + 3]) << 24);
}

bool InList(int32_t v, std::initializer_list<int32_t> list) {
  for (int32_t x : list) {
    if (x == v) return true;
  }
  return false;
}

bool IsMpegRate(int32_t rate) {
  return InList(rate, {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000});
}

// The bit rates the editor offers (MPEG-2 and MPEG-1 Layer III lists together).
bool IsOfferedBitRate(int32_t kbps) {
  return InList(kbps, {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 192, 224, 256, 320});
}

// Null for a handle out of range or a free slot. The caller must hold tableLock for as long as it
// uses the pointer, which points into the table itself.
Stream* Find(int32_t handle) {
  if (handle < 1 || handle > kMaxStreams) return nullptr;
  Stream* s = &table[static_cast<size_t>(handle - 1)];
  return s->lame ? s : nullptr;
}

// Mode 1 takes the default branch, joint stereo; beInitStream has already refused anything outside
// 0..3.
MPEG_mode ModeOf(int32_t mode) {
  switch (mode) {
    case 0: return STEREO;
    case 2: return DUAL_CHANNEL;
    case 3: return MONO;
    default: return JOINT_STEREO;
  }
}

// LAME's SSE code runs far slower while code the caller ran before (drawing, for one) has left
// the upper halves of the AVX registers in use; those halves are cleared before each encoding
// call on processors that have them.
void ClearUpperVectorState() {
#if defined(__x86_64__)
  // vzeroupper is itself an AVX instruction and would fault on a processor without AVX, hence the
  // test, made once and kept.
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace

// Opens a stream that lives until beCloseStream. The results are zeroed before the record is
// checked, so a refused record leaves handle 0, which Find never accepts.
QV_EXPORT int32_t beInitStream(const uint8_t* config, int32_t* samplesPerChunk,
                               int32_t* outputBytes, int32_t* handle) {
  if (!config || !samplesPerChunk || !outputBytes || !handle) return kBeInvalidFormatParameters;
  *samplesPerChunk = 0;
  *outputBytes = 0;
  *handle = 0;
  if (Field(config, cfg::kKind) != cfg::kLameKind || Field(config, cfg::kStructSize) != cfg::kSize) {
    return kBeInvalidFormat;
  }
  const int32_t rate = Field(config, cfg::kSampleRate);
  const int32_t resample = Field(config, cfg::kResampleRate);
  const int32_t mode = Field(config, cfg::kMode);
  const int32_t kbps = Field(config, cfg::kBitRate);
  if (!IsOfferedBitRate(kbps) || rate < 1000 || rate > 192000 || mode < 0 || mode > 3 ||
      resample < 0) {
    return kBeInvalidFormatParameters;
  }

  // Held from the slot search until the entry is stored, so two callers cannot take the same slot.
  std::lock_guard<std::mutex> lock(tableLock);
  int slot = -1;
  for (int i = 0; i < kMaxStreams; ++i) {
    if (!table[static_cast<size_t>(i)].lame) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return kBeNoMoreHandles;

  lame_global_flags* gf = lame_init();
  if (!gf) return kBeNoMoreHandles;
  lame_set_num_channels(gf, 2);  // input is always interleaved stereo; mono mode mixes it
  lame_set_in_samplerate(gf, rate);
  // An explicit resample rate wins, and an MPEG input rate is kept as it is. For any other input,
  // such as 96000, the output rate stays unset and LAME picks one.
  if (resample > 0) {
    lame_set_out_samplerate(gf, resample);
  } else if (IsMpegRate(rate)) {
    lame_set_out_samplerate(gf, rate);
  }
  lame_set_mode(gf, ModeOf(mode));
  lame_set_VBR(gf, vbr_off);
  lame_set_brate(gf, kbps);
  // The Info frame is written last, over the empty first frame LAME leaves for it.
  lame_set_bWriteVbrTag(gf, Field(config, cfg::kWriteVbrHeader) != 0 ? 1 : 0);
  lame_set_disable_reservoir(gf, Field(config, cfg::kNoReservoir) != 0 ? 1 : 0);
  lame_set_original(gf, Field(config, cfg::kOriginal) != 0 ? 1 : 0);
  lame_set_copyright(gf, Field(config, cfg::kCopyright) != 0 ? 1 : 0);
  lame_set_error_protection(gf, Field(config, cfg::kCrc) != 0 ? 1 : 0);
  lame_set_extension(gf, Field(config, cfg::kPrivate) != 0 ? 1 : 0);
  lame_set_emphasis(gf, Field(config, cfg::kEmphasis) & 3);
  lame_set_strict_ISO(gf, Field(config, cfg::kStrictIso) != 0 ? 1 : 0);
  lame_set_write_id3tag_automatic(gf, 0);
  // Must follow every setter and precede encoding. On failure the encoder is not yet in the table,
  // so it has to be closed here or it would leak.
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return kBeInvalidFormatParameters;
  }
  const int frameSamples = lame_get_framesize(gf) > 0 ? lame_get_framesize(gf) : 1152;
  // The chunk follows the input rate, frameSamples the output rate. At 44100 without resampling:
  // 16 * 1152 = 18432 per channel, so 36864 samples per chunk and 23040 + 7200 + 1152 = 31392
  // output bytes.
  const int perChannel = kFramesPerChunk * (rate < 32000 ? 576 : 1152);
  // LAME's worst case for N samples per channel: 1.25 N + 7200 bytes.
  const int32_t bytes = perChannel * 5 / 4 + 7200 + frameSamples;
  table[static_cast<size_t>(slot)] = Stream{gf, bytes};
  *samplesPerChunk = 2 * perChannel;
  *outputBytes = bytes;
  *handle = slot + 1;
  return kBeOk;
}

// samples counts both channels together, so a full chunk of 36864 is 18432 per channel. Success
// with 0 bytes produced is normal, because LAME buffers input until it can complete a frame.
QV_EXPORT int32_t beEncodeChunk(int32_t handle, int32_t samples, const int16_t* pcm,
                                uint8_t* output, int32_t* produced) {
  if (produced) *produced = 0;
  std::lock_guard<std::mutex> lock(tableLock);
  Stream* s = Find(handle);
  if (!s) return kBeInvalidHandle;
  if (!output || !produced || samples < 0 || (samples > 0 && !pcm)) {
    return kBeInvalidFormatParameters;
  }
  if (samples == 0) return kBeOk;
  ClearUpperVectorState();
  const int n = lame_encode_buffer_interleaved(s->lame, const_cast<short*>(pcm), samples / 2,
                                               output, s->outputBytes);
  // LAME returns -1 for an output buffer that is too small; its other negative codes are merged
  // into one result.
  if (n == -1) return kBeBufferTooSmall;
  if (n < 0) return kBeInvalidFormatParameters;
  *produced = n;
  return kBeOk;
}

// Flushes the audio LAME still buffers but keeps the stream open, so beInfoTag can follow; the
// slot is freed only by beCloseStream.
QV_EXPORT int32_t beDeinitStream(int32_t handle, uint8_t* output, int32_t* produced) {
  if (produced) *produced = 0;
  std::lock_guard<std::mutex> lock(tableLock);
  Stream* s = Find(handle);
  if (!s) return kBeInvalidHandle;
  if (!output || !produced) return kBeInvalidFormatParameters;
  ClearUpperVectorState();
  const int n = lame_encode_flush(s->lame, output, s->outputBytes);
  if (n == -1) return kBeBufferTooSmall;
  if (n < 0) return kBeInvalidFormatParameters;
  *produced = n;
  return kBeOk;
}

// Call after beDeinitStream, since the frame describes the whole stream, and before beCloseStream.
// With the tag turned off this succeeds with 0 bytes.
QV_EXPORT int32_t beInfoTag(int32_t handle, uint8_t* output, int32_t size, int32_t* produced) {
  if (produced) *produced = 0;
  std::lock_guard<std::mutex> lock(tableLock);
  Stream* s = Find(handle);
  if (!s) return kBeInvalidHandle;
  if (!output || !produced || size < 0) return kBeInvalidFormatParameters;
  if (!lame_get_bWriteVbrTag(s->lame)) return kBeOk;
  const size_t n = lame_get_lametag_frame(s->lame, output, static_cast<size_t>(size));
  // When the buffer is too small, LAME returns the size it needs instead of filling it.
  if (n > static_cast<size_t>(size)) return kBeBufferTooSmall;
  *produced = static_cast<int32_t>(n);
  return kBeOk;
}

// Does not flush, so audio still buffered is lost. Resetting the entry frees the slot, and a later
// beInitStream may give out the same handle number again.
QV_EXPORT int32_t beCloseStream(int32_t handle) {
  std::lock_guard<std::mutex> lock(tableLock);
  Stream* s = Find(handle);
  if (!s) return kBeInvalidHandle;
  lame_close(s->lame);
  *s = Stream{};
  return kBeOk;
}

QV_EXPORT int32_t beVersion(uint8_t* record) {
  namespace v = platform::mp3::version;
  if (!record) return kBeInvalidFormatParameters;
  std::memset(record, 0, v::kSize);
  lame_version_t lv{};
  get_lame_version_numerical(&lv);
  record[v::kDllMajor] = 1;
  record[v::kDllMinor] = 0;
  record[v::kEngineMajor] = static_cast<uint8_t>(lv.major);
  record[v::kEngineMinor] = static_cast<uint8_t>(lv.minor);
  // The release this interface was written for.
  record[v::kDay] = 17;
  record[v::kMonth] = 12;
  const uint16_t year = 2026;
  record[v::kYear] = static_cast<uint8_t>(year & 0xff);
  record[v::kYear + 1] = static_cast<uint8_t>(year >> 8);
  const char* url = get_lame_url();
  // At most kHomePageSize - 1 bytes are copied into the zeroed record, so a longer address is cut
  // and still ends in a NUL.
  if (url) std::strncpy(reinterpret_cast<char*>(record + v::kHomePage), url, v::kHomePageSize - 1);
  record[v::kAlphaLevel] = static_cast<uint8_t>(lv.alpha);
  record[v::kBetaLevel] = static_cast<uint8_t>(lv.beta);
  record[v::kMmxEnabled] = 0;
  return kBeOk;
}
