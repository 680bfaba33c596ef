/*
 * Keeps the chooser's folder, drive and filter in step with the disk. Each accepted change ends in
 * Refresh, which reads the folder again and rebuilds both lists; a refused change leaves the lists
 * as they were. Directory errors are taken as error codes, so an unreadable folder gives empty
 * lists instead of an exception. All callers of TheChosFldr share one object and therefore its
 * last state.
 */
#include "editor/editwindow/ChosFldrModel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace editor::editwindow {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Compares without letter case first, so "a.wav" comes before "B.wav". Names that differ only in
// case fall back to the exact comparison, which keeps the order independent of how the directory
// lists them.
bool ByName(const std::string& a, const std::string& b) {
  const std::string la = Lower(a), lb = Lower(b);
  return la != lb ? la < lb : a < b;
}

// The extensions of each filter item, lower case.
const std::vector<std::vector<std::string>>& Extensions() {
  // Rows match the items of FilterText by index; row 0 is the union of the others.
  static const std::vector<std::vector<std::string>> table = {{".wav", ".mp3", ".au"}, {".wav"}, {".mp3"}, {".au"}};
  return table;
}

std::string Normal(const fs::path& p) {
  std::string s = p.lexically_normal().string();
  // Turns "/music/" into "/music" but leaves the root "/" whole. DriveOf relies on this form when
  // it compares folders with mount points.
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool Listable(const std::string& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  return !ec;
}

}  // namespace

const char* ChosFldrModel::FilterText(int item) {
  static const char* const kTexts[kFilters] = {"Audio files (Wav, Mp3, Au)", "Wave files (Wav)", "Mp3 files (Mp3)",
                                               "(Sun/Next) Sound Clip (Au)"};
  return item >= 0 && item < kFilters ? kTexts[item] : "";
}

std::vector<std::string> ChosFldrModel::MountPoints() {
  // Pseudo file systems hold no audio files.
  static const std::set<std::string> kPseudo = {"proc",     "sysfs",  "devpts",    "cgroup",  "cgroup2",  "mqueue",
                                                "securityfs", "debugfs", "tracefs", "pstore",  "bpf",      "configfs",
                                                "fusectl",  "hugetlbfs", "devtmpfs", "autofs", "binfmt_misc", "nsfs",
                                                "efivarfs", "rpc_pipefs", "overlay_meta"};
  std::vector<std::string> out{"/"};
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    if (!(fields >> device >> point >> type) || kPseudo.count(type) || point == "/") continue;
    // Catches by path what the type set lets through, such as a tmpfs on /dev/shm.
    if (point.rfind("/proc", 0) == 0 || point.rfind("/sys", 0) == 0 || point.rfind("/dev", 0) == 0) continue;
    if (std::find(out.begin(), out.end(), point) == out.end()) out.push_back(point);
  }
  // Sorting starts after the first entry so that "/" stays at the top.
  std::sort(out.begin() + 1, out.end());
  return out;
}

std::string ChosFldrModel::DriveOf(const std::string& folder) const {
  std::string best = "/";
  for (const std::string& d : ListDrives()) {
    if (d == "/") continue;
    // The longest matching mount point wins. With "/media" and "/media/usb" mounted,
    // "/media/usb/a" belongs to "/media/usb", while "/media/usb2" belongs to "/media", because the
    // added slash stops a match inside a name.
    if ((folder == d || folder.rfind(d + "/", 0) == 0) && d.size() > best.size()) best = d;
  }
  return best;
}

void ChosFldrModel::SetFolder(const std::string& folder) {
  std::error_code ec;
  fs::path shown = folder.empty() ? fs::path(Drive) : fs::absolute(folder, ec);
  // A failed conversion and a missing folder both fall back to the current drive's root.
  if (ec || !fs::is_directory(shown, ec)) shown = Drive;
  FolderLst = Normal(shown);
  Drive = ThisDrive = LastDrive = DriveOf(FolderLst);
  Refresh();
}

void ChosFldrModel::OpenSubFolder(const std::string& name) {
  const fs::path next = name == ".." ? fs::path(FolderLst).parent_path() : fs::path(FolderLst) / name;
  std::error_code ec;
  if (!fs::is_directory(next, ec)) return;
  FolderLst = Normal(next);
  Refresh();
}

bool ChosFldrModel::ChooseDrive(const std::string& drive) {
  ThisDrive = drive;
  // Tested before the folder or lists are touched, so a refusal only has to put the drive fields
  // back.
  if (!Listable(drive)) {
    Drive = ThisDrive = LastDrive;
    return false;
  }
  Drive = drive;
  FolderLst = Normal(drive);
  LastDrive = ThisDrive;
  Refresh();
  return true;
}

void ChosFldrModel::ChooseFilter(int32_t item) {
  // An unknown item becomes 0, which keeps the table index in Refresh valid.
  FileTypeCmb = item >= 0 && item < kFilters ? item : 0;
  Refresh();
}

void ChosFldrModel::Refresh() {
  SubFolders.clear();
  FileLst.clear();
  const auto& wanted = Extensions()[static_cast<size_t>(FileTypeCmb)];
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(FolderLst, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
       it.increment(ec)) {
    // Kept apart from ec, which controls the loop: an entry whose type cannot be read is skipped
    // without ending the listing.
    std::error_code typeError;
    const std::string name = it->path().filename().string();
    if (it->is_directory(typeError)) {
      SubFolders.push_back(name);
    } else if (it->is_regular_file(typeError)) {
      const std::string ext = Lower(it->path().extension().string());
      if (std::find(wanted.begin(), wanted.end(), ext) != wanted.end()) files.push_back(name);
    }
  }
  std::sort(SubFolders.begin(), SubFolders.end(), ByName);
  std::sort(files.begin(), files.end(), ByName);
  for (const std::string& f : files) FileLst.push_back({f, true});
}

std::string ChosFldrModel::CountText() const {
  const auto n = std::count_if(FileLst.begin(), FileLst.end(), [](const FileRow& r) { return r.Selected; });
  return (n ? std::to_string(n) : std::string("No")) + " files selected";
}

std::vector<std::string> ChosFldrModel::SelectedPaths() const {
  std::vector<std::string> out;
  // The root contributes an empty base, giving "/a.wav" and not "//a.wav".
  const std::string base = FolderLst == "/" ? "" : FolderLst;
  for (const FileRow& row : FileLst)
    if (row.Selected) out.push_back(base + "/" + row.Name);
  return out;
}

ChosFldrModel& TheChosFldr() {
  static ChosFldrModel chooser;
  return chooser;
}

}  // namespace editor::editwindow
