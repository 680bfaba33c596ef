#include "services/service0/Service0.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/mail/Mail.h"

namespace services::service0 {

namespace {

// The entries of the open folder Fd, "." and ".." left out. Reading them all first keeps the walk
// clear of the folder changing under it.
bool ListEntries(int fd, std::vector<std::string>& names) {
  const int own = ::dup(fd);
  if (own < 0) return false;
  DIR* dir = ::fdopendir(own);
  if (!dir) {
    ::close(own);
    return false;
  }
  while (const dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names.emplace_back(e->d_name);
  }
  ::closedir(dir);
  return true;
}

// Empties the open folder Fd; false at the first entry that could not be removed.
bool EmptyFolder(int fd, const UnlinkAt& unlink) {
  std::vector<std::string> names;
  if (!ListEntries(fd, names)) return false;
  for (const std::string& name : names) {
    struct stat st {};
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
      const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) return false;
      const bool emptied = EmptyFolder(sub, unlink);
      ::close(sub);
      if (!emptied || unlink(fd, name.c_str(), AT_REMOVEDIR) != 0) return false;
    } else if (unlink(fd, name.c_str(), 0) != 0) {
      return false;
    }
  }
  return true;
}

// Path with links, ".", ".." and trailing "/" resolved; empty when it cannot be resolved.
std::string Resolved(const char* path) {
  if (!path || !*path) return {};
  char* real = ::realpath(path, nullptr);
  if (!real) return {};
  std::string out(real);
  std::free(real);
  return out;
}

// The user's home folders, resolved: $HOME and the account's own (they may differ).
std::vector<std::string> HomeFolders() {
  std::vector<std::string> homes{Resolved(std::getenv("HOME"))};
  const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    homes.push_back(Resolved(found->pw_dir));
  return homes;
}

}  // namespace

bool ProtectedFolder(const std::string& folder, const std::vector<std::string>& homes) {
  if (folder.empty() || folder[0] != '/') return true;
  if (folder.find('/', 1) == std::string::npos) return true;  // the root or directly under it
  for (const std::string& home : homes) {
    if (home.empty()) continue;
    if (home == folder) return true;
    if (home.size() > folder.size() && home.compare(0, folder.size(), folder) == 0 &&
        home[folder.size()] == '/')
      return true;
  }
  return false;
}

int32_t RemoveFolderTree(const char* path, int32_t length, const UnlinkAt& unlink) {
  if (!path || length <= 0) return 0;
  const std::string folder(path, ::strnlen(path, static_cast<size_t>(length)));
  if (folder.empty()) return 0;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return 0;
  // Judged by what the path names after resolving; the folder opened must be that one.
  const std::string resolved = Resolved(folder.c_str());
  struct stat opened {}, named {};
  if (ProtectedFolder(resolved, HomeFolders()) || ::fstat(fd, &opened) != 0 ||
      ::stat(resolved.c_str(), &named) != 0 || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    ::close(fd);
    return 0;
  }
  const bool emptied = EmptyFolder(fd, unlink);
  ::close(fd);
  if (!emptied) return 0;
  return unlink(AT_FDCWD, folder.c_str(), AT_REMOVEDIR) == 0 ? 1 : 0;
}

int32_t Qv0Service01(const char* path, int32_t length) {
  return RemoveFolderTree(path, length, [](int dirFd, const char* name, int flags) {
    return ::unlinkat(dirFd, name, flags);
  });
}

int32_t SendMailWaiting(const char* subject, const char* body, const char* attachment, int waitMs) {
  if (!subject || !body || !attachment) return 0;
  return platform::mail::SendAttachment(subject, body, attachment, waitMs) ? 1 : 0;
}

int32_t Qv0Service02(int32_t, const char*, const char* subject, const char* body, const char* attachment) {
  return SendMailWaiting(subject, body, attachment, platform::mail::kDefaultWaitMs);
}

}  // namespace services::service0
