#include "editor/files/WriterFrame.h"

#include <algorithm>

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

bool WriteRange(FileMemoClass& doc, int32_t from, RangePlan& plan, const std::string& path,
                int32_t blockSize, const RangeWrite& spec, const ChunkEncoder& encode) {
  try {
    if (spec.detach) editor::store::Store().DetachSourceFileByName(path);
    ReplacingWriter file(path);
    file.WriteAt(0, spec.header.data(), spec.header.size());
    const int32_t perChunk = FramesPerBlock(blockSize, spec.bytesPerFrame);
    std::vector<int16_t> left, right;
    std::vector<uint8_t> bytes;
    for (int32_t done = 0; done < plan.frames;) {
      plan.progress.Set(spec.progressScale * static_cast<float>(done) / static_cast<float>(plan.frames));
      const int32_t n = std::min(perChunk, plan.frames - done);
      doc.WaveCollectBuff(from + done, from + done + n - 1, plan.selector, left, right);
      bytes.clear();
      // A right channel written alone arrives in the right array; the file holds it as its one.
      encode(plan.selector == 2 ? right : left, right, n, bytes);
      file.WriteAt(static_cast<int64_t>(spec.header.size()) +
                       static_cast<int64_t>(spec.bytesPerFrame) * done,
                   bytes.data(), bytes.size());
      done += n;
    }
    file.Commit();
  } catch (const std::exception& e) {
    plan.progress.Hide();
    MsgBox(e.what(), MsgButtons::Ok, MsgIcon::None, spec.errorTitle);
    return false;
  }
  plan.progress.Hide();
  return true;
}

ChunkEncoder PcmEncoder(int32_t bits, int32_t channels) {
  return [bits, channels](const std::vector<int16_t>& l, const std::vector<int16_t>& r, int32_t n,
                          std::vector<uint8_t>& out) {
    out.reserve(static_cast<size_t>(n) * static_cast<size_t>(channels * bits / 8));
    for (int32_t i = 1; i <= n; ++i) {
      for (int32_t c = 0; c < channels; ++c) {
        const int16_t v = (c == 0 ? l : r)[static_cast<size_t>(i)];
        if (bits == 8) {
          out.push_back(static_cast<uint8_t>(v + 128));
        } else {
          out.push_back(static_cast<uint8_t>(v & 0xFF));
          out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        }
      }
    }
  };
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
