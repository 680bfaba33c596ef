#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/store/document/FileMemoChange.h"
#include "editor/store/document/UndoRecord.h"

namespace editor::core {
struct MonkSlot;
}

namespace editor::store {

class BlkCarrBuffClass;

// The document of one open audio file: its format, each channel as a set of blocks of the block
// store, its length, its changed flag and its undo list.
//
// Positions are 1-based sample numbers. WorkChn selects channels: 0 both, 1 left (the only
// channel of a mono file), 2 right. Each channel's block list is a set: every block carries its
// own start, the blocks cover disjoint ranges, and edits append new blocks and put the first half
// of a split block in its place; nothing sorts a list. The document owns every id of its lists
// and every id saved in an unreleased undo entry.
//
// The document belongs to the slot numbered ThisMonkNo: it saves that slot's selection and view
// in its undo entries, restores them on undo and moves that slot's floating bookmarks with the
// audio. A document whose slot does not exist records zeros and moves no bookmark.
//
// Reads trap no errors; a failure of the block store reaches the caller as the project error.
// Each edit (insert, delete, replace, format change) either completes or, when the block store
// fails on the way, leaves the document, its undo list and the blocks it holds as they were.
// Listeners hear of every completed change once: an edit, an undo, a format change, a reset.
// User-interface thread only.
class FileMemoClass {
 public:
  // Block size from the store's memory budget; both channels empty, no undo entries.
  FileMemoClass();
  // StorageReset.
  ~FileMemoClass();
  FileMemoClass(const FileMemoClass&) = delete;
  FileMemoClass& operator=(const FileMemoClass&) = delete;

  int32_t WavFmtChannel = 0;  // 1 or 2
  int32_t WavFmtFreq = 0;     // Hz
  int32_t WavFmtBits = 0;     // 8 or 16; the store holds every sample as 16-bit in this scale
  int32_t WavWaveINos = 0;    // the longer channel's length, recomputed by every insert and delete
  // While true, inserts and deletes record no undo entry and move no bookmark.
  bool SwitchUndoOff = false;
  bool DataChanged = false;  // the document differs from its file
  int32_t ThisMonkNo = 0;    // owning slot
  int32_t OrgRoFileInUse = 0;  // source-file entry that the WAV loader reads in place

  int32_t UnDoListNo() const { return static_cast<int32_t>(undoList_.size()); }
  // Entries 1 to UndoReleasedNo are released: their blocks are freed and they can't be undone.
  int32_t UndoReleasedNo() const { return undoReleasedNo_; }
  // Entry K, 1 to UnDoListNo.
  const UndoRecord& UndoEntry(int32_t k) const;

  int32_t LeftLength() const { return channels_[0].Length; }
  int32_t RightLength() const { return channels_[1].Length; }
  // The block ids of a channel (1 left, 2 right) in list order; they stay the document's.
  const std::vector<int32_t>& ChannelBlocks(int32_t channel) const;
  int32_t BlockSize() const { return blockSize_; }

  // Releases every undo entry, frees both channels' blocks, sets the lengths to 0, collects
  // garbage files and clears DataChanged. Format, ThisMonkNo and SwitchUndoOff stay.
  void StorageReset();

  // --- Change notices ------------------------------------------------------------------------
  // Listener hears of every change from now on, after it is complete (the document may be read
  // then; an edit made by a listener is a change of its own). Returns the number that removes it.
  int32_t AddChangeListener(FileMemoListener listener);
  void RemoveChangeListener(int32_t number);

  // --- Reads ---------------------------------------------------------------------------------
  // Samples FromPos to ToPos into arrays indexed 1 to n (element 0 holds 0); positions no block
  // covers read 0. The left channel is read for WorkChn 0 or 1, the right for 0 or 2 of a stereo
  // file; an unread channel's array holds element 0 alone. Every block read becomes resident.
  // ToPos < FromPos is a caller's error.
  void WaveCollectBuff(int32_t FromPos, int32_t ToPos, int32_t WorkChn,
                       std::vector<int16_t>& WavBuffL, std::vector<int16_t>& WavBuffR);
  // BuffSz samples from FromPos into QBuffL and QBuffR (indices 1 to BuffSz), nothing made
  // resident. QBuffR is always made anew (all 0 unless read); QBuffL is left exactly as passed
  // when the left channel is not read. BuffSz < 0 is a caller's error.
  void QuickBuffGet(int32_t FromPos, int32_t BuffSz, int32_t WorkChn, std::vector<int16_t>& QBuffL,
                    std::vector<int16_t>& QBuffR);
  // FromPos to ToPos of each read channel as a new stand-alone carrier (starts from 1) whose
  // blocks share the document's file regions; only resident samples are copied. A channel that
  // is not read, or that has nothing in the range, gives an empty carrier. Shows its progress on
  // the application's bar (colour 25600) and hides the bar on every exit.
  void WaveCollectData(int32_t FromPos, int32_t ToPos, int32_t WorkChn,
                       std::unique_ptr<BlkCarrBuffClass>& FileObL,
                       std::unique_ptr<BlkCarrBuffClass>& FileObR);
  // As WaveCollectData, and every block of both carriers and every block of the document that
  // they came from is backed by a file or is silence, as the playback component needs.
  void WaveCollectData_ForPlay(int32_t FromPos, int32_t ToPos, int32_t WorkChn,
                               std::unique_ptr<BlkCarrBuffClass>& FileObL,
                               std::unique_ptr<BlkCarrBuffClass>& FileObR);
  // One sample of a channel, nothing made resident; 0 where no block covers the position.
  // WaveR of a mono document is 0.
  int16_t WaveL(int32_t WPosition);
  int16_t WaveR(int32_t WPosition);
  // Samples First, First + Step, ... up to Last of channel 1 (left) or 2 (right) into Out
  // (index 0 holds First), in one walk over the channel's blocks in start order: the drawing
  // path's read of many spread positions. Nothing is made resident or stamped; 0 where no block
  // covers a position, and for the right channel of a mono document. Step < 1 is a caller's
  // error; Last < First gives an empty Out.
  void WaveReadEvery(int32_t Channel, int32_t First, int32_t Step, int32_t Last,
                     std::vector<int16_t>& Out);

  // --- Edits ---------------------------------------------------------------------------------
  // The carriers of the changed channels are required (their starts count from 1) and are not
  // consumed: the document takes copies of their blocks. A command makes its change with calls
  // that all pass its UndoName; all but the last pass IsLastOperation false. The last call ends
  // the undo group, pads the shorter channel of a stereo file and refreshes the undo menu.
  //
  // Caller's errors raise the project error before anything changes: WorkChn outside 0 to 2,
  // PosStart < 1 or beyond a changed channel's length + 1, a missing carrier, DeleteLen < 0 or
  // running past a changed channel's end.

  // Inserts the carriers' audio at PosStart; the blocks from PosStart on move back. True. With
  // WorkChn 0 the two carriers must be of one length (a caller's error otherwise).
  bool WaveDataInsert(int32_t PosStart, int32_t WorkChn, BlkCarrBuffClass* FileObL,
                      BlkCarrBuffClass* FileObR, const std::string& UndoName, bool IsLastOperation);
  // Deletes DeleteLen samples from PosStart. With undo on the removed blocks go to the undo
  // entry, else they are freed. True.
  bool WaveDataDelete(int32_t PosStart, int32_t WorkChn, int32_t DeleteLen,
                      const std::string& UndoName, bool IsLastOperation);
  // Replaces from PosStart by the carriers (a carrier longer than the rest of its channel
  // lengthens it): a delete per changed channel and one insert; moves no bookmark.
  void WaveDataReplace(int32_t PosStart, int32_t WorkChn, BlkCarrBuffClass* FileObL,
                       BlkCarrBuffClass* FileObR, const std::string& UndoName,
                       bool IsLastOperation);
  // Sets the format fields that are not 0. With undo on records the old format as an entry that
  // never ends a group: the command converts the samples with the other edits afterwards.
  void WaveDataChangeFmt(int32_t NewChn, int32_t NewBits, int32_t NewFreq,
                         const std::string& UndoName);

  // One command's writes as one undo step even when it fails: when the scope is left by an error
  // after it recorded at least one entry, the newest entry ends the undo group under UndoName and
  // the undo menu is refreshed, so the next command's Undo never takes these writes with it.
  class CommandScope {
   public:
    CommandScope(FileMemoClass& doc, std::string undoName);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

   private:
    FileMemoClass& doc_;
    std::string name_;
    size_t entries_;
    int exceptions_;
  };

  // While a hold lives, this document's edits neither move nor drop any bookmark, and record no
  // bookmark change: a command that rewrites whole channels keeps every bookmark at its sample
  // position, still one undo step. Holds nest.
  class BookmarkHold {
   public:
    explicit BookmarkHold(FileMemoClass& doc) : doc_(doc) { ++doc_.bookmarkHolds_; }
    ~BookmarkHold() { --doc_.bookmarkHolds_; }
    BookmarkHold(const BookmarkHold&) = delete;
    BookmarkHold& operator=(const BookmarkHold&) = delete;

   private:
    FileMemoClass& doc_;
  };

  // --- Undo ----------------------------------------------------------------------------------
  // Undoes the newest group (data first, a format change last) and restores the selection and
  // view from before it. With nothing undoable the list is reset and the selection cleared. A
  // replay error is shown titled "Undo Error" and gives up the whole list. DataChanged becomes
  // true in every case.
  void Undo();
  // Lets the user release undo data through UndoClearFrm until nothing is left or the dialog is
  // closed; "No undo data is left to clear." when nothing is undoable.
  void UndoClearFiles_UserAssisted();
  // Hands the undo menu sink this document's undo state, when it is the current slot's document.
  void UndoInfoUpdateMenu();
  // Releases every entry and empties the list.
  void UndoInfoReset();
  // Releases the entries up to UpToNo and the padding entries directly after it.
  void UndoInfoReleaseUpto(int32_t UpToNo);

 private:
  int32_t bookmarkHolds_ = 0;
  struct Channel {
    std::vector<int32_t> Blocks;  // ids in list order
    int32_t Length = 0;
  };
  // One change in the making: an edit (Undoable: undone on an error) or an undo (collects the
  // notices of its edits). Scopes nest; the outermost of each sort owns the work.
  class ChangeScope;
  struct PendingChange {
    int32_t Channels = 0;  // bit 0 left, bit 1 right
    int32_t FromPos = 0, ToPos = 0;
    bool Format = false;
    void AddSamples(int32_t channel, int32_t fromPos, int32_t toPos);
    void Add(const PendingChange& other);
  };
  // Blocks an edit makes are freed again if it fails; blocks it lets go are freed when it ends.
  void MadeBlock(int32_t id);
  void RetireBlock(int32_t id);
  void ChangedSamples(const Channel& channel, int32_t fromPos, int32_t toPos);
  void ChangedFormat();
  // Into the edit under way, else the change being collected, else to the listeners at once.
  void Record(const PendingChange& change);
  void Notify(const PendingChange& change);
  void Notify(const FileMemoChange& change);

  editor::core::MonkSlot* Slot() const;
  bool UndoIsOn() const;
  bool BookmarksMove(int32_t workChn) const;
  static bool LeftTouched(int32_t workChn) { return workChn == 0 || workChn == 1; }
  static bool RightTouched(int32_t workChn) { return workChn == 0 || workChn == 2; }
  void CheckWorkChn(int32_t workChn) const;
  UndoRecord NewEntry(int32_t kind, const std::string& name, bool isLast) const;
  void UpdateLength();
  // The end of every insert and delete: the last call of a group pads and refreshes the menu.
  void FinishEdit(const std::string& undoName, bool isLastOperation);

  void SplitAt(Channel& channel, int32_t position);
  void InsertInto(Channel& channel, int32_t posStart, BlkCarrBuffClass& carrier);
  std::vector<int32_t> DeleteFrom(Channel& channel, int32_t posStart, int32_t deleteLen);
  void EqualizeChannelLengths(const std::string& undoName);
  void CollectRange(int32_t fromPos, int32_t toPos, int32_t workChn, bool forPlay,
                    std::unique_ptr<BlkCarrBuffClass>& fileObL,
                    std::unique_ptr<BlkCarrBuffClass>& fileObR);
  int16_t SampleAt(const Channel& channel, int32_t position);

  void BookmarksOnInsert(int32_t pos, int32_t length, int32_t entry);
  void BookmarksOnDelete(int32_t pos, int32_t length, int32_t entry);
  void BookmarksOnUndoInsert(int32_t pos, int32_t length);
  void BookmarksOnUndoDelete(int32_t pos, int32_t length, int32_t entry);

  void ReplayGroup();
  void FreeSavedBlocks(UndoRecord& entry);

  Channel channels_[2];  // left, right
  int32_t blockSize_ = 0;
  std::vector<UndoRecord> undoList_;  // entry k at index k - 1, oldest first
  int32_t undoReleasedNo_ = 0;
  bool replaceInProgress_ = false;
  bool undoingPadding_ = false;
  ChangeScope* edit_ = nullptr;    // the outermost edit under way
  ChangeScope* notice_ = nullptr;  // the outermost change whose notice is being collected
  std::vector<std::pair<int32_t, FileMemoListener>> listeners_;
  int32_t nextListener_ = 0;
};

}  // namespace editor::store
