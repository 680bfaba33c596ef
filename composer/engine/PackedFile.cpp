/*
 * Writes and reads files that hold one block of 32-bit elements, with or without a text header and
 * trailer. For writing, header, block and trailer go out in one replacing write. For reading,
 * FindPackedData gives the offset at which a BlockReader starts, and the reader then moves forward
 * through the block, fetching elements as they are needed. Its checks all end in the same error,
 * and nested texts, waves and pictures are taken in the order in which they were packed.
 */
#include "composer/engine/PackedFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "composer/engine/Globals.h"
#include "composer/engine/WaveOps.h"
#include "editor/core/base/PackedString.h"
#include "editor/core/base/TimeText.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/ui/Clock.h"

namespace composer::engine {

static_assert(std::endian::native == std::endian::little,
              "packed blocks are written and read as raw little-endian elements");

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr int64_t kHeaderSearchLimit = 1000;
constexpr int kPictureElements = Picture::Size * Picture::Size;

// 0x00RRGGBB <-> 0x00BBGGRR.
uint32_t SwapRedBlue(uint32_t c) {
  // The swap is its own inverse, so writing and reading share it: 0x00112233 becomes 0x00332211
  // and back. The top byte is dropped.
  return (c & 0x0000FF) << 16 | (c & 0x00FF00) | (c & 0xFF0000) >> 16;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Position of Pattern in Text ignoring ASCII case; npos when absent.
size_t FindIgnoringCase(const std::string& text, const std::string& pattern) {
  auto it = std::search(text.begin(), text.end(), pattern.begin(), pattern.end(),
                        [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
  return it == text.end() ? std::string::npos : static_cast<size_t>(it - text.begin());
}

// The first bytes of File for the header search: its length less PatternLength, at most 1000;
// empty when that is not positive.
std::string HeaderBytes(const platform::system::InFile& file, size_t patternLength) {
  // A file of 300 bytes searched for a pattern of 7 yields its first 293 bytes.
  const int64_t m = std::min(file.Length() - static_cast<int64_t>(patternLength),
                             kHeaderSearchLimit);
  if (m <= 0) return {};
  std::string text(static_cast<size_t>(m), '\0');
  if (!file.ReadAt(0, text.data(), text.size())) return {};
  return text;
}

void WriteWhole(const std::string& path, const std::string& head, const std::vector<int32_t>& block,
                const std::string& tail) {
  platform::system::ReplacingWriter out(path);
  int64_t at = 0;
  if (!head.empty()) out.WriteAt(at, head.data(), head.size());
  at += static_cast<int64_t>(head.size());
  // Offsets are in bytes: after a head of 200 bytes, a block of 10 elements puts the tail at 240.
  out.WriteAt(at, block.data(), block.size() * sizeof(int32_t));
  at += static_cast<int64_t>(block.size() * sizeof(int32_t));
  if (!tail.empty()) out.WriteAt(at, tail.data(), tail.size());
  out.Commit();
}

}  // namespace

std::vector<int32_t> StringToLongs(const std::string& text) {
  return editor::core::TextToLongArray(text);
}

std::string LongsToString(const std::vector<int32_t>& block) {
  return editor::core::LongArrayToText(block);
}

void AppendPicture(std::vector<int32_t>& block, const PicturePtr& picture) {
  const size_t start = block.size();
  // White is filled in first, so a missing picture needs no further work.
  block.resize(start + kPictureElements, static_cast<int32_t>(kWhite));
  if (!picture) return;
  // Taken after the resize, which may move the block's storage.
  int32_t* out = block.data() + start;
  for (int x = 0; x < Picture::Size; ++x)
    for (int y = 0; y < Picture::Size; ++y)
      *out++ = static_cast<int32_t>(SwapRedBlue(picture->At(x, y) & kWhite));
}

std::string PackedFileHeader(PackedFileKind kind) {
  const bool song = kind == PackedFileKind::Song;
  std::string h;
  h += song ? "QvSng\r\n" : "QvTun\r\n";
  h += "File Description=" + BrandWord + (song ? " Pimb Song File\r\n" : " Pimb Tune File\r\n");
  h += "Saved By=" + ProductName + "\r\n";
  h += "Version=" + VersionText + "\r\n";
  h += std::string("Web Site=") + WebSiteAddress + "\r\n";
  h += "File Version=2\r\n";
  h += "Time=" + editor::core::DateTimeStampText(platform::ui::LocalNow()) + "\r\n";
  // No line end may follow, because the block starts at the very next byte, where FindPackedData
  // expects it.
  h += "Data=";
  return h;
}

// The zero bytes are built by count, since a plain literal would end at the first of them.
std::string PackedFileTrailer() { return std::string(4, '\0') + "\r\nEOF"; }

void WritePackedFile(const std::string& path, PackedFileKind kind,
                     const std::vector<int32_t>& block) {
  WriteWhole(path, PackedFileHeader(kind), block, PackedFileTrailer());
}

void WriteBareBlock(const std::string& path, const std::vector<int32_t>& block) {
  WriteWhole(path, {}, block, {});
}

std::string SearchFileKey(const std::string& path, const std::string& key,
                          const std::string& defaultValue) {
  try {
    platform::system::InFile file(path);
    // The leading line end ties the key to the start of a line: "Version" does not match inside
    // "File Version=". It also keeps the first line of the file from matching.
    const std::string pattern = "\r\n" + key + "=";
    const std::string text = HeaderBytes(file, pattern.size());
    const size_t at = FindIgnoringCase(text, pattern);
    if (at == std::string::npos) return defaultValue;
    const size_t valueStart = at + pattern.size();
    const size_t end = text.find("\r\n", valueStart);
    if (end == std::string::npos) return defaultValue;
    return text.substr(valueStart, end - valueStart);
  } catch (const qv::ProjectError&) {
    // A file that raises a project error is treated like one without the key.
    return defaultValue;
  }
}

int64_t FindPackedData(const platform::system::InFile& file) {
  const std::string pattern = "\r\nData=";
  const size_t at = FindIgnoringCase(HeaderBytes(file, pattern.size()), pattern);
  // The offset is that of the first byte after "=": a match at 150 gives 157.
  return at == std::string::npos ? -1 : static_cast<int64_t>(at + pattern.size());
}

BlockReader::BlockReader(std::vector<int32_t> block) : elements_(std::move(block)) {
  // Element 0 is the number of the last element, so {2, 7, 8} is accepted with its three elements,
  // while {3, 7, 8} is damaged.
  if (elements_.empty() || elements_[0] < 0 ||
      static_cast<int64_t>(elements_.size()) != int64_t{elements_[0]} + 1)
    Damaged();
  last_ = elements_[0];
}

BlockReader::BlockReader(const platform::system::InFile& file, int64_t offset)
    : file_(&file), offset_(offset) {
  int32_t k = 0;
  if (!file.ReadAt(offset, &k, sizeof k)) Damaged();
  // With k = 9, at least 40 bytes must follow from the offset. More is allowed, as a trailer may
  // come after the block. The check stands before any growth, so a false count cannot cause a
  // large allocation.
  if (k < 0 || (int64_t{k} + 1) * 4 > file.Length() - offset) Damaged();
  last_ = k;
  elements_.assign(1, k);
}

void BlockReader::Damaged() { throw qv::ProjectError("Subscript out of range", 9); }

// Afterwards elements 0 to index are in memory. A reader over a memory block already holds them
// all, so it returns before file_, which is null there, is used. Growth may move the storage, so
// take pointers and iterators only after the call.
void BlockReader::Need(int64_t index) {
  if (index < 0 || index > last_) Damaged();
  const int64_t have = static_cast<int64_t>(elements_.size());
  if (index < have) return;
  const int64_t upTo = index;
  elements_.resize(static_cast<size_t>(upTo) + 1);
  file_->ReadExactly(offset_ + have * 4, elements_.data() + have,
                     static_cast<size_t>(upTo + 1 - have) * 4);
}

void BlockReader::ReadAll() { Need(last_); }

int32_t BlockReader::Next() {
  // At the end pos_ is last_ + 1, so a further read raises the error.
  Need(pos_);
  return elements_[static_cast<size_t>(pos_++)];
}

void BlockReader::Skip(int64_t count) {
  // Skipping reads nothing by itself, but the next Need also fetches the skipped elements, since
  // elements_ has no gaps.
  if (count < 0 || count > Remaining()) Damaged();
  pos_ += count;
}

std::vector<int32_t> BlockReader::NextBlock() {
  Need(pos_);
  const int64_t k = elements_[static_cast<size_t>(pos_)];
  // The nested count is tested before it is used to load more. At position 5 a count of 3 takes
  // elements 5 to 8 and leaves the position at 9.
  if (k < 0 || pos_ + k > last_) Damaged();
  Need(pos_ + k);
  const auto first = elements_.begin() + pos_;
  std::vector<int32_t> block(first, first + k + 1);
  pos_ += k + 1;
  return block;
}

std::string BlockReader::NextString() {
  const std::vector<int32_t> block = NextBlock();
  const int64_t k = static_cast<int64_t>(block.size()) - 1;
  // Element 1 must exist, and its byte count must fit the elements after it. A text of 5 bytes
  // packs with k = 3, which has room for 4 × 2 = 8; an empty text has k = 1 and room for 0.
  if (k < 1 || int64_t{block[1]} > 4 * (k - 1)) Damaged();
  return editor::core::OutsideTextToUtf8(LongsToString(block));
}

WaveRec BlockReader::NextWave() { return LongsToWave(NextBlock()); }

PicturePtr BlockReader::NextPicture() {
  // One check for all the picture's elements, so the loops below need none.
  Need(pos_ + kPictureElements - 1);
  auto picture = std::make_shared<Picture>();
  const int32_t* in = elements_.data() + pos_;
  // Columns on the outside, rows inside, as in AppendPicture; the two must keep the same order.
  for (int x = 0; x < Picture::Size; ++x)
    for (int y = 0; y < Picture::Size; ++y)
      picture->At(x, y) = SwapRedBlue(static_cast<uint32_t>(*in++) & kWhite);
  pos_ += kPictureElements;
  return picture;
}

void BlockReader::CheckCount(int64_t count, int64_t perItem) const {
  // Dividing avoids the overflow that count × perItem could have. With 100 elements left and 30
  // per item, 3 items pass and 4 do not. A perItem of 0 leaves only the test for a negative count.
  if (count < 0 || (perItem > 0 && count > Remaining() / perItem)) Damaged();
}

}  // namespace composer::engine
