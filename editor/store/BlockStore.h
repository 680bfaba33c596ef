#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/store/BlockRecords.h"
#include "editor/store/SampleFile.h"
#include "editor/store/StoreHooks.h"
#include "editor/store/SwapWriter.h"
#include "platform/service/Service.h"

namespace editor::core {
class ProgressDisplay;
}

namespace editor::store {

// A list of blocks written as file regions into 32-bit integers: element 0 the last index used,
// element 1 the number of blocks n, then n entries of b + 7 elements each: the file path as a
// packed string (b, byte length, bytes), length, kind (3 swap file, 4 source file, 5 silence),
// start, byte offset from 1, and the source file's channels and bits. The empty list is {1, 0}.
using SerializedBlockList = std::vector<int32_t>;

// Samples per block for a memory budget in bytes: 4 × ⌊R / 4⌋ with R = Budget / 20 rounded
// halves to even, at least 524,288.
int32_t BlockSizeFor(int32_t memoryBudget);

// The block store: every sample of the process lives in one of its numbered blocks, resident in
// memory, in a swap-file region of the instance temp folder, in place in an opened source file,
// or nowhere (silence). File regions are written once and never changed, so blocks share them
// through the reference counts of the file tables; a block is made resident and private before
// any of its samples is written.
//
// Tables are indexed from 1; index 0 holds an all-zero entry and 0 stands for "none". A block id
// outside 0..BlockCount() is a caller's error and throws the project error; id 0 reads as a
// free, empty block. Errors of file access throw the project error with a description; the
// store's own refusals ("Error - …") are shown through the message hook and the operation goes
// on. User-interface thread only.
//
// A block TrimMemory evicts gets its new swap file written behind the caller by the store's
// writer thread (the file is made at once; BlockEvict called directly writes it at once).
// Until that write is done the block reads from the samples handed over with it, and every
// step that gives the file out of the store's hands (a serialized list, garbage collection,
// the reuse of its entry, the shutdown, the disk-space check) first waits for it. A write that
// failed turns every block naming its entry back into a resident block holding those samples
// and is thrown as its project error by the next TrimMemory, BlocksSerialize,
// CheckDiskSpaceForBlocks or WaitForSwapWrites.
class BlockStore {
 public:
  // InstanceFolder: the folder whose files the store may delete (temp WAV files, swap files);
  // empty means none. MemoryBudget: bytes of resident samples the store aims to keep.
  BlockStore(std::string instanceFolder, int32_t memoryBudget, StoreHooks hooks = {});
  ~BlockStore();
  BlockStore(const BlockStore&) = delete;
  BlockStore& operator=(const BlockStore&) = delete;
  // The process-wide store's default: over editor::core::InstanceTempFolder and MemoryBudget
  // with the editor's hooks.
  static std::unique_ptr<BlockStore> MakeDefault();

  // --- Settings -------------------------------------------------------------------------------
  int32_t MemoryBudget() const { return memoryBudget_; }
  void SetMemoryBudget(int32_t bytes) { memoryBudget_ = bytes; }
  // Bytes of evicted samples whose swap writes may be in flight at once: one block.
  int64_t SwapWriteLimit() const { return 2 * static_cast<int64_t>(BlockSize()); }
  int32_t BlockSize() const { return BlockSizeFor(memoryBudget_); }
  const std::string& InstanceFolder() const { return instanceFolder_; }
  // The steps the store takes outside itself; tests change them between steps (the swap writer
  // keeps the beforeSwapWrite it was made with).
  StoreHooks& Hooks() { return hooks_; }
  void SetInstanceFolder(std::string folder) { instanceFolder_ = std::move(folder); }
  // True when Path (made absolute) lies inside the instance folder: a prefix test on
  // InstanceFolder + "/". Nothing lies inside an empty instance folder.
  bool InsideInstanceFolder(const std::string& path) const;
  void Message(const std::string& text) const;

  // --- The block table ------------------------------------------------------------------------
  int32_t BlockCount() const { return static_cast<int32_t>(blocks_.size()) - 1; }
  // Records of the table in use (not free).
  int32_t BlocksInUse() const;
  // Record Id (0..BlockCount); record 0 is the all-zero record.
  const BlockRecord& Block(int32_t id) const;
  // Bytes of resident samples, 2 per sample of every kind-1 or kind-2 block.
  int64_t ResidentBytes() const { return residentBytes_; }

  // A new block of Length samples: resident zeros (Resident), zeros in a new swap file (Swap) or
  // silence (Silence); other kinds are refused with a message. Its start is 0.
  int32_t BlockNew(int32_t length, BlockKind kind);
  // A new resident block holding Samples[0 .. Length − 1], starting at Start.
  int32_t BlockNewFrom(const int16_t* samples, int32_t length, int32_t start);
  // A new kind-4 block reading Length samples in place from source entry Source, its first
  // sample at byte Offset (from 1), starting at Start; the entry gains a reference.
  int32_t BlockNewInSource(int32_t source, int64_t offset, int32_t length, int32_t start);
  // A new kind-3 block over Length samples of swap entry Entry from byte Offset (from 1),
  // starting at Start; the entry gains a reference.
  int32_t BlockNewInSwap(int32_t entry, int64_t offset, int32_t length, int32_t start);
  // Moves the block to start at Start of the list that holds it.
  void BlockSetStart(int32_t id, int32_t start);
  // Stamps the block as the most recently used.
  void BlockTouch(int32_t id);
  // The block made resident and private (BlockMakeWritable); its Length samples to write, or
  // null when the block holds none it can give.
  int16_t* BlockWritableSamples(int32_t id);
  // A copy sharing the block's storage. A copy of one block of a stereo pair pairs with the copy
  // of the other block, whichever is made first.
  int32_t BlockCopy(int32_t id);
  void BlockFree(int32_t id);
  // Two new blocks covering Start..Position − 1 and Position..end; the source stays.
  void BlockSplit(int32_t id, int32_t position, int32_t& first, int32_t& second);
  // A new block covering the overlap of the block with From..To, its start the overlap's place
  // within From..To (counted from 1); 0 when they do not overlap or From > To.
  int32_t BlockSubRange(int32_t id, int32_t from, int32_t to);
  // The sample at Position of the block's list, 0 outside the block. Residency and stamps stay.
  int16_t BlockSample(int32_t id, int32_t position);
  // Samples From..To (inside the block) into a new array indexed from 0. Residency and stamps
  // stay; a range outside the block throws the project error.
  void BlockReadRange(int32_t id, int32_t from, int32_t to, std::vector<int16_t>& samples);
  // The same into Dest[0 .. To − From], which the caller sizes.
  void BlockReadRangeInto(int32_t id, int32_t from, int32_t to, int16_t* dest);
  // Samples From..To of two channels, given as lists of block ids in any order (0 ignored), into
  // DestL and DestR[0 .. To − From]; positions no block covers keep their values. A left and a
  // right block over the same frames of one stereo source file are read in one pass. Residency
  // and stamps stay.
  void BlocksReadStereoRangeInto(const std::vector<int32_t>& left, const std::vector<int32_t>& right,
                                 int32_t from, int32_t to, int16_t* destL, int16_t* destR);
  // Bytes read from files so far (swap and source files, read-ahead included).
  int64_t BytesReadFromFiles() const { return bytesRead_; }

  // --- Residency ------------------------------------------------------------------------------
  int32_t NextAccessStamp() { return ++accessCounter_; }
  void BlockLoad(int32_t id);
  void BlockMakeWritable(int32_t id);
  void BlockEvict(int32_t id);
  void BlockWriteToSwap(int32_t id);
  // Evicts the least recently stamped resident blocks while ResidentBytes passes the budget;
  // the four most recently stamped resident blocks always stay.
  void TrimMemory();
  // A pass over many blocks calls this as it goes: while the writer thread is idle and the
  // resident blocks leave less than two blocks of the budget free, the least recently stamped
  // resident block (never one of the four most recently stamped) is evicted now, so the pass's
  // next loads find room without waiting on a write. The budget and the one block in flight
  // stay the limits; nothing happens while a write is in flight. Keep, the block whose samples
  // the caller is writing, is never evicted and not counted among the resident blocks.
  void EvictAhead(int32_t keep = 0);
  // Waits until every swap write handed to the writer thread is on disk; throws the project
  // error of a write that failed (its blocks are resident again).
  void WaitForSwapWrites();
  // Swap writes handed over and not yet seen finished by the store.
  int32_t SwapWritesPending() const { return static_cast<int32_t>(pendingWrites_.size()); }
  // Milliseconds this store's callers have waited on swap writes so far.
  double SwapWaitMs() const { return writer_.WaitedMs(); }

  // --- Source files, swap files, stereo pairs -------------------------------------------------
  int32_t SourceFileCount() const { return static_cast<int32_t>(sources_.size()) - 1; }
  const SourceFileRecord& SourceFile(int32_t index) const;
  int32_t SwapFileCount() const { return static_cast<int32_t>(swaps_.size()) - 1; }
  const SwapFileRecord& SwapFile(int32_t index) const;
  int32_t StereoPairCount() const { return static_cast<int32_t>(pairs_.size()) - 1; }
  const StereoPairRecord& StereoPair(int32_t index) const;
  // The other block of the stereo pair that holds Id, 0 when none does.
  int32_t StereoPartner(int32_t id) const;
  // Read descriptors stay open for the files in use, at most OpenFileLimit of them across both
  // tables; the least recently read one is closed to make room.
  bool SourceFileIsOpen(int32_t index) const;
  bool SwapFileIsOpen(int32_t index) const;
  int32_t OpenFileCount() const { return static_cast<int32_t>(openFiles_.size()); }
  int32_t OpenFileLimit() const { return openFileLimit_; }
  // At least 1; open files past the new limit are closed.
  void SetOpenFileLimit(int32_t limit);

  // Path is made absolute; Channels must be 1 or 2 and Bits 8 or 16 (else the project error).
  int32_t RegisterSourceFile(const std::string& path, int32_t channels, int32_t bits);
  void RegisterStereoPair(int32_t left, int32_t right);
  void DetachSourceFile(int32_t index);
  // Detaches every entry naming Path (compared byte-exactly after both are made absolute), so
  // that the file can be replaced: afterwards no entry names Path and no descriptor of the store
  // is opened through it. The blocks of such an entry go on reading the same bytes in place
  // through a new entry: one naming a second name the file is given in the instance folder
  // (deleted once no block reads it, as the folder's temp files are), or, where no such name can
  // be made (another file system, no right to link), one naming a descriptor of the file the
  // store keeps open (see SourceFileKeptOpen). Only where neither can be had are they loaded,
  // showing progress on the application's progress bar.
  void DetachSourceFileByName(const std::string& path);
  // True when source entry Index reads a file the store keeps open for it and names through
  // that descriptor ("/proc/<pid>/fd/<n>"): the name lasts as long as the entry and this
  // process, so it may go to the playback component but never into a list that may outlive
  // them. The descriptor is closed when the entry is let go, as swap files are deleted.
  bool SourceFileKeptOpen(int32_t index) const;
  void OpenSourceFile(int32_t index);
  void CloseSourceFile(int32_t index);
  void OpenSwapFile(int32_t index);
  void CloseSwapFile(int32_t index);
  int32_t NewSwapFile();
  void CollectGarbageFiles();
  void BlockStoreShutdown();
  // True when the command may go on: at once when free space passes what the blocks without a
  // swap copy and Extra need; otherwise after the user's choice in the disk-space dialog. Extra
  // is in bytes, 64-bit: a command over a long selection may need more than 2 GiB of room.
  bool CheckDiskSpaceForBlocks(int64_t extra);
  // Bytes the blocks of kinds 2, 4 and 5 would need in swap files.
  int64_t BytesWithoutSwapCopy() const;
  // Enters an existing file of signed 16-bit samples as a swap file: takes the free entry that
  // still names Path, else the first free entry (closing it and deleting the file it still
  // names), else appends one, and sets its path. Its references come from BlockNewInSwap.
  int32_t AdoptSwapFile(const std::string& path);

  // --- Serialized block lists -----------------------------------------------------------------
  // Writes the blocks Ids(1..n) as a list; element 0 of Ids is ignored. A block without a file
  // region (kinds 0 and 2) is reported and written as silence of its length.
  void BlocksSerialize(const std::vector<int32_t>& ids, SerializedBlockList& list);
  // Rebuilds the blocks of List, in list order, into Ids(1..n) (element 0 is 0); the caller owns
  // them. Files this store knows (with references) are shared; others are adopted, or with
  // TakeCopy read into private resident blocks and forgotten without being deleted. The whole
  // list is checked first: a damaged list throws the project error and changes nothing.
  void BlocksDeserialize(const SerializedBlockList& list, std::vector<int32_t>& ids, bool takeCopy);

 private:
  friend struct StoreTestAccess;  // tests that stage damaged tables

  BlockRecord& EditBlock(int32_t id);
  SourceFileRecord& EditSourceFile(int32_t index);
  SwapFileRecord& EditSwapFile(int32_t index);
  // The one pair that keeps ResidentBytes: a block is given its samples, or gives them up.
  void GiveSamples(BlockRecord& b, std::vector<int16_t> samples);
  void ReleaseSamples(BlockRecord& b);
  int32_t FindFreeRecord();
  int32_t NewResidentBlock(int32_t id, std::vector<int16_t> samples, int32_t start);
  void TrimOrDrop(int32_t id);
  int32_t BlockNewInFile(BlockKind kind, int32_t entry, int64_t offset, int32_t length, int32_t start);
  void MarkFree(int32_t id);
  void CheckId(int32_t id) const;
  void StampIfListed(int32_t id);
  void ReadSourceInto(int32_t sourceIndex, int64_t position, int32_t stride, int32_t count,
                      int16_t* dest);
  // True when Left and Right read the same frames of one two-channel source file.
  bool SameFrames(const BlockRecord& left, const BlockRecord& right) const;
  void ReadSwapInto(int32_t swapIndex, int64_t position, int32_t count, int16_t* dest);
  // TrimMemory's eviction: a resident-only block goes to the writer (HandOverToWriter), any
  // other as BlockEvict.
  void EvictBehind(int32_t id);
  // Hands the samples of the kind-2 block B to the writer for a new swap entry; B becomes kind 3.
  void HandOverToWriter(BlockRecord& b);
  // Takes in the writes the writer has finished (all of them, waiting, with Wait); a failed one
  // makes its blocks resident again and is kept to be reported. Report: throw the kept failure.
  void SettleWrites(bool wait, bool report);
  // Waits for the write of swap entry Entry when one is in flight and takes it in.
  void FinishWrite(int32_t entry);
  void RestoreFailedWrite(const SwapWrite& write);
  void LoadSourceBlock(int32_t id);
  // Writes Samples (null: zeros) to a new swap file; returns its entry with references 1.
  int32_t WriteNewSwapFile(const int16_t* samples, int32_t length);
  void DeleteFile(const std::string& path);
  void RemoveStereoPairOf(int32_t id);
  size_t PairIndexOf(int32_t id) const;
  void PairCopy(int32_t original, int32_t copy);
  // True when a referenced entry of either table names Path: its file must stay.
  bool PathInUse(const std::string& path) const;
  struct OpenFile;
  // The open file of an entry (Swap or Source table), opening it when needed.
  OpenFile& OpenHandle(BlockKind table, int32_t index);
  // Reads exactly Bytes at Position (from 1) of an entry's file. Small reads go through the
  // file's read-ahead buffer: the store's files do not change while they are open. Reads that
  // jump further than the buffer reaches while its last fill went unused (the display reading
  // one sample in thousands) are read alone.
  void ReadFileAt(BlockKind table, int32_t index, int64_t position, void* dest, size_t bytes);
  void CloseHandle(BlockKind table, int32_t index);
  std::string NextTempName();
  void LoadDetachingBlocks(int32_t index, editor::core::ProgressDisplay* progress);
  // Moves the blocks of source entry Index, with its open descriptor, to a new entry naming a
  // hard link to its file in the instance folder, else one naming a descriptor of the file kept
  // open; Index is left without references. False (and nothing changed) when the entry has no
  // blocks or neither name can be had.
  bool MoveToSecondName(int32_t index);
  // Opens Path into Kept and returns the name of that descriptor (nameDescriptor) once it is
  // checked to open the same file; empty (Kept closed) when the file cannot be opened or named.
  // (Path may itself name a descriptor of this process, "/proc/self/fd/<n>".)
  std::string KeepDescriptor(const std::string& path, File& kept) const;
  // Closes the descriptor kept for source entry Index, if any.
  void DropKeptDescriptor(int32_t index) { keptFiles_.erase(index); }
  void ForgetSourceFile(int32_t index);
  int32_t TakeFreeSwapEntry(const std::string& keep);
  int32_t FindSwapByPath(const std::string& path) const;
  int32_t FindSourceByPath(const std::string& path) const;
  void CheckSerializedList(const SerializedBlockList& list, bool takeCopy) const;

  std::string instanceFolder_;
  int32_t memoryBudget_;
  StoreHooks hooks_;
  std::deque<BlockRecord> blocks_;
  std::set<int32_t> freeIds_;
  std::deque<SourceFileRecord> sources_;
  std::deque<SwapFileRecord> swaps_;
  std::deque<StereoPairRecord> pairs_;
  int64_t residentBytes_ = 0;
  int64_t bytesRead_ = 0;
  int32_t accessCounter_ = 0;
  int32_t trimCounter_ = 0;
  int32_t tempCounter_ = 0;
  struct OpenFile {
    BlockKind table;
    int32_t index;
    File file;
    uint64_t lastUse;
    int64_t size;                // bytes, taken when opened
    std::vector<uint8_t> ahead;  // bytes from offset aheadAt (0-based) of the file
    int64_t aheadAt = 0;
    bool aheadUsed = false;  // a read after the last fill was served from it
    int64_t lastAt = -1;     // offset of the last small read
  };
  std::vector<OpenFile> openFiles_;
  // Descriptors kept for source entries that name them (SourceFileKeptOpen), by entry.
  std::map<int32_t, File> keptFiles_;
  int32_t openFileLimit_;
  uint64_t openUseCounter_ = 0;
  std::vector<uint8_t> scratch_;
  std::vector<int16_t> frames_;  // a stereo pair's frames on their way into the two blocks
  // Swap writes handed to the writer and not yet taken in, by swap entry; their samples serve
  // the reads of their entry meanwhile.
  std::map<int32_t, std::shared_ptr<SwapWrite>> pendingWrites_;
  std::string writeError_;  // a failed write's error, kept until it is reported
  int32_t writeErrorNumber_ = 0;
  SwapWriter writer_;  // last: its destructor waits for the writes, which use nothing above
};

// The process-wide store. Until a program installs its own, the first call makes the default.
using Stores = platform::ui::Service<BlockStore>;
BlockStore& Store();
// Installs Next as the process-wide store (nullptr: the next Store() makes a new one); returns
// the previous one.
std::unique_ptr<BlockStore> InstallStore(std::unique_ptr<BlockStore> next);

}  // namespace editor::store
