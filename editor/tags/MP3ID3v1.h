#pragma once
#include <cstdint>
#include <string>

namespace editor::tags {

// The version 1 trailer of one MP3 file, field by field as cleaned program text (UTF-8; the
// trailer holds Latin-1). Setting MP3File reads the file; Update writes the fields back. Keeps
// no file open between calls and shows nothing: every failure is raised as the project error
// whose source ends in ".cMP3ID3v1".
class cMP3ID3v1 {
 public:
  const std::string& MP3File() const { return path_; }
  // Stores the path and reads its trailer (marker "TAG" exactly, in a file longer than 128
  // bytes); the fields are reset first, so a failed open leaves them reset.
  void MP3File(const std::string& path);
  // Writes the fields as a version 1.1 trailer: over one marked "TAG", else appended. A file of
  // 1 to 128 bytes is left alone; an empty one raises "<path> is not a valid MP3 file.". The
  // bytes go in one write; an append that fails is cut back off before the error is raised.
  void Update();
  bool HasID3v1Tag() const { return has_; }

  const std::string& Title() const { return title_; }
  void Title(std::string v) { title_ = std::move(v); }
  const std::string& Artist() const { return artist_; }
  void Artist(std::string v) { artist_ = std::move(v); }
  const std::string& Album() const { return album_; }
  void Album(std::string v) { album_ = std::move(v); }
  const std::string& Year() const { return year_; }
  void Year(std::string v) { year_ = std::move(v); }
  uint8_t Track() const { return track_; }
  void Track(uint8_t v) { track_ = v; }
  const std::string& Comment() const { return comment_; }
  void Comment(std::string v) { comment_ = std::move(v); }
  uint8_t Genre() const { return genre_; }
  void Genre(uint8_t v) { genre_ = v; }
  std::string GenreName(uint8_t genre) const;

 private:
  void ReadTag();
  void WriteTag();

  std::string path_;
  bool has_ = false;
  std::string title_, artist_, album_, year_, comment_;
  uint8_t track_ = 0, genre_ = 0;
};

}  // namespace editor::tags
