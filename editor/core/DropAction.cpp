#include "editor/core/DropAction.h"

namespace editor::core {

namespace {
DropAction& Bound() {
  static DropAction action;
  return action;
}
}  // namespace

void BindDropAction(DropAction action) { Bound() = std::move(action); }

int32_t RunDropAction(const std::string& path) {
  auto action = Bound();  // the action may rebind itself
  return action ? action(path) : 0;
}

}  // namespace editor::core
