#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace editor::core {

// Commands the windows run by name ("File.Open", "File.Save", ...): each command subsystem binds
// its own from its install function at start-up, so windows and commands never link each other.
void BindAction(const std::string& name, std::function<void()> action);
// Runs the action bound to Name; false when none is.
bool RunAction(const std::string& name);
bool IsActionBound(const std::string& name);
// Forgets every binding (the end of a run; tests).
void ClearActions();

// A file dropped on a window: 1 when it was opened, 0 otherwise. Unbound: 0.
using DropAction = std::function<int32_t(const std::string& path)>;
void BindDropAction(DropAction action);
int32_t RunDropAction(const std::string& path);

}  // namespace editor::core
