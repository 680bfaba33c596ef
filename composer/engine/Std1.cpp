/*
 * Looks up, copies, dates and deletes files for the engine and reads and writes its settings keys.
 * Lookups that should tolerate a different letter case go through ResolveFile, while deletion and
 * temporary names work on the exact path. InitTempFolder sets the globals ProgramFolder and
 * TempFolder, and NewTempFileName and GetTempFreeSpace build on TempFolder, so it has to run
 * before them. ComposerIni also works earlier, because it asks the platform while ProgramFolder is
 * empty.
 */
#include "composer/engine/Std1.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "composer/engine/Globals.h"
#include "platform/ini/Ini.h"
#include "platform/system/System.h"
#include "platform/ui/Messages.h"

namespace fs = std::filesystem;

namespace composer::engine {

namespace {

bool IsBlank(const std::string& s) {
  return s.find_first_not_of(' ') == std::string::npos;
}

bool IsRegularFile(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Merges into a target that may already exist: folders are entered recursively and files already
// present keep their content. Errors leave as exceptions, which CopyFolder turns into its message,
// so a failed copy can leave part of the tree behind.
void CopyTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    fs::path target = to / entry.path().filename();
    // Looks at the entry itself, not at what a link points to, so a link back to a parent folder
    // cannot make the recursion endless.
    auto status = entry.symlink_status();
    if (fs::is_symlink(status)) continue;
    if (fs::is_directory(status)) {
      CopyTree(entry.path(), target);
      // The folder's time is set after its contents are copied, because creating entries inside it
      // would change the time again. A failure to set it is ignored.
      std::error_code ec;
      fs::last_write_time(target, fs::last_write_time(entry.path()), ec);
    } else if (fs::is_regular_file(status)) {
      // Checked without following links, so even a dangling link at the target counts as taken.
      if (fs::exists(fs::symlink_status(target))) continue;
      fs::copy_file(entry.path(), target);
      fs::last_write_time(target, fs::last_write_time(entry.path()));
    }
  }
}

}  // namespace

// Folds only A to Z, byte by byte. Bytes of non-ASCII UTF-8 letters must match exactly, so "É" and
// "é" differ.
bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// The tune cache stores this text and compares it on loading, so a changed format would make
// existing caches stop matching. tm_mon counts from 0 and tm_year from 1900: values 11 and 110
// print as month 12 and year 2010.
std::string FileTimeText(const std::string& path) {
  const std::string file = ResolveFile(path);
  struct stat st{};
  if (file.empty() || ::stat(file.c_str(), &st) != 0) return {};
  std::tm local{};
  const time_t seconds = st.st_mtim.tv_sec;
  if (!::localtime_r(&seconds, &local)) return {};
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d,%02d:%02d:%02d", local.tm_mon + 1,
                local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

bool IsSafeStoredName(const std::string& name) {
  // The explicit length 3 keeps the NUL in the set of refused characters; without it the literal
  // would end there.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos && name != "..";
}

std::string ComposerIni() {
  std::string folder = ProgramFolder.empty() ? platform::system::ProgramFolder() : ProgramFolder;
  return folder + "/QuilvatonePimbComposer.ini";
}

std::string GetIniValue(const std::string& section, const std::string& key,
                        const std::string& defaultValue) {
  return platform::ini::GetString(ComposerIni(), section.empty() ? "General" : section,
                                  key.empty() ? "END" : key, defaultValue);
}

void SetIniValue(const std::string& section, const std::string& key, const std::string& value) {
  platform::ini::WriteKey(ComposerIni(), section.empty() ? "General" : section, key, value);
}

std::string GetIniFileValue(const std::string& section, const std::string& key,
                            const std::string& defaultValue, const std::string& file) {
  return platform::ini::GetString(file, section, key, defaultValue);
}

void SetIniFileValue(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& file) {
  const std::string s = section.empty() ? "General" : section;
  if (key.empty())
    platform::ini::DeleteSection(file, s);
  else
    platform::ini::WriteKey(file, s, key, value);
}

std::string ResolveFile(const std::string& path) {
  if (IsBlank(path)) return {};
  fs::path p(path);
  std::string name = p.filename().string();
  if (name.empty() || name[0] == '.') return {};
  // An exact match wins before the folder is scanned, so other spellings matter only when this one
  // is missing.
  if (IsRegularFile(path)) return path;
  fs::path folder = p.parent_path();
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return {};
  std::string best;
  for (const auto& entry : it) {
    std::string candidate = entry.path().filename().string();
    if (candidate.empty() || candidate[0] == '.') continue;
    if (!SameTextIgnoringCase(candidate, name)) continue;
    if (!IsRegularFile(entry.path().string())) continue;
    // Taking the lowest name makes the result independent of the order in which the folder lists
    // its entries: "Beat.wav" wins over "beat.wav" because "B" is 66 and "b" is 98.
    if (best.empty() || candidate < best) best = candidate;
  }
  if (best.empty()) return {};
  return (folder / best).string();
}

bool FileExists(const std::string& path) { return !ResolveFile(path).empty(); }

bool DeleteFileSafe(const std::string& path) {
  if (IsBlank(path)) return true;
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  // A folder is not a file, so it is left in place and counts as success.
  if (S_ISDIR(st.st_mode)) return true;
  ::unlink(path.c_str());
  // A second look decides the result, not unlink's own answer, so a file that something else
  // removed in the meantime still gives true. Other lstat errors, such as a denied folder, give
  // false.
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// Creates nothing, so two calls without a file made in between can give the same name. If QvkTmp1
// exists and QvkTmp2 does not, this call deletes QvkTmp1 and returns QvkTmp2; the next call
// returns QvkTmp1.
std::string NewTempFileName(const std::string& extension) {
  for (long n = 1;; ++n) {
    std::string name = TempFolder + "/QvkTmp" + std::to_string(n) + "." + extension;
    struct stat st{};
    if (::lstat(name.c_str(), &st) != 0) return name;  // free, or not testable: end here
    if (S_ISDIR(st.st_mode))
      ::rmdir(name.c_str());
    else
      ::unlink(name.c_str());
  }
}

// The dot is replaced too, so "a.wav" becomes "a_wav"; an extension has to be added afterwards.
// The NUL test is needed because strchr also finds the terminator of its search text.
void ReplaceInvalidFileChars(std::string& text) {
  for (char& c : text)
    if (std::strchr("./\\:*?\"<>", c) && c != '\0') c = '_';
}

void ShellOpen(const std::string& target) {
  try {
    platform::system::OpenWithDefault(target);
  } catch (const std::exception& e) {
    if (ErrorTrapsOn)
      platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                           ProductName);
    else
      throw;
  }
}

void InitTempFolder() {
  ProgramFolder = platform::system::ProgramFolder();
  std::string temp = platform::system::Current().TempPath();
  // Callers append "/" and a name, so a trailing slash is dropped, except when the path is the
  // root itself.
  if (temp.size() > 1 && temp.back() == '/') temp.pop_back();
  struct stat st{};
  if (IsBlank(temp) || ::stat(temp.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    TempFolder = ProgramFolder;
  else
    TempFolder = temp;
}

bool CopyFolder(const std::string& source, const std::string& destination) {
  try {
    fs::path from(source);
    // A source such as "x/Beats/" has no last part. Stepping to its parent path gives "x/Beats",
    // so the folder name used below is "Beats" and not blank.
    if (!from.has_filename()) from = from.parent_path();
    // The source itself may not be a link, even one to a folder; this raises the error shown
    // below.
    if (!fs::is_directory(fs::symlink_status(from)))
      throw fs::filesystem_error("No such folder", from, std::make_error_code(std::errc::not_a_directory));
    fs::path into = fs::path(destination) / from.filename();
    CopyTree(from, into);
    std::error_code ec;
    fs::last_write_time(into, fs::last_write_time(from), ec);
    return true;
  } catch (const std::exception& e) {
    platform::ui::MsgBox("Following error occurd while copying folder " + source + "\r\n" + e.what(),
                         platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::Exclamation,
                         "Error message");
    return false;
  }
}

int64_t GetTempFreeSpace() {
  int64_t n = platform::system::Current().FreeBytes(TempFolder + "/");
  return n > 0 ? n : 0;
}

}  // namespace composer::engine
