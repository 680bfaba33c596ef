/*
 * Saves a document's samples as a PCM wave file. The whole-document save is the part save over
 * frames 1 to WavWaveINos. PlanRange checks the range and sample format and picks the channels,
 * the header is built for the resulting data size, and WriteRange encodes and writes the frames
 * and reports its own failures.
 */
#include "editor/core/base/Progress.h"
#include "editor/files/FormatRoutines.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WriterFrame.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace editor::files {

bool OpenSaveClass::FileWriteWave(FileMemoClass& doc, const std::string& path) {
  return FileWriteWavePart(doc, 1, doc.WavWaveINos, 0, path);
}

bool OpenSaveClass::FileWriteWavePart(FileMemoClass& doc, int32_t from, int32_t to,
                                      int32_t workChn, const std::string& path) {
  editor::core::ProgressBase = 1 - editor::core::ProgressShare;
  auto plan = PlanRange(doc, from, to, workChn, path, true);
  if (!plan) return false;
  const int32_t bits = doc.WavFmtBits;
  const int32_t align = plan->fileChannels * bits / 8;
  // Computed in 64 bits because a long range can pass 32: 16-bit stereo gives align = 2 * 16 / 8 =
  // 4 bytes for each frame. The limit check must precede the narrowing cast for the header.
  const int64_t dataBytes = int64_t{align} * plan->frames;
  if (dataBytes >= kMaxDataBytes) {
    plan->progress.Hide();
    platform::ui::MsgBox("The audio to write is too large for a wave file",
                         platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         "Wave file write error");
    return false;
  }
  RangeWrite spec;
  spec.header = WaveHeader(plan->fileChannels, doc.WavFmtFreq, bits, static_cast<uint32_t>(dataBytes));
  // WriteRange refuses the save unless this equals the layout's sample width times its channels.
  spec.bytesPerFrame = align;
  spec.progressScale = editor::core::ProgressBase;
  spec.errorTitle = "Wave file write error";
  return WriteRange(doc, from, *plan, path, blockSize_, spec, PcmLayout(bits, plan->fileChannels));
}

}  // namespace editor::files
