#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace editor::core {

// Menu items and keys reach the commands through actions bound by item name at start-up: a
// command target binds its actions from its install function, a window runs them by name and so
// never links a command target. Item names are the menu tree's ("Edit_Paste_Mnu(2)" for an item
// of an indexed menu). User-interface thread only.
using CommandAction = std::function<void()>;
void BindAction(const std::string& item, CommandAction action);
// True when an action is bound to the item (an item unbound with a null action is not).
bool IsActionBound(const std::string& item);
// The items that have an action, sorted.
std::vector<std::string> BoundActions();
// Runs the item's action. A run-time error that leaves it (the commands without an error trap of
// their own pass theirs on) is shown in a message box under the program's title; nothing escapes
// to the caller. False when nothing is bound to the item.
bool RunAction(const std::string& item);
// Runs Action with the same error handling as RunAction.
void RunGuarded(const CommandAction& action);

// Entries of the key dispatcher: a key code (Windows virtual-key numbers: 46 Delete, 67 C, 86 V,
// 88 X) with a shift state (1 Shift, 2 Ctrl, 4 Alt, added) runs a bound item as RunAction does.
void BindKey(int32_t keyCode, int32_t shift, const std::string& item);
// True when the key has an entry (whether or not its item is bound).
bool DispatchKey(int32_t keyCode, int32_t shift);
// The items of the key table's entries, sorted, each once.
std::vector<std::string> KeyTableItems();

// Forgets every binding (tests; a new start-up).
void ClearActions();

}  // namespace editor::core
