/*
 * Loads an ID3v2 tag into a list of frames and writes that list back as version 3. Reading goes
 * from FindTagStart through ReadFrames to StoreFrame, which keeps the raw payload and also decodes
 * known ids into the text fields. The setters go the other way, updating the field and rebuilding
 * its frame. Writing uses the frames alone: BuildImage turns them into bytes, and WriteTag either
 * overlays the old tag or has GrowFileForTag make a larger copy. frames_ gives the order and tags_
 * the payloads, so code that adds an id must put it in both.
 */
#include "editor/tags/MP3ID3v2.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "editor/tags/Genres.h"
#include "editor/tags/TagErrors.h"
#include "editor/tags/TagText.h"
#include "editor/tags/Version3Frames.h"
#include "platform/system/File.h"

namespace editor::tags {
namespace {

using platform::system::InFile;

constexpr const char* kClass = "cMP3ID3v2";
constexpr int64_t kWindow = 4096;
constexpr int64_t kWindowStep = 4093;
// Growth comes in whole units, which leaves padding for later edits to be written in place.
constexpr int64_t kRoomUnit = 2048;
constexpr size_t kCopyBuffer = 1 << 20;

uint32_t BigEndian(const unsigned char* b, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b[i];
  return v;
}

// Seven bits per byte, high bit ignored: 00 00 02 01 gives 2 * 128 + 1 = 257.
uint32_t Syncsafe(const unsigned char* b) {
  return (uint32_t(b[0] & 0x7F) << 21) | (uint32_t(b[1] & 0x7F) << 14) | (uint32_t(b[2] & 0x7F) << 7) |
         uint32_t(b[3] & 0x7F);
}

void PutSyncsafe(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>((v >> (7 * (3 - i))) & 0x7F);
}

void PutBigEndian32(std::string& s, uint32_t v) {
  for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The byte after the first "ID3" found before the first FF FB pair, counted from 1; 0 when the
// pair or the file's end comes first. Windows of at most kWindow bytes overlap by three, so a
// marker or pair across a window's edge is still seen.
int64_t FindTagStart(const InFile& in) {
  const int64_t length = in.Length();
  std::vector<char> window(kWindow);
  for (int64_t s = 1;; s += kWindowStep) {
    const int64_t remaining = std::max<int64_t>(0, length - (s - 1));
    const bool last = remaining <= kWindow;
    const int64_t size = std::min(remaining, kWindow);
    if (size > 0) in.ReadExactly(s - 1, window.data(), static_cast<size_t>(size));
    const std::string_view w(window.data(), static_cast<size_t>(size));
    const size_t marker = w.find("ID3");
    // Positions count from 1, so a marker at the very start gives 1 + 0 + 3 = 4, the value
    // WriteTag tests for.
    if (marker != std::string_view::npos) return s + static_cast<int64_t>(marker) + 3;
    if (last || w.find("\xFF\xFB") != std::string_view::npos) return 0;
  }
}

// The text after the encoding byte, Skip more bytes and one terminated description.
std::string TextAfterDescription(const std::string& payload, size_t skip) {
  if (payload.empty()) return {};
  const auto encoding = static_cast<uint8_t>(payload[0]);
  const size_t descriptionAt = std::min(payload.size(), 1 + skip);
  const size_t textAt = SkipTerminated(payload, descriptionAt, encoding);
  return DecodeText(std::string_view(payload).substr(textAt), encoding);
}

// The text of a text frame: its encoding byte names how the rest reads; a payload whose first
// byte names no encoding reads as Latin-1 whole, NUL bytes dropped.
std::string TextFrameText(const std::string& payload) {
  if (payload.empty()) return {};
  const auto encoding = static_cast<uint8_t>(payload[0]);
  if (encoding >= 1 && encoding <= 3) return DecodeText(std::string_view(payload).substr(1), encoding);
  // Encoding 0 also ends here: its own byte is a NUL and goes with the others.
  return Latin1ToUtf8(DropNuls(payload));
}

bool IsUrlLinkFrame(const std::string& frame) { return !frame.empty() && frame[0] == 'W' && frame != "WXXX"; }

// The four-character id of a version 2 (three-character) frame id, or "" for one not mapped.
std::string MapV22FrameId(const std::string& id) {
  // ReadFrames doesn't store an id absent from this table. A new row needs a version 3 frame with
  // the same payload layout, as the bytes are kept unchanged.
  static const std::map<std::string, std::string> map = {
      {"TP1", "TPE1"}, {"TT2", "TIT2"}, {"TAL", "TALB"}, {"COM", "COMM"},
      {"TRK", "TRCK"}, {"TEN", "TENC"}, {"TYE", "TYER"}, {"TCO", "TCON"}};
  const auto it = map.find(id);
  return it == map.end() ? std::string() : it->second;
}

// Writes a copy of the file at Path made of Image, zeros up to Room bytes, and the file's bytes
// from Keep on, then puts the copy in the file's place. On failure the copy is gone and the
// file unchanged.
void GrowFileForTag(const std::string& path, const std::string& image, int64_t room, int64_t keep) {
  InFile in(path);
  platform::system::ReplacingWriter out(path);
  out.WriteAt(0, image.data(), image.size());
  std::vector<char> buffer(std::min<int64_t>(kCopyBuffer, std::max<int64_t>(room, in.Length() - keep) + 1));
  std::fill(buffer.begin(), buffer.end(), '\0');
  // Must run before the audio copy, which reuses the buffer and overwrites its zeros.
  for (int64_t at = static_cast<int64_t>(image.size()); at < room;) {
    const auto n = static_cast<size_t>(std::min<int64_t>(room - at, static_cast<int64_t>(buffer.size())));
    out.WriteAt(at, buffer.data(), n);
    at += static_cast<int64_t>(n);
  }
  for (int64_t from = keep; from < in.Length();) {
    const auto n = static_cast<size_t>(std::min<int64_t>(in.Length() - from, static_cast<int64_t>(buffer.size())));
    in.ReadExactly(from, buffer.data(), n);
    out.WriteAt(room + from - keep, buffer.data(), n);
    from += static_cast<int64_t>(n);
  }
  in.Close();
  out.Commit();
}

}  // namespace

const std::string& cMP3ID3v2::Frame(int32_t index) const {
  if (index < 1 || index > FrameCount()) throw SubscriptOutOfRange(kClass);
  return frames_[static_cast<size_t>(index - 1)];
}

void cMP3ID3v2::RemoveFrame(const std::string& frame) {
  const auto it = std::find(frames_.begin(), frames_.end(), frame);
  if (it == frames_.end()) throw InvalidArgument(kClass);
  frames_.erase(it);
  tags_.erase(frame);
}

int32_t cMP3ID3v2::TagsInFrame(const std::string& frame) const {
  const auto it = tags_.find(frame);
  return it == tags_.end() ? 0 : static_cast<int32_t>(it->second.size());
}

void cMP3ID3v2::AddTag(const std::string& frame, const std::string& text) {
  std::string payload = IsUrlLinkFrame(frame) ? std::string() : std::string(1, '\0');
  payload += Utf8ToLatin1(text);
  if (std::find(frames_.begin(), frames_.end(), frame) == frames_.end()) frames_.push_back(frame);
  tags_[frame].push_back(std::move(payload));
}

void cMP3ID3v2::RemoveTag(const std::string& frame, int32_t index) {
  const auto it = tags_.find(frame);
  if (it == tags_.end() || index < 1 || index > static_cast<int32_t>(it->second.size()))
    throw InvalidArgument(kClass);
  it->second.erase(it->second.begin() + (index - 1));
  // An id with no tags left must leave the list too, or FrameCount would still count it.
  if (it->second.empty()) {
    tags_.erase(it);
    frames_.erase(std::find(frames_.begin(), frames_.end(), frame));
  }
}

std::string cMP3ID3v2::Payload(const std::string& frame, int32_t index) const {
  const auto it = tags_.find(frame);
  if (it == tags_.end() || index < 1 || index > static_cast<int32_t>(it->second.size())) return {};
  return it->second[static_cast<size_t>(index - 1)];
}

// Drops every tag of the id, then adds one, so the frame moves to the end of the order.
void cMP3ID3v2::ReplaceFrame(const std::string& frame, const std::string& text) {
  if (std::find(frames_.begin(), frames_.end(), frame) != frames_.end()) RemoveFrame(frame);
  AddTag(frame, text);
}

void cMP3ID3v2::ArtistURL(const std::string& v) { artistUrl_ = v, ReplaceFrame("WOAR", v); }
void cMP3ID3v2::BuyURL(const std::string& v) { buyUrl_ = v, ReplaceFrame("WCOM", v); }
void cMP3ID3v2::AudioURL(const std::string& v) { audioUrl_ = v, ReplaceFrame("WOAF", v); }
void cMP3ID3v2::Copyright(const std::string& v) { copyright_ = v, ReplaceFrame("TCOP", v); }
void cMP3ID3v2::Composer(const std::string& v) { composer_ = v, ReplaceFrame("TCOM", v); }
void cMP3ID3v2::OriginalArtist(const std::string& v) { originalArtist_ = v, ReplaceFrame("TOPE", v); }
// The NUL ends an empty description: with AddTag's encoding byte the payload is 00 00 and then the
// address, which StoreFrame reads back from offset 2.
void cMP3ID3v2::LinkTo(const std::string& v) { linkTo_ = v, ReplaceFrame("WXXX", std::string(1, '\0') + v); }
void cMP3ID3v2::EncodedBy(const std::string& v) { encodedBy_ = v, ReplaceFrame("TENC", v); }
void cMP3ID3v2::Title(const std::string& v) { title_ = v, ReplaceFrame("TIT2", v); }
void cMP3ID3v2::Artist(const std::string& v) { artist_ = v, ReplaceFrame("TPE1", v); }
void cMP3ID3v2::Album(const std::string& v) { album_ = v, ReplaceFrame("TALB", v); }
void cMP3ID3v2::Year(const std::string& v) { year_ = v, ReplaceFrame("TYER", v); }
void cMP3ID3v2::Track(const std::string& v) { track_ = v, ReplaceFrame("TRCK", v); }
// AddTag puts the encoding byte in front, giving 00, then 00 6E 74, then 00 and the text:
// encoding, three language bytes, empty description. Reading skips 1 + 3 bytes and the terminator,
// so the text starts at offset 5. The length 4 is given because the literal holds NULs and would
// otherwise stop at the first.
void cMP3ID3v2::Comment(const std::string& v) { comment_ = v, ReplaceFrame("COMM", std::string("\0nt\0", 4) + v); }
void cMP3ID3v2::Lyrics(const std::string& v) { lyrics_ = v, ReplaceFrame("USLT", std::string("\0nt\0", 4) + v); }
void cMP3ID3v2::Genre(uint8_t v) { genre_ = v, SetGenreFrame(); }
void cMP3ID3v2::OtherGenreName(const std::string& v) { otherGenreName_ = v, SetGenreFrame(); }

// Writes both parts each time, so setting genre 17 while the other name is "Rock" gives
// "(17)Rock", the form ParseGenre splits again.
void cMP3ID3v2::SetGenreFrame() {
  ReplaceFrame("TCON", "(" + std::to_string(genre_) + ")" + otherGenreName_);
}

// Stops at the first non-digit or at the digit that would overflow 64 bits, so "12a3" stores 12 in
// the frame while the field keeps the text as given. The payload is built here rather than by
// AddTag, which would put an encoding byte in front.
void cMP3ID3v2::PlayCounter(const std::string& v) {
  playCounter_ = v;
  uint64_t count = 0;
  for (char c : v) {
    if (c < '0' || c > '9') break;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    if (count > (UINT64_MAX - digit) / 10) break;  // the largest counter kept
    count = count * 10 + digit;
  }
  std::string payload;
  for (int i = 7; i >= 0; --i) payload += static_cast<char>((count >> (8 * i)) & 0xFF);
  // Leading zero bytes are dropped but at least 4 bytes stay: 300 becomes 00 00 01 2C, 2^32
  // becomes 01 00 00 00 00. For 0 nothing is found, and the cap of 4 turns npos into a usable
  // count.
  const size_t firstUsed = std::min<size_t>(payload.find_first_not_of('\0'), 4);
  payload.erase(0, std::min(firstUsed, payload.size() - 4));
  if (std::find(frames_.begin(), frames_.end(), "PCNT") != frames_.end()) RemoveFrame("PCNT");
  frames_.push_back("PCNT");
  tags_["PCNT"].push_back(std::move(payload));
}

std::string cMP3ID3v2::GenreName(uint8_t genre) const { return editor::tags::GenreName(genre); }

void cMP3ID3v2::MP3File(const std::string& path) {
  path_ = path;
  ReadTag();
}

void cMP3ID3v2::Update() { WriteTag(); }

void cMP3ID3v2::ReadTag() {
  frames_.clear();
  tags_.clear();
  tagPosition_ = 0;
  version_ = 0;
  for (std::string* s : {&title_, &artist_, &album_, &year_, &comment_, &track_, &playCounter_, &encodedBy_,
                         &otherGenreName_, &linkTo_, &originalArtist_, &composer_, &copyright_, &audioUrl_,
                         &buyUrl_, &artistUrl_, &lyrics_})
    s->clear();
  // Stays 255 unless ParseGenre finds a number.
  genre_ = 255;
  try {
    InFile in(path_);
    const int64_t position = FindTagStart(in);
    if (position > 0) {
      // Set before the frames are read, so HasID3v2Tag answers true for a marker even when its
      // version or header is then turned down.
      tagPosition_ = static_cast<int32_t>(std::min<int64_t>(position, INT32_MAX));
      ReadFrames(in, position);
    }
  } catch (const qv::ProjectError& e) {
    throw Reraised(e, kClass);
  }
}

void cMP3ID3v2::ReadFrames(const InFile& in, int64_t position) {
  // Offsets from 0 below: the major-version byte lies at position - 1.
  const int64_t versionAt = position - 1;
  unsigned char header[7];
  if (!in.ReadAt(versionAt, header, 1)) return;
  version_ = header[0];
  if (version_ < 2 || version_ > 4) return;
  if (!in.ReadAt(versionAt, header, sizeof header)) return;  // the header is cut short
  const uint8_t flags = header[2];
  const int64_t declared = Syncsafe(header + 3);
  const int64_t framesAt = versionAt + 7;
  // The frames may use the declared size, but never more than the file holds.
  const int64_t size = std::min(declared, std::max<int64_t>(0, in.Length() - framesAt));
  int64_t used = 0;
  if (version_ >= 3 && (flags & 0x40)) {
    unsigned char b[4];
    if (size < 4 || !in.ReadAt(framesAt, b, 4)) return;
    // Version 3 counts the bytes after the size field, version 4 the whole extended header.
    const int64_t extended = version_ == 3 ? 4 + int64_t(BigEndian(b, 4)) : int64_t(Syncsafe(b));
    if (extended < 4 || extended > size) return;
    used = extended;
  }
  const int headerSize = version_ == 2 ? 6 : 10;
  const size_t idSize = version_ == 2 ? 3 : 4;
  while (used + headerSize <= size) {
    unsigned char h[10];
    if (!in.ReadAt(framesAt + used, h, static_cast<size_t>(headerSize))) return;
    used += headerSize;
    std::string id(reinterpret_cast<const char*>(h), idSize);
    if (id.find_first_not_of('\0') == std::string::npos) return;  // padding
    int64_t n = 0;
    if (version_ == 2) {
      n = BigEndian(h + 3, 3);
    } else if (version_ == 3) {
      n = BigEndian(h + 4, 4);
    } else {
      // Version 4 frame sizes are syncsafe, version 3 sizes plain: 00 00 02 01 means 257 here but
      // 513 above.
      n = Syncsafe(h + 4);
    }
    // The sum is 64-bit, so a size near 2^32 can't wrap round, and the check comes before the
    // payload is allocated.
    if (used + n > size) return;  // past the tag or the file: the frames read so far stand
    std::string payload(static_cast<size_t>(n), '\0');
    if (n > 0 && !in.ReadAt(framesAt + used, payload.data(), payload.size())) return;
    used += n;
    if (version_ == 2) {
      id = MapV22FrameId(id);
      if (id.empty()) continue;
    }
    StoreFrame(id, std::move(payload));
  }
}

// Keeps the payload as read and decodes it for the matching field. A repeated text or address
// frame overwrites the field, so the last one wins, while all payloads stay under the id. Ids with
// no field are kept only as payloads.
void cMP3ID3v2::StoreFrame(const std::string& frame, std::string payload) {
  if (std::find(frames_.begin(), frames_.end(), frame) == frames_.end()) frames_.push_back(frame);
  const std::string& stored = tags_[frame].emplace_back(std::move(payload));
  static const std::map<std::string, std::string cMP3ID3v2::*> textFrames = {
      {"TIT2", &cMP3ID3v2::title_},     {"TPE1", &cMP3ID3v2::artist_},    {"TALB", &cMP3ID3v2::album_},
      {"TYER", &cMP3ID3v2::year_},      {"TRCK", &cMP3ID3v2::track_},     {"TENC", &cMP3ID3v2::encodedBy_},
      {"TCOP", &cMP3ID3v2::copyright_}, {"TOPE", &cMP3ID3v2::originalArtist_}, {"TCOM", &cMP3ID3v2::composer_}};
  static const std::map<std::string, std::string cMP3ID3v2::*> urlFrames = {
      {"WOAR", &cMP3ID3v2::artistUrl_}, {"WOAF", &cMP3ID3v2::audioUrl_}, {"WCOM", &cMP3ID3v2::buyUrl_}};
  if (const auto t = textFrames.find(frame); t != textFrames.end()) {
    this->*(t->second) = TextFrameText(stored);
  } else if (const auto u = urlFrames.find(frame); u != urlFrames.end()) {
    this->*(u->second) = Latin1ToUtf8(DropNuls(stored));
  } else if (frame == "COMM") {
    const std::string text = TextAfterDescription(stored, 3);
    comment_ = comment_.empty() ? text : comment_ + std::string("\0\r\n", 3) + text;
  } else if (frame == "USLT") {
    lyrics_ = TextAfterDescription(stored, 3);
  } else if (frame == "WXXX") {
    // The address after the description is Latin-1 whatever the description's encoding.
    const auto encoding = static_cast<uint8_t>(stored.empty() ? 0 : stored[0]);
    const size_t at = SkipTerminated(stored, std::min<size_t>(1, stored.size()), encoding);
    linkTo_ = Latin1ToUtf8(DropNuls(std::string_view(stored).substr(at)));
  } else if (frame == "TCON") {
    ParseGenre(TextFrameText(stored));
  } else if (frame == "PCNT") {
    uint64_t count = 0;
    const size_t from = stored.size() > 8 ? stored.size() - 8 : 0;  // the low 64 bits of a longer counter
    // Big-endian, one byte per step: 00 00 01 2C gives 300. An empty payload runs no step and
    // gives 0.
    for (size_t i = from; i < stored.size(); ++i) count = (count << 8) | static_cast<unsigned char>(stored[i]);
    playCounter_ = std::to_string(count);
  }
}

// Takes what lies between the first "(" and the first ")" as a number of one to three digits, up
// to 255. "(17)Rock" gives 17 and "Rock"; "(17)" gives 17 and the name GenreName has for it;
// "(300)x" or plain "Rock" goes whole into the other name and leaves the number as it was.
void cMP3ID3v2::ParseGenre(const std::string& t) {
  const size_t open = t.find('('), close = t.find(')');
  if (open != std::string::npos && close != std::string::npos && close > open + 1 && close - open - 1 <= 3) {
    const std::string digits = t.substr(open + 1, close - open - 1);
    if (digits.find_first_not_of("0123456789") == std::string::npos) {
      const int number = std::stoi(digits);
      if (number <= 255) {
        genre_ = static_cast<uint8_t>(number);
        otherGenreName_ = close + 1 < t.size() ? t.substr(close + 1) : GenreName(genre_);
        return;
      }
    }
  }
  otherGenreName_ = t;
}

std::string cMP3ID3v2::BuildImage() const {
  // Marker, version 3, revision and flags 0, then four size bytes that WriteTag fills in later.
  std::string image("ID3\x03\x00\x00\x00\x00\x00\x00", 10);
  // A version 4 recording time becomes the version 3 year when the tag has no year of its own.
  bool yearWritten = std::find(frames_.begin(), frames_.end(), "TYER") != frames_.end();
  for (const std::string& frame : frames_) {
    if (frame.find("ID3") != std::string::npos) continue;
    if (frame.size() < 4) throw InvalidArgument(kClass);
    const auto it = tags_.find(frame);
    if (it == tags_.end()) continue;
    for (const std::string& payload : it->second) {
      std::string id = frame.substr(0, 4);
      std::string body = Version3Payload(id, payload);
      // Each payload is tested, but the flag lets one year through: a second recording time, or
      // one that yields no year, keeps its id.
      if (id == "TDRC" && !yearWritten) {
        if (std::string year = YearFromRecordingTime(payload); !year.empty()) {
          id = "TYER";
          body = std::move(year);
          yearWritten = true;
        }
      }
      image += id;
      PutBigEndian32(image, static_cast<uint32_t>(body.size()));
      image.append(2, '\0');
      image += body;
    }
  }
  // A zero id ends the frame list. An in-place write leaves the rest of the old tag behind it, and
  // without these bytes ReadFrames would go on into old frames.
  image.append(4, '\0');
  return image;
}

void cMP3ID3v2::WriteTag() {
  std::string image = BuildImage();  // an invalid frame id fails before the file is opened
  try {
    InFile in(path_);
    const int64_t length = in.Length();
    const int64_t position = FindTagStart(in);
    // Only a well-formed header at the very start is a tag this write may replace; a marker
    // anywhere else may lie inside the audio, so a new room goes in front of every old byte.
    unsigned char h[7];
    // Position 4 means the marker is at offset 0. A version of 2 to 4, a revision other than FF
    // and size bytes below 80 hex are what make it a header.
    bool existing = position == 4 && in.ReadAt(3, h, sizeof h) && h[0] >= 2 && h[0] <= 4 && h[1] != 0xFF &&
                    std::all_of(h + 3, h + 7, [](unsigned char b) { return b < 0x80; });
    const int64_t oldTag = existing ? int64_t(Syncsafe(h + 3)) + 10 : 0;
    // With Keep set past the end, the copy would drop every old byte; treating this as no tag
    // keeps them all.
    if (existing && oldTag > length) existing = false;
    in.Close();
    const auto imageSize = static_cast<int64_t>(image.size());
    if (existing && imageSize < oldTag) {
      // The audio begins where the old size says, so the new header must repeat that size rather
      // than the image's own.
      std::memcpy(image.data() + 6, h + 3, 4);  // the old size stays
      auto file = platform::system::File::OpenUpdate(path_);
      file.WriteAt(0, image.data(), image.size());
      if (!file.Close()) throw qv::ProjectError("Could not finish writing " + path_);
      return;
    }
    // Rounds up to the next multiple, past an exact one: 3000 bytes get 4096, and 2048 also get
    // 4096. The room is thus always longer than the image.
    const int64_t room = (imageSize / kRoomUnit + 1) * kRoomUnit;
    // Four syncsafe bytes hold 28 bits, so a larger size couldn't be written.
    if (room - 10 >= (int64_t(1) << 28)) throw InvalidArgument(kClass);
    // The size field leaves out the 10 header bytes: a room of 4096 stores 4086, as 00 00 1F 76,
    // and the next write adds 10 again to find the old tag's end.
    PutSyncsafe(image, 6, static_cast<uint32_t>(room - 10));
    GrowFileForTag(path_, image, room, existing ? oldTag : 0);
  } catch (const qv::ProjectError& e) {
    throw Reraised(e, kClass);
  }
}

}  // namespace editor::tags
