/*
 * Logs what is asked of the file tabs as plain strings, arguments included, in call order.
 * ScopedFileTabs hands ownership of the recorder to the hook registry and keeps a raw pointer for
 * reading the log.
 */
#pragma once
// Header only; link editor_editing. Recording file tabs.
#include <memory>
#include <string>
#include <vector>

#include "editor/editing/EditingNeighbours.h"

namespace qvtest {

class RecordingFileTabs : public editor::editing::FileTabHook {
 public:
  std::vector<std::string> calls;
  void RebuildFileFoldTabs() override { calls.push_back("RebuildFileFoldTabs"); }
  // Number 2 with caption a is logged as RenameFileTab(2,a), with no space or quotes.
  void RenameFileTab(int32_t no, const std::string& caption) override {
    calls.push_back("RenameFileTab(" + std::to_string(no) + "," + caption + ")");
  }
  void AddFileTab(const std::string& caption) override { calls.push_back("AddFileTab(" + caption + ")"); }
};

// Installs the recording tabs for the lifetime of the object.
class ScopedFileTabs {
 public:
  ScopedFileTabs() : tabs(new RecordingFileTabs) {
    previous_ = editor::editing::FileTabHooks::Install(std::unique_ptr<editor::editing::FileTabHook>(tabs));
  }
  // Nested scopes must end in reverse order, as each reinstalls what it found.
  ~ScopedFileTabs() { editor::editing::FileTabHooks::Install(std::move(previous_)); }
  ScopedFileTabs(const ScopedFileTabs&) = delete;
  ScopedFileTabs& operator=(const ScopedFileTabs&) = delete;
  RecordingFileTabs* tabs;

 private:
  std::unique_ptr<editor::editing::FileTabHook> previous_;
};

}  // namespace qvtest
