/*
 * Keeps two tables, one from item name to action and one from key and shift state to item name. A
 * key press looks up its item and goes through RunAction, so menus and keys share one binding and
 * one error path. Because keys hold names, not actions, a key can be bound before its item's
 * action, and rebinding the item changes what the key does.
 */
#include "editor/core/CommandActions.h"

#include <exception>
#include <map>
#include <set>
#include <utility>

#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::core {

namespace {
struct Bindings {
  std::map<std::string, CommandAction> actions;
  std::map<std::pair<int32_t, int32_t>, std::string> keys;
};
Bindings& Table() {
  static Bindings b;
  return b;
}
void ShowError(const std::string& description) {
  // A command cut short by an exception may not have restored the pointer it set.
  platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default);
  platform::ui::MsgBox(description);
}
}  // namespace

void BindAction(const std::string& item, CommandAction action) { Table().actions[item] = std::move(action); }

bool IsActionBound(const std::string& item) {
  const auto it = Table().actions.find(item);
  return it != Table().actions.end() && it->second;
}

std::vector<std::string> BoundActions() {
  std::vector<std::string> out;
  for (const auto& [item, action] : Table().actions)
    if (action) out.push_back(item);
  return out;
}

bool RunAction(const std::string& item) {
  const auto it = Table().actions.find(item);
  if (it == Table().actions.end() || !it->second) return false;
  const CommandAction action = it->second;  // the action may rebind its own item
  RunGuarded(action);
  return true;
}

void RunGuarded(const CommandAction& action) {
  try {
    action();
  } catch (const qv::ProjectError& e) {
    ShowError(e.Description());
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
}

// Shift states match exactly: an entry for (67, 2) is not found by (67, 3). Binding the same pair
// again replaces its item.
void BindKey(int32_t keyCode, int32_t shift, const std::string& item) { Table().keys[{keyCode, shift}] = item; }

bool DispatchKey(int32_t keyCode, int32_t shift) {
  const auto it = Table().keys.find({keyCode, shift});
  if (it == Table().keys.end()) return false;
  RunAction(it->second);
  return true;
}

std::vector<std::string> KeyTableItems() {
  std::set<std::string> items;
  // Several keys may name one item; the set merges them.
  for (const auto& [key, item] : Table().keys) items.insert(item);
  return {items.begin(), items.end()};
}

void ClearActions() { Table() = Bindings{}; }

}  // namespace editor::core
