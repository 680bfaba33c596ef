/*
 * Exercises reading, writing and deleting keys in settings files that the tests lay down in
 * temporary folders. Many checks compare the whole file's bytes after a call, so damage to
 * neighbouring lines, spacing or line ends shows up as well as a wrong value. A refused call
 * returns false and has to leave what was on disk as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ini/Ini.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

using platform::ini::DeleteKey;
using platform::ini::DeleteSection;
using platform::ini::GetString;
using platform::ini::ReadKey;
using platform::ini::WriteKey;
using qvtest::ReadFile;
using qvtest::WriteFile;

namespace {

std::string NewIni(const std::string& contents) {
  std::string path = qvtest::MakeTempSubdir("ini") + "/s.ini";
  WriteFile(path, contents);
  return path;
}

TEST(Ini, ReadsWithWindowsSemantics) {
  const std::string path = NewIni(
      "; comment=1\r\n"
      "[General]\r\n"
      "  Name  =  \"  quoted value \"  \r\n"
      "Empty=\r\n"
      "dup=first\r\n"
      "dup=second\r\n"
      "[format]\n"
      "Channel=2\n"
      "[FORMAT]\n"
      "Channel=9\n");
  // An empty string means the key is there without a value, nullopt that it was not found. Names
  // match regardless of case and outer spaces; one pair of quotes comes off a value and the spaces
  // inside them stay.
  struct Case {
    const char *section, *key;
    std::optional<std::string> want;
  } cases[] = {
      {"general", "NAME", "  quoted value "},
      {" General ", "name", "  quoted value "},
      {"General", "Empty", ""},
      {"General", "dup", "first"},
      {"Format", "channel", "2"},  // first section wins
      {"General", "missing", std::nullopt},
      {"Nowhere", "Name", std::nullopt},
      {"General", "; comment", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadKey(path, c.section, c.key), c.want) << c.section << "/" << c.key;
  EXPECT_EQ(GetString(path, "General", "missing", "dflt"), "dflt");
  EXPECT_EQ(GetString(path + ".none", "General", "Name", "dflt"), "dflt");
}

TEST(Ini, WriteKeepsEveryOtherLineByteForByte) {
  const std::string before =
      "; keep me\r\n[General]\r\nA=1\r\n  b = 2 \r\n\r\n[Path]\r\nLast Wave Dir=/x\r\n";
  const std::string path = NewIni(before);
  ASSERT_TRUE(WriteKey(path, "general", "B", "3"));
  // The matched line is replaced whole: "  b = 2 " becomes "B=3", taking the key's spelling from
  // the call, while the section header keeps its own case.
  EXPECT_EQ(ReadFile(path),
            "; keep me\r\n[General]\r\nA=1\r\nB=3\r\n\r\n[Path]\r\nLast Wave Dir=/x\r\n");
  ASSERT_TRUE(WriteKey(path, "General", "New", "n"));  // appended to its section
  ASSERT_TRUE(WriteKey(path, "Color", "ColorList", "-1,-1,-1"));  // new section at the end
  // New lands after B but before the blank line that closes the section, and the added lines take
  // the file's CRLF ends.
  EXPECT_EQ(ReadFile(path),
            "; keep me\r\n[General]\r\nA=1\r\nB=3\r\nNew=n\r\n\r\n[Path]\r\nLast Wave Dir=/x\r\n"
            "[Color]\r\nColorList=-1,-1,-1\r\n");
}

TEST(Ini, WriteMakesMissingFileAndLongValuesReadWhole) {
  const std::string path = qvtest::MakeTempSubdir("ini") + "/new.ini";
  // Long enough to show a reader that cuts values at a smaller fixed buffer.
  const std::string longValue(1200, 'x');
  ASSERT_TRUE(WriteKey(path, "Path", "Last Wave Dir", longValue));
  EXPECT_EQ(GetString(path, "path", "last wave dir", ""), longValue);
}

TEST(Ini, RefusesLineBreaksAndBracketsLeavingFileUnchanged) {
  const std::string before = "[General]\nA=1\n";
  const std::string path = NewIni(before);
  EXPECT_FALSE(WriteKey(path, "General", "A", "two\nlines"));
  EXPECT_FALSE(WriteKey(path, "General", "A", "cr\rvalue"));
  EXPECT_FALSE(WriteKey(path, "General", "K\r\nX", "1"));
  EXPECT_FALSE(WriteKey(path, "Sec]tion", "A", "1"));
  EXPECT_FALSE(WriteKey(path, "General", "", "1"));
  EXPECT_EQ(ReadFile(path), before);
}

TEST(Ini, ReadOnlyFolderLeavesFileUnchanged) {
  const std::string dir = qvtest::MakeTempSubdir("ro");
  const std::string path = dir + "/s.ini";
  WriteFile(path, "[General]\nA=1\n");
  ::chmod(dir.c_str(), 0500);
  {
    // Root ignores permission bits, so the refusal shows only to an ordinary user. Just the folder
    // was made read-only, not the file, and the write must still fail.
    qvtest::Unprivileged asUser;
    EXPECT_FALSE(WriteKey(path, "General", "A", "2"));
  }
  ::chmod(dir.c_str(), 0700);
  EXPECT_EQ(GetString(path, "General", "A", ""), "1");
}

TEST(Ini, WriteIntoAMissingFolderFailsAndMakesNothing) {
  const std::string dir = qvtest::MakeTempSubdir("gone") + "/missing";
  EXPECT_FALSE(WriteKey(dir + "/s.ini", "General", "A", "1"));
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(Ini, DeletesKeysAndSections) {
  const std::string path = NewIni("[I Know]\nTip one=Yes\nTip two=No\n[Other]\nX=1\n");
  ASSERT_TRUE(DeleteKey(path, "i know", "tip one"));
  EXPECT_EQ(ReadFile(path), "[I Know]\nTip two=No\n[Other]\nX=1\n");
  // The header goes together with the keys still under it, up to the next header.
  ASSERT_TRUE(DeleteSection(path, "I KNOW"));
  EXPECT_EQ(ReadFile(path), "[Other]\nX=1\n");
}

TEST(Ini, AnExistingFileThatCannotBeReadIsNeverWrittenOver) {
  const std::string before = "[General]\nA=1\nB=2\n";
  const std::string path = NewIni(before);
  ::chmod(path.c_str(), 0200);  // writable, not readable
  {
    qvtest::Unprivileged asUser;
    // A read treats the unreadable file like one without the key and gives the default. The
    // writers below must not do the same: taking the file for empty would lose A and B.
    EXPECT_EQ(GetString(path, "General", "A", "default"), "default");
    EXPECT_FALSE(WriteKey(path, "General", "C", "3"));
    EXPECT_FALSE(DeleteKey(path, "General", "A"));
    EXPECT_FALSE(DeleteSection(path, "General"));
  }
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(ReadFile(path), before);
  // A folder where the file should be is no settings file either.
  const std::string folder = qvtest::MakeTempSubdir("ini") + "/s.ini";
  std::filesystem::create_directory(folder);
  EXPECT_FALSE(WriteKey(folder, "General", "A", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(Ini, KeysThatWouldReadAsCommentsOrHeadersAreRefused) {
  const std::string before = "[General]\nA=1\n";
  const std::string path = NewIni(before);
  // At the start of a line, even after spaces, ; would turn the entry into a comment and [ into a
  // header. An = would end the key early, so "a=b" would read back as key a.
  for (const char* key : {";k", "  ;k", "[k", " [k]", "[General]", "a=b"}) {
    EXPECT_FALSE(WriteKey(path, "General", key, "1")) << key;
  }
  EXPECT_EQ(ReadFile(path), before);
  ASSERT_TRUE(WriteKey(path, "General", "k;[", "1"));  // inside a key they are ordinary
  EXPECT_EQ(GetString(path, "General", "k;[", ""), "1");
}

TEST(Ini, EveryLineEndEndsALineAndAWriteNeverJoinsTwo) {
  // Added lines take the file's first line end: where \n comes before \r\n and \r, the new line
  // ends in \n. A last line without an end is given one first, so B=2 and k=v stay two lines.
  struct Case {
    const char* file;
    const char* after;  // after writing k=v
  } cases[] = {
      {"[S]\rA=1\rB=2", "[S]\rA=1\rB=2\rk=v\r"},
      {"[S]\rA=1\r", "[S]\rA=1\rk=v\r"},
      {"[S]\nA=1\r\nB=2\r", "[S]\nA=1\r\nB=2\rk=v\n"},
      {"[S]\r\nA=1\nB=2", "[S]\r\nA=1\nB=2\r\nk=v\r\n"},
      {"[T]\rX=0", "[T]\rX=0\r[S]\rk=v\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.file)));
    const std::string path = NewIni(c.file);
    ASSERT_TRUE(WriteKey(path, "S", "k", "v"));
    EXPECT_EQ(ReadFile(path), c.after);
    EXPECT_EQ(GetString(path, "S", "k", ""), "v");
    ASSERT_TRUE(WriteKey(path, "S", "k", "w"));  // rewriting it keeps its neighbours
    EXPECT_EQ(GetString(path, "S", "k", ""), "w");
    // The [T] case has no A to check.
    if (std::string(c.file).find("A=1") != std::string::npos) {
      EXPECT_EQ(GetString(path, "S", "A", ""), "1");
    }
  }
}

TEST(Ini, EveryValueThatIsWrittenReadsBack) {
  const std::string path = NewIni("[S]\nA=1\n");
  // Reading trims outer spaces and takes off a pair of quotes, so " padded " and "\"quoted\"" come
  // back whole only if the writer guards them.
  for (const std::string value : {" padded ", "\"quoted\"", "'single'", "\"", "'", "",
                                  "\"mixed'", "\t", "a = b ; c", "[x]"}) {
    ASSERT_TRUE(WriteKey(path, "S", "k", value)) << value;
    EXPECT_EQ(ReadKey(path, "S", "k"), value);
    EXPECT_EQ(ReadKey(path, "S", "A"), "1");
  }
  // Ten writes leave a single k line with the last value. [x] stands bare, since after the = a
  // bracket opens no header.
  EXPECT_EQ(ReadFile(path), "[S]\nA=1\nk=[x]\n");
}

}  // namespace
