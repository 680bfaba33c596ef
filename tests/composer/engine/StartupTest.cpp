// The windowless start-up steps: the recorded facts, the folders and the two flags.
#include <gtest/gtest.h>

#include <filesystem>

#include "composer/engine/EngineFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Startup.h"
#include "composer/engine/Std1.h"
#include "editor/core/base/DisplaySettings.h"
#include "platform/error/ProjectError.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using namespace composer::engine;

// The product name and install paths are globals that the start-up steps read, so they are set up
// before each test body runs.
class StartupTest : public qvtest::EngineTest {
 protected:
  StartupTest() {
    ui.system.programName = "QuilvatonePimbComposer";
    NameTheProduct();
    BuildInstallPaths();
  }
  // The query is shared by the whole process, so it is taken out again to keep one test's answer
  // from reaching the next.
  ~StartupTest() override { editor::core::SetDirectXSetupQuery(nullptr); }
  // The odd default tells a key that was never written from one written with an empty value.
  std::string Ini(const std::string& key) { return GetIniValue("General", key, "<missing>"); }
};

TEST_F(StartupTest, RecordsTheInstallationAndTheMachine) {
  ui.system.freeBytes = 123456789;
  // 8 GiB is 8589934592 bytes, above the largest signed 32-bit number, so both size keys are held
  // at 2147483647. The second number is the load in percent and is stored as it stands.
  ui.system.memory = {8ull << 30, 37};
  RecordInstallInfo();
  RecordMemoryInfo();
  RecordDirectXVersion();
  EXPECT_EQ(Ini("InstalledPath"), ProgramFolder);
  EXPECT_EQ(Ini("FreeHardDisk"), "123456789");
  EXPECT_EQ(Ini("PhyMemorySz"), "2147483647");  // 8 GiB does not fit the 32-bit figure
  EXPECT_EQ(Ini("TotalPhyMemory"), "2147483647");
  EXPECT_EQ(Ini("PhyMemoryLoad"), "37");
  // With no query installed, version 9.0 is recorded.
  EXPECT_EQ(Ini("DirectXInstalled"), "DirectX-9-0");
  ui.system.memory = {1000000, 5};
  RecordMemoryInfo();
  EXPECT_EQ(Ini("PhyMemorySz"), "1000000");
  EXPECT_TRUE(fs::exists(ProgramFolder + "/QuilvatonePimbComposer.ini"));
}

TEST_F(StartupTest, DirectXFiguresFollowTheQuery) {
  editor::core::SetDirectXSetupQuery([](uint32_t& v, uint32_t& r) {
    // The major version is the low 16 bits: 0x40008 & 0xFFFF = 8. Together with revision 3 this
    // gives "DirectX-8-3".
    v = 0x40008;
    r = 3;
    return 1;
  });
  RecordDirectXVersion();
  EXPECT_EQ(Ini("DirectXInstalled"), "DirectX-8-3");
  editor::core::SetDirectXSetupQuery([](uint32_t& v, uint32_t& r) {
    v = 0x40008;
    r = 3;
    // A result of 0 means the query failed, so the figures it filled in are ignored and zeros are
    // recorded.
    return 0;
  });
  RecordDirectXVersion();
  EXPECT_EQ(Ini("DirectXInstalled"), "DirectX-0-0");
  // The return type is written out because a body that only throws would be deduced as void. The
  // exception must not leave RecordDirectXVersion, which records a text in place of the figures.
  editor::core::SetDirectXSetupQuery([](uint32_t&, uint32_t&) -> int32_t { throw qv::ProjectError("no dsetup"); });
  RecordDirectXVersion();
  EXPECT_EQ(Ini("DirectXInstalled"), "ErrorInDetecting");
}

TEST_F(StartupTest, AMissingSupportFileIsReportedWithItsPath) {
  MakeInstallFolders();
  ui.messages.Allow();
  CheckSupportFiles();
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text,
            "Some support files are missing\r\n" + ProgramFolder + "/Pimb/Beats/G_Acoustic Guitar High.wav\r\nPlease reinstall");
  // Four bytes are enough, as the check asks whether the file is there and not whether it is a
  // playable wave. The message count below then stays at 1.
  qvtest::WriteFile(SupportFilePath(), "RIFF");
  CheckSupportFiles();
  EXPECT_EQ(ui.messages.shown.size(), 1u);
}

TEST_F(StartupTest, EmptyUserFoldersAreFilledFromTheInstalledOnesKeepingFileTimes) {
  MakeInstallFolders();
  const std::string song = InstallFolders.Songs + "Tolvi.QvSng";
  qvtest::WriteFile(song, "song");
  qvtest::WriteFile(InstallFolders.Tunes + "A.QvTun", "tune");
  qvtest::WriteFile(InstallFolders.Beats + "Kick.wav", "beat");
  // 400 days back, so a copy stamped with the time of copying could not pass for one that kept the
  // file's own time.
  const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(song, when);
  const std::string docs = qvtest::MakeTempSubdir("docs");
  // The closing slash is dropped from DocumentsFolder, so paths built from it do not get a double
  // one.
  SetUserFolders(docs + "/");
  EXPECT_EQ(DocumentsFolder, docs);
  EXPECT_EQ(UserFolders.Songs, docs + "/Quilvatone Pimb Composer/Songs/");
  // Beats holds a file already; Tunes holds only a subfolder and counts as empty.
  fs::create_directories(UserFolders.Beats);
  qvtest::WriteFile(UserFolders.Beats + "Mine.wav", "mine");
  fs::create_directories(UserFolders.Tunes + "Sub");
  FillUserFolders();
  // One file of the user's own is enough to keep the installed beats out; the folder is left as it
  // is, not merged.
  EXPECT_FALSE(fs::exists(UserFolders.Beats + "Kick.wav"));
  EXPECT_TRUE(fs::exists(UserFolders.Tunes + "A.QvTun"));
  ASSERT_TRUE(fs::exists(UserFolders.Songs + "Tolvi.QvSng"));
  EXPECT_EQ(fs::last_write_time(UserFolders.Songs + "Tolvi.QvSng"), fs::last_write_time(song));
  EXPECT_TRUE(fs::is_directory(UserFolders.Stars));
}

TEST_F(StartupTest, WithoutADocumentsFolderTheUserFoldersLieBesideTheProgram) {
  ui.messages.Allow();
  SetUserFolders("");
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>{"Reinstall the Application"}));
  EXPECT_EQ(UserFolders.Root, ProgramFolder + "/UserData/Quilvatone Pimb Composer");
  // SetUserFolders makes the root itself, as FillUserFolders has not been called here.
  EXPECT_TRUE(fs::is_directory(UserFolders.Root));
}

TEST_F(StartupTest, TheTwoFlagsAreOnOnlyForTheValueOne) {
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"2", false}, {nullptr, false}, {"abc", false}};
  for (const auto& [value, one] : cases) {
    SCOPED_TRACE(value ? value : "none");
    if (value) {
      SetIniValue("General", "SongBeatsOutside", value);
      SetIniValue("General", "AllowEditOriginal", value);
    } else {
      // The earlier rows left values in the file, so the whole file goes to make both keys absent.
      std::filesystem::remove(ComposerIni());
    }
    ReadStartupFlags();
    // This flag is the reverse of its key: "1" in SongBeatsOutside turns embedding off, while a
    // missing or unreadable value leaves it on. AllowEditOriginal follows its key directly and is
    // off by default.
    EXPECT_EQ(EmbedBeats, !one);
    EXPECT_EQ(AllowEditOriginal, one);
  }
}

}  // namespace
