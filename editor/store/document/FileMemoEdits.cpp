/*
 * Changes one document's audio by inserting, deleting and replacing samples, switching the format
 * and padding the shorter channel with silence. A channel is a list of block ids in no fixed
 * order; each block carries its own 1-based Start, so an edit splits blocks at its borders and
 * then adjusts the Starts of those behind it. The sample edits check their arguments, open a
 * ChangeScope, change the channels, record an undo entry if undo is on, and finish with FinishEdit
 * and Commit. An exception before Commit leaves the scope to put the document back. ReplayGroup
 * later runs the recorded entries backwards.
 */
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "editor/core/base/ErrorTrap.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/FileMemoScope.h"
#include "editor/store/document/ScopedFlag.h"

namespace editor::store {
namespace {

using editor::core::ProjectError;

[[noreturn]] void CallerError(const std::string& what) { throw ProjectError(what); }

// Accepts 1 to length + 1, the last being the place just behind the final sample, where an insert
// appends. The 64-bit sum keeps length + 1 from overflowing at the largest length.
void CheckPosition(int32_t posStart, int32_t length, const char* channel) {
  if (posStart < 1 || posStart > int64_t{length} + 1)
    CallerError(std::string("Position ") + std::to_string(posStart) + " is outside the " + channel +
                " channel of " + std::to_string(length) + " samples");
}

BlkCarrBuffClass& RequireCarrier(BlkCarrBuffClass* carrier, const char* channel) {
  if (!carrier) CallerError(std::string("No audio given for the ") + channel + " channel");
  return *carrier;
}

}  // namespace

// Makes position the start of a block, so that callers can treat blocks as lying wholly before or
// wholly from it. With a block covering 1..10, position 4 falls inside and splits it, while 1 or
// 11 is already a border and changes nothing. At most one block is split, as blocks of a channel
// do not overlap.
void FileMemoClass::SplitAt(Channel& channel, int32_t position) {
  BlockStore& store = Store();
  for (size_t i = 0; i < channel.Blocks.size(); ++i) {
    const int32_t id = channel.Blocks[i];
    const BlockRecord& b = store.Block(id);
    if (!(b.Start < position && int64_t{position} < int64_t{b.Start} + b.Length)) continue;
    int32_t first = 0, second = 0;
    store.BlockSplit(id, position, first, second);
    // Both ids are registered before the check for 0, so if only one half was made, the scope
    // already knows of it when the exception unwinds.
    MadeBlock(first);
    MadeBlock(second);
    if (first == 0 || second == 0) throw ProjectError("A block could not be split");
    channel.Blocks[i] = first;
    // The second half goes to the end of the list, not next to the first, so list order says
    // nothing about sample order. Readers must go by Start.
    channel.Blocks.push_back(second);
    RetireBlock(id);
    return;
  }
}

// Opens a gap of the carrier's length at posStart and fills it with copies of the carrier's
// blocks, leaving the carrier its own. The caller must have checked the position and that the new
// length fits in 32 bits, since the sums here are not checked again.
void FileMemoClass::InsertInto(Channel& channel, int32_t posStart, BlkCarrBuffClass& carrier) {
  BlockStore& store = Store();
  const int32_t length = carrier.WaveINos;
  // Everything that can fail comes before the first block moves.
  SplitAt(channel, posStart);
  std::vector<int32_t> shared, copies;
  carrier.BuffBlocksGet(shared);
  carrier.BuffBlocksGetCopy(copies);
  for (size_t i = 1; i < copies.size(); ++i) MadeBlock(copies[i]);
  // Only blocks already in the channel are shifted. The copies are appended afterwards, otherwise
  // they would be moved by this loop too.
  for (int32_t id : channel.Blocks) {
    const int32_t start = store.Block(id).Start;
    if (start >= posStart) store.BlockSetStart(id, start + length);
  }
  // Slot 0 of both lists is a filler, so ids begin at 1. Copies pair with the carrier's blocks by
  // index: one starting at 1 in the carrier lands on 4 when posStart is 4.
  for (size_t i = 1; i < copies.size() && i < shared.size(); ++i) {
    store.BlockSetStart(copies[i], store.Block(shared[i]).Start + posStart - 1);
    channel.Blocks.push_back(copies[i]);
  }
  channel.Length += length;
  ChangedSamples(channel, posStart, length > 0 ? channel.Length : posStart - 1);
}

// Cuts the range out and returns its blocks, with a filler in slot 0, leaving the caller to retire
// them or keep them for undo. Deleting 3 samples at 4 from a block of 10 gives end 7 and the
// pieces 1..3, 4..6 and 7..10; the middle one is removed and the last moves to Start 4.
std::vector<int32_t> FileMemoClass::DeleteFrom(Channel& channel, int32_t posStart,
                                               int32_t deleteLen) {
  BlockStore& store = Store();
  const int32_t end = posStart + deleteLen;
  SplitAt(channel, posStart);
  SplitAt(channel, end);
  std::vector<int32_t> kept, removed(1, 0);
  for (int32_t id : channel.Blocks) {
    const int32_t start = store.Block(id).Start;
    if (start < posStart || start >= end) {
      kept.push_back(id);
    } else {
      // Removed blocks are renumbered to begin at 1, the numbering InsertInto expects from a
      // carrier, so undo can put them back at any posStart.
      store.BlockSetStart(id, start - posStart + 1);
      removed.push_back(id);
    }
  }
  for (int32_t id : kept) {
    const int32_t start = store.Block(id).Start;
    if (start >= end) store.BlockSetStart(id, start - deleteLen);
  }
  channel.Blocks = std::move(kept);
  // Reported before Length shrinks, so the range reaches the old end, including positions that no
  // longer exist afterwards. A delete of nothing reports an empty range.
  ChangedSamples(channel, posStart, deleteLen > 0 ? channel.Length : posStart - 1);
  channel.Length -= deleteLen;
  return removed;
}

bool FileMemoClass::WaveDataInsert(int32_t PosStart, int32_t WorkChn, BlkCarrBuffClass* FileObL,
                                   BlkCarrBuffClass* FileObR, const std::string& UndoName,
                                   bool IsLastOperation) {
  CheckWorkChn(WorkChn);
  const bool left = LeftTouched(WorkChn), right = RightTouched(WorkChn);
  auto check = [&](const Channel& c, BlkCarrBuffClass* carrier, const char* name) {
    CheckPosition(PosStart, c.Length, name);
    if (int64_t{c.Length} + RequireCarrier(carrier, name).WaveINos >
        std::numeric_limits<int32_t>::max())
      CallerError(std::string("The ") + name + " channel would pass the largest length");
  };
  if (left) check(channels_[0], FileObL, "left");
  if (right) check(channels_[1], FileObR, "right");
  // One undo entry records one length for both channels: carriers of unequal length would be
  // undone wrongly in one of them.
  if (left && right && FileObL->WaveINos != FileObR->WaveINos)
    CallerError("The left and right audio to insert differ in length");

  ChangeScope scope(*this, true);
  if (left) InsertInto(channels_[0], PosStart, *FileObL);
  if (right) InsertInto(channels_[1], PosStart, *FileObR);
  const int32_t inserted = left ? FileObL->WaveINos : FileObR->WaveINos;

  if (UndoIsOn()) {
    UndoRecord e = NewEntry(UndoKind::Insert, IsLastOperation ? UndoName : "", IsLastOperation);
    e.PosStart = PosStart;
    e.WorkChn = WorkChn;
    e.Length = inserted;
    // The entry is pushed before the bookmarks are handled, so UnDoListNo() already gives this
    // entry's number.
    undoList_.push_back(std::move(e));
    if (BookmarksMove(WorkChn)) BookmarksOnInsert(PosStart, inserted, UnDoListNo());
  } else if (BookmarksMove(WorkChn)) {
    BookmarksOnInsert(PosStart, inserted, 0);
  }
  FinishEdit(UndoName, IsLastOperation);
  scope.Commit();
  return true;
}

bool FileMemoClass::WaveDataDelete(int32_t PosStart, int32_t WorkChn, int32_t DeleteLen,
                                   const std::string& UndoName, bool IsLastOperation) {
  CheckWorkChn(WorkChn);
  const bool left = LeftTouched(WorkChn), right = RightTouched(WorkChn);
  // Checks finish before the scope opens, so a refused call has changed nothing.
  if (DeleteLen < 0) CallerError("Length to delete " + std::to_string(DeleteLen) + " is negative");
  auto check = [&](const Channel& c, const char* name) {
    CheckPosition(PosStart, c.Length, name);
    if (int64_t{PosStart} + DeleteLen - 1 > c.Length)
      CallerError(std::string("Deleting ") + std::to_string(DeleteLen) + " samples from " +
                  std::to_string(PosStart) + " runs past the end of the " + name + " channel of " +
                  std::to_string(c.Length) + " samples");
  };
  if (left) check(channels_[0], "left");
  if (right) check(channels_[1], "right");

  ChangeScope scope(*this, true);
  std::vector<int32_t> removedLeft(1, 0), removedRight(1, 0);
  if (left) removedLeft = DeleteFrom(channels_[0], PosStart, DeleteLen);
  if (right) removedRight = DeleteFrom(channels_[1], PosStart, DeleteLen);

  if (!UndoIsOn()) {
    for (size_t i = 1; i < removedLeft.size(); ++i) RetireBlock(removedLeft[i]);
    for (size_t i = 1; i < removedRight.size(); ++i) RetireBlock(removedRight[i]);
    if (BookmarksMove(WorkChn)) BookmarksOnDelete(PosStart, DeleteLen, 0);
  } else {
    UndoRecord e = NewEntry(UndoKind::Delete, IsLastOperation ? UndoName : "", IsLastOperation);
    e.PosStart = PosStart;
    e.WorkChn = WorkChn;
    e.Length = DeleteLen;
    if (left) {
      // The count leaves out the filler in slot 0 and must be read before the list is moved away
      // on the next line.
      e.SavedLeftCount = static_cast<int32_t>(removedLeft.size()) - 1;
      e.SavedLeft = std::move(removedLeft);
    }
    if (right) {
      e.SavedRightCount = static_cast<int32_t>(removedRight.size()) - 1;
      e.SavedRight = std::move(removedRight);
    }
    undoList_.push_back(std::move(e));
    if (BookmarksMove(WorkChn)) BookmarksOnDelete(PosStart, DeleteLen, UnDoListNo());
  }
  FinishEdit(UndoName, IsLastOperation);
  scope.Commit();
  return true;
}

// Deletes what the new audio covers, then inserts it, all within one outer scope. Audio longer
// than the rest of the channel lengthens it: 8 samples at position 6 of 10 delete 5 and insert 8,
// giving 13.
void FileMemoClass::WaveDataReplace(int32_t PosStart, int32_t WorkChn, BlkCarrBuffClass* FileObL,
                                    BlkCarrBuffClass* FileObR, const std::string& UndoName,
                                    bool IsLastOperation) {
  CheckWorkChn(WorkChn);
  const bool left = LeftTouched(WorkChn), right = RightTouched(WorkChn);
  if (left) {
    CheckPosition(PosStart, channels_[0].Length, "left");
    RequireCarrier(FileObL, "left");
  }
  if (right) {
    CheckPosition(PosStart, channels_[1].Length, "right");
    RequireCarrier(FileObR, "right");
  }
  ChangeScope scope(*this, true);
  ScopedFlag replacing(replaceInProgress_);
  if (left) {
    const int32_t n = std::min(FileObL->WaveINos, channels_[0].Length - PosStart + 1);
    // Passing false marks the delete as a step of a larger operation: padding waits, and undo
    // takes it back together with the insert that follows.
    WaveDataDelete(PosStart, 1, n, UndoName, false);
  }
  if (right) {
    const int32_t n = std::min(FileObR->WaveINos, channels_[1].Length - PosStart + 1);
    WaveDataDelete(PosStart, 2, n, UndoName, false);
  }
  // The insert compares the two carriers' lengths only now, after the deletes. If it throws, the
  // outer scope ends without Commit and the deletes are reversed as well.
  WaveDataInsert(PosStart, WorkChn, FileObL, FileObR, UndoName, IsLastOperation);
  scope.Commit();
}

void FileMemoClass::FinishEdit(const std::string& undoName, bool isLastOperation) {
  if (isLastOperation) {
    // Channels are evened out only after the last step, since steps in between may leave them
    // unequal. This comes before UpdateLength, which must see the padded lengths.
    if (WavFmtChannel == 2) EqualizeChannelLengths(undoName);
    UndoInfoUpdateMenu();
  }
  UpdateLength();
  DataChanged = true;
}

// A value of 0 keeps the current setting. The undo entry holds the old format in borrowed fields:
// bits in PosStart, channels in WorkChn and rate in Length, which ReplayGroup reads back in the
// same arrangement.
void FileMemoClass::WaveDataChangeFmt(int32_t NewChn, int32_t NewBits, int32_t NewFreq,
                                      const std::string& UndoName) {
  ChangeScope scope(*this, true);
  if (UndoIsOn()) {
    UndoRecord e = NewEntry(UndoKind::Format, UndoName, false);
    e.PosStart = WavFmtBits;
    e.WorkChn = WavFmtChannel;
    e.Length = WavFmtFreq;
    undoList_.push_back(std::move(e));
  }
  const bool changes = (NewChn != 0 && NewChn != WavFmtChannel) ||
                       (NewBits != 0 && NewBits != WavFmtBits) ||
                       (NewFreq != 0 && NewFreq != WavFmtFreq);
  if (NewChn != 0) WavFmtChannel = NewChn;
  if (NewBits != 0) WavFmtBits = NewBits;
  if (NewFreq != 0) WavFmtFreq = NewFreq;
  if (changes) ChangedFormat();
  scope.Commit();
}

void FileMemoClass::EqualizeChannelLengths(const std::string& undoName) {
  Channel& l = channels_[0];
  Channel& r = channels_[1];
  // These values are taken before padding, which makes the lengths equal. With 10 samples left and
  // 7 right, diff is 3, padStart 8 and padChn 2.
  const int32_t diff = std::abs(l.Length - r.Length);
  if (diff == 0) return;
  const int32_t padStart = std::min(l.Length, r.Length) + 1;
  const int32_t padChn = l.Length < r.Length ? 1 : 2;
  BlockStore& store = Store();
  auto pad = [&](Channel& shorter, const Channel& longer) {
    int32_t size = blockSize_;
    while (shorter.Length < longer.Length) {
      // Only the last block is cut short: a gap of 10 with a blockSize_ of 4 gives blocks of 4, 4
      // and 2. The loop ends only if blockSize_ is positive.
      size = std::min(size, longer.Length - shorter.Length);
      const int32_t id = store.BlockNew(size, BlockKind::Silence);
      MadeBlock(id);
      store.BlockSetStart(id, shorter.Length + 1);
      shorter.Blocks.push_back(id);
      shorter.Length += size;
    }
  };
  pad(l, r);
  pad(r, l);
  if (UndoIsOn()) {
    UndoRecord e;
    e.UndoName = undoName;
    // A Padding entry sits right behind the edit that caused it, and ReplayGroup undoes the two
    // together.
    e.Kind = UndoKind::Padding;
    e.IsLastOperation = true;
    e.PosStart = padStart;
    e.WorkChn = padChn;
    e.Length = diff;
    undoList_.push_back(std::move(e));
  }
}

}  // namespace editor::store
