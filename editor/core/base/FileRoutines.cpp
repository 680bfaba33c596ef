/*
 * File helpers that report problems through their result, or not at all, instead of throwing to
 * the caller. Existence tests accept regular files only, and the delete helper uses the same test
 * before and after its work to decide its answer. The name helpers work on the text alone and
 * never touch the disk.
 */
#include "editor/core/base/FileRoutines.h"

#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/System.h"
#include "platform/ui/Messages.h"

namespace editor::core {
namespace fs = std::filesystem;

namespace {
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }
bool IsRegular(const std::string& p) {
  // stat follows symbolic links, so a link to a regular file counts as one.
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

bool FileExists(const std::string& path) {
  if (IsBlank(path)) return false;
  const size_t slash = path.rfind('/');
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (last.find_first_of("*?") == std::string::npos) return IsRegular(path);
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  std::error_code ec;
  // A folder that is missing or cannot be read sets ec, which ends the loop and gives false.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Matching is case-sensitive, and with flags 0 a "*" also matches names that start with a dot.
    if (::fnmatch(last.c_str(), name.c_str(), 0) == 0 && it->is_regular_file(ec)) return true;
  }
  return false;
}

bool DeleteFileSafe(const std::string& path) {
  if (path.empty()) return true;
  try {
    if (!FileExists(path)) return true;
    ::unlink(path.c_str());
    return !FileExists(path);
  } catch (...) {
    return false;
  }
}

void SetFileLength(const std::string& path, int64_t length) {
  if (length < 0 || !IsRegular(path)) return;
  // Without O_CREAT, a file that vanished after the check is not created again.
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::ftruncate(fd, static_cast<off_t>(length));
  ::close(fd);
}

std::string GetFileExtension(const std::string& path) {
  if (IsBlank(path)) return "";
  const size_t slash = path.rfind('/');
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (IsBlank(last)) return "";
  const size_t dot = last.rfind('.');
  // "a.tar.gz" gives "gz", and a name ending in a dot gives "".
  if (dot != std::string::npos) last = last.substr(dot + 1);
  for (char& c : last)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return last;
}

std::string MakeValidFileName(const std::string& name) {
  static const std::string bad = "/\\:*?<>|\"";
  std::string out;
  for (char ch : name) {
    unsigned char c = static_cast<unsigned char>(ch);
    // Each byte of a non-ASCII UTF-8 character is above 126, so the whole character is dropped;
    // the result can be empty.
    if (c < 32 || c > 126 || bad.find(ch) != std::string::npos) continue;
    out += ch;
  }
  return out;
}

std::string GetWindowsDrive() { return "C"; }

void ShellOpen(const std::string& target) {
  try {
    platform::system::OpenWithDefault(target);
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
}

}  // namespace editor::core
