#pragma once
#include <cstdint>
#include <functional>

namespace editor::files {

// Opens the help page of a topic number; bound by the program's help layer at start-up.
// Unbound: the request does nothing.
extern std::function<void(int32_t topic)> ShowHelpTopic;
inline void RequestHelp(int32_t topic) {
  if (ShowHelpTopic) ShowHelpTopic(topic);
}

}  // namespace editor::files
