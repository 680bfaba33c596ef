#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/DocumentFakes.h"
#include "fakes/RecordingProgressBarClass.h"
#include "fakes/UiFakes.h"

namespace qvtest {

// A stretch of a test carrier: Length samples of a kind; resident stretches hold First, First + 1, ...
struct Stretch {
  int32_t kind;  // 2 resident, 3 swap only (written, then evicted), 5 silence
  int32_t length;
  int16_t first = 1;
};

// A bookmark's name and positions.
struct Span {
  std::string name;
  int32_t from, to;
  bool operator==(const Span&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Span& s);

// Slot 1 (current) holds a fresh document over a store of its own in a temp instance folder,
// with the fake messages, progress bar, undo menu, Clear Undo dialog and view controller.
class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest();
  ~DocumentTest() override;

  UiFakes fakes;
  ScopedAppProgressBar progress;
  RecordingUndoMenu menu;
  ScopedUndoClear undoClear;
  std::string folder;
  editor::store::BlockStore* store = nullptr;
  editor::store::FileMemoClass* doc = nullptr;
  FakeWavBox* box = nullptr;

  editor::core::MonkSlot& Slot() { return editor::core::MonkSlots[1]; }

  // A carrier of the stretches in order, starts from 1.
  std::unique_ptr<editor::store::BlkCarrBuffClass> Carrier(const std::vector<Stretch>& stretches);
  // Sets the format and puts the channels in without undo, as a loader does; DataChanged false.
  void Fill(int32_t channels, const std::vector<Stretch>& left, const std::vector<Stretch>& right = {});
  // Every sample of a channel (1 left, 2 right), read with WaveL / WaveR.
  std::vector<int16_t> Samples(int32_t channel);
  // Samples a list of stretches holds.
  static std::vector<int16_t> Expected(const std::vector<Stretch>& stretches);
  // Blocks of the store that are not free.
  int32_t LiveBlocks() const;
  // Adds a bookmark to slot 1.
  void AddBookmark(const std::string& name, int32_t from, int32_t to, int32_t floating = 1);
  std::vector<Span> Bookmarks();

 private:
  std::unique_ptr<editor::store::BlockStore> previousStore_;
  bool previousUndoOption_;
};

}  // namespace qvtest
