/*
 * Prepares the composer's shared settings: product texts, install and user folders, machine facts
 * in the ini file and startup flags. The steps depend on each other through globals. ProgramFolder
 * and the product name must be set before the paths built from them, and both folder sets must
 * exist as paths before the user folders are filled.
 */
#include "composer/engine/Startup.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "composer/engine/Globals.h"
#include "composer/engine/Std1.h"
#include "editor/core/base/DisplaySettings.h"
#include "editor/core/base/Numbers.h"
#include "platform/error/ProjectError.h"
#include "platform/system/System.h"
#include "platform/ui/Messages.h"

namespace fs = std::filesystem;

namespace composer::engine {

namespace {

// Caps the value at the largest signed 32-bit number: 8589934592 bytes are recorded as 2147483647.
std::string Clamped(uint64_t bytes) {
  return std::to_string(std::min<uint64_t>(bytes, 2147483647u));
}

// A folder that is missing or cannot be read counts as having no files; subfolders do not count
// either.
bool HasRegularFile(const std::string& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) return true;
  return false;
}

void MakeFolder(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return;
  // create_directories also returns false when the folder already exists, so only a path that is
  // still no folder raises the error.
  if (!fs::create_directories(path, ec) && !fs::is_directory(path))
    throw qv::ProjectError("Path/File access error: " + path, 75);
}

bool IsNumberOne(const std::string& value) {
  return editor::core::LeadingNumber(value).value == 1.0;
}

}  // namespace

void NameTheProduct() {
  ErrorTrapsOn = true;
  VersionText = "Dec 2010";
  ProductName = "Quilvatone Pimb Composer";
  BrandWord = "Quilvatone";
}

bool InitCommonCtrls() { return true; }

void RecordInstallInfo() {
  SetIniValue("General", "InstalledPath", ProgramFolder);
  SetIniValue("General", "FreeHardDisk", std::to_string(GetTempFreeSpace()));
}

void RecordMemoryInfo() {
  const auto m = platform::system::Current().Memory();
  SetIniValue("General", "PhyMemorySz", Clamped(m.totalBytes));
  SetIniValue("General", "PhyMemoryLoad", std::to_string(m.loadPercent));
  SetIniValue("General", "TotalPhyMemory", Clamped(m.totalBytes));
}

void RecordDirectXVersion() {
  try {
    uint32_t version = 0, revision = 0;
    // Here a nonzero result means success; otherwise both numbers are recorded as 0.
    if (editor::core::DirectXSetupGetVersion(version, revision) != 0)
      version &= ~0x40000u;
    else
      version = revision = 0;
    SetIniValue("General", "DirectXInstalled",
                "DirectX-" + std::to_string(version) + "-" + std::to_string(revision));
  } catch (const std::exception&) {
    SetIniValue("General", "DirectXInstalled", "ErrorInDetecting");
  }
}

void BuildInstallPaths() { InstallFolders = MakeContentFolders(ProgramFolder + "/Pimb"); }

std::string SupportFilePath() { return InstallFolders.Beats + kSupportFileName; }

void CheckSupportFiles() {
  if (!FileExists(SupportFilePath()))
    platform::ui::MsgBox("Some support files are missing\r\n" + SupportFilePath() + "\r\nPlease reinstall");
}

void MakeInstallFolders() {
  for (const auto& f : {InstallFolders.Root, InstallFolders.Beats, InstallFolders.Tunes,
                        InstallFolders.Stars, InstallFolders.Songs})
    MakeFolder(f);
}

void SetUserFolders(const std::string& documents) {
  std::string docs = documents;
  // Drops one trailing slash so the joined path has no double one, but leaves a lone "/" as it is.
  if (docs.size() > 1 && docs.back() == '/') docs.pop_back();
  if (docs.empty()) {
    platform::ui::MsgBox("Reinstall the Application");
    docs = ProgramFolder + "/UserData";
  }
  DocumentsFolder = docs;
  UserFolders = MakeContentFolders(DocumentsFolder + "/" + ProductName);
  MakeFolder(UserFolders.Root);
}

void FillUserFolders() {
  const std::pair<const std::string*, const char*> folders[] = {
      {&UserFolders.Beats, "Beats"}, {&UserFolders.Tunes, "Tunes"},
      {&UserFolders.Stars, "Stars"}, {&UserFolders.Songs, "Songs"}};
  // Only a folder without any file of its own is filled, so one the user already keeps files in is
  // left alone.
  for (const auto& [user, name] : folders)
    if (!HasRegularFile(*user)) CopyFolder(InstallFolders.Root + "/" + name, UserFolders.Root);
}

void ReadStartupFlags() {
  // The setting is the reverse of the flag: 1 turns embedding off, and a missing key leaves it on.
  EmbedBeats = !IsNumberOne(GetIniValue("General", "SongBeatsOutside", "0"));
  AllowEditOriginal = IsNumberOne(GetIniValue("General", "AllowEditOriginal", "0"));
}

}  // namespace composer::engine
