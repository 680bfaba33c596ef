#pragma once
#include <string>

namespace editor::program {

// Opens an existing audio file into a new slot and shows it; false (nothing opened) for a missing
// file, a folder or a type the loaders do not read.
bool OpenDroppedFiles(const std::string& Path);

}  // namespace editor::program
