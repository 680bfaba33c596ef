#pragma once
#include <cstdint>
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
// Opens the page of Topic with the default handler (argument list, no shell). False when no help
// folder is set or the page could not be opened.
bool ShowHelpTopic(int32_t topic);

}  // namespace platform::help
