/*
 * Supplies a file tab hook whose methods do nothing, so tab calls have no effect without a main
 * window.
 */
#include "editor/editing/EditingNeighbours.h"

namespace editor::editing {

namespace {

class NoFileTabs : public FileTabHook {
 public:
  void RebuildFileFoldTabs() override {}
  void RenameFileTab(int32_t, const std::string&) override {}
  void AddFileTab(const std::string&) override {}
};

}  // namespace

std::unique_ptr<FileTabHook> FileTabHook::MakeDefault() { return std::make_unique<NoFileTabs>(); }

}  // namespace editor::editing
