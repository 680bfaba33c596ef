/*
 * Finds the volume control program named in the settings and starts it with the arguments for the
 * chosen button. StartVolumeControl reads the settings, FindProgram resolves the name against
 * PATH, and the result is either started or reported as not found.
 */
#include "editor/recording/VolumeControl.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "editor/core/base/Settings.h"
#include "platform/system/System.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::recording {
namespace {

std::vector<std::string> Folders(const std::string& path) {
  std::vector<std::string> out;
  std::stringstream s(path);
  for (std::string f; std::getline(s, f, ':');)
    if (!f.empty()) out.push_back(f);
  return out;
}

bool Executable(const std::string& file) { return ::access(file.c_str(), X_OK) == 0; }

// Splits Args at blanks into separate arguments.
std::vector<std::string> Arguments(const std::string& args) {
  std::vector<std::string> out;
  std::stringstream s(args);
  // Quotes have no meaning here: an argument with a blank inside is split in two.
  for (std::string a; s >> a;) out.push_back(a);
  return out;
}

}  // namespace

std::string FindProgram(const std::string& program, const std::string& pathVariable) {
  if (program.empty()) return {};
  // A name containing a slash is tested as given, and PATH is not searched.
  if (program.find('/') != std::string::npos) return Executable(program) ? program : std::string();
  for (const std::string& folder : Folders(pathVariable))
    if (Executable(folder + "/" + program)) return folder + "/" + program;
  return {};
}

void StartVolumeControl(int index) {
  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Wait);
  const std::string program = editor::core::GetIniValue("Record", "VolumeControlProgram", "pavucontrol");
  // Index 1 takes the playing arguments; any other index takes the recording ones.
  const std::string args = index == 1 ? editor::core::GetIniValue("Record", "VolumeControlPlayArgs", "--tab=3")
                                      : editor::core::GetIniValue("Record", "VolumeControlRecArgs", "--tab=4");
  const char* path = std::getenv("PATH");
  // An unset PATH counts as empty, since a string cannot be built from null.
  const std::string found = FindProgram(program, path ? path : "");
  // The normal pointer returns before the message box can open.
  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default);
  if (found.empty()) {
    std::string folders;
    for (const std::string& f : Folders(path ? path : "")) folders += (folders.empty() ? "" : " and ") + f;
    platform::ui::MsgBox("The file " + program + " is not found in " + folders +
                         "\r\nthat is needed to set recording sound source\r\nPlease set recording source using volume "
                         "control in windows task bar.");
    return;
  }
  platform::system::Systems::Get().StartProgram(found, Arguments(args));
}

}  // namespace editor::recording
