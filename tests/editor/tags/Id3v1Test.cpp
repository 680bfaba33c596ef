// Reading the ID3 version 1 trailer of files written by the test.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "editor/tags/Id3v1.h"
#include "fakes/UiFakes.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

namespace {

using editor::tags::Id3v1Record;
using editor::tags::ReadId3v1Tag;

// Feeds ReadId3v1Tag files whose last 128 bytes are built here and checks both its result and the
// record it fills. The trailer has leading spaces, a NUL inside the artist and a different value
// in each of its last three bytes, so trimming or a shifted field would show. A missing path or
// file gives a plain false, while a file that exists but can't be read also shows a message.
std::string Trailer(const std::string& marker) {
  std::string t = marker + "  Word" + std::string(24, ' ');  // title with fill characters
  t += std::string("ab\0cd", 5) + std::string(25, '\0');      // artist with a NUL inside
  // Everything between the artist and the last three bytes is filler.
  t.resize(125, 'z');
  t += '\x01';  // zero byte
  t += '\x07';  // track
  t += '\x11';  // genre
  return t;
}

class Id3v1 : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  qvtest::UiFakes ui;
  std::string dir = qvtest::MakeTempSubdir("tags");
};

TEST_F(Id3v1, ATrailerMarkedTagOrtagIsCopiedWholeOthersLeaveTheRecord) {
  struct Case {
    std::string name, bytes;
    bool found;
  };
  // The marker counts in all capitals or all small letters, not mixed. At least one byte must come
  // before the trailer: 129 bytes are enough, 128 are not.
  const std::vector<Case> cases = {
      {"upper.mp3", std::string(10, 'x') + Trailer("TAG"), true},
      {"lower.mp3", std::string(1, 'x') + Trailer("tag"), true},
      {"mixed.mp3", std::string(10, 'x') + Trailer("Tag"), false},
      {"none.mp3", std::string(300, 'x'), false},
      {"exactly128.mp3", Trailer("TAG"), false},
      {"empty.mp3", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Id3v1Record r;
    // A value that differs from the default makes it visible if a failed read resets the record.
    r.Genre = 99;
    const Id3v1Record before = r;
    EXPECT_EQ(ReadId3v1Tag(Write(c.name, c.bytes), r), c.found);
    if (!c.found) {
      EXPECT_EQ(r, before);
      continue;
    }
    EXPECT_EQ(std::string(r.Title.data(), r.Title.size()), "  Word" + std::string(24, ' '));
    EXPECT_EQ(std::string(r.Artist.data(), 5), std::string("ab\0cd", 5));
    // Copied as it stands, although this byte is normally zero.
    EXPECT_EQ(r.ZeroByte, 1);
    EXPECT_EQ(r.Track, 7);
    EXPECT_EQ(r.Genre, 17);
  }
  EXPECT_TRUE(ui.messages.shown.empty());
}

TEST_F(Id3v1, NoPathOrNoFileIsSilentAnUnreadableFileSaysWhy) {
  Id3v1Record r;
  EXPECT_FALSE(ReadId3v1Tag("", r));
  EXPECT_FALSE(ReadId3v1Tag(dir + "/missing.mp3", r));
  EXPECT_TRUE(ui.messages.shown.empty());
  ui.messages.Allow();
  EXPECT_FALSE(ReadId3v1Tag(dir, r));  // a folder can't be read as a file
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, dir + " is a folder, not a file");
  // The trailer is valid, so only the missing permission can make this read fail.
  const std::string locked = Write("locked.mp3", std::string(10, 'x') + Trailer("TAG"));
  ::chmod(locked.c_str(), 0);
  ui.messages.Allow();
  {
    qvtest::Unprivileged asUser;  // root could read it
    EXPECT_FALSE(ReadId3v1Tag(locked, r));
  }
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_NE(ui.messages.shown[1].text.find("locked.mp3"), std::string::npos);
  // Four failed reads have left the record at its defaults.
  EXPECT_EQ(r, Id3v1Record{});
}

}  // namespace
