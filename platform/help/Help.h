#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform::help {

// The program's help: a folder of HTML pages, one per topic number ("<n>.html"), opened in the
// desktop's web browser. Until HelpFileSet, and after HelpFileClear, requests open nothing.

// Sets the help folder to <program folder>/help/<program name>.
void HelpFileSet();
// Empties the help folder setting.
void HelpFileClear();
// The current help folder; empty when none is set.
const std::string& HelpFolder();
// The page of a topic in the current folder; empty when none is set.
std::string HelpTopicPage(int32_t topic);
// Opens the page of Topic as OpenPageOrSay does. False when no help folder is set (nothing is
// opened or said).
bool ShowHelpTopic(int32_t topic);

// Opens Page (a help page, a web or mail address) with the desktop's default handler (argument
// list, no shell) and returns at once, so the windows stay responsive. The opener's verdict is
// awaited on a worker thread for the system service's OpenerWaitMs at most (an opener still running
// then has taken the page); Done(opened) then runs on the user-interface thread (posted through
// platform::ui::PostCall), or at once when the opener could not be started or was done already.
void OpenPage(const std::string& page, std::function<void(bool opened)> done);
// OpenPage that says "Could not open the page", CR LF, Page in a message box when the page was
// not opened.
void OpenPageOrSay(const std::string& page);

}  // namespace platform::help
