/*
 * Picks an unused temporary name and writes a range of a document to a 16-bit WAV file there or at
 * any given path. Samples go from the document through two channel buffers into a byte block,
 * which is written behind the header chunk by chunk. Errors inside the writer are thrown to its
 * own handler, so callers see only true or false.
 */
#include "editor/files/Mp3Intermediate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/TempFolders.h"
#include "editor/files/FormatRoutines.h"
#include "editor/files/ProgressSteps.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Messages.h"

namespace editor::files {

std::string IntermediateWaveName() {
  auto n = static_cast<int64_t>(std::nearbyint(platform::ui::SecondsSinceMidnight())) + 1;
  // Only tests for existence and creates nothing, so two calls with no file written between them
  // can return the same name.
  for (;; ++n) {
    const std::string name = editor::core::InstanceTempFolder + "/tm" + std::to_string(n) + ".wav";
    if (!platform::system::RegularFileExists(name)) return name;
  }
}

bool WriteIntermediateWav(FileMemoClass& doc, int32_t from, int32_t to, int32_t selector,
                          int32_t channels, const std::string& path,
                          editor::core::ProgressDisplay& progress, float progressScale) {
  // Both ends are included: 1 to 10 is 10 frames, and to = from - 1 gives 0 frames and a file with
  // a header alone.
  const int32_t frames = to - from + 1;
  const int64_t dataBytes = int64_t{frames} * channels * 2;
  try {
    // The RIFF size field counts the data plus 36 header bytes and has 32 bits, hence the limit.
    if (frames < 0 || dataBytes > 0xFFFFFFFFll - 36) {
      throw qv::ProjectError("The audio to write is too large for a wave file");
    }
    platform::system::File file = platform::system::File::OpenWrite(path);
    const auto align = static_cast<uint32_t>(channels * 2);
    std::vector<uint8_t> bytes = WaveHeader(channels, doc.WavFmtFreq, 16, static_cast<uint32_t>(dataBytes));
    file.WriteAt(0, bytes.data(), bytes.size());

    // Widens 8-bit values to the full 16-bit range: -128 becomes -32768 and 127 becomes 32512.
    const int32_t scale = doc.WavFmtBits == 8 ? 256 : 1;
    const int32_t perChunk = 65536;
    std::vector<int16_t> left, right;
    ProgressSteps steps(progress);
    for (int32_t done = 0; done < frames;) {
      steps.Set(progressScale * static_cast<float>(done) / static_cast<float>(frames));
      const int32_t n = std::min(perChunk, frames - done);
      doc.WaveCollectBuff(from + done, from + done + n - 1, selector, left, right);
      const std::vector<int16_t>& first = selector == 2 ? right : left;
      // Only selector 0 gives the second channel its own samples; with 1 or 2 both sides come from
      // the one channel read.
      const std::vector<int16_t>& second = selector == 0 ? right : first;
      bytes.assign(static_cast<size_t>(n) * align, 0);
      size_t at = 0;
      // The collected samples start at index 1, not 0.
      for (int32_t i = 1; i <= n; ++i) {
        for (int32_t c = 0; c < channels; ++c) {
          const auto v = static_cast<uint16_t>(static_cast<int16_t>(
              (c == 0 ? first : second)[static_cast<size_t>(i)] * scale));
          bytes[at++] = static_cast<uint8_t>(v & 0xff);
          bytes[at++] = static_cast<uint8_t>(v >> 8);
        }
      }
      // Placed by frame count, so the second stereo chunk starts at 44 + 65536 * 4 = 262188.
      file.WriteAt(44 + int64_t{done} * align, bytes.data(), bytes.size());
      done += n;
    }
    if (!file.Close()) throw qv::ProjectError("Cannot write " + path);
  } catch (const std::exception& e) {
    // Unwinding has already destroyed the File object here. This also runs when the size check
    // fails before opening, so path must name a file that may be lost.
    editor::core::DeleteFileSafe(path);
    platform::ui::MsgBox(e.what());
    return false;
  }
  return true;
}

}  // namespace editor::files
