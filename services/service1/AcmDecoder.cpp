/*
 * Decodes a WAV source into a new WAV file through an ACM stream, with one worker thread per
 * decoder object. StartDecoding refuses while that worker runs; otherwise it resets the progress
 * and error text and starts DecodingThread. The worker walks the source's chunks, opens the
 * stream, writes a header with zero sizes, converts the data pass by pass and fills the sizes in
 * last. A failure on the way is thrown and ends in Fail, and callers follow the run through the
 * atomic percentage.
 */
#include "services/service1/AcmDecoder.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "platform/acm/Stream.h"
#include "platform/acm/WaveFormat.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"

namespace services::service1 {
namespace {

// Bytes are combined one at a time, so host byte order and alignment don't matter: 10 01 00 00
// (hex) gives 16 + 256 = 272. Each is widened first, because a top byte of 128 or more would
// overflow a signed int when shifted by 24.
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void PutLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Only the file's side is lowered, so Want must be lower case: "data" matches "DATA" too.
bool IdIs(const uint8_t* id, const char* want) {
  for (int i = 0; i < 4; ++i) {
    if (std::tolower(id[i]) != want[i]) return false;
  }
  return true;
}

// Source bytes per conversion pass: about one second, whole blocks, at most 1 MiB.
size_t SourceChunkBytes(const platform::acm::WaveFormat& f) {
  const size_t align = f.blockAlign > 0 ? f.blockAlign : 1;
  // With 8100 bytes per second and blocks of 65, 8100 % 65 = 40 is cut off, leaving 8060. A rate
  // below one block rounds to 0 and becomes one block, or 4096 without a block size, so the
  // conversion loop always advances.
  size_t s = std::min<size_t>(f.avgBytesPerSec, size_t{1} << 20);
  s -= s % align;
  if (s == 0) s = f.blockAlign > 0 ? f.blockAlign : 4096;
  return s;
}

// Not derived from std::exception, so DecodingThread needs a separate catch for it.
struct DecodingFailure {
  std::string message;
};

}  // namespace

CAcmDecoder::CAcmDecoder() : drivers_(platform::acm::EnumDrivers()) {}

CAcmDecoder::~CAcmDecoder() {
  // Destroying a joinable std::thread would terminate the process. Nothing tells the worker to
  // stop early, so this can last as long as the rest of the decoding.
  if (thread_.joinable()) thread_.join();
}

bool CAcmDecoder::StartDecoding(const std::string& source, const std::string& dest) {
  if (thread_.joinable()) {
    const int32_t p = Percent();
    if (p >= 0 && p < 100) return false;  // still running
    // A worker that has ended stays joinable until joined, and assigning a new thread over it
    // would terminate the process.
    thread_.join();
  }
  // No worker exists here, so the paths can be set without a lock; the new thread reads them.
  source_ = source;
  dest_ = dest;
  SetProgress(0);
  {
    std::lock_guard<std::mutex> lock(textLock_);
    errorText_.clear();
  }
  try {
    thread_ = std::thread(&CAcmDecoder::DecodingThread, this);
  } catch (...) {
    SetProgress(-1);
    return false;
  }
  return true;
}

std::string CAcmDecoder::ErrorText() const {
  std::lock_guard<std::mutex> lock(textLock_);
  return errorText_;
}

void CAcmDecoder::Fail(const std::string& message) {
  {
    std::lock_guard<std::mutex> lock(textLock_);
    errorText_ = "Decoding failed.\n" + message;
  }
  SetProgress(-1);
}

void CAcmDecoder::DecodingThread() {
  try {
    std::unique_ptr<platform::system::InFile> source;
    try {
      source = std::make_unique<platform::system::InFile>(source_);
    } catch (const qv::ProjectError&) {
      throw DecodingFailure{"Unable to open " + source_ + " for reading."};
    }
    const platform::system::InFile& src = *source;
    const int64_t fileLength = src.Length();
    const DecodingFailure unreadableFormat{"Unable to read wavefmt from " + source_ + "."};

    // The form chunk, then its first sub-chunk, taken as the format whatever its id.
    uint8_t head[12];
    if (!src.ReadAt(0, head, sizeof head)) throw unreadableFormat;
    const uint32_t riffSize = Le32(head + 4);
    int64_t regionEnd = fileLength;  // one past the last byte the chunk walk may read
    // The RIFF size counts from byte 8, so a size of 36 ends the walk at byte 44. A size below 4
    // or one reaching past the file is ignored in favour of the file's length.
    if (riffSize >= 4 && int64_t{8} + riffSize < fileLength) regionEnd = int64_t{8} + riffSize;
    uint8_t chunk[8];
    if (regionEnd < 20 || !src.ReadAt(12, chunk, sizeof chunk)) throw unreadableFormat;
    const uint32_t formatSize = Le32(chunk + 4);
    // Checked before the vector is allocated, so a damaged size can't request gigabytes.
    if (formatSize > platform::acm::kMaxFormatSize) {
      throw DecodingFailure{"Format chunk size " + std::to_string(formatSize) + " > " +
                            std::to_string(platform::acm::kMaxFormatSize)};
    }
    std::vector<uint8_t> formatBytes(formatSize);
    if (!src.ReadAt(20, formatBytes.data(), formatSize)) throw unreadableFormat;

    // The data chunk: later sub-chunks are skipped, each with its pad byte when odd-sized.
    int64_t p = 20 + int64_t{formatSize} + (formatSize & 1);
    int64_t dataPos = -1, dataLength = 0;
    while (p + 8 <= regionEnd) {
      if (!src.ReadAt(p, chunk, sizeof chunk)) break;
      const uint32_t size = Le32(chunk + 4);
      if (IdIs(chunk, "data")) {
        dataPos = p + 8;
        // The header ends within the file, so this is never negative; a declared size larger than
        // what is left is cut to the bytes present.
        dataLength = std::min<int64_t>(size, fileLength - dataPos);
        break;
      }
      // A chunk of 5 bytes moves the walk by 8 + 5 + 1 = 14.
      p += 8 + int64_t{size} + (size & 1);
    }
    if (dataPos < 0) throw DecodingFailure{"Unable to find data chunk in " + source_ + "."};

    const platform::acm::WaveFormat sourceFormat =
        platform::acm::ParseWaveFormat(formatBytes.data(), formatBytes.size());
    // Opened before the destination, so a source with no usable stream fails without touching that
    // file.
    auto stream = platform::acm::Stream::Open(sourceFormat);
    if (!stream) throw DecodingFailure{"acmStreamOpen failed!"};
    const platform::acm::WaveFormat& destFormat = stream->Destination();

    const size_t chunkBytes = SourceChunkBytes(sourceFormat);
    std::vector<uint8_t> in(chunkBytes + chunkBytes / 2);
    std::vector<uint8_t> out;

    platform::system::File dst;
    try {
      dst = platform::system::File::OpenWrite(dest_, 0644);
    } catch (const qv::ProjectError&) {
      throw DecodingFailure{"Unable to open " + dest_ + " for reading."};
    }
    const DecodingFailure unwritable{"Unable to write " + dest_ + "."};
    int64_t end = 0;  // bytes of the destination written so far
    auto append = [&](const uint8_t* data, size_t size) {
      try {
        dst.WriteAt(end, data, size);
      } catch (const qv::ProjectError&) {
        throw unwritable;
      }
      end += static_cast<int64_t>(size);
    };

    std::vector<uint8_t> header;
    // Both sizes stay 0 until the output length is known. The later patch offsets need an 18-byte
    // serialized format: 20 + 18 + 4 puts the data size at 42.
    header.insert(header.end(), {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                 'f', 'm', 't', ' ', 18, 0, 0, 0});
    const std::vector<uint8_t> fmt = platform::acm::SerializeWaveFormat(destFormat);
    header.insert(header.end(), fmt.begin(), fmt.end());
    header.insert(header.end(), {'d', 'a', 't', 'a', 0, 0, 0, 0});
    append(header.data(), header.size());

    int64_t written = 0;
    int64_t remaining = dataLength;
    int64_t at = dataPos;
    // An empty data chunk skips the loop, which also keeps the divisions by dataLength away from
    // zero.
    while (remaining > 0) {
      SetProgress(static_cast<int32_t>(100 * (dataLength - remaining) / dataLength));
      const size_t n = static_cast<size_t>(std::min<int64_t>(remaining, chunkBytes));
      if (!src.ReadAt(at, in.data(), n)) {
        throw DecodingFailure{"mmioRead error in reading source file."};
      }
      out.clear();
      if (!stream->Convert(in.data(), n, out)) {
        throw DecodingFailure{"Error acmStreamConvert during conversion..."};
      }
      append(out.data(), out.size());
      written += static_cast<int64_t>(out.size());
      at += static_cast<int64_t>(n);
      remaining -= static_cast<int64_t>(n);
      // Held at 99 because 100 tells callers the file is ready, while the stream's last output,
      // the sizes and the close are still to come.
      SetProgress(static_cast<int32_t>(
          std::min<int64_t>(99, 100 * (dataLength - remaining) / dataLength)));
    }
    out.clear();
    if (!stream->Finish(out)) throw DecodingFailure{"Error acmStreamConvert during conversion..."};
    append(out.data(), out.size());
    written += static_cast<int64_t>(out.size());

    // Sizes past the 32-bit range are written as the largest value; readers then bound the
    // chunk by the file's length.
    uint8_t size[4];
    const int64_t dataField = std::min<int64_t>(written, UINT32_MAX);
    // The 46-byte header less the 8 bytes before "WAVE" gives 38, so 1000 data bytes are recorded
    // as 1038 here and 1000 in the data field.
    const int64_t riffField = std::min<int64_t>(written + 38, UINT32_MAX);
    try {
      PutLe32(size, static_cast<uint32_t>(riffField));
      dst.WriteAt(4, size, 4);
      PutLe32(size, static_cast<uint32_t>(dataField));
      dst.WriteAt(42, size, 4);
    } catch (const qv::ProjectError&) {
      throw unwritable;
    }
    if (!dst.Close()) throw unwritable;
    // The source is released as well before 100 is published.
    source.reset();
    SetProgress(100);
  } catch (const DecodingFailure& f) {
    Fail(f.message);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

}  // namespace services::service1
