// The tables of source files, swap files and stereo pairs, their open read descriptors, and the
// release of files nobody refers to.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/core/base/Progress.h"
#include "editor/store/BlockStore.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"

namespace editor::store {
namespace {
std::string Absolute(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  return ec ? path : abs.string();
}
constexpr int32_t kDetachColor = 16711680;  // pure blue as a Windows colour value
}  // namespace

int32_t BlockStore::RegisterSourceFile(const std::string& path, int32_t channels, int32_t bits) {
  if (channels != 1 && channels != 2)
    throw qv::ProjectError("A source file must have 1 or 2 channels, not " + std::to_string(channels), 5);
  if (bits != 8 && bits != 16)
    throw qv::ProjectError("A source file must have 8 or 16 bits per sample, not " + std::to_string(bits), 5);
  const std::string absolute = Absolute(path);
  int32_t taken = 0;
  for (int32_t i = 1; i <= SourceFileCount(); ++i) {
    auto& e = sources_[static_cast<size_t>(i)];
    if (e.References != 0) continue;
    taken = i;
    CloseSourceFile(i);
    DropKeptDescriptor(i);
    if (e.Path.empty()) continue;
    if (e.Path == absolute || PathInUse(e.Path)) {
      // A stale entry may name the very file being entered, or one a live entry holds: the
      // file is kept, and the entry no longer answers for deleting it.
      e.Path.clear();
    } else if (InsideInstanceFolder(e.Path)) {
      DeleteFile(e.Path);
    }
  }
  if (taken == 0) {
    sources_.emplace_back();
    taken = SourceFileCount();
  }
  auto& e = sources_[static_cast<size_t>(taken)];
  e.Path = absolute;
  e.Channels = channels;
  e.Bits = bits;
  e.References = 0;
  return taken;
}

void BlockStore::RegisterStereoPair(int32_t left, int32_t right) { pairs_.push_back({left, right, 0, 0}); }

size_t BlockStore::PairIndexOf(int32_t id) const {
  for (size_t i = 1; i < pairs_.size(); ++i)
    if (pairs_[i].Left == id || pairs_[i].Right == id) return i;
  return 0;
}

int32_t BlockStore::StereoPartner(int32_t id) const {
  const size_t i = PairIndexOf(id);
  if (i == 0 || id == 0) return 0;
  return pairs_[i].Left == id ? pairs_[i].Right : pairs_[i].Left;
}

// Copy was just made of Original, whole or a sub-range of it. When the other side of Original's
// pair already has a waiting copy over the same frames, the two copies become a pair; otherwise
// Copy waits.
void BlockStore::PairCopy(int32_t original, int32_t copy) {
  const size_t i = PairIndexOf(original);
  if (i == 0) return;
  StereoPairRecord& p = pairs_[i];
  const bool left = p.Left == original;
  const int32_t partner = left ? p.Right : p.Left;
  int32_t& waiting = left ? p.RightCopy : p.LeftCopy;
  const int32_t other = waiting;
  waiting = 0;
  if (other != 0 && other != copy && other <= BlockCount() && PairIndexOf(other) == 0 &&
      partner >= 1 && partner <= BlockCount()) {
    const auto& o = blocks_[static_cast<size_t>(other)];
    const auto& q = blocks_[static_cast<size_t>(partner)];
    const auto& c = blocks_[static_cast<size_t>(copy)];
    const auto& a = blocks_[static_cast<size_t>(original)];
    // The waiting copy lies at the same place within its original as Copy within Original.
    if (o.Kind == BlockKind::Source && q.Kind == BlockKind::Source && c.Kind == BlockKind::Source &&
        o.FileIndex == q.FileIndex && c.FileIndex == a.FileIndex && o.Offset - q.Offset == c.Offset - a.Offset &&
        o.Length == c.Length) {
      if (left)
        RegisterStereoPair(copy, other);
      else
        RegisterStereoPair(other, copy);
      return;
    }
  }
  (left ? p.LeftCopy : p.RightCopy) = copy;
}

bool BlockStore::PathInUse(const std::string& path) const {
  if (path.empty()) return false;
  for (size_t i = 1; i < swaps_.size(); ++i)
    if (swaps_[i].References != 0 && swaps_[i].Path == path) return true;
  for (size_t i = 1; i < sources_.size(); ++i)
    if (sources_[i].References != 0 && sources_[i].Path == path) return true;
  return false;
}

void BlockStore::RemoveStereoPairOf(int32_t id) {
  for (size_t i = 1; i < pairs_.size(); ++i)
    if (pairs_[i].Left == id || pairs_[i].Right == id) {
      pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void BlockStore::LoadDetachingBlocks(int32_t index, editor::core::ProgressDisplay* progress) {
  int32_t n = 0;
  if (progress)
    for (int32_t id = 1; id <= BlockCount(); ++id)
      if (blocks_[static_cast<size_t>(id)].Kind == BlockKind::Source &&
          blocks_[static_cast<size_t>(id)].FileIndex == index)
        ++n;
  // k counts the blocks loaded so far; loading one block of a stereo pair loads its partner.
  int32_t k = 0;
  for (int32_t id = 1; id <= BlockCount(); ++id) {
    const auto& b = blocks_[static_cast<size_t>(id)];
    if (b.Kind != BlockKind::Source || b.FileIndex != index) continue;
    const int32_t before = sources_[static_cast<size_t>(index)].References;
    BlockLoad(id);
    k += std::max(1, before - sources_[static_cast<size_t>(index)].References);
    if (progress && n > 0) progress->Set(static_cast<float>(std::min(k, n)) / static_cast<float>(n));
  }
}

void BlockStore::ForgetSourceFile(int32_t index) {
  CloseSourceFile(index);
  auto& e = sources_[static_cast<size_t>(index)];
  if (e.References == 0) DropKeptDescriptor(index);
  if (e.References == 0 && !e.Path.empty()) {
    if (InsideInstanceFolder(e.Path) && !PathInUse(e.Path)) DeleteFile(e.Path);
    e.Path.clear();
  }
}

void BlockStore::DetachSourceFile(int32_t index) {
  SourceFile(index);
  if (index == 0) return;
  LoadDetachingBlocks(index, nullptr);
  ForgetSourceFile(index);
}

std::string BlockStore::KeepDescriptor(const std::string& path, File& kept) const {
  try {
    kept = File::OpenRead(path);
  } catch (const std::exception&) {
    return {};
  }
  const int fd = kept.Descriptor();
  std::string name = hooks_.nameDescriptor ? hooks_.nameDescriptor(fd)
                                           : "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(fd);
  // The name must lead to this very file (no /proc mounted, or a name that leads elsewhere,
  // would have the blocks read something else).
  struct stat held {}, named {};
  if (name.empty() || ::fstat(fd, &held) != 0 || ::stat(name.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
      held.st_ino != named.st_ino) {
    kept = File();
    return {};
  }
  return name;
}

bool BlockStore::MoveToSecondName(int32_t index) {
  const SourceFileRecord old = sources_[static_cast<size_t>(index)];
  if (old.References == 0) return false;
  std::string name = NextTempName();
  const bool linked = InsideInstanceFolder(name) && (hooks_.linkFile ? hooks_.linkFile(old.Path, name)
                                                                     : platform::system::LinkFile(old.Path, name));
  File kept;
  if (!linked) {
    // Through the descriptor already open when there is one: it reads the file the blocks have
    // been reading, even if another program has since put a new file under the name.
    std::string open = old.Path;
    for (const auto& f : openFiles_)
      if (f.table == BlockKind::Source && f.index == index)
        open = "/proc/self/fd/" + std::to_string(f.file.Descriptor());
    name = KeepDescriptor(open, kept);
  }
  if (name.empty()) return false;
  // Entered while Index still holds its references, so the new entry is another one.
  const int32_t moved = RegisterSourceFile(name, old.Channels, old.Bits);
  if (kept.IsOpen()) {
    sources_[static_cast<size_t>(moved)].Path = name;  // byte for byte: the component opens it
    keptFiles_[moved] = std::move(kept);
  }
  for (auto& b : blocks_)
    if (b.Kind == BlockKind::Source && b.FileIndex == index) b.FileIndex = moved;
  sources_[static_cast<size_t>(moved)].References = old.References;
  sources_[static_cast<size_t>(index)].References = 0;
  // The descriptor already open reads the same file: the new entry keeps it.
  for (auto& f : openFiles_)
    if (f.table == BlockKind::Source && f.index == index) f.index = moved;
  return true;
}

bool BlockStore::SourceFileKeptOpen(int32_t index) const { return keptFiles_.contains(index); }

void BlockStore::DetachSourceFileByName(const std::string& path) {
  if (path.empty()) return;
  const std::string wanted = Absolute(path);
  const int32_t count = SourceFileCount();
  for (int32_t i = 1; i <= count; ++i) {
    if (sources_[static_cast<size_t>(i)].Path != wanted) continue;
    if (!MoveToSecondName(i)) {
      // Neither a second name for the file in the instance folder nor a descriptor of it to
      // keep (it can no longer be opened, or no name leads to a descriptor): its blocks are
      // loaded instead. Shown for the run (a bar already shown keeps showing, in its own colour
      // again after).
      auto progress = editor::core::ProgressDisplay::Join(kDetachColor);
      LoadDetachingBlocks(i, &progress);
    }
    ForgetSourceFile(i);
  }
}

BlockStore::OpenFile& BlockStore::OpenHandle(BlockKind table, int32_t index) {
  for (auto& f : openFiles_)
    if (f.table == table && f.index == index) {
      f.lastUse = ++openUseCounter_;
      return f;
    }
  const bool swap = table == BlockKind::Swap;
  if (swap)
    if (const auto it = pendingWrites_.find(index); it != pendingWrites_.end()) writer_.Wait(*it->second);
  const char* what = swap ? "Swap file entry " : "Source file entry ";
  const std::string path = swap ? SwapFile(index).Path : SourceFile(index).Path;
  if (index == 0) throw qv::ProjectError(std::string(what) + "0 names no file", 52);
  File file = File::OpenRead(path);
  if (static_cast<int32_t>(openFiles_.size()) >= openFileLimit_) {
    auto oldest = std::min_element(openFiles_.begin(), openFiles_.end(),
                                   [](const OpenFile& a, const OpenFile& b) { return a.lastUse < b.lastUse; });
    openFiles_.erase(oldest);
  }
  const int64_t size = file.Size();
  openFiles_.push_back({table, index, std::move(file), ++openUseCounter_, size, {}, 0});
  return openFiles_.back();
}

namespace {
constexpr int64_t kReadAhead = 64 * 1024;  // bytes read at once for the small reads of short blocks
}  // namespace

void BlockStore::ReadFileAt(BlockKind table, int32_t index, int64_t position, void* dest, size_t bytes) {
  OpenFile& f = OpenHandle(table, index);
  const int64_t at = position - 1;
  const auto n = static_cast<int64_t>(bytes);
  if (position >= 1 && n < kReadAhead / 4 && at + n <= f.size) {
    const auto held = static_cast<int64_t>(f.ahead.size());
    if (at >= f.aheadAt && at + n <= f.aheadAt + held) {
      f.aheadUsed = true;
    } else {
      const bool sparse = !f.aheadUsed && f.lastAt >= 0 && std::abs(at - f.lastAt) >= kReadAhead;
      f.lastAt = at;
      if (sparse) {
        bytesRead_ += n;
        ReadBytesAt(f.file, position, dest, bytes);
        return;
      }
      f.aheadUsed = false;
      const int64_t count = std::min(kReadAhead, f.size - at);
      f.ahead.resize(static_cast<size_t>(count));
      f.aheadAt = at;
      bytesRead_ += count;
      try {
        f.file.ReadAt(at, f.ahead.data(), f.ahead.size());
      } catch (const std::exception&) {
        f.ahead.clear();  // the file changed after all: read just the range, as asked
        ReadBytesAt(f.file, position, dest, bytes);
        return;
      }
    }
    std::memcpy(dest, f.ahead.data() + (at - f.aheadAt), bytes);
    return;
  }
  bytesRead_ += n;
  ReadBytesAt(f.file, position, dest, bytes);
}

void BlockStore::CloseHandle(BlockKind table, int32_t index) {
  std::erase_if(openFiles_, [&](const OpenFile& f) { return f.table == table && f.index == index; });
}

void BlockStore::SetOpenFileLimit(int32_t limit) {
  openFileLimit_ = std::max(1, limit);
  while (static_cast<int32_t>(openFiles_.size()) > openFileLimit_) {
    auto oldest = std::min_element(openFiles_.begin(), openFiles_.end(),
                                   [](const OpenFile& a, const OpenFile& b) { return a.lastUse < b.lastUse; });
    openFiles_.erase(oldest);
  }
}

bool BlockStore::SourceFileIsOpen(int32_t index) const {
  return std::any_of(openFiles_.begin(), openFiles_.end(),
                     [&](const OpenFile& f) { return f.table == BlockKind::Source && f.index == index; });
}

bool BlockStore::SwapFileIsOpen(int32_t index) const {
  return std::any_of(openFiles_.begin(), openFiles_.end(),
                     [&](const OpenFile& f) { return f.table == BlockKind::Swap && f.index == index; });
}

void BlockStore::OpenSourceFile(int32_t index) { OpenHandle(BlockKind::Source, index); }
void BlockStore::CloseSourceFile(int32_t index) { CloseHandle(BlockKind::Source, index); }
void BlockStore::OpenSwapFile(int32_t index) { OpenHandle(BlockKind::Swap, index); }
void BlockStore::CloseSwapFile(int32_t index) { CloseHandle(BlockKind::Swap, index); }

// A swap entry without references, closed: the one that still names Keep when there is one
// (its file stays), else the first (its old file deleted unless a live entry names it), else a
// new one.
int32_t BlockStore::TakeFreeSwapEntry(const std::string& keep) {
  int32_t taken = 0;
  for (int32_t i = 1; i <= SwapFileCount() && taken == 0; ++i) {
    const auto& e = swaps_[static_cast<size_t>(i)];
    if (e.References == 0 && !keep.empty() && e.Path == keep) taken = i;
  }
  for (int32_t i = 1; i <= SwapFileCount() && taken == 0; ++i)
    if (swaps_[static_cast<size_t>(i)].References == 0) taken = i;
  if (taken == 0) {
    swaps_.emplace_back();
    return SwapFileCount();
  }
  FinishWrite(taken);  // its old file is deleted only once nobody writes it
  auto& e = swaps_[static_cast<size_t>(taken)];
  CloseSwapFile(taken);
  if (e.Path != keep && !PathInUse(e.Path)) DeleteFile(e.Path);
  e.Path.clear();
  return taken;
}

int32_t BlockStore::NewSwapFile() {
  const int32_t taken = TakeFreeSwapEntry("");
  swaps_[static_cast<size_t>(taken)].Path = NextTempName();
  return taken;
}

int32_t BlockStore::AdoptSwapFile(const std::string& path) {
  // A stale entry may name the very file being adopted: that file is kept.
  const int32_t taken = TakeFreeSwapEntry(path);
  swaps_[static_cast<size_t>(taken)].Path = path;
  return taken;
}

void BlockStore::CollectGarbageFiles() {
  for (int32_t i = 1; i <= SwapFileCount(); ++i) {
    if (swaps_[static_cast<size_t>(i)].References != 0 || swaps_[static_cast<size_t>(i)].Path.empty()) continue;
    FinishWrite(i);
    auto& e = swaps_[static_cast<size_t>(i)];
    if (e.References != 0) continue;
    CloseSwapFile(i);
    if (!PathInUse(e.Path)) DeleteFile(e.Path);
    e.Path.clear();
  }
  for (int32_t i = 1; i <= SourceFileCount(); ++i) {
    auto& e = sources_[static_cast<size_t>(i)];
    if (e.References != 0 || e.Path.empty()) continue;
    CloseSourceFile(i);
    DropKeptDescriptor(i);
    if (InsideInstanceFolder(e.Path) && !PathInUse(e.Path)) DeleteFile(e.Path);
    e.Path.clear();
  }
}

void BlockStore::BlockStoreShutdown() {
  SettleWrites(true, false);
  for (int32_t i = 1; i <= SwapFileCount(); ++i) {
    auto& e = swaps_[static_cast<size_t>(i)];
    CloseSwapFile(i);
    DeleteFile(e.Path);
    e.Path.clear();
  }
  openFiles_.clear();
  keptFiles_.clear();
}

}  // namespace editor::store
