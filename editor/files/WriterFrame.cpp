#include "editor/files/WriterFrame.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "editor/core/base/ErrorTrap.h"
#include "editor/files/FormatRoutines.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace editor::files {
using platform::system::ReplacingWriter;

using platform::ui::MsgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

std::optional<RangePlan> PlanRange(FileMemoClass& doc, int32_t from, int32_t to, int32_t workChn,
                                   const std::string& path, bool checkBits) {
  RangePlan plan;
  auto refuse = [&](const std::string& text, const std::string& title = "") {
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, title);
    plan.progress.Hide();
    return std::nullopt;
  };
  if (doc.WavWaveINos == 0) return refuse("Zero size wave found", "Writing wave error");
  if (!(from >= 1 && to <= doc.WavWaveINos && to >= from)) {
    return refuse("Invalid selection to save selected");
  }
  plan.frames = to - from + 1;
  if (path.empty()) return refuse("No file name given to write");
  const bool stereo = doc.WavFmtChannel == 2;
  if (stereo && workChn == 1) {
    plan.selector = 1;
  } else if (stereo && workChn == 2) {
    plan.selector = 2;
  } else if (stereo) {  // 0, and any value callers should not pass
    plan.selector = 0;
    plan.fileChannels = 2;
  }
  if (checkBits && doc.WavFmtBits != 8 && doc.WavFmtBits != 16) {
    return refuse("Format not Known to write wave file");
  }
  return plan;
}

namespace {

// Bytes encoded and written at a time: small enough that the encoded piece is still in the
// processor's cache when the system copies it (larger writes were measured to be slower).
constexpr int32_t kPieceBytes = 64 * 1024;

int32_t BytesPerSample(SampleCoding coding) {
  return coding == SampleCoding::Little16 || coding == SampleCoding::Big16 ? 2 : 1;
}

template <typename Store>
void EncodeWith(const SampleLayout& layout, const int16_t* left, const int16_t* right, int32_t n,
                uint8_t* out, Store store) {
  const int32_t width = BytesPerSample(layout.coding);
  auto scaled = [shift = layout.shift](int16_t v) {
    const int32_t x = v;
    return shift > 0 ? x * (1 << shift) : shift < 0 ? x >> -shift : x;
  };
  if (layout.channels == 2) {
    for (int32_t i = 0; i < n; ++i) {
      store(out + 2 * width * i, scaled(left[i]));
      store(out + 2 * width * i + width, scaled(right[i]));
    }
  } else {
    for (int32_t i = 0; i < n; ++i) store(out + width * i, scaled(left[i]));
  }
}

}  // namespace

SampleLayout PcmLayout(int32_t bits, int32_t channels) {
  return {bits == 8 ? SampleCoding::Unsigned8 : SampleCoding::Little16, channels, 0};
}

void EncodeFrames(const SampleLayout& layout, const int16_t* left, const int16_t* right, int32_t n,
                  uint8_t* out) {
  // The common case, 16-bit samples as held on a little-endian machine, is a plain copy or
  // interleave.
  if constexpr (std::endian::native == std::endian::little) {
    if (layout.coding == SampleCoding::Little16 && layout.shift == 0) {
      if (layout.channels != 2) {
        std::memcpy(out, left, static_cast<size_t>(n) * 2);
        return;
      }
      for (int32_t i = 0; i < n; ++i) {
        const uint32_t frame = static_cast<uint16_t>(left[i]) |
                               (static_cast<uint32_t>(static_cast<uint16_t>(right[i])) << 16);
        std::memcpy(out + 4 * static_cast<size_t>(i), &frame, 4);
      }
      return;
    }
  }
  switch (layout.coding) {
    case SampleCoding::Unsigned8:
      return EncodeWith(layout, left, right, n, out,
                        [](uint8_t* p, int32_t v) { *p = static_cast<uint8_t>(v + 128); });
    case SampleCoding::Signed8:
      return EncodeWith(layout, left, right, n, out,
                        [](uint8_t* p, int32_t v) { *p = static_cast<uint8_t>(v); });
    case SampleCoding::Little16:
      return EncodeWith(layout, left, right, n, out, [](uint8_t* p, int32_t v) {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
      });
    case SampleCoding::Big16:
      return EncodeWith(layout, left, right, n, out, [](uint8_t* p, int32_t v) {
        p[0] = static_cast<uint8_t>(v >> 8);
        p[1] = static_cast<uint8_t>(v);
      });
    case SampleCoding::MuLaw:
      return EncodeWith(layout, left, right, n, out, [](uint8_t* p, int32_t v) {
        *p = MuLawEncode(static_cast<int16_t>(v));
      });
  }
}

namespace {

// The save's frames go to the target on a thread of its own, chunk by chunk, so the store's reads
// of the next chunk overlap the encoding and writing of the last one. One chunk is handed over at
// a time; a failed write is thrown on the saving thread at the next hand-over or at Finish.
class ChunkWriter {
 public:
  ChunkWriter(ReplacingWriter& file, const RangeWrite& spec, const SampleLayout& layout, bool rightFirst)
      : file_(file), spec_(spec), layout_(layout), rightFirst_(rightFirst),
        piece_(static_cast<size_t>(std::max(1, kPieceBytes / spec.bytesPerFrame)) *
               static_cast<size_t>(spec.bytesPerFrame)) {}
  ~ChunkWriter() {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return !pending_; });
      stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  ChunkWriter(const ChunkWriter&) = delete;
  ChunkWriter& operator=(const ChunkWriter&) = delete;

  // Takes frames Done .. Done + N − 1 of the range from Left and Right (indexed from 1, as the
  // document's reads fill them); the caller gets the buffers of an earlier chunk back to refill.
  // Alone: written here and now, without a thread.
  void Put(std::vector<int16_t>& left, std::vector<int16_t>& right, int32_t done, int32_t n, bool alone) {
    if (alone && !thread_.joinable()) {
      Encode(left, right, done, n);
      return;
    }
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return !pending_; });
      if (error_) std::rethrow_exception(error_);
      next_.left.swap(left);
      next_.right.swap(right);
      next_.done = done;
      next_.n = n;
      pending_ = true;
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
  }
  // Waits until every chunk handed over is written; throws the failure of one that was not.
  void Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !pending_; });
    if (error_) std::rethrow_exception(error_);
  }

 private:
  struct Chunk {
    std::vector<int16_t> left, right;
    int32_t done = 0, n = 0;
  };

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return pending_ || stop_; });
      if (!pending_) return;
      lock.unlock();
      std::exception_ptr error;
      try {
        Encode(next_.left, next_.right, next_.done, next_.n);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      if (error && !error_) error_ = error;
      pending_ = false;
      changed_.notify_all();
    }
  }

  // Encodes the chunk piece by piece (each piece still in the processor's cache when the system
  // copies it) and writes it at its place after the header.
  void Encode(const std::vector<int16_t>& left, const std::vector<int16_t>& right, int32_t done, int32_t n) {
    // A right channel written alone arrives in the right array; the file holds it as its one.
    const int16_t* first = (rightFirst_ ? right : left).data() + 1;
    const int16_t* second = right.data() + 1;
    const int32_t perPiece = static_cast<int32_t>(piece_.size()) / spec_.bytesPerFrame;
    for (int32_t at = 0; at < n; at += perPiece) {
      const int32_t m = std::min(perPiece, n - at);
      EncodeFrames(layout_, first + at, layout_.channels == 2 ? second + at : nullptr, m, piece_.data());
      file_.WriteAt(static_cast<int64_t>(spec_.header.size()) + static_cast<int64_t>(spec_.bytesPerFrame) * (done + at),
                    piece_.data(), static_cast<size_t>(m) * static_cast<size_t>(spec_.bytesPerFrame));
    }
  }

  ReplacingWriter& file_;
  const RangeWrite& spec_;
  const SampleLayout layout_;
  const bool rightFirst_;
  std::vector<uint8_t> piece_;  // the writing thread's
  std::mutex mutex_;
  std::condition_variable changed_;
  Chunk next_;  // the writing thread's while Pending
  bool pending_ = false, stop_ = false;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace

bool WriteRange(FileMemoClass& doc, int32_t from, RangePlan& plan, const std::string& path,
                int32_t blockSize, const RangeWrite& spec, const SampleLayout& layout) {
  try {
    if (BytesPerSample(layout.coding) * layout.channels != spec.bytesPerFrame)
      throw editor::core::ProjectError("Format not Known to write wave file");
    if (spec.detach) editor::store::Store().DetachSourceFileByName(path);
    ReplacingWriter file(path);
    file.WriteAt(0, spec.header.data(), spec.header.size());
    const int32_t perChunk = FramesPerBlock(blockSize, spec.bytesPerFrame);
    std::vector<int16_t> left, right;
    ChunkWriter writer(file, spec, layout, plan.selector == 2);
    // The chunks follow the document's blocks front to back, so each block's file region is read
    // once, in order, while the target grows by large sequential writes.
    for (int32_t done = 0; done < plan.frames;) {
      plan.progress.Set(spec.progressScale * static_cast<float>(done) / static_cast<float>(plan.frames));
      const int32_t n = std::min(perChunk, plan.frames - done);
      // Read in place: a save passes over the whole range once, so making each block resident
      // would only push the document through swap files on its way to the target.
      doc.QuickBuffGet(from + done, n, plan.selector, left, right);
      writer.Put(left, right, done, n, done + n >= plan.frames);
      done += n;
    }
    writer.Finish();
    file.Commit();
  } catch (const std::exception& e) {
    plan.progress.Hide();
    MsgBox(e.what(), MsgButtons::Ok, MsgIcon::None, spec.errorTitle);
    return false;
  }
  plan.progress.Hide();
  return true;
}

void ShowTooLargeNotice() { MsgBox("This wav file is too large\r\nOnly about 2GB will be opened"); }

LoadedBlocks::~LoadedBlocks() {
  editor::store::BlockStore& store = editor::store::Store();
  for (auto* ids : {&left, &right}) {
    for (size_t i = 1; i < ids->size(); ++i) {
      try {
        store.BlockFree((*ids)[i]);
      } catch (const std::exception&) {
        // Freeing an abandoned load's blocks must not throw from a destructor.
      }
    }
  }
}

void LoadedBlocks::HandTo(FileMemoClass& doc) {
  const bool stereo = doc.WavFmtChannel == 2;
  {
    editor::store::BlkCarrBuffClass carrierL, carrierR;
    carrierL.BuffBlocksPutFresh(left);
    left = {0};
    if (stereo) {
      carrierR.BuffBlocksPutFresh(right);
      right = {0};
    }
    doc.SwitchUndoOff = true;
    try {
      doc.WaveDataInsert(1, stereo ? 0 : 1, &carrierL, stereo ? &carrierR : nullptr, "", true);
    } catch (...) {
      doc.SwitchUndoOff = false;
      throw;
    }
    doc.SwitchUndoOff = false;
    doc.DataChanged = false;
  }
}

void CopyBlocksIntoDocument(FileMemoClass& doc, const InFile& file, int64_t dataPos,
                            int64_t frames, int32_t rate, int32_t channels, int32_t bits,
                            int32_t bytesPerFrame, int32_t blockSize, const BlockDecoder& decode,
                            editor::core::ProgressDisplay& progress) {
  doc.StorageReset();
  doc.WavFmtFreq = rate;
  doc.WavFmtChannel = channels;
  doc.WavFmtBits = bits;
  editor::store::BlockStore& store = editor::store::Store();
  const int32_t perBlock = FramesPerBlock(blockSize, bytesPerFrame);
  LoadedBlocks blocks;
  std::vector<uint8_t> bytes;
  std::vector<int16_t> left, right;
  // Each channel's samples go into a new resident block, which is then the newest and stays
  // resident while it is filled.
  auto newBlock = [&](const std::vector<int16_t>& samples, int32_t n, int64_t start) {
    return store.BlockNewFrom(samples.data(), n, static_cast<int32_t>(start));
  };
  for (int64_t f = 0; f < frames;) {
    progress.Set(static_cast<float>(f) / static_cast<float>(frames));
    const auto n = static_cast<int32_t>(std::min<int64_t>(perBlock, frames - f));
    bytes.resize(static_cast<size_t>(n) * static_cast<size_t>(bytesPerFrame));
    file.ReadExactly(dataPos - 1 + f * bytesPerFrame, bytes.data(), bytes.size());
    left.assign(static_cast<size_t>(n), 0);
    right.assign(channels == 2 ? static_cast<size_t>(n) : 0, 0);
    decode(bytes.data(), n, left, right);
    blocks.left.push_back(newBlock(left, n, f + 1));
    if (channels == 2) blocks.right.push_back(newBlock(right, n, f + 1));
    f += n;
  }
  blocks.HandTo(doc);
  progress.Hide();
}

}  // namespace editor::files
