#pragma once
#include <string>

// The older recorder's two source buttons start the system's volume control program (a setting,
// "pavucontrol" by default) with its own arguments, by argument list, never through a shell.
namespace editor::recording {

// Index 1 "Playing Devices && Volume" (Record/"VolumeControlPlayArgs", "--tab=3"), 2 "Recording
// Source && Volume" ("VolumeControlRecArgs", "--tab=4"). The program is an absolute path or found
// in PATH; a missing one is reported in a message naming the folders searched.
void StartVolumeControl(int index);

// Program as found: itself when it is an absolute path to a file, else the first PATH folder
// holding it; empty when none does.
std::string FindProgram(const std::string& program, const std::string& pathVariable);

}  // namespace editor::recording
