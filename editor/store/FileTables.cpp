// The tables of source files, swap files and stereo pairs, their cached read handles, and the
// release of files nobody refers to.
#include <algorithm>
#include <filesystem>

#include "editor/core/base/Progress.h"
#include "editor/store/BlockStore.h"
#include "platform/error/ProjectError.h"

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
    // A stale entry may name the very file being entered: that file is kept.
    if (!e.Path.empty() && e.Path != absolute && InsideInstanceFolder(e.Path)) DeleteFile(e.Path);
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

void BlockStore::RegisterStereoPair(int32_t left, int32_t right) { pairs_.push_back({left, right}); }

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
  if (e.References == 0 && !e.Path.empty()) {
    if (InsideInstanceFolder(e.Path)) DeleteFile(e.Path);
    e.Path.clear();
  }
}

void BlockStore::DetachSourceFile(int32_t index) {
  SourceFile(index);
  if (index == 0) return;
  LoadDetachingBlocks(index, nullptr);
  ForgetSourceFile(index);
}

void BlockStore::DetachSourceFileByName(const std::string& path) {
  if (path.empty()) return;
  const std::string wanted = Absolute(path);
  const int32_t count = SourceFileCount();
  for (int32_t i = 1; i <= count; ++i) {
    if (sources_[static_cast<size_t>(i)].Path != wanted) continue;
    // Shown for the run (a bar already shown keeps showing, in its own colour again after).
    auto progress = editor::core::ProgressDisplay::Join(kDetachColor);
    LoadDetachingBlocks(i, &progress);
    ForgetSourceFile(i);
  }
}

void BlockStore::OpenSourceFile(int32_t index) {
  if (cachedSource_ == index && sourceHandle_.IsOpen()) return;
  const std::string path = SourceFile(index).Path;
  sourceHandle_.Close();
  cachedSource_ = 0;
  if (index == 0) throw qv::ProjectError("Source file entry 0 names no file", 52);
  sourceHandle_ = RawFile::OpenRead(path);
  cachedSource_ = index;
}

void BlockStore::CloseSourceFile(int32_t index) {
  if (cachedSource_ != index) return;
  sourceHandle_.Close();
  cachedSource_ = 0;
}

void BlockStore::OpenSwapFile(int32_t index) {
  if (cachedSwap_ == index && swapHandle_.IsOpen()) return;
  const std::string path = SwapFile(index).Path;
  swapHandle_.Close();
  cachedSwap_ = 0;
  if (index == 0) throw qv::ProjectError("Swap file entry 0 names no file", 52);
  swapHandle_ = RawFile::OpenRead(path);
  cachedSwap_ = index;
}

void BlockStore::CloseSwapFile(int32_t index) {
  if (cachedSwap_ != index) return;
  swapHandle_.Close();
  cachedSwap_ = 0;
}

// The first swap entry without references (closed, and its old file deleted unless it is Keep),
// or a new one.
int32_t BlockStore::TakeFreeSwapEntry(const std::string& keep) {
  for (int32_t i = 1; i <= SwapFileCount(); ++i) {
    auto& e = swaps_[static_cast<size_t>(i)];
    if (e.References != 0) continue;
    CloseSwapFile(i);
    if (e.Path != keep) DeleteFile(e.Path);
    return i;
  }
  swaps_.emplace_back();
  return SwapFileCount();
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
    auto& e = swaps_[static_cast<size_t>(i)];
    if (e.References != 0 || e.Path.empty()) continue;
    CloseSwapFile(i);
    DeleteFile(e.Path);
    e.Path.clear();
  }
  for (int32_t i = 1; i <= SourceFileCount(); ++i) {
    auto& e = sources_[static_cast<size_t>(i)];
    if (e.References != 0 || e.Path.empty()) continue;
    CloseSourceFile(i);
    if (InsideInstanceFolder(e.Path)) DeleteFile(e.Path);
    e.Path.clear();
  }
}

void BlockStore::BlockStoreShutdown() {
  for (int32_t i = 1; i <= SwapFileCount(); ++i) {
    auto& e = swaps_[static_cast<size_t>(i)];
    CloseSwapFile(i);
    DeleteFile(e.Path);
    e.Path.clear();
  }
  for (int32_t i = 1; i <= SourceFileCount(); ++i) CloseSourceFile(i);
  sourceHandle_.Close();
  cachedSource_ = 0;
  swapHandle_.Close();
  cachedSwap_ = 0;
}

}  // namespace editor::store
