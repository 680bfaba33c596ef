#pragma once
// The document's change scope, for its own source files only.
#include <cstdint>
#include <utility>
#include <vector>

#include "editor/store/document/FileMemoClass.h"

namespace editor::store {

// Opened by each edit and each undo. The outermost edit scope remembers the document (lists,
// block starts, undo list length, length, changed flag, format) and the blocks made and let go
// meanwhile: Commit frees the blocks let go; leaving without Commit puts the document back and
// frees the blocks made. The outermost scope of either sort gathers the ranges changed and tells
// the listeners at its Commit; a scope left without Commit tells nothing.
class FileMemoClass::ChangeScope {
 public:
  ChangeScope(FileMemoClass& doc, bool undoable);
  ~ChangeScope();
  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;
  void Commit();

 private:
  friend class FileMemoClass;
  FileMemoClass& doc_;
  bool ownsEdit_ = false;
  bool ownsNotice_ = false;
  bool committed_ = false;
  Channel channels_[2];
  std::vector<std::pair<int32_t, int32_t>> starts_;  // block id, start
  size_t undoCount_ = 0;
  int32_t wavWaveINos_ = 0;
  bool dataChanged_ = false;
  int32_t format_[3] = {};  // channels, bits, rate
  std::vector<int32_t> made_, retired_;
  PendingChange editChange_;  // what this edit changed, until it commits
  PendingChange change_;      // what the change this scope tells of changed
};

}  // namespace editor::store
