#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace editor::editing {

// The main window's file tabs.
class FileTabHook {
 public:
  virtual ~FileTabHook() = default;
  // Rebuilds the folding file-name tabs, one per open file in order.
  virtual void RebuildFileFoldTabs() = 0;
  // Updates the strip entry of slot MonkNo, or adds one for the current slot when it has none.
  virtual void RenameFileTab(int32_t MonkNo, const std::string& Caption) = 0;
  // Appends an entry for the current file.
  virtual void AddFileTab(const std::string& Caption) = 0;
  // Without the main window: nothing.
  static std::unique_ptr<FileTabHook> MakeDefault();
};
using FileTabHooks = platform::ui::Service<FileTabHook>;

}  // namespace editor::editing
