/*
 * Keeps a table of callbacks by name, plus one separate callback for dropped files. Both live in
 * function-local statics, built on first use, so binding works even during static initialisation.
 */
#include "editor/core/BoundActions.h"

#include <map>

namespace editor::core {

namespace {
std::map<std::string, std::function<void()>>& Table() {
  static std::map<std::string, std::function<void()>> table;
  return table;
}
DropAction& Drop() {
  static DropAction drop;
  return drop;
}
}  // namespace

// Binding a name again replaces its action; an empty action removes the name, so RunAction never
// meets an empty one.
void BindAction(const std::string& name, std::function<void()> action) {
  if (action)
    Table()[name] = std::move(action);
  else
    Table().erase(name);
}

bool RunAction(const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  auto action = it->second;  // the action may rebind itself
  action();
  return true;
}

bool IsActionBound(const std::string& name) { return Table().count(name) != 0; }

void ClearActions() {
  Table().clear();
  Drop() = nullptr;
}

void BindDropAction(DropAction action) { Drop() = std::move(action); }

int32_t RunDropAction(const std::string& path) { return Drop() ? Drop()(path) : 0; }

}  // namespace editor::core
