/*
 * Checks the file helpers on real files in fresh temporary directories and the name helpers on
 * plain strings. Opening a target goes to a fake desktop that records the text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/core/base/FileRoutines.h"
#include "fakes/UiFakes.h"
#include "support/TempDir.h"

namespace {

using namespace editor::core;
namespace fs = std::filesystem;

TEST(FileRoutines, FileExistsFindsRegularFilesAndWildcards) {
  const std::string d = qvtest::MakeTempSubdir("fe");
  qvtest::WriteFile(d + "/song.wav", "x");
  // The folder carries a matching extension, so the check below shows that the kind of entry
  // counts, not its name.
  fs::create_directory(d + "/folder.wav");
  EXPECT_TRUE(FileExists(d + "/song.wav"));
  EXPECT_FALSE(FileExists(d + "/Song.wav"));  // names are case-sensitive here
  EXPECT_FALSE(FileExists(d + "/folder.wav"));
  EXPECT_FALSE(FileExists(d));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("   "));
  EXPECT_TRUE(FileExists(d + "/*.wav"));
  EXPECT_TRUE(FileExists(d + "/so?g.*"));
  EXPECT_FALSE(FileExists(d + "/*.mp3"));
}

TEST(FileRoutines, DeleteFileSafe) {
  const std::string d = qvtest::MakeTempSubdir("del");
  qvtest::WriteFile(d + "/a.tmp", "x");
  EXPECT_TRUE(DeleteFileSafe(d + "/a.tmp"));
  EXPECT_FALSE(fs::exists(d + "/a.tmp"));
  // A file that is already gone counts as deleted, as does an empty path, so callers need not look
  // first.
  EXPECT_TRUE(DeleteFileSafe(d + "/missing.tmp"));
  EXPECT_TRUE(DeleteFileSafe(""));
}

TEST(FileRoutines, SetFileLengthCutsAndExtendsExistingFilesOnly) {
  const std::string d = qvtest::MakeTempSubdir("len");
  qvtest::WriteFile(d + "/r.raw", "0123456789");
  SetFileLength(d + "/r.raw", 4);
  EXPECT_EQ(qvtest::ReadFile(d + "/r.raw"), "0123");
  SetFileLength(d + "/r.raw", 6);
  // The length 6 is given because the text would otherwise end at its first zero byte; the
  // extended part is filled with zeros.
  EXPECT_EQ(qvtest::ReadFile(d + "/r.raw"), std::string("0123\0\0", 6));
  SetFileLength(d + "/r.raw", -1);
  EXPECT_EQ(fs::file_size(d + "/r.raw"), 6u);
  SetFileLength(d + "/missing.raw", 10);
  EXPECT_FALSE(fs::exists(d + "/missing.raw"));
}

TEST(FileRoutines, GetFileExtension) {
  // Without a dot the whole name is returned in lower case, so README gives "readme". A dot in a
  // folder's name does not count: "/a.b/c" gives "c".
  struct Case {
    const char *path, *ext;
  } cases[] = {
      {"/music/song.WAV", "wav"}, {"/music/", ""},           {"", ""},
      {"   ", ""},                {"/music/README", "readme"}, {"/a.b/c", "c"},
      {"/x/archive.tar.GZ", "gz"}, {"name.", ""},            {"/music/ ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFileExtension(c.path), c.ext) << c.path;
}

TEST(FileRoutines, MakeValidFileNameDropsForbiddenAndNonAsciiCharacters) {
  EXPECT_EQ(MakeValidFileName("a\tb"), "ab");
  // The accented letter is two bytes in UTF-8, and both are dropped.
  EXPECT_EQ(MakeValidFileName("Caf\xc3\xa9"), "Caf");
  EXPECT_EQ(MakeValidFileName("a/b\\c:d*e?f<g>h|i\"j"), "abcdefghij");
  EXPECT_EQ(MakeValidFileName("Track 01 (live).wav"), "Track 01 (live).wav");
  EXPECT_EQ(GetWindowsDrive(), "C");
}

TEST(FileRoutines, ShellOpenHandsTheTargetToTheDesktop) {
  qvtest::UiFakes f;
  ShellOpen("https://example.org/help; rm -rf ~");
  ASSERT_EQ(f.system.opened.size(), 1u);
  // The target arrives as one unchanged string, not split at the semicolon or the spaces.
  EXPECT_EQ(f.system.opened[0], "https://example.org/help; rm -rf ~");
}

}  // namespace
