/*
 * Holds the life cycle of an audio document and the small helpers its edits share. StorageReset
 * empties the undo list and both channels and also serves the destructor. CommandScope closes the
 * undo group of a command that fails halfway. The remaining helpers check channel selectors,
 * decide whether bookmarks and undo take part in an edit, and fill new undo entries from the
 * owning slot.
 */
#include "editor/store/document/FileMemoClass.h"

#include <algorithm>
#include <exception>

#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlockStore.h"

namespace editor::store {

FileMemoClass::FileMemoClass() : blockSize_(Store().BlockSize()) {}

FileMemoClass::~FileMemoClass() {
  listeners_.clear();  // a document going away tells no one of its last reset
  try {
    StorageReset();
  } catch (const std::exception&) {
    // A destructor must not throw; a store that fails here is being torn down anyway.
  }
}

const UndoRecord& FileMemoClass::UndoEntry(int32_t k) const {
  if (k < 1 || k > UnDoListNo()) throw editor::core::ProjectError("Undo entry out of range");
  return undoList_[static_cast<size_t>(k - 1)];
}

const std::vector<int32_t>& FileMemoClass::ChannelBlocks(int32_t channel) const {
  if (channel != 1 && channel != 2) throw editor::core::ProjectError("Channel must be 1 or 2");
  return channels_[channel - 1].Blocks;
}

void FileMemoClass::StorageReset() {
  // Undo entries own blocks of their own, so they are released as well as the channels' blocks,
  // and garbage files are collected after both.
  UndoInfoReset();
  BlockStore& store = Store();
  for (Channel& c : channels_) {
    for (int32_t id : c.Blocks) store.BlockFree(id);
    c.Blocks.clear();
    c.Length = 0;
  }
  WavWaveINos = 0;
  store.CollectGarbageFiles();
  DataChanged = false;
  Notify(FileMemoChange{FileMemoChange::Kind::Reset});
}

editor::core::MonkSlot* FileMemoClass::Slot() const { return editor::core::FindMonkSlot(ThisMonkNo); }

bool FileMemoClass::UndoIsOn() const { return editor::core::Settings().UndoOptionON && !SwitchUndoOff; }

FileMemoClass::CommandScope::CommandScope(FileMemoClass& doc, std::string undoName)
    : doc_(doc), name_(std::move(undoName)), entries_(doc.undoList_.size()), exceptions_(std::uncaught_exceptions()) {}

FileMemoClass::CommandScope::~CommandScope() {
  // Comparing with the count at construction detects an error that began inside this scope, even
  // when the scope was made during other unwinding. Nothing is done if no entry was added.
  if (std::uncaught_exceptions() <= exceptions_ || doc_.undoList_.size() <= entries_) return;
  UndoRecord& newest = doc_.undoList_.back();
  if (newest.IsLastOperation) return;
  // With 3 entries before the command and 2 recorded by it, entry 5 now ends the group.
  newest.IsLastOperation = true;
  if (newest.UndoName.empty()) newest.UndoName = name_;
  // An exception leaving a destructor during unwinding would end the program.
  try {
    doc_.UndoInfoUpdateMenu();
  } catch (...) {
    // the error under way is the one to report
  }
}

bool FileMemoClass::BookmarksMove(int32_t workChn) const {
  // Changing one channel of a stereo file leaves the other's audio in place, so bookmarks stay
  // too; in a mono file channel 1 is all the audio.
  return bookmarkHolds_ == 0 && !SwitchUndoOff && !replaceInProgress_ && (workChn == 0 || WavFmtChannel != 2);
}

void FileMemoClass::CheckWorkChn(int32_t workChn) const {
  if (workChn < 0 || workChn > 2)
    throw editor::core::ProjectError("Channel selector " + std::to_string(workChn) +
                                     " is not 0, 1 or 2");
}

UndoRecord FileMemoClass::NewEntry(int32_t kind, const std::string& name, bool isLast) const {
  UndoRecord e;
  e.Kind = kind;
  e.UndoName = name;
  e.IsLastOperation = isLast;
  if (const editor::core::MonkSlot* s = Slot()) {
    e.SelStartBefore = s->SelectionStart;
    e.SelEndBefore = s->SelectionEnd;
    e.ViewStartBefore = s->ViewStart;
    e.ViewLengthBefore = s->ViewLength;
  }
  return e;
}

void FileMemoClass::UpdateLength() {
  // With 100 samples left and 80 right the document is 100 long.
  WavWaveINos = std::max(channels_[0].Length, channels_[1].Length);
}

}  // namespace editor::store
