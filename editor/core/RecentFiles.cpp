/*
 * Keeps the list of the last five files in the settings and mirrors it in the main window's menu
 * state. Each update reads the five stored entries, moves the given path to the top, writes them
 * back and rebuilds the menu items from the result.
 */
#include "editor/core/RecentFiles.h"

#include <array>
#include <filesystem>
#include <vector>

#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"

namespace editor::core {
namespace {

constexpr int kListSize = 5;
// A shortened caption has 3 + 4 + 30 = 37 characters, so 38 is the first length that shortening
// makes smaller.
constexpr size_t kWholeBelow = 38;
constexpr size_t kHeadChars = 3, kTailChars = 30;

// Byte offsets of the UTF-8 characters of Text (a byte that starts no valid sequence counts as
// one character).
std::vector<size_t> CharStarts(const std::string& text) {
  std::vector<size_t> starts;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter adds one
  // offset. The first byte is always recorded.
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 || starts.empty()) starts.push_back(i);
  return starts;
}

std::string Absolute(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p(path);
  if (p.is_absolute()) return path;
  auto abs = std::filesystem::absolute(p, ec);
  // If the current folder cannot be resolved, the path is kept as given.
  return ec ? path : abs.string();
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::string LastFileCaption(const std::string& path) {
  const std::vector<size_t> starts = CharStarts(path);
  if (starts.size() < kWholeBelow) return path;
  // Cutting at character offsets keeps a multi-byte letter whole. With 40 characters the tail
  // starts at character 10.
  return path.substr(0, starts[kHeadChars]) + " .. " + path.substr(starts[starts.size() - kTailChars]);
}

void UpdateLastFiles(const std::string& FilePath) {
  std::array<std::string, kListSize + 1> list;  // 1 to 5
  for (int i = 1; i <= kListSize; ++i) list[i] = GetIniValue("LastFiles", std::to_string(i), "");

  if (!FilePath.empty()) {
    const std::string path = Absolute(FilePath);
    int found = 0;
    for (int i = 1; i <= kListSize; ++i)
      if (list[i] == path) {
        found = i;
        break;
      }
    // A path found at 3 moves entries 1 and 2 down and leaves 4 and 5 alone; a new path pushes out
    // entry 5.
    const int last = found ? found : kListSize;  // the entry that makes room
    // Runs from the bottom up, so each entry is copied before it is overwritten.
    for (int i = last; i > 1; --i) list[i] = list[i - 1];
    list[1] = path;
    for (int i = 1; i <= kListSize; ++i) SetIniValue("LastFiles", std::to_string(i), list[i]);
  }

  MainWindowState& w = MainWindow();
  w.LastFileItems.clear();
  // The item keeps its list position i, so skipping a blank entry does not renumber the later
  // ones.
  for (int i = 1; i <= kListSize; ++i)
    if (!IsBlank(list[i])) w.LastFileItems.push_back({i, LastFileCaption(list[i]), true});
  // Item 0 stays, disabled, only while no file is listed.
  w.OpenLastFileVisible = w.LastFileItems.empty();
  w.OpenLastFileEnabled = !w.LastFileItems.empty();
  w.Changed();
}

}  // namespace editor::core
