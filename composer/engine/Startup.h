#pragma once
#include <string>

// The windowless steps of the composer's start-up: the facts it records in the settings file,
// the installed and user folders, and the two flags it reads. The start-up sequence itself, with
// its windows, is the program's.
namespace composer::engine {

inline constexpr const char* kSupportFileName = "G_Acoustic Guitar High.wav";

// ErrorTrapsOn, VersionText "Dec 2010", ProductName and BrandWord.
void NameTheProduct();
// The common controls need no set-up here: true.
bool InitCommonCtrls();
// [General] InstalledPath = ProgramFolder, FreeHardDisk = the temp folder's free bytes.
void RecordInstallInfo();
// [General] PhyMemorySz, PhyMemoryLoad, TotalPhyMemory; byte counts above 2147483647 are
// written as 2147483647.
void RecordMemoryInfo();
// [General] DirectXInstalled = "DirectX-<major>-<revision>" ("DirectX-9-0"), "DirectX-0-0" when
// the query answers nothing, "ErrorInDetecting" when it fails.
void RecordDirectXVersion();
// InstallFolders under ProgramFolder + "/Pimb".
void BuildInstallPaths();
// The support file's path in the installed Beats folder.
std::string SupportFilePath();
// Shows "Some support files are missing" with the path and "Please reinstall" (lines joined by
// CR LF) when the support file is missing.
void CheckSupportFiles();
// Creates the install root and its Beats, Tunes, Stars and Songs when missing; a failure raises
// the project error.
void MakeInstallFolders();
// DocumentsFolder and UserFolders from the user's documents folder Documents (a trailing "/"
// removed); with none, "Reinstall the Application" is shown and the user folders lie under
// ProgramFolder + "/UserData". Creates the user root when missing (a failure raises the project
// error).
void SetUserFolders(const std::string& documents);
// Each user folder (Beats, Tunes, Stars, Songs, in order) that holds no regular file is filled
// from the installed folder of the same name, keeping file times; CopyFolder reports its own
// errors.
void FillUserFolders();
// EmbedBeats and AllowEditOriginal from [General] SongBeatsOutside and AllowEditOriginal.
void ReadStartupFlags();

}  // namespace composer::engine
