#pragma once
#include <string>

// What the recorders tell the user when a take stops because its files could not be written
// (the take is kept as far as it reached the disk, ready for Done).
namespace editor::recording {

// The message for a take whose files in Folder could not be written: the disk is full, or
// another write error (Reason, which names the file, shown as it is).
std::string TakeStoppedText(const std::string& folder, bool diskFull, const std::string& reason = "");
// The message when the last of a stopped take could not be written at Done: what the files hold
// is inserted.
std::string TakeCutText(const std::string& folder, bool diskFull, const std::string& reason = "");
// The status label after such a stop.
inline constexpr const char* kTakeStoppedStatus = "Stopped: disk full";
inline constexpr const char* kTakeStoppedStatusOther = "Stopped: write failed";

// The folder of Path (Path itself when it has no "/").
std::string FolderOfFile(const std::string& path);

}  // namespace editor::recording
