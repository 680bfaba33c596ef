// Writing the version 1 trailer through WriteId3v1Tag and through cMP3ID3v1, and the genre table.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tags/Genres.h"
#include "editor/tags/Id3v1.h"
#include "editor/tags/MP3ID3v1.h"
#include "editor/tags/TagErrors.h"
#include "fakes/UiFakes.h"
#include "platform/error/ProjectError.h"
#include "support/TempDir.h"
#include "editor/tags/TagFixtures.h"

namespace {

using editor::tags::cMP3ID3v1;
using editor::tags::Id3v1Record;
using editor::tags::WriteId3v1Tag;
using qvtest::ReadFile;

// Runs the two version 1 writers side by side and checks the genre table they share a format with.
// WriteId3v1Tag takes a finished record and answers true or false, showing a message when a write
// fails. cMP3ID3v1 reads the file's trailer when given a path, keeps the fields for its setters
// and writes them on Update, raising a ProjectError on failure. The two differ in which files they
// accept and which markers they recognise, so most checks give a separate expected result for
// each.
std::string Trailer(const std::string& marker, const std::string& title = "") {
  std::string t = marker + title;
  t.resize(128, '\0');
  return t;
}

// The title is copied without a length check and must fit the record's 30 characters. The marker
// stays empty, since the writer puts TAG into the file itself.
Id3v1Record Record(const std::string& title) {
  Id3v1Record r;
  std::copy(title.begin(), title.end(), r.Title.begin());
  r.Track = 4;
  r.Genre = 17;
  return r;
}

class Id3v1Write : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    qvtest::WriteFile(path, bytes);
    return path;
  }
  qvtest::UiFakes ui;
  std::string dir = qvtest::MakeTempSubdir("tags");
};

// What each writer leaves in files of every telling length and marker.
TEST_F(Id3v1Write, BothWritersPlaceTheTrailerByTheFilesLengthAndMarker) {
  struct Case {
    std::string name, bytes;
    bool moduleWrites;
    // Both lengths are those of the whole file after the write.
    int64_t moduleLength;
    int64_t classLength;  // -1: Update raises
  };
  const std::string body(1000, 'a');
  // Replacing a trailer keeps 1128 bytes, appending one gives 1256. The function takes over "TAG"
  // and "tag", the class only "TAG", so "with-tag" grows for the class alone. A file that is
  // nothing but a trailer gets a second one from the function (256) and is left alone by the class
  // (128). The function needs at least two bytes, hence 2 + 128 = 130 but no write for one byte.
  const std::vector<Case> cases = {
      {"plain", body, true, 1128, 1128},
      {"only-trailer", Trailer("TAG", "Old"), true, 256, 128},
      {"one-byte", "a", false, 1, 1},
      {"two-bytes", "ab", true, 130, 2},
      {"with-TAG", body + Trailer("TAG", "Old"), true, 1128, 1128},
      {"with-tag", body + Trailer("tag", "Old"), true, 1128, 1256},
      {"with-Tag", body + Trailer("Tag", "Old"), true, 1256, 1256},
      {"empty", "", false, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each writer gets its own copy, so neither sees the other's trailer.
    const std::string a = Write(c.name + "-a.mp3", c.bytes), b = Write(c.name + "-b.mp3", c.bytes);
    const Id3v1Record record = Record("New");
    EXPECT_EQ(WriteId3v1Tag(a, record), c.moduleWrites);
    const std::string written = ReadFile(a);
    ASSERT_EQ(static_cast<int64_t>(written.size()), c.moduleLength);
    if (c.moduleWrites) {
      const std::string trailer = written.substr(written.size() - 128);
      EXPECT_EQ(trailer.substr(0, 6), std::string("TAGNew"));
      EXPECT_EQ(trailer[126], 4);
      EXPECT_EQ(trailer[127], 17);
      // Leaves an old trailer that was replaced out of the comparison: with 1128 bytes before and
      // after, only the first 1000 are compared. After an append the whole old file is compared,
      // including a "Tag" trailer that was not recognised.
      const size_t kept = std::min(c.bytes.size(), written.size() - 128);
      EXPECT_EQ(written.substr(0, kept), c.bytes.substr(0, kept));
    } else {
      EXPECT_EQ(written, c.bytes);
    }
    cMP3ID3v1 tag;
    // Accepts even the empty file; the error comes from Update.
    tag.MP3File(b);
    tag.Title("New");
    if (c.classLength < 0) {
      try {
        tag.Update();
        ADD_FAILURE() << "no error";
      } catch (const qv::ProjectError& e) {
        EXPECT_EQ(e.Number(), editor::tags::kNotMp3FileError);
        // Pins the constant to its value, so changing the constant fails here too.
        EXPECT_EQ(e.Number(), -2147217407);
        EXPECT_EQ(e.Description(), b + " is not a valid MP3 file.");
        EXPECT_EQ(e.Source(), "QuilvatoneAudioEditor.cMP3ID3v1");
      }
      continue;
    }
    tag.Update();
    const std::string updated = ReadFile(b);
    ASSERT_EQ(static_cast<int64_t>(updated.size()), c.classLength);
    // Files of 128 bytes or fewer pass through Update with neither an error nor a change.
    if (c.classLength > 128)
      EXPECT_EQ(updated.substr(updated.size() - 128, 6), "TAGNew");
    else
      EXPECT_EQ(updated, c.bytes);
  }
  EXPECT_TRUE(ui.messages.shown.empty());
  EXPECT_EQ(Record("New").Marker, (std::array<char, 3>{}));  // the caller's record keeps its marker
}

TEST_F(Id3v1Write, TheClassCleansWhatItReadsAndCutsAndConvertsWhatItWrites) {
  // One flaw per field: a NUL inside the title, spaces around the artist, an album of spaces only
  // and a Latin-1 é in the comment.
  std::string t = "TAG" + std::string("ab\0cd", 5);
  t.resize(33, '\0');
  t += "  word" + std::string(24, ' ');  // artist
  t += std::string(30, ' ');               // album
  t += "1999";
  t += std::string("caf\xE9", 4) + std::string(24, '\0');
  t += '\0';
  t += '\x05';
  t += '\x28';
  const std::string path = Write("read.mp3", std::string(500, 'a') + t);
  cMP3ID3v1 tag;
  tag.MP3File(path);
  EXPECT_TRUE(tag.HasID3v1Tag());
  // NULs are dropped and the text on either side closes up.
  EXPECT_EQ(tag.Title(), "abcd");
  EXPECT_EQ(tag.Artist(), "word");
  EXPECT_EQ(tag.Album(), "");
  EXPECT_EQ(tag.Year(), "1999");
  // The single byte E9 has become the two UTF-8 bytes of é.
  EXPECT_EQ(tag.Comment(), "café");
  EXPECT_EQ(tag.Track(), 5);
  EXPECT_EQ(tag.Genre(), 40);
  EXPECT_EQ(tag.GenreName(tag.Genre()), "Alt.Rock");

  tag.Title(std::string(35, 'T'));
  // The é fits in one Latin-1 byte; the check mark has no Latin-1 form and is written as a
  // question mark.
  tag.Artist("é✓");
  tag.Year("20245");
  // Cut to 28 characters, not 30, because the zero byte and the track number take the last two
  // places of the field.
  tag.Comment(std::string(30, 'C'));
  tag.Update();
  const std::string out = ReadFile(path);
  // Still 500 + 128: the old trailer was overwritten.
  ASSERT_EQ(out.size(), 628u);
  const std::string trailer = out.substr(500);
  EXPECT_EQ(trailer.substr(3, 30), std::string(30, 'T'));
  EXPECT_EQ(trailer.substr(33, 30), "\xE9?" + std::string(28, ' '));
  EXPECT_EQ(trailer.substr(93, 4), "2024");
  EXPECT_EQ(trailer.substr(97, 28), std::string(28, 'C'));
  EXPECT_EQ(trailer[125], '\0');
  // Track and genre were never set here, so they come back from what MP3File read.
  EXPECT_EQ(trailer[126], 5);
  EXPECT_EQ(trailer[127], 40);
}

TEST_F(Id3v1Write, AnUpdateAfterAReadWithoutTrailerAppendsABlankOne) {
  const std::string path = Write("none.mp3", std::string(300, 'a'));
  cMP3ID3v1 tag;
  tag.MP3File(path);
  EXPECT_FALSE(tag.HasID3v1Tag());
  EXPECT_EQ(tag.Genre(), 255);
  tag.Update();
  // The 122 spaces are the title, artist and album at 30 each, the year at 4 and the comment at
  // 28.
  EXPECT_EQ(ReadFile(path), std::string(300, 'a') + "TAG" + std::string(122, ' ') + std::string("\0\0\xFF", 3));
}

TEST_F(Id3v1Write, AMissingFileIsRaisedByTheClassWithTheFieldsResetAndIsSilentForTheModule) {
  cMP3ID3v1 tag;
  // Set before the failing read so that the reset of the fields can be seen.
  tag.Title("kept?");
  try {
    tag.MP3File(dir + "/missing.mp3");
    ADD_FAILURE() << "no error";
  } catch (const qv::ProjectError& e) {
    EXPECT_EQ(e.Source(), "QuilvatoneAudioEditor.cMP3ID3v1");
    EXPECT_NE(e.Description().find("missing.mp3"), std::string::npos);
  }
  EXPECT_EQ(tag.Title(), "");
  EXPECT_EQ(tag.Genre(), 255);
  // The object still refuses to write after the failed read.
  EXPECT_THROW(tag.Update(), qv::ProjectError);
  EXPECT_FALSE(std::filesystem::exists(dir + "/missing.mp3"));  // not made by the write
  EXPECT_FALSE(WriteId3v1Tag("", Record("x")));
  EXPECT_FALSE(WriteId3v1Tag(dir + "/missing.mp3", Record("x")));
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(Id3v1Write, AnAppendFailingPartWayIsCutBackAndReported) {
  const std::string body(1000, 'a');
  const std::string a = Write("limit-a.mp3", body), b = Write("limit-b.mp3", body);
  cMP3ID3v1 tag;
  tag.MP3File(b);
  ui.messages.Allow();
  {
    // Both files would grow to 1128 bytes, so each write stops after 50 bytes of the trailer.
    qvtest::tags::FileSizeLimit limit(1050);
    EXPECT_FALSE(WriteId3v1Tag(a, Record("x")));
    try {
      tag.Update();
      ADD_FAILURE() << "no error";
    } catch (const qv::ProjectError& e) {
      EXPECT_EQ(e.Source(), "QuilvatoneAudioEditor.cMP3ID3v1");
    }
  }
  // The length is back at 1000, so no half trailer stays behind to be taken for audio.
  EXPECT_EQ(ReadFile(a), body);
  EXPECT_EQ(ReadFile(b), body);
  // The one message is the function's; the class raised its error instead.
  ASSERT_EQ(ui.messages.shown.size(), 1u);
}

TEST(Genres, NamesFromTheTableAndEmptyOutsideIt) {
  // Covers the first and last names and the numbers next to each edge: the gap at 123 and the end
  // of the table at 147.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "Blues"}, {17, "Rock"}, {40, "Alt.Rock"}, {78, "Rock 'n'Roll"}, {122, "Drum Solo"}, {123, ""},
      {124, "Euro - House"}, {147, "Synth Pop"}, {148, ""}, {255, ""}};
  for (const auto& [code, name] : cases) EXPECT_EQ(editor::tags::GenreName(static_cast<uint8_t>(code)), name) << code;
  // Counts over all byte values, so a stray name above 147 is noticed as well: 148 places less the
  // gap make 147.
  int named = 0;
  for (int g = 0; g < 256; ++g) named += editor::tags::GenreName(static_cast<uint8_t>(g)).empty() ? 0 : 1;
  EXPECT_EQ(named, 147);
}

}  // namespace
