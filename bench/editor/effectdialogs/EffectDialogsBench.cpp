// The echo preview of a 3 s 44.1 kHz stereo selection (the first 3 s of a 4 s sine file) as the
// echo dialog's "Short Preview" runs it, the player the real playback component on SDL's dummy
// driver: the first click collects the piece, computes the echo and hands it over; a replay only
// hands the kept result over again, and 100 replays write nothing to swap files.
#include <filesystem>

#include "common/EditorBenchSession.h"
#include "editor/core/Transport.h"
#include "editor/effectdialogs/EchoParams.h"
#include "editor/effectdialogs/preview/EchoPreview.h"
#include "editor/effects/algorithms/EchoBuffer.h"

namespace {

namespace fs = std::filesystem;

int64_t FolderBytes(const std::string& folder) {
  int64_t bytes = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) bytes += static_cast<int64_t>(e.file_size());
  return bytes;
}

}  // namespace

int main() {
  qvbench::EditorBenchSession session("bench_effectdialogs");
  editor::effectdialogs::preview::SetEchoSampleFunction(&editor::effects::EchoBuffer);
  const std::string wav = qvbench::BenchTempDir() + "/four.wav";
  qvbench::WriteSineWav(wav, 4);
  auto& slot = session.Open(wav);
  slot.SelectionStart = 1;
  slot.SelectionEnd = 4 * 44100;
  slot.BothChannelsSelected = true;
  editor::effectdialogs::SharedEchoParams() = editor::effectdialogs::EchoParams{};

  editor::effectdialogs::preview::EchoPreview preview;
  auto t0 = std::chrono::steady_clock::now();
  preview.PlayEchoPreview();
  qvbench::PrintFigure("echo_preview_first_ms", qvbench::MsSince(t0), "ms");
  if (!preview.IsPreviewComputed) return 1;

  const std::string instance = editor::store::Store().InstanceFolder();
  const int64_t before = FolderBytes(instance);
  constexpr int kReplays = 100;
  t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kReplays; ++i) preview.PlayEchoPreview();
  qvbench::PrintFigure("echo_preview_replay_ms", qvbench::MsSince(t0) / kReplays, "ms");
  qvbench::PrintFigure("echo_preview_replay_swap_bytes", static_cast<double>(FolderBytes(instance) - before), "bytes");
  editor::core::PlayCommand(2);
  return 0;
}
