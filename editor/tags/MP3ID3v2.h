#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::system {
class InFile;
}

namespace editor::tags {

// The version 2 tag at the front of one MP3 file: its frames kept as read (payload bytes
// unchanged) beside named text properties in program text (UTF-8). Reads major versions 2, 3
// and 4 in any of the four text encodings; writes major version 3, in place when the image is
// shorter than the old tag, else in a new room of a multiple of 2048 bytes put in front of the
// audio through a replacing copy. The audio bytes never change. Every size read from the file is
// checked against the tag and the file before anything is read: a damaged tag yields the frames
// before the damage. Keeps no file open between calls and shows nothing: every failure is
// raised as the project error whose source ends in ".cMP3ID3v2".
class cMP3ID3v2 {
 public:
  bool HasID3v2Tag() const { return tagPosition_ > 0; }
  uint8_t ID3v2TagVersion() const { return version_; }
  uint8_t TagVersion() const { return version_; }
  int32_t FrameCount() const { return static_cast<int32_t>(frames_.size()); }
  // The frame id at Index (1 to FrameCount); error 9 outside.
  const std::string& Frame(int32_t index) const;
  // Removes a listed frame id with all its tags; error 5 for one not listed.
  void RemoveFrame(const std::string& frame);
  int32_t TagsInFrame(const std::string& frame) const;
  // Adds a tag built from Text: a URL link frame ("W…" but "WXXX") holds the text alone, any
  // other frame the encoding byte 0, then the text. Text is written as Latin-1 ("?" for other
  // characters).
  void AddTag(const std::string& frame, const std::string& text);
  // Removes tag Index (from 1) of Frame and renumbers the rest; error 5 for a missing tag.
  void RemoveTag(const std::string& frame, int32_t index);
  // The payload bytes of tag Index (from 1) of Frame; empty when there is none.
  std::string Payload(const std::string& frame, int32_t index) const;

  const std::string& ArtistURL() const { return artistUrl_; }
  void ArtistURL(const std::string& v);
  const std::string& BuyURL() const { return buyUrl_; }
  void BuyURL(const std::string& v);
  const std::string& AudioURL() const { return audioUrl_; }
  void AudioURL(const std::string& v);
  const std::string& Copyright() const { return copyright_; }
  void Copyright(const std::string& v);
  const std::string& Composer() const { return composer_; }
  void Composer(const std::string& v);
  const std::string& OriginalArtist() const { return originalArtist_; }
  void OriginalArtist(const std::string& v);
  const std::string& LinkTo() const { return linkTo_; }
  void LinkTo(const std::string& v);
  // The play counter as decimal text; written as a big-endian counter of at least 4 bytes
  // (leading digits of the text; none gives 0).
  const std::string& PlayCounter() const { return playCounter_; }
  void PlayCounter(const std::string& v);
  const std::string& EncodedBy() const { return encodedBy_; }
  void EncodedBy(const std::string& v);
  const std::string& Title() const { return title_; }
  void Title(const std::string& v);
  const std::string& Artist() const { return artist_; }
  void Artist(const std::string& v);
  const std::string& Album() const { return album_; }
  void Album(const std::string& v);
  const std::string& Year() const { return year_; }
  void Year(const std::string& v);
  // Several comment frames read as their texts joined by NUL, CR, LF.
  const std::string& Comment() const { return comment_; }
  void Comment(const std::string& v);
  const std::string& Lyrics() const { return lyrics_; }
  void Lyrics(const std::string& v);
  uint8_t Genre() const { return genre_; }
  void Genre(uint8_t v);
  const std::string& OtherGenreName() const { return otherGenreName_; }
  void OtherGenreName(const std::string& v);
  const std::string& Track() const { return track_; }
  void Track(const std::string& v);
  std::string GenreName(uint8_t genre) const;

  const std::string& MP3File() const { return path_; }
  // Stores the path and reads its tag; the state is reset first, so a failed open leaves it
  // reset.
  void MP3File(const std::string& path);
  // Writes the frames as a version 3 tag. Payloads read from a later version are made fit for it
  // (Version3Frames.h): UTF-8 text becomes UTF-16 and a recording time "TDRC" the year "TYER"
  // when there is none; the frames in memory keep their bytes.
  void Update();

 private:
  void ReadTag();
  void ReadFrames(const platform::system::InFile& in, int64_t position);
  void StoreFrame(const std::string& frame, std::string payload);
  void ParseGenre(const std::string& text);
  void ReplaceFrame(const std::string& frame, const std::string& text);
  void SetGenreFrame();
  std::string BuildImage() const;
  void WriteTag();

  std::string path_;
  int32_t tagPosition_ = 0;
  uint8_t version_ = 0;
  std::string title_, artist_, album_, year_, comment_;
  uint8_t genre_ = 0;
  std::string track_, playCounter_, encodedBy_, otherGenreName_, linkTo_, originalArtist_, composer_,
      copyright_, audioUrl_, buyUrl_, artistUrl_, lyrics_;
  std::vector<std::string> frames_;                       // each id once, in first-stored order
  std::map<std::string, std::vector<std::string>> tags_;  // the payloads of each id, in number order
};

}  // namespace editor::tags
