#pragma once
#include <cstdint>
#include <string>

namespace editor::files::commands {

// The shared file dialog's filter entry, kept between uses (1-based).
extern int32_t DialogFilterIndex;
// The folder the save-selection dialog starts in; LastWaveDir at start-up.
extern std::string LastPartDir;

// File > Open: the open dialog, then the file into the untouched start-up window or a new one.
void OpenFileCommand();
// Opens an audio file named by its path (the command line) as File > Open would, without the
// dialog: refused types and an open path say so.
void OpenFilePath(const std::string& path);
// File > Open Last File: entry Index (1 to 5) of the recent list.
void OpenRecentFile(int16_t index);
// A file dropped on a window: always a new window. Effect 1 when opened, 0 (silently) otherwise.
void OpenDroppedFiles(const std::string& path, int32_t& effect);
// The blank first window of the run.
void NewFileAtStartup();
// File > New: the new-file dialog, then a window of that much silence.
void NewFileCommand();
// File > Close: the current file after its save question; NewCurrent receives the new current
// slot (0 when none is left).
void CloseCurrentFile(int32_t& newCurrent);

// Saves slot MonkNo: Mode 0 save (the dialog only without a usable name), 1 save as, -1 silent,
// 2 save as MP3 (beside the file under an ".mp3" name, the dialog only without a usable name).
// Mode becomes -1 when the user cancelled or the file could not be written; the window is then
// unchanged (its changed flag, name, bookmark flag, side file and the recent list).
void SaveFileCommand(int32_t& Mode, int32_t MonkNo);
// The main window's save: SaveFileCommand on the current slot, then its tabs follow the name.
void MainSaveCommand(int32_t mode);
// File > Save Selected Part: the selected range of the current file to a file of its own.
void SaveSelectedCommand();

// File > "Export to Wma" and Ctrl+Shift+W (item "File_ExportWma_Mnu"): the current file, in a
// format the exporter takes, through the name dialog and the profile window to a WMA file. The
// window keeps its name, changed flag and the recent list. Nothing without a current file.
void ExportWmaCommand();

// Makes these commands the core's file and bookmark commands, binds the windows' named actions
// and the drop action, and sets LastPartDir. Called once at start-up.
void InstallFileCommands();
// Undoes InstallFileCommands (the end of a run; tests).
void ReleaseFileCommands();

}  // namespace editor::files::commands
