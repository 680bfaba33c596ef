/*
 * Sets up the block store and does the bookkeeping that its loading, eviction and file steps
 * share. The constructor gives each table its entry 0, and the lookups then check every index
 * before touching a table, with separate read and write forms because entry 0 may be read but not
 * changed. New blocks take their records from a set of freed ids before the table grows. Sample
 * buffers are attached and dropped through one pair of methods, which keeps the resident byte
 * count in step with them.
 */
#include "editor/store/BlockStore.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sys/resource.h>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/TempFolders.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Messages.h"

namespace editor::store {

// Halves round to even under the default rounding mode: a budget of 20,000,050 gives 1,000,002.5,
// rounded to 1,000,002, then cut to the multiple of four 1,000,000. Budgets under 10,485,760 end
// at the minimum.
int32_t BlockSizeFor(int32_t memoryBudget) {
  const double r = std::nearbyint(static_cast<double>(memoryBudget) / 20.0);
  const double size = 4.0 * std::floor(r / 4.0);
  return size < 524288.0 ? 524288 : static_cast<int32_t>(size);
}

namespace {
// Open read descriptors the store keeps: a sixteenth of the process's descriptor limit, between
// 4 and 64, so the files of many documents never crowd out the rest of the program.
int32_t DefaultOpenFileLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 64;
  // A limit of 256 descriptors gives 16, and 1024 or more gives 64.
  return static_cast<int32_t>(std::clamp<rlim_t>(limit.rlim_cur / 16, 4, 64));
}
}  // namespace

// Trailing slashes are dropped because the path test and the temp names add their own; a lone "/"
// stays.
BlockStore::BlockStore(std::string instanceFolder, int32_t memoryBudget, StoreHooks hooks)
    : instanceFolder_(std::move(instanceFolder)),
      memoryBudget_(memoryBudget),
      hooks_(std::move(hooks)),
      openFileLimit_(DefaultOpenFileLimit()),
      writer_(hooks_.beforeSwapWrite) {
  while (instanceFolder_.size() > 1 && instanceFolder_.back() == '/') instanceFolder_.pop_back();
  // Entry 0 must exist before any real one, since the counts are the table sizes minus one.
  blocks_.emplace_back();
  sources_.emplace_back();
  swaps_.emplace_back();
  pairs_.emplace_back();
}

BlockStore::~BlockStore() = default;

bool BlockStore::InsideInstanceFolder(const std::string& path) const {
  if (instanceFolder_.empty() || path.empty()) return false;
  std::error_code ec;
  const std::string abs = std::filesystem::absolute(path, ec).string();
  if (ec) return false;
  const std::string prefix = instanceFolder_ == "/" ? "/" : instanceFolder_ + "/";
  // The slash ending the prefix keeps "/tmp/ab/x" from matching folder "/tmp/a"; the folder itself
  // is not inside either.
  return abs.size() > prefix.size() && abs.compare(0, prefix.size(), prefix) == 0;
}

void BlockStore::Message(const std::string& text) const {
  if (hooks_.message)
    hooks_.message(text);
  else
    platform::ui::MsgBox(text);
}

void BlockStore::DeleteFile(const std::string& path) {
  if (path.empty()) return;
  if (hooks_.deleteFile)
    hooks_.deleteFile(path);
  else
    editor::core::DeleteFileSafe(path);
}

std::string BlockStore::NextTempName() {
  if (hooks_.makeTempName) return hooks_.makeTempName();
  std::string name;
  do {
    // Counting up before each test means a name is not offered twice by this store, even if its
    // file was never made.
    ++tempCounter_;
    name = instanceFolder_ + "/tm" + std::to_string(tempCounter_) + ".tmp";
  } while (editor::core::FileExists(name));
  return name;
}

void BlockStore::CheckId(int32_t id) const {
  if (id < 0 || id > BlockCount())
    throw qv::ProjectError("Block " + std::to_string(id) + " is outside the block table (1 to " +
                               std::to_string(BlockCount()) + ")",
                           9);
}

const BlockRecord& BlockStore::Block(int32_t id) const {
  CheckId(id);
  return blocks_[static_cast<size_t>(id)];
}

BlockRecord& BlockStore::EditBlock(int32_t id) {
  CheckId(id);
  if (id == 0) throw qv::ProjectError("Block 0 stands for no block and can not be written", 9);
  return blocks_[static_cast<size_t>(id)];
}

namespace {
// Index 0 passes here; the Edit methods refuse it themselves.
template <typename Table>
void CheckIndex(const Table& t, int32_t index, const char* what) {
  if (index < 0 || index >= static_cast<int32_t>(t.size()))
    throw qv::ProjectError(std::string(what) + " " + std::to_string(index) + " is outside its table", 9);
}
}  // namespace

const SourceFileRecord& BlockStore::SourceFile(int32_t index) const {
  CheckIndex(sources_, index, "Source file entry");
  return sources_[static_cast<size_t>(index)];
}
SourceFileRecord& BlockStore::EditSourceFile(int32_t index) {
  CheckIndex(sources_, index, "Source file entry");
  if (index == 0) throw qv::ProjectError("Source file entry 0 can not be written", 9);
  return sources_[static_cast<size_t>(index)];
}
const SwapFileRecord& BlockStore::SwapFile(int32_t index) const {
  CheckIndex(swaps_, index, "Swap file entry");
  return swaps_[static_cast<size_t>(index)];
}
SwapFileRecord& BlockStore::EditSwapFile(int32_t index) {
  CheckIndex(swaps_, index, "Swap file entry");
  if (index == 0) throw qv::ProjectError("Swap file entry 0 can not be written", 9);
  return swaps_[static_cast<size_t>(index)];
}
const StereoPairRecord& BlockStore::StereoPair(int32_t index) const {
  CheckIndex(pairs_, index, "Stereo pair entry");
  return pairs_[static_cast<size_t>(index)];
}

// Yields the lowest free id but leaves it in the set, so the caller must give the record another
// kind before the next call, or the same id comes back. With ids 2 and 5 listed and 2 since
// filled, 2 is dropped and 5 returned.
int32_t BlockStore::FindFreeRecord() {
  while (!freeIds_.empty()) {
    const int32_t id = *freeIds_.begin();
    if (blocks_[static_cast<size_t>(id)].Kind == BlockKind::Free) return id;
    freeIds_.erase(freeIds_.begin());  // taken over by a direct write: no longer free
  }
  // Appending to a deque leaves references to existing records valid.
  blocks_.emplace_back();
  const int32_t id = BlockCount();
  freeIds_.insert(id);
  return id;
}

// The record's kind must be Free as well, otherwise FindFreeRecord discards the id.
void BlockStore::MarkFree(int32_t id) { freeIds_.insert(id); }

int32_t BlockStore::BlocksInUse() const {
  int32_t n = 0;
  for (size_t id = 1; id < blocks_.size(); ++id) n += blocks_[id].Kind != BlockKind::Free;
  return n;
}

void BlockStore::GiveSamples(BlockRecord& b, std::vector<int16_t> samples) {
  // Counts only the difference, before the old buffer is replaced: 300 samples over 100 add 400
  // bytes.
  residentBytes_ += 2 * (static_cast<int64_t>(samples.size()) - static_cast<int64_t>(b.Samples.size()));
  b.Samples = std::move(samples);
}

void BlockStore::ReleaseSamples(BlockRecord& b) {
  residentBytes_ -= 2 * static_cast<int64_t>(b.Samples.size());
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  std::vector<int16_t>().swap(b.Samples);
}

std::unique_ptr<BlockStore> BlockStore::MakeDefault() {
  return std::make_unique<BlockStore>(editor::core::InstanceTempFolder, editor::core::MemoryBudget,
                                      EditorStoreHooks());
}

BlockStore& Store() { return Stores::Get(); }

std::unique_ptr<BlockStore> InstallStore(std::unique_ptr<BlockStore> next) {
  return Stores::Install(std::move(next));
}

}  // namespace editor::store
