/*
 * Reads and writes the fixed 128-byte trailer at the end of an MP3 file. Setting the path loads
 * the fields from disk; the setters change memory only, and Update puts all the fields out
 * together. Both directions rely on the same byte layout, so a width changed in one must change in
 * the other. Project errors from either pass through Reraised, which puts this class's name in
 * their source.
 */
#include "editor/tags/MP3ID3v1.h"

#include "editor/core/base/FileRoutines.h"
#include "editor/tags/Genres.h"
#include "editor/tags/TagErrors.h"
#include "editor/tags/TagText.h"
#include "platform/system/File.h"

namespace editor::tags {
namespace {

constexpr const char* kClass = "cMP3ID3v1";
constexpr int64_t kTrailerSize = 128;

// Text as Latin-1 bytes cut to Width or filled out with spaces to it.
std::string Field(const std::string& text, size_t width) {
  // Converts first, so the cut counts Latin-1 bytes and can't split a UTF-8 sequence.
  std::string b = Utf8ToLatin1(text);
  b.resize(width, ' ');
  return b;
}

}  // namespace

std::string cMP3ID3v1::GenreName(uint8_t genre) const { return editor::tags::GenreName(genre); }

void cMP3ID3v1::MP3File(const std::string& path) {
  path_ = path;
  ReadTag();
}

void cMP3ID3v1::Update() { WriteTag(); }

void cMP3ID3v1::ReadTag() {
  has_ = false;
  title_.clear(), artist_.clear(), album_.clear(), year_.clear(), comment_.clear();
  genre_ = 255;
  track_ = 0;
  try {
    platform::system::InFile file(path_);
    const int64_t length = file.Length();
    if (length <= kTrailerSize) return;
    char b[kTrailerSize];
    file.ReadExactly(length - kTrailerSize, b, sizeof b);
    if (std::string(b, 3) != "TAG") return;
    has_ = true;
    auto text = [&](size_t at, size_t width) { return Latin1ToUtf8(CleanV1Text(std::string(b + at, width))); };
    title_ = text(3, 30);
    artist_ = text(33, 30);
    album_ = text(63, 30);
    year_ = text(93, 4);
    comment_ = text(97, 28);
    track_ = static_cast<uint8_t>(b[126]);
    genre_ = static_cast<uint8_t>(b[127]);
  } catch (const qv::ProjectError& e) {
    throw Reraised(e, kClass);
  }
}

void cMP3ID3v1::WriteTag() {
  int64_t appendedAt = -1;
  try {
    {
      platform::system::InFile probe(path_);  // a missing file fails here instead of being made
    }
    auto file = platform::system::File::OpenUpdate(path_);
    const int64_t length = file.Size();
    if (length == 0) {
      file.Close();
      throw qv::ProjectError(path_ + " is not a valid MP3 file.", kNotMp3FileError);
    }
    if (length <= kTrailerSize) return;
    char marker[3];
    file.ReadAt(length - kTrailerSize, marker, sizeof marker);
    std::string bytes;
    // Skips the marker already there: 125 bytes follow it (30 + 30 + 30 + 4 + 28, then zero, track
    // and genre), which ends exactly at the old length.
    int64_t at = length - kTrailerSize + 3;
    if (std::string(marker, 3) != "TAG") {
      bytes = "TAG";
      at = length;
      appendedAt = length;
    }
    bytes += Field(title_, 30) + Field(artist_, 30) + Field(album_, 30) + Field(year_, 4) + Field(comment_, 28);
    bytes += '\0';
    bytes += static_cast<char>(track_);
    bytes += static_cast<char>(genre_);
    file.WriteAt(at, bytes.data(), bytes.size());
    if (!file.Close()) throw qv::ProjectError("Could not finish writing " + path_);
  } catch (const qv::ProjectError& e) {
    // Set only for an append, so a failed overwrite leaves the length alone; the stack has unwound
    // by now, so the file object above is gone before the cut.
    if (appendedAt >= 0) editor::core::SetFileLength(path_, appendedAt);
    throw Reraised(e, kClass);
  }
}

}  // namespace editor::tags
