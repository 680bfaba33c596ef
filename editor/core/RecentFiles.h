#pragma once
#include <string>

namespace editor::core {

// Moves or adds FilePath to the top of the recent-files list (settings section LastFiles, keys
// "1" newest to "5") and rebuilds the menu items of MainWindow(). An empty FilePath only
// rebuilds the menu. Paths are made absolute and compared byte for byte.
void UpdateLastFiles(const std::string& FilePath);

// The menu caption of a path: the whole path below 38 characters, else its first 3 characters,
// " .. " and its last 30 (characters, not bytes).
std::string LastFileCaption(const std::string& path);

}  // namespace editor::core
