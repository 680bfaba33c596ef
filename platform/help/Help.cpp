#include "platform/help/Help.h"

#include "platform/system/System.h"

namespace platform::help {
namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

}  // namespace

void HelpFileSet() {
  Folder() = system::ProgramFolder() + "/help/" + system::ProgramName();
}

void HelpFileClear() { Folder().clear(); }

const std::string& HelpFolder() { return Folder(); }

std::string HelpTopicPage(int32_t topic) {
  if (Folder().empty()) return {};
  return Folder() + "/" + std::to_string(topic) + ".html";
}

bool ShowHelpTopic(int32_t topic) {
  const std::string page = HelpTopicPage(topic);
  if (page.empty()) return false;
  return system::Current().OpenWithDefault(page);
}

}  // namespace platform::help
