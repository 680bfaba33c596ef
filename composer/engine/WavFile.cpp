/*
 * Turns PCM WAV files into WaveRec records and back. Loading resolves the name, checks the fixed
 * header fields, finds the data tag and decodes the samples block by block; saving checks the
 * format first, then lays out a header and streams the samples into a replacing writer. Samples
 * sit at elements 1..Count, so a loaded array has Count + 1 elements and element 0 is filler.
 * 8-bit samples are unsigned in the file and centred on 0 in memory. The inner functions throw,
 * and the two public ones show or raise the error according to ErrorTrapsOn.
 */
#include "composer/engine/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "composer/engine/Globals.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WaveOps.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace composer::engine {

namespace {

using platform::ui::MsgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

constexpr int64_t kTagSearchStart = 35;
// Files are scanned, read and written in pieces of 1 MiB, so the byte buffers stay small however
// long the file is.
constexpr size_t kBlock = 1 << 20;

void Show(const std::string& text, const std::string& title) {
  MsgBox(text, MsgButtons::Ok, MsgIcon::None, title);
}

// An empty string counts as blank too, since the search then finds nothing; a tab does not.
bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Reads Size bytes at Offset; bytes beyond the end of the file read as zero.
void ReadPadded(const platform::system::InFile& in, int64_t offset, uint8_t* dest, size_t size) {
  std::memset(dest, 0, size);
  const int64_t len = in.Length();
  if (offset >= len || size == 0) return;
  // With a length of 100, an offset of 98 and a size of 4, two bytes are read and the other two
  // keep the zero set above.
  size_t have = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(size), len - offset));
  in.ReadExactly(offset, dest, have);
}

int32_t Int32At(const uint8_t* p) {
  // Each byte is widened to unsigned before its shift, so a top byte of 128 or more does not
  // overflow a signed int.
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

// Offset of the first "data" in any case from byte 35 on, searched while offset + 5 ≤ length;
// -1 when none.
int64_t FindDataTag(const platform::system::InFile& in) {
  const int64_t len = in.Length();
  std::vector<uint8_t> buf;
  for (int64_t start = kTagSearchStart; start + 5 <= len; start += kBlock) {
    // Each block reads 3 bytes beyond its last tested offset, so a tag lying across two blocks is
    // still found. The first block tests offsets 35 to 1048610 and reads 1048579 bytes.
    const int64_t lastOffset = std::min(start + static_cast<int64_t>(kBlock), len - 4) - 1;
    const size_t bytes = static_cast<size_t>(lastOffset - start + 4);
    buf.resize(bytes);
    ReadPadded(in, start, buf.data(), bytes);
    for (int64_t o = start; o <= lastOffset && o + 5 <= len; ++o) {
      const uint8_t* p = buf.data() + (o - start);
      // Masking with 0xDF clears the bit that separates lower from upper case: 'd' (0x64) becomes
      // 'D' (0x44).
      if ((p[0] & 0xDF) == 'D' && (p[1] & 0xDF) == 'A' && (p[2] & 0xDF) == 'T' &&
          (p[3] & 0xDF) == 'A')
        return o;
    }
  }
  return -1;
}

std::string RateText(int32_t rate) {
  return rate < 0 ? std::to_string(rate) : " " + std::to_string(rate);
}

WaveRec Load(const std::string& path, const std::string& file, bool headerOnly) {
  platform::system::InFile in(file);
  const int64_t len = in.Length();
  const std::string title = "Error Loading " + path;
  // 45 is the 44-byte header plus one data byte. Passing this test also means that the header
  // fields read below lie inside the file.
  if (len < 45) {
    Show("No wave Data found in file", title);
    return NewWave();
  }
  const int64_t tag = FindDataTag(in);
  if (tag < 0) {
    Show("The String 'Data' - is not found", title);
    return NewWave();
  }
  uint8_t header[36];
  // Channels, rate and bits come from offsets 22, 24 and 34 wherever the tag was found; only the
  // size field moves with the tag.
  ReadPadded(in, 0, header, sizeof header);
  uint8_t sizeField[4];
  ReadPadded(in, tag + 4, sizeField, 4);
  const int32_t dataSize = Int32At(sizeField);
  const int32_t channels = header[22];
  if (channels != 1 && channels != 2) {
    Show("Channal info invalid at byte location 23", title);
    return NewWave();
  }
  const int32_t rate = Int32At(header + 24);
  if (rate != 11025 && rate != 22050 && rate != 44100) {
    Show("Sampling rate (" + RateText(rate) + ") not supported", "Failed Loading " + path);
    return NewWave();
  }
  const int32_t bits = header[34];
  if (bits != 8 && bits != 16) {
    Show("Bits per sample not supported", title);
    return NewWave();
  }
  // A size field of 2^31 or more reads as negative and is refused here, before it can become a
  // negative Count.
  if (dataSize < 0) throw qv::ProjectError("Subscript out of range", 9);
  const int32_t frame = bits / 8 * channels;
  // Halves round to even: 10 bytes in 4-byte frames are 2.5 frames and give 2.
  int64_t count = static_cast<int64_t>(std::nearbyint(static_cast<double>(dataSize) / frame));
  const int64_t dataStart = tag + 8;
  const int64_t held = std::max<int64_t>(0, len - dataStart);
  // The size field may promise more than the file holds. With 10 bytes left and 4-byte frames, (10
  // + 3) / 4 caps Count at 3, the third frame being half padding.
  count = std::min(count, (held + frame - 1) / frame);

  WaveRec w;
  w.Bits = bits;
  w.Channels = channels;
  w.Rate = rate;
  w.Count = static_cast<int32_t>(count);
  if (headerOnly) return w;
  // Only a full load refuses an empty data part; a header-only load has already returned with
  // Count 0.
  if (count == 0) throw qv::ProjectError("Subscript out of range", 9);

  w.Left.assign(static_cast<size_t>(count) + 1, 0);
  w.Right.assign(channels == 2 ? static_cast<size_t>(count) + 1 : 1, 0);
  const int64_t framesPerBlock = static_cast<int64_t>(kBlock) / frame;
  std::vector<uint8_t> buf;
  for (int64_t first = 0; first < count; first += framesPerBlock) {
    const int64_t n = std::min(framesPerBlock, count - first);
    buf.resize(static_cast<size_t>(n * frame));
    ReadPadded(in, dataStart + first * frame, buf.data(), buf.size());
    const uint8_t* p = buf.data();
    int16_t* l = w.Left.data() + first + 1;
    // For one channel this points at the lone element 0 and is never written through, because the
    // loops test channels first.
    int16_t* r = w.Right.data() + (channels == 2 ? first + 1 : 0);
    if (bits == 16) {
      for (int64_t i = 0; i < n; ++i) {
        // The two bytes form 0..65535 and the cast folds the upper half to negative: FF FF is
        // 65535 and becomes -1.
        l[i] = static_cast<int16_t>(p[0] | p[1] << 8);
        p += 2;
        if (channels == 2) {
          r[i] = static_cast<int16_t>(p[0] | p[1] << 8);
          p += 2;
        }
      }
    } else {
      for (int64_t i = 0; i < n; ++i) {
        // A file byte of 0, 128 or 255 becomes -128, 0 or 127.
        l[i] = static_cast<int16_t>(*p++ - 128);
        if (channels == 2) r[i] = static_cast<int16_t>(*p++ - 128);
      }
    }
  }
  return w;
}

void PutInt32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void Write(const WaveRec& w, const std::string& path) {
  const uint32_t align = static_cast<uint32_t>(w.Channels * w.Bits / 8);
  const uint64_t dataSize = uint64_t{align} * static_cast<uint64_t>(w.Count);
  // The RIFF size field holds the data size plus 36 and has only 32 bits.
  if (dataSize + 36 > 0xFFFFFFFFull) throw qv::ProjectError("Overflow", 6);
  // Count itself is used as an index below, so each array needs at least Count + 1 elements.
  // Testing this before the writer exists means a bad record touches no file.
  if (w.Left.size() <= static_cast<size_t>(w.Count) ||
      (w.Channels == 2 && w.Right.size() <= static_cast<size_t>(w.Count)))
    throw qv::ProjectError("Subscript out of range", 9);

  // The elements not listed start as zero, so only the fields that depend on the wave are filled
  // in below.
  uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                   16, 0, 0, 0, 1, 0};
  h[22] = static_cast<uint8_t>(w.Channels);
  PutInt32(h + 24, static_cast<uint32_t>(w.Rate));
  // Bytes per second: 16-bit stereo at 44100 Hz gives 4 × 44100 = 176400.
  PutInt32(h + 28, align * static_cast<uint32_t>(w.Rate));
  h[32] = static_cast<uint8_t>(align);
  h[34] = static_cast<uint8_t>(w.Bits);
  std::memcpy(h + 36, "data", 4);
  PutInt32(h + 40, static_cast<uint32_t>(dataSize));
  PutInt32(h + 4, static_cast<uint32_t>(dataSize + 36));

  platform::system::ReplacingWriter out(path);
  out.WriteAt(0, h, sizeof h);
  const int64_t framesPerBlock = static_cast<int64_t>(kBlock) / align;
  std::vector<uint8_t> buf;
  for (int64_t first = 0; first < w.Count; first += framesPerBlock) {
    const int64_t n = std::min<int64_t>(framesPerBlock, w.Count - first);
    buf.resize(static_cast<size_t>(n) * align);
    uint8_t* p = buf.data();
    for (int64_t i = first + 1; i <= first + n; ++i) {
      for (int ch = 0; ch < w.Channels; ++ch) {
        const int16_t s = (ch == 0 ? w.Left : w.Right)[static_cast<size_t>(i)];
        if (w.Bits == 16) {
          *p++ = static_cast<uint8_t>(s & 0xFF);
          *p++ = static_cast<uint8_t>((s >> 8) & 0xFF);
        } else {
          // An 8-bit wave still keeps its samples in 16-bit elements, so a value can lie outside
          // the width. 127 is written as 255, but 128 would wrap to 0, so it raises, and Commit is
          // not reached.
          if (s < -128 || s > 127) throw qv::ProjectError("Overflow", 6);
          *p++ = static_cast<uint8_t>(s + 128);
        }
      }
    }
    out.WriteAt(44 + first * align, buf.data(), buf.size());
  }
  out.Commit();
}

}  // namespace

WaveRec LoadWaveFile(const std::string& path, bool headerOnly) {
  if (IsBlank(path)) return NewWave();
  const std::string file = ResolveFile(path);
  if (file.empty()) return NewWave();
  try {
    return Load(path, file, headerOnly);
  } catch (const qv::ProjectError& e) {
    // Refusals inside Load return normally, so only thrown failures arrive here.
    if (!ErrorTrapsOn) throw;
    Show(e.Description(), "Wave file load error");
  } catch (const std::bad_alloc&) {
    // Memory failure is raised as a project error, so callers have one error type to handle.
    if (!ErrorTrapsOn) throw qv::ProjectError("Out of memory", 7);
    Show("Out of memory", "Wave file load error");
  }
  return WaveRec{};
}

bool SaveWaveFile(const WaveRec& wave, const std::string& path) {
  if (IsBlank(path)) {
    Show("No file name given to write", ProductName);
    return false;
  }
  if (wave.Count <= 0) {
    Show("Silent or Zero size wave found", "Writing wave error");
    return false;
  }
  // Write relies on this test: it divides by the frame size, which must not be 0, and stores
  // channels and bits in single header bytes.
  if ((wave.Channels != 1 && wave.Channels != 2) ||
      (wave.Rate != 11025 && wave.Rate != 22050 && wave.Rate != 44100) ||
      (wave.Bits != 8 && wave.Bits != 16)) {
    Show("Format not Known to write wave file", ProductName);
    return false;
  }
  try {
    Write(wave, path);
    return true;
  } catch (const qv::ProjectError& e) {
    if (!ErrorTrapsOn) throw;
    Show(e.Description(), "Wav file Write error");
  } catch (const std::bad_alloc&) {
    if (!ErrorTrapsOn) throw qv::ProjectError("Out of memory", 7);
    Show("Out of memory", "Wav file Write error");
  }
  return false;
}

}  // namespace composer::engine
