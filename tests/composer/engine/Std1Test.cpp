/*
 * Checks the helpers for settings, file names, temporary files, folder copying and system calls
 * that the engine builds on. The tests use real files in temporary folders, and the fixture's
 * ui.system and ui.messages stand in for the machine and the message boxes. Name lookup ignores
 * case while deletion does not, so a caller that wants to delete a file found by another spelling
 * needs its resolved name first. Several tests rely on a file system that tells upper and lower
 * case apart.
 */
#include "composer/engine/Std1.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {
namespace {

using namespace composer::engine;
namespace fs = std::filesystem;

class Std1Test : public EngineTest {};

TEST_F(Std1Test, ComposerSettingsReadWholeWithTheirDefaultSectionAndKey) {
  EXPECT_EQ(ComposerIni(), ProgramFolder + "/QuilvatonePimbComposer.ini");
  EXPECT_EQ(GetIniValue("General", "SongBeatsOutside", "0"), "0");  // no file yet
  const std::string v150(150, 'x');
  // An empty section means "General", for writing as well as for reading, so both reads below find
  // the same value.
  SetIniValue("", "Long", v150);
  SetIniValue("Color", "CenterLineColor", "8421504");
  EXPECT_EQ(GetIniValue("General", "Long", ""), v150);
  EXPECT_EQ(GetIniValue("", "Long", ""), v150);
  EXPECT_EQ(GetIniValue("Color", "CenterLineColor", "-1"), "8421504");
  EXPECT_EQ(GetIniValue("Color", "Missing", "-1"), "-1");
  SetIniValue("General", "END", "last");
  // An empty key reads the key "END", and the empty section again stands for "General".
  EXPECT_EQ(GetIniValue("", "", "none"), "last");
  SetIniValue("General", "Bad", "two\nlines");  // refused by the settings layer, silently
  EXPECT_EQ(GetIniValue("General", "Bad", "d"), "d");
}

TEST_F(Std1Test, PrivateProfileFilesReadWholeAndABlankKeyRemovesTheSection) {
  const std::string file = ui.system.tempPath + "/other.ini";
  for (size_t n : {48u, 49u, 200u}) {
    const std::string v(n, 'v');
    SetIniFileValue("S", "K" + std::to_string(n), v, file);
    EXPECT_EQ(GetIniFileValue("S", "K" + std::to_string(n), "", file), v);
  }
  SetIniFileValue("", "G", "1", file);
  EXPECT_EQ(GetIniFileValue("General", "G", "", file), "1");
  // An empty key when writing drops the whole section, so K48, K49 and K200 go together while
  // "General" keeps its entry. Reading an empty key from the composer's own settings means
  // something else, as the test above shows.
  SetIniFileValue("S", "", "", file);
  EXPECT_EQ(GetIniFileValue("S", "K49", "gone", file), "gone");
  EXPECT_EQ(GetIniFileValue("General", "G", "", file), "1");
  EXPECT_EQ(GetIniFileValue("S", "K", "dflt", ui.system.tempPath + "/missing.ini"), "dflt");
}

TEST_F(Std1Test, FilesAreFoundIgnoringCaseButFoldersAndDotFilesAreNot) {
  const std::string dir = MakeTempSubdir("files");
  WriteFile(dir + "/Drum.WAV", "d");
  WriteFile(dir + "/.hidden", "h");
  fs::create_directories(dir + "/Folder");
  EXPECT_EQ(ResolveFile(dir + "/drum.wav"), dir + "/Drum.WAV");
  EXPECT_EQ(ResolveFile(dir + "/Drum.WAV"), dir + "/Drum.WAV");
  WriteFile(dir + "/DRUM.wav", "D");
  // Both spellings match and neither is exact. They differ first at the second letter, where 'R'
  // (0x52) sorts before 'r' (0x72), so DRUM.wav wins whatever order the folder is listed in.
  EXPECT_EQ(ResolveFile(dir + "/drum.wav"), dir + "/DRUM.wav");  // lowest in byte order
  EXPECT_TRUE(FileExists(dir + "/drum.wav"));
  EXPECT_FALSE(FileExists(dir + "/Folder"));
  // A name starting with a dot is not found even when spelled exactly.
  EXPECT_FALSE(FileExists(dir + "/.hidden"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("   "));
  EXPECT_FALSE(FileExists(dir + "/none.wav"));
  EXPECT_FALSE(FileExists(dir + "/missing/none.wav"));
}

TEST_F(Std1Test, StoredNamesStayInsideTheirFolder) {
  // Two dots are refused as the whole name or as a path step, but they may begin or end a longer
  // name.
  for (const char* safe : {"Drum", "Acoustic Guitar High", "..x", "x..", "a.b"})
    EXPECT_TRUE(IsSafeStoredName(safe)) << safe;
  for (const std::string& unsafe : {std::string(".."), std::string("../x"), std::string("a/b"),
                                   std::string("a\\b"), std::string("a\0b", 3), std::string("/etc/x")})
    EXPECT_FALSE(IsSafeStoredName(unsafe)) << unsafe;
}

TEST_F(Std1Test, DeleteFileSafeActsOnTheExactName) {
  const std::string dir = MakeTempSubdir("del");
  WriteFile(dir + "/A.wav", "a");
  // A file that is not there counts as success, so true does not prove that something was removed.
  // Matching by case here would have deleted A.wav.
  EXPECT_TRUE(DeleteFileSafe(dir + "/a.wav"));  // nothing of that exact name
  EXPECT_TRUE(fs::exists(dir + "/A.wav"));
  EXPECT_TRUE(DeleteFileSafe(dir + "/A.wav"));
  EXPECT_FALSE(fs::exists(dir + "/A.wav"));
  EXPECT_TRUE(DeleteFileSafe(""));
}

TEST_F(Std1Test, NewTempFileNameSkipsAndDeletesWhatIsThere) {
  WriteFile(TempFolder + "/QvkTmp1.wav", "stale");
  const std::string outside = MakeTempSubdir("outside") + "/target";
  WriteFile(outside, "keep");
  ASSERT_EQ(::symlink(outside.c_str(), (TempFolder + "/QvkTmp2.wav").c_str()), 0);
  // Names 1 and 2 are occupied, so they are deleted but not handed out in the same call; 3 is the
  // first that was free from the start.
  EXPECT_EQ(NewTempFileName("wav"), TempFolder + "/QvkTmp3.wav");
  // symlink_status looks at the entry itself. A plain exists follows links and would also report a
  // dangling link as gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(TempFolder + "/QvkTmp1.wav")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(TempFolder + "/QvkTmp2.wav")));
  EXPECT_EQ(ReadFile(outside), "keep");  // the link was removed, its target kept
  // Numbering is separate for each extension, so the wav files do not push this one past 1.
  EXPECT_EQ(NewTempFileName("tmp"), TempFolder + "/QvkTmp1.tmp");
  WriteFile(TempFolder + "/QvkTmp1.wav", "stale again");
  // The search starts from 1 on each call: 1 is occupied again and gets deleted, and 2 has been
  // free since the first call removed the link.
  EXPECT_EQ(NewTempFileName("wav"), TempFolder + "/QvkTmp2.wav");
  EXPECT_FALSE(fs::exists(TempFolder + "/QvkTmp1.wav"));
}

TEST_F(Std1Test, ReplaceInvalidFileCharsKeepsTheLength) {
  std::string s = "Song: 1.2?";
  ReplaceInvalidFileChars(s);
  // One underscore replaces one character, so the length stays at 10. Dots are replaced too, so
  // this suits a bare title: "a.wav" would become "a_wav".
  EXPECT_EQ(s, "Song_ 1_2_");
  std::string t = "a|b/c\\d*e\"f<g>h";
  ReplaceInvalidFileChars(t);
  EXPECT_EQ(t, "a|b_c_d_e_f_g_h");
}

TEST_F(Std1Test, InitTempFolderFallsBackToTheProgramFolder) {
  struct Row {
    std::string temp, expected;
  };
  const std::string good = MakeTempSubdir("goodtemp");
  const std::string file = good + "/plain";
  WriteFile(file, "x");
  // "PF" stands for the program folder, whose path is known only at run time. A closing slash is
  // trimmed, while a missing folder, an empty path and a plain file all lead to the fallback.
  for (const Row& row : {Row{good + "/", good}, Row{good, good}, Row{good + "/missing", "PF"},
                         Row{"", "PF"}, Row{file, "PF"}}) {
    SCOPED_TRACE(row.temp);
    ui.system.tempPath = row.temp;
    InitTempFolder();
    EXPECT_EQ(ProgramFolder, ui.system.programFolder);
    EXPECT_EQ(TempFolder, row.expected == "PF" ? ui.system.programFolder : row.expected);
  }
}

TEST_F(Std1Test, CopyFolderKeepsFileTimesAndFilesAlreadyThere) {
  const std::string src = MakeTempSubdir("src") + "/Beats";
  fs::create_directories(src + "/Sub");
  WriteFile(src + "/a.wav", "A");
  WriteFile(src + "/Sub/b.wav", "B");
  WriteFile(src + "/kept.wav", "new");
  // Ten days back, so a kept time cannot be mistaken for the time of copying.
  const auto when = fs::file_time_type::clock::now() - std::chrono::hours(240);
  fs::last_write_time(src + "/a.wav", when);
  fs::last_write_time(src + "/Sub/b.wav", when);
  const std::string dst = MakeTempSubdir("dst");
  fs::create_directories(dst + "/Beats");
  WriteFile(dst + "/Beats/kept.wav", "old");
  // The source folder itself is placed inside dst, so the files arrive under dst/Beats. An
  // existing file wins over the source's, as kept.wav shows, and that does not make the copy fail.
  EXPECT_TRUE(CopyFolder(src, dst));
  EXPECT_EQ(ReadFile(dst + "/Beats/a.wav"), "A");
  EXPECT_EQ(ReadFile(dst + "/Beats/Sub/b.wav"), "B");
  EXPECT_EQ(ReadFile(dst + "/Beats/kept.wav"), "old");
  EXPECT_EQ(fs::last_write_time(dst + "/Beats/a.wav"), when);
  EXPECT_EQ(fs::last_write_time(dst + "/Beats/Sub/b.wav"), when);
  EXPECT_TRUE(ui.messages.shown.empty());

  ui.messages.Allow();
  EXPECT_FALSE(CopyFolder(src + "/none", dst));
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Error message");
  EXPECT_EQ(ui.messages.shown[0].icon, platform::ui::MsgIcon::Exclamation);
  // rfind with position 0 can match only at the start, so this tests the beginning of the message
  // and leaves the error detail after it open.
  EXPECT_EQ(ui.messages.shown[0].text.rfind("Following error occurd while copying folder " + src +
                                            "/none\r\n", 0), 0u);
}

TEST_F(Std1Test, ShellOpenAndFreeSpaceGoThroughTheSystem) {
  ShellOpen("https://example.org/help");
  ASSERT_EQ(ui.system.opened.size(), 1u);
  EXPECT_EQ(ui.system.opened[0], "https://example.org/help");
  // The free space is asked for with a closing slash on the folder, and the fake answers by that
  // exact path. The figure is beyond 32 bits, so the result must be 64 bits wide.
  ui.system.freeBytesByPath[TempFolder + "/"] = 123456789012;
  EXPECT_EQ(GetTempFreeSpace(), 123456789012);
  // A negative answer is turned into 0, so callers can compare the result with a needed size
  // directly.
  ui.system.freeBytesByPath[TempFolder + "/"] = -1;
  EXPECT_EQ(GetTempFreeSpace(), 0);
}

}  // namespace
}  // namespace qvtest
