#include "editor/core/base/TempFolders.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Settings.h"
#include "platform/system/System.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"

namespace editor::core {
namespace fs = std::filesystem;

std::string SystemTempFolder;
std::string WorkFolder;
std::string TempBaseFolder;
std::string InstanceTempFolder;
int32_t TempFileCounter = 0;
int32_t MemoryBudget = 10000000;

namespace {
bool IsFolder(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}
bool AnyEntry(const std::string& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}
std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
}  // namespace

void InitTempFolder() {
  WorkFolder = platform::system::ProgramFolder();
  std::string t = platform::system::Current().TempPath();
  while (t.size() > 1 && t.back() == '/') t.pop_back();
  SystemTempFolder = (Trimmed(t).empty() || !IsFolder(t)) ? WorkFolder : t;
}

void PrepareTempFolders() {
  SetIniValue("General", "InstalledPath", platform::system::ProgramFolder());
  std::string parent = GetIniValue("General", "TmpDir0", SystemTempFolder);
  while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
  if (!IsFolder(parent)) parent = SystemTempFolder;
  TempBaseFolder = (parent == "/" ? "" : parent) + "/RiRaMay2011";
  if (!IsFolder(TempBaseFolder) && ::mkdir(TempBaseFolder.c_str(), 0700) != 0 && errno != EEXIST)
    throw ProjectError("Path/File access error: can not make the temp folder " + TempBaseFolder +
                           " (" + std::strerror(errno) + ")",
                       75);
  SetIniValue("General", "FreeHardDisk", std::to_string(GetTempFreeSpace()));
  InstanceTempFolder = MakeInstanceTempFolder();
}

std::string MakeInstanceTempFolder() {
  double n = std::nearbyint(platform::ui::SecondsSinceMidnight());
  for (int tries = 0; tries < 100000; ++tries) {
    n += 1;
    std::string candidate = TempBaseFolder + "/qv" + std::to_string(static_cast<int64_t>(n));
    if (AnyEntry(candidate)) continue;
    if (::mkdir(candidate.c_str(), 0700) == 0) return candidate;
    if (errno == EEXIST) continue;  // another editor took it a moment ago
    throw ProjectError("Path/File access error: can not make the temp folder " + candidate +
                           " (" + std::strerror(errno) + ")",
                       75);
  }
  throw ProjectError("Path/File access error: no free temp folder name in " + TempBaseFolder, 75);
}

int32_t ComputeMemoryBudget(uint64_t totalBytes) {
  const double t = static_cast<double>(totalBytes);
  double b;
  if (t < 33000000.0)
    b = t * 0.66 * 0.5;
  else if (t < 66500000.0)
    b = t * 0.5 * 0.5;
  else if (t < 157000000.0)
    b = t * 0.33 * 0.5;
  else
    b = std::min(t * 0.25 * 0.5, 67108864.0);
  b = std::nearbyint(b);
  if (b < 10000000.0) b = 10000000.0;
  return static_cast<int32_t>(b);
}

int32_t MeasureMemoryBudget() {
  auto m = platform::system::Current().Memory();
  SetIniValue("General", "PhyMemorySz", std::to_string(m.totalBytes));
  SetIniValue("General", "PhyMemoryLoad", std::to_string(m.loadPercent));
  MemoryBudget = ComputeMemoryBudget(m.totalBytes);
  return MemoryBudget;
}

void CleanTempFolders() {
  if (InstanceTempFolder.empty()) return;
  std::error_code ec;
  auto deleteFiles = [&] {
    bool left = false;
    for (fs::directory_iterator it(InstanceTempFolder, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      if (!fs::remove(it->path(), ec)) left = true;
    }
    return left;
  };
  if (deleteFiles()) platform::ui::Wait(200);
  ::rmdir(InstanceTempFolder.c_str());
}

int64_t GetTempFreeSpace() {
  if (TempBaseFolder.empty()) return 0;
  return platform::system::Current().FreeBytes(TempBaseFolder + "/");
}

bool CheckFreeDisk(int64_t bytes) {
  if (GetTempFreeSpace() > bytes) return true;
  platform::ui::MsgBox("Free disk space for this is low.");
  return false;
}

std::string MakeTempFileName() {
  std::string name;
  do {
    ++TempFileCounter;
    name = InstanceTempFolder + "/tm" + std::to_string(TempFileCounter) + ".tmp";
  } while (FileExists(name));
  return name;
}

}  // namespace editor::core
