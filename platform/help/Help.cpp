/*
 * Builds page paths from one process-wide folder string and opens them on the desktop.
 * ShowHelpTopic goes through OpenPageOrSay to OpenPage, which waits on a detached thread and posts
 * the verdict back.
 */
#include "platform/help/Help.h"

#include <thread>

#include "platform/system/System.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Posts.h"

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
  OpenPageOrSay(page);
  return true;
}

void OpenPage(const std::string& page, std::function<void(bool opened)> done) {
  system::System& service = system::Current();
  const auto pid = service.StartOpener(page);
  if (!pid || *pid == 0) {
    // No pid reports false and pid 0 reports true, both on the calling thread.
    if (done) done(pid.has_value());
    return;
  }
  // The thread outlives this call, so it captures by value; mutable lets done be moved on into the
  // posted call.
  std::thread([pid = *pid, waitMs = service.OpenerWaitMs(), done = std::move(done)]() mutable {
    const bool opened = system::AwaitHandOver(pid, waitMs);
    if (done) ui::PostCall([opened, done = std::move(done)] { done(opened); });
  }).detach();
}

void OpenPageOrSay(const std::string& page) {
  OpenPage(page, [page](bool opened) {
    if (!opened) ui::MsgBox("Could not open the page\r\n" + page);
  });
}

}  // namespace platform::help
