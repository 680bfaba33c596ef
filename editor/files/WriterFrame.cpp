#include "editor/files/WriterFrame.h"

#include "editor/files/BinaryFiles.h"
#include "editor/files/FormatRoutines.h"
#include "platform/ui/Messages.h"

namespace editor::files {

using platform::ui::MsgBox;
using platform::ui::MsgButtons;
using platform::ui::MsgIcon;

std::optional<RangePlan> PlanRange(AudioDocument& doc, int32_t from, int32_t to, int32_t workChn,
                                   const std::string& path, bool checkBits) {
  ProgressBar& bar = AppProgressBar();
  bar.MakeVisible(true);
  bar.SetCurrentProgress(0);
  auto refuse = [&](const std::string& text, const std::string& title = "") {
    MsgBox(text, MsgButtons::Ok, MsgIcon::None, title);
    bar.MakeVisible(false);
    return std::nullopt;
  };
  if (doc.WavWaveINos() == 0) return refuse("Zero size wave found", "Writing wave error");
  if (!(from >= 1 && to <= doc.WavWaveINos() && to >= from)) {
    return refuse("Invalid selection to save selected");
  }
  RangePlan plan;
  plan.frames = to - from + 1;
  if (path.empty()) return refuse("No file name given to write");
  const bool stereo = doc.WavFmtChannel() == 2;
  if (stereo && workChn == 1) {
    plan.selector = 1;
  } else if (stereo && workChn == 2) {
    plan.selector = 2;
  } else if (stereo) {  // 0, and any value callers should not pass
    plan.selector = 0;
    plan.fileChannels = 2;
  }
  if (checkBits && doc.WavFmtBits() != 8 && doc.WavFmtBits() != 16) {
    return refuse("Format not Known to write wave file");
  }
  return plan;
}

bool WriteRange(AudioDocument& doc, int32_t from, const RangePlan& plan, const std::string& path,
                int32_t blockSize, const RangeWrite& spec, const ChunkEncoder& encode) {
  ProgressBar& bar = AppProgressBar();
  try {
    if (spec.detach) doc.Store().DetachSourceFileByName(path);
    ReplacingWriter file(path);
    file.WriteAt(0, spec.header.data(), spec.header.size());
    const int32_t perChunk = FramesPerBlock(blockSize, spec.bytesPerFrame);
    std::vector<int16_t> left, right;
    std::vector<uint8_t> bytes;
    for (int32_t done = 0; done < plan.frames;) {
      bar.SetCurrentProgress(spec.progressScale * static_cast<float>(done) /
                             static_cast<float>(plan.frames));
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
    bar.MakeVisible(false);
    MsgBox(e.what(), MsgButtons::Ok, MsgIcon::None, spec.errorTitle);
    return false;
  }
  bar.MakeVisible(false);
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

void CopyBlocksIntoDocument(AudioDocument& doc, const InFile& file, int64_t dataPos,
                            int64_t frames, int32_t rate, int32_t channels, int32_t bits,
                            int32_t bytesPerFrame, int32_t blockSize, const BlockDecoder& decode) {
  ProgressBar& bar = AppProgressBar();
  doc.StorageReset();
  doc.SetWavFmtFreq(rate);
  doc.SetWavFmtChannel(channels);
  doc.SetWavFmtBits(bits);
  BlockStorePort& store = doc.Store();
  const int32_t perBlock = FramesPerBlock(blockSize, bytesPerFrame);
  std::vector<int32_t> leftIds{0}, rightIds{0};
  std::vector<uint8_t> bytes;
  std::vector<int16_t> left, right;
  for (int64_t f = 0; f < frames;) {
    bar.SetCurrentProgress(static_cast<float>(f) / static_cast<float>(frames));
    const auto n = static_cast<int32_t>(std::min<int64_t>(perBlock, frames - f));
    bytes.resize(static_cast<size_t>(n) * static_cast<size_t>(bytesPerFrame));
    file.ReadExactly(dataPos - 1 + f * bytesPerFrame, bytes.data(), bytes.size());
    left.assign(static_cast<size_t>(n), 0);
    right.assign(channels == 2 ? static_cast<size_t>(n) : 0, 0);
    decode(bytes.data(), n, left, right);
    leftIds.push_back(store.NewMemoryBlock(std::move(left), static_cast<int32_t>(f + 1)));
    if (channels == 2) rightIds.push_back(store.NewMemoryBlock(std::move(right), static_cast<int32_t>(f + 1)));
    f += n;
  }
  doc.TakeLoadedBlocks(leftIds, rightIds);
  bar.MakeVisible(false);
}

}  // namespace editor::files
