/*
 * Picks, creates and finally removes a temp folder private to this process. InitTempFolder must
 * run before PrepareTempFolders, which falls back on SystemTempFolder, sets TempBaseFolder and
 * then clears out folders of ended editors before making its own. Two locks cooperate: one on the
 * shared base folder orders creation against removal, and one inside each instance folder shows
 * that its owner still runs. MakeTempFileName builds on the resulting InstanceTempFolder.
 */
#include "editor/core/base/TempFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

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
  // The error_code overload turns an unreadable or missing path into false instead of an
  // exception.
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}
bool AnyEntry(const std::string& p) {
  // lstat does not follow links, so even a link whose target is gone counts as a taken name.
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}
std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Every running editor holds an exclusive lock on this file in its own instance folder, so a
// folder whose lock is free belongs to an editor that has ended without removing it.
constexpr const char* kLockName = "/instance.lock";

// Lock descriptors of the instance folders this process made, kept open while it runs.
std::map<std::string, int>& HeldLocks() {
  static std::map<std::string, int> locks;
  return locks;
}

// Holds the base folder's lock: making a folder and taking its lock, and the start-up removal of
// abandoned folders, never interleave between editors.
class BaseFolderLock {
 public:
  explicit BaseFolderLock(const std::string& base)
      : fd_(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Blocks until the other holder closes its descriptor.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~BaseFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
  }
  BaseFolderLock(const BaseFolderLock&) = delete;
  BaseFolderLock& operator=(const BaseFolderLock&) = delete;

 private:
  int fd_;
};

// Whether Name is an instance folder's name: "qv" and digits.
bool IsInstanceName(const std::string& name) {
  if (name.size() < 3 || name.compare(0, 2, "qv") != 0) return false;
  for (size_t i = 2; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Takes Folder's lock for this process; false when the folder has no lock file.
bool LockInstanceFolder(const std::string& folder) {
  // O_CLOEXEC keeps the descriptor out of programs started by exec; an inherited copy would hold
  // the lock after this editor has ended.
  const int fd = ::open((folder + kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  // The descriptor must stay open, because closing it would release the lock and mark the folder
  // as abandoned.
  HeldLocks()[folder] = fd;
  return true;
}
}  // namespace

void InitTempFolder() {
  WorkFolder = platform::system::ProgramFolder();
  std::string t = platform::system::Current().TempPath();
  while (t.size() > 1 && t.back() == '/') t.pop_back();
  // Trimming only decides whether the path is blank; the path itself is kept with its blanks.
  SystemTempFolder = (Trimmed(t).empty() || !IsFolder(t)) ? WorkFolder : t;
}

void PrepareTempFolders() {
  SetIniValue("General", "InstalledPath", platform::system::ProgramFolder());
  std::string parent = GetIniValue("General", "TmpDir0", SystemTempFolder);
  while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
  if (!IsFolder(parent)) parent = SystemTempFolder;
  // A parent of "/" becomes empty so that the result starts with one slash, not two.
  TempBaseFolder = (parent == "/" ? "" : parent) + "/RiRaMay2011";
  // EEXIST is accepted because another editor may make the folder between the check and mkdir.
  if (!IsFolder(TempBaseFolder) && ::mkdir(TempBaseFolder.c_str(), 0700) != 0 && errno != EEXIST)
    throw ProjectError("Path/File access error: can not make the temp folder " + TempBaseFolder +
                           " (" + std::strerror(errno) + ")",
                       75);
  // Needs TempBaseFolder to be set, since the free space is measured there and reads 0 while it is
  // empty.
  SetIniValue("General", "FreeHardDisk", std::to_string(GetTempFreeSpace()));
  // This call and the next each take and drop the base lock themselves. Nesting them would hang,
  // as flock treats two separate opens of one folder as rival holders, even within a process.
  RemoveAbandonedInstanceFolders();
  InstanceTempFolder = MakeInstanceTempFolder();
}

void RemoveAbandonedInstanceFolders() {
  if (TempBaseFolder.empty()) return;
  BaseFolderLock baseLock(TempBaseFolder);
  std::error_code ec;
  // Names are gathered first and removed after the loop, so the directory is not changed while it
  // is being iterated.
  std::vector<std::string> abandoned;
  for (fs::directory_iterator it(TempBaseFolder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kindEc;
    if (!IsInstanceName(it->path().filename().string()) || it->is_symlink(kindEc) ||
        !it->is_directory(kindEc))
      continue;
    const std::string folder = it->path().string();
    // Opened without O_CREAT, so looking at a folder never gives it a lock file.
    const int fd = ::open((folder + kLockName).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;  // no lock file: not known to be abandoned
    // Getting the lock without waiting proves that no running editor holds it. The close below
    // drops it again, while the base lock still covers the removal.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) abandoned.push_back(folder);
    ::close(fd);
  }
  // The base lock keeps a new editor from taking a folder's name while it is being removed.
  for (const auto& folder : abandoned) fs::remove_all(folder, ec);
}

std::string MakeInstanceTempFolder() {
  BaseFolderLock baseLock(TempBaseFolder);
  // At 36000.4 seconds past midnight n starts at 36000, so the first name tried is qv36001; each
  // taken name moves on by one.
  double n = std::nearbyint(platform::ui::SecondsSinceMidnight());
  for (int tries = 0; tries < 100000; ++tries) {
    n += 1;
    std::string candidate = TempBaseFolder + "/qv" + std::to_string(static_cast<int64_t>(n));
    if (AnyEntry(candidate)) continue;
    if (::mkdir(candidate.c_str(), 0700) == 0) {
      // Done while the base lock is held, so another editor's clean-up cannot see the new folder
      // before its lock is in place.
      LockInstanceFolder(candidate);
      return candidate;
    }
    if (errno == EEXIST) continue;  // another editor took it a moment ago
    throw ProjectError("Path/File access error: can not make the temp folder " + candidate +
                           " (" + std::strerror(errno) + ")",
                       75);
  }
  throw ProjectError("Path/File access error: no free temp folder name in " + TempBaseFolder, 75);
}

// The share of memory shrinks as the total grows, then the result is held within limits.
// 100,000,000 bytes fall in the third band and give 100,000,000 * 0.33 * 0.5 = 16,500,000.
// 20,000,000 bytes give 6,600,000, raised to 10,000,000. From 536,870,912 bytes up the cap of
// 67,108,864 applies, which also keeps the cast to 32 bits in range.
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
  // Nothing to do when PrepareTempFolders never got as far as making the folder.
  if (InstanceTempFolder.empty()) return;
  std::error_code ec;
  auto deleteFiles = [&] {
    bool left = false;
    for (fs::directory_iterator it(InstanceTempFolder, ec), end; !ec && it != end; it.increment(ec)) {
      // The lock file is a regular file too and goes with the rest; the lock itself lives on the
      // open descriptor.
      if (!it->is_regular_file(ec)) continue;
      if (!fs::remove(it->path(), ec)) left = true;
    }
    return left;
  };
  if (deleteFiles()) platform::ui::Wait(200);
  ::rmdir(InstanceTempFolder.c_str());
  // The lock is given up only after the removal attempt, so until then other editors still see the
  // folder as in use.
  const auto held = HeldLocks().find(InstanceTempFolder);
  if (held != HeldLocks().end()) {
    ::close(held->second);
    HeldLocks().erase(held);
  }
}

int64_t GetTempFreeSpace() {
  if (TempBaseFolder.empty()) return 0;
  return platform::system::Current().FreeBytes(TempBaseFolder + "/");
}

bool CheckFreeDisk(int64_t bytes) {
  // Strictly more is required: exactly the requested number of bytes counts as low, and so does an
  // unmeasurable disk, which reads 0.
  if (GetTempFreeSpace() > bytes) return true;
  platform::ui::MsgBox("Free disk space for this is low.");
  return false;
}

std::string MakeTempFileName() {
  std::string name;
  do {
    // Raising the counter before the test means a name handed out but not yet created is not
    // handed out again by the next call.
    ++TempFileCounter;
    name = InstanceTempFolder + "/tm" + std::to_string(TempFileCounter) + ".tmp";
  } while (FileExists(name));
  return name;
}

}  // namespace editor::core
