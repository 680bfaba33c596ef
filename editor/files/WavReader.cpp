/*
 * Reads 16-bit stereo WAV files in blocks of a fixed size. Opening checks the header, locates the
 * sample data and allocates the buffer; each Read then fills that buffer and moves the position
 * on, and the seeks move the same position. The block size can be changed only while no file is
 * open. Most failures show a message and return, leaving the caller to test the result.
 */
#include "editor/files/WavReader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace editor::files {
namespace {

// The values index the texts in Show, so both lists must keep the same order; the empty first text
// stands for the unused 0.
enum Message {
  kNotStereo16 = 1, kCannotOpen, kNotWave, kNoFormat, kFormatRead, kNoFileOpen, kNoMemory,
  kOutOfRange, kBufferWhileOpen
};

void Show(Message m) {
  static const char* const texts[] = {
      "",
      "Only stereo 16 bit wave files supported.",
      "Unable to open file.",
      "Not a Wave file.",
      "Unable to retrieve format chunk",
      "Error reading format",
      "No Wave File Open",
      "Insufficient memory",
      "Position out of range",
      "Cannot change buffer size whilst a file is open.",
  };
  platform::ui::MsgBox(texts[m]);
}

uint32_t Le32(const uint8_t* b) {
  // Each byte is widened before its shift, because a top byte of 0x80 or more would not fit a
  // signed int.
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

// Finds chunk Id among the chunks from Offset to End (pad bytes honoured); its data position and
// length cut to the file, or a negative position.
std::pair<int64_t, int64_t> FindChunk(const InFile& f, const char* id, int64_t offset, int64_t end) {
  uint8_t h[8];
  while (offset + 8 <= end && f.ReadAt(offset, h, 8)) {
    const int64_t size = Le32(h + 4);
    if (std::memcmp(h, id, 4) == 0) return {offset + 8, std::min(size, f.Length() - offset - 8)};
    // Chunks start at even offsets: one with 5 data bytes takes 8 + 5 + 1 = 14. The 64-bit sum
    // cannot wrap on a large size field.
    offset += 8 + size + (size & 1);
  }
  return {-1, 0};
}

}  // namespace

cWavReader::cWavReader() = default;
cWavReader::~cWavReader() { CloseFile(); }

void cWavReader::fileName(const std::string& soundFile) {
  // On failure the former name stays, although OpenFile has already closed the former file.
  if (OpenFile(soundFile)) fileName_ = soundFile;
}

void cWavReader::CloseFile() {
  if (!file_) return;
  file_.reset();
  buffer_ = {};
  dataStart_ = dataLength_ = position_ = 0;
  delivered_ = 0;
}

bool cWavReader::OpenFile(const std::string& soundFile) {
  CloseFile();
  if (soundFile.empty()) return false;
  // The new file stays in a local until every check has passed, so a failed open leaves the reader
  // closed.
  std::unique_ptr<InFile> f;
  try {
    f = std::make_unique<InFile>(soundFile);
  } catch (const std::exception&) {
    Show(kCannotOpen);
    return false;
  }
  uint8_t riff[12];
  if (!f->ReadAt(0, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
    Show(kNotWave);
    return false;
  }
  // The RIFF size leaves out its own 8-byte header; the smaller limit wins when the file is cut
  // short.
  const int64_t end = std::min<int64_t>(f->Length(), 8 + int64_t{Le32(riff + 4)});
  const auto fmt = FindChunk(*f, "fmt ", 12, end);
  if (fmt.first < 0) {
    Show(kNoFormat);
    return false;
  }
  uint8_t format[50] = {};
  const size_t n = static_cast<size_t>(std::min<int64_t>(fmt.second, 50));
  // 16 bytes are the least that include the bit depth at offsets 14 and 15.
  if (n < 16 || !f->ReadAt(fmt.first, format, n)) {
    Show(kFormatRead);
    return false;
  }
  const int channels = format[2] | format[3] << 8;
  const int bits = format[14] | format[15] << 8;
  if (bits != 16 || channels != 2) {
    Show(kNotStereo16);
    return false;
  }
  const auto data = FindChunk(*f, "data", 12, end);
  if (data.first < 0) {
    Show(kNoFileOpen);
    return false;
  }
  try {
    // Converts bytes to 16-bit elements, rounding up.
    buffer_.assign((bufferBytes_ + 1) / 2, 0);
  } catch (const std::bad_alloc&) {
    Show(kNoMemory);
    return false;
  }
  file_ = std::move(f);
  dataStart_ = data.first;
  dataLength_ = data.second;
  position_ = dataStart_;
  return true;
}

bool cWavReader::Read() {
  if (!file_) {
    Show(kNoFileOpen);
    return false;
  }
  const int64_t remaining = dataStart_ + dataLength_ - position_;
  // The end of the data is a normal stop, so no message is shown.
  if (remaining <= 0) return false;
  const size_t n = static_cast<size_t>(std::min<int64_t>(remaining, static_cast<int64_t>(bufferBytes_)));
  // A short last block is thus followed by silence rather than samples of the block before.
  std::memset(buffer_.data(), 0, buffer_.size() * 2);
  if (!file_->ReadAt(position_, buffer_.data(), n)) return false;
  delivered_ = n;
  position_ += static_cast<int64_t>(n);
  return true;
}

// Read has already moved the position, so this is the byte offset where the next block starts:
// 4096 after a first block of 4096 bytes.
int64_t cWavReader::BufferStartPosition() const { return file_ ? position_ - dataStart_ : 0; }

void cWavReader::SeekAbsolute(int64_t sample) {
  // A stereo 16-bit frame has 4 bytes. The exact end is accepted, and the next Read then returns
  // false.
  if (sample < 0 || sample * 4 > dataLength_) {
    Show(kOutOfRange);
    return;
  }
  position_ = dataStart_ + 4 * sample;
}

void cWavReader::SeekRelative(int64_t sampleOffset) {
  // Counts from the next block to be read, so after a block of 1024 frames an offset of -1024
  // reads it again.
  const int64_t at = position_ - dataStart_ + 4 * sampleOffset;
  if (at < 0 || at > dataLength_) {
    Show(kOutOfRange);
    return;
  }
  position_ += 4 * sampleOffset;
}

void cWavReader::ReadBufferSize(int32_t frames) {
  if (file_) {
    Show(kBufferWhileOpen);
    return;
  }
  // Takes effect when OpenFile next allocates the buffer; at least one frame is kept.
  bufferBytes_ = static_cast<size_t>(std::max(frames, 1)) * 4;
}

}  // namespace editor::files
