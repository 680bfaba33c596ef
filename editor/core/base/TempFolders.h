#pragma once
#include <cstdint>
#include <string>

namespace editor::core {

// Folders of the editor process (paths without a trailing "/").
extern std::string SystemTempFolder;    // the platform's temp path, or the program folder
extern std::string WorkFolder;          // program folder, then program folder + "/Work"
extern std::string TempBaseFolder;      // chosen parent + "/RiRaMay2011", shared by all editors
extern std::string InstanceTempFolder;  // TempBaseFolder + "/qv" + number, this process's own
extern int32_t TempFileCounter;         // raised before each temp name is tried
extern int32_t MemoryBudget;            // resident sample bytes the block store may keep

// WorkFolder = program folder; SystemTempFolder = the platform's temp path, or the program folder
// when that is blank or not a folder.
void InitTempFolder();
// Records InstalledPath, makes TempBaseFolder (under TmpDir0 when that is a folder, else under
// SystemTempFolder), records FreeHardDisk, removes abandoned instance folders, makes
// InstanceTempFolder. Throws ProjectError when a folder cannot be made.
void PrepareTempFolders();
// Removes the instance folders of editors that are no longer running, with their swap files: the
// folders in TempBaseFolder named "qv" + digits whose lock file no running editor holds. A folder
// of any other name, or without a lock file, stays.
void RemoveAbandonedInstanceFolders();
// Makes and returns TempBaseFolder + "/qv" + n, n the first number above the seconds since
// midnight (rounded halves to even) for which no file or folder exists yet. The folder's lock file
// is made and held by this process until CleanTempFolders removes the folder.
std::string MakeInstanceTempFolder();
// The budget for TotalBytes of physical memory: 10,000,000 to 67,108,864 bytes.
int32_t ComputeMemoryBudget(uint64_t totalBytes);
// Records PhyMemorySz and PhyMemoryLoad and sets MemoryBudget.
int32_t MeasureMemoryBudget();
// Empties and removes InstanceTempFolder; TempBaseFolder stays. Nothing is reported.
void CleanTempFolders();

// Bytes free for this user where TempBaseFolder lies; 0 when it cannot be measured.
int64_t GetTempFreeSpace();
// True when more than Bytes are free; otherwise shows "Free disk space for this is low." and
// returns false.
bool CheckFreeDisk(int64_t bytes);
// The next free name InstanceTempFolder + "/tm<n>.tmp"; the file is not made.
std::string MakeTempFileName();

}  // namespace editor::core
