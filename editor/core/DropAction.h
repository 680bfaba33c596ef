#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace editor::core {

// A file dropped on a window: the windows run the bound action, which the file commands bind at
// start-up. It answers 1 when the file was opened, 0 otherwise (unbound: 0).
using DropAction = std::function<int32_t(const std::string& path)>;
void BindDropAction(DropAction action);
int32_t RunDropAction(const std::string& path);

}  // namespace editor::core
