#pragma once
#include <memory>
#include <string>
#include <vector>

namespace editor::mainwindow::ui {
class MotherFrm;
}

namespace editor::program {

// The editor's windows from start to close: loads the frame, the bottom panel's progress bar and
// the editing window, opens the file named by Args[1] into slot 1 (a blank file when it names no
// file) and shows both. Files dropped on either window open into a new slot. Call after
// PrepareEditorProcess; closing the frame saves its placement.
std::unique_ptr<editor::mainwindow::ui::MotherFrm> StartEditorWindows(const std::vector<std::string>& Args);

// Opens an existing audio file into a new slot and shows it; false (nothing opened) for a missing
// file, a folder or a type the loaders do not read.
bool OpenDroppedFiles(const std::string& Path);

}  // namespace editor::program
