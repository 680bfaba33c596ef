/*
 * Builds the messages shown when a take's files could not be written, and finds the folder to name
 * in them. Both texts get their cause from Why.
 */
#include "editor/recording/TakeStopped.h"

namespace editor::recording {

namespace {
std::string Why(const std::string& folder, bool diskFull, const std::string& reason) {
  // A full disk takes precedence over any reason given.
  if (diskFull) return "the disk is full (" + folder + ").";
  return reason.empty() ? "cannot write to " + folder + "." : reason;
}
}  // namespace

std::string TakeStoppedText(const std::string& folder, bool diskFull, const std::string& reason) {
  return "Recording stopped: " + Why(folder, diskFull, reason) + "\r\nDone inserts what was recorded.";
}

std::string TakeCutText(const std::string& folder, bool diskFull, const std::string& reason) {
  return "Recording cut short: " + Why(folder, diskFull, reason) + "\r\nWhat was written is inserted.";
}

std::string FolderOfFile(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return path;
  // A file directly under the root keeps its slash: "/a" gives "/", "/tmp/a" gives "/tmp".
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace editor::recording
