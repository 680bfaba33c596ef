#include "editor/core/base/Progress.h"
#include "editor/files/FormatRoutines.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WriterFrame.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"

namespace editor::files {
namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The canonical 44-byte header of a PCM WAV file holding DataBytes of samples.
std::vector<uint8_t> WaveHeader(int32_t channels, int32_t rate, int32_t bits, uint32_t dataBytes) {
  const uint32_t align = static_cast<uint32_t>(channels * bits / 8);
  std::vector<uint8_t> h;
  PutTag(h, "RIFF");
  PutLe(h, dataBytes + 36, 4);
  PutTag(h, "WAVE");
  PutTag(h, "fmt ");
  PutLe(h, 16, 4);
  PutLe(h, 1, 2);
  PutLe(h, static_cast<uint32_t>(channels), 2);
  PutLe(h, static_cast<uint32_t>(rate), 4);
  PutLe(h, align * static_cast<uint32_t>(rate), 4);
  PutLe(h, align, 2);
  PutLe(h, static_cast<uint32_t>(bits), 2);
  PutTag(h, "data");
  PutLe(h, dataBytes, 4);
  return h;
}

}  // namespace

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
  spec.bytesPerFrame = align;
  spec.progressScale = editor::core::ProgressBase;
  spec.errorTitle = "Wave file write error";
  return WriteRange(doc, from, *plan, path, blockSize_, spec, PcmLayout(bits, plan->fileChannels));
}

}  // namespace editor::files
