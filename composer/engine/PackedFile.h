#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "composer/engine/Records.h"

namespace platform::system {
class InFile;
}

// The frame of the composer's song and tune files: a short text header ending in "Data=", one
// block of little-endian 32-bit elements whose element 0 is the number of its last element, and a
// trailer. Texts, waves and pictures are packed into the block as nested blocks.
namespace composer::engine {

enum class PackedFileKind { Song, Tune };

// The packed form of a text: element 0 = k = n / 4 + 2 (halves to even), element 1 = n, then the
// n bytes four to an element; "" packs to {1, 0}. Texts are stored as their UTF-8 bytes.
std::vector<int32_t> StringToLongs(const std::string& text);
// The text of a packed text block (element 0 not consulted); n ≤ 0 gives "".
std::string LongsToString(const std::vector<int32_t>& block);

// Appends the 1024 colours of Picture column by column (element 32 × x + y is the pixel at column
// x, row y) as 0x00BBGGRR; no picture gives 1024 white elements.
void AppendPicture(std::vector<int32_t>& block, const PicturePtr& picture);

// The eight header lines of a file of Kind, saved now (the clock service's local time); the last
// line is "Data=" without a line end.
std::string PackedFileHeader(PackedFileKind kind);
// Four zero bytes, CR LF and "EOF".
std::string PackedFileTrailer();

// Writes header, Block and trailer as the file Path, replacing an older file only once the new one
// is complete. A failure raises the project error and leaves the older file as it was.
void WritePackedFile(const std::string& path, PackedFileKind kind,
                     const std::vector<int32_t>& block);
// Writes Block alone as the file Path, the same way.
void WriteBareBlock(const std::string& path, const std::vector<int32_t>& block);

// The value of header key Key (any case) in the first 1000 bytes of the file Path: the text
// between "=" and the next CR LF of the first line "<key>=" after the first line. Default when the
// key or its line end is missing or the file cannot be read.
std::string SearchFileKey(const std::string& path, const std::string& key,
                          const std::string& defaultValue);
// Byte offset of the block behind the first "Data=" line (any case) in the first 1000 bytes of
// File; -1 when there is none.
int64_t FindPackedData(const platform::system::InFile& file);

// Reads a packed block element by element. Every position, count and nested length is checked
// against the block's last element (and the file's size) before anything is allocated; damaged
// data raises the project error "Subscript out of range".
class BlockReader {
 public:
  // Over a block in memory (Block[0] is its last element number).
  explicit BlockReader(std::vector<int32_t> block);
  // Over the block at Offset of File, which must outlive the reader. Elements are read from the
  // file only as far as they are asked for; ReadAll reads the whole block at once.
  BlockReader(const platform::system::InFile& file, int64_t offset);

  int64_t Last() const { return last_; }
  int64_t Position() const { return pos_; }
  // Elements from the current position to the end.
  int64_t Remaining() const { return last_ - pos_ + 1; }
  void ReadAll();

  int32_t Next();
  void Skip(int64_t count);
  // The nested block at the current position, element 0 first.
  std::vector<int32_t> NextBlock();
  // A nested text block whose byte count fits its elements, read as outside text.
  std::string NextString();
  // A nested wave block (see LongsToWave).
  WaveRec NextWave();
  // 1024 picture elements, as a new picture.
  PicturePtr NextPicture();
  // Raises the damaged-data error unless 0 ≤ Count and Count items of at least PerItem elements
  // fit in what remains.
  void CheckCount(int64_t count, int64_t perItem) const;

 private:
  void Need(int64_t index);
  [[noreturn]] static void Damaged();

  const platform::system::InFile* file_ = nullptr;
  int64_t offset_ = 0;
  std::vector<int32_t> elements_;
  int64_t last_ = 0;
  int64_t pos_ = 1;
};

}  // namespace composer::engine
