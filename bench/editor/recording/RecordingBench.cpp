// The hand-over of an hour-long take: both channel files adopted as swap files and inserted into a
// stereo document as one undo step. No sample may be read or copied.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>

#include "common/EditorBenchSession.h"
#include "editor/core/base/TempFolders.h"
#include "editor/recording/RecdModel.h"
#include "editor/recording/TakeHandOver.h"
#include "editor/recording/WaveAnimation.h"
#include "editor/recording/ui/WavePicture.h"
#include "platform/ui/Clock.h"
#include "editor/store/document/FileMemoClass.h"

namespace {

constexpr off_t kChannelBytes = 317520000;  // 3600 s × 44,100 samples × 2 bytes

bool MakeTakeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, kChannelBytes) == 0;
  ::close(fd);
  return ok;
}

// One waveTimer tick: seven columns and the 4-pixel scroll of the 594 × 120 strip, the mean of
// many ticks at half scale while recording.
double WaveTickUs() {
  editor::recording::WaveAnimation wave;
  editor::recording::ui::WavePicture picture;
  auto& random = platform::ui::Randoms::Get();
  constexpr int kTicks = 20000;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kTicks; ++i) picture.Tick(wave.Tick(0.5f, true, random));
  return qvbench::MsSince(t0) * 1000.0 / kTicks;
}

// The older recorder's chunk processing: an hour of 0.1 s chunks of 44.1 kHz stereo fed as an
// engine feeds them; the 99th percentile of one chunk's time, every frame appended.
double OldRecorderChunkP99Ms(int32_t slot) {
  auto& s = *editor::core::FindMonkSlot(slot);
  s.SelectionStart = s.SelectionEnd = 1;
  s.BothChannelsSelected = true;
  editor::recording::RecdModel recd;
  if (!recd.InitilizeForm()) return -1;
  recd.CaptureState = 1;
  recd.StartRecording();
  constexpr int32_t kFrames = 4410;
  constexpr int kChunks = 36000;
  std::vector<double> ms;
  ms.reserve(kChunks);
  for (int i = 0; i < kChunks; ++i) {
    recd.ChunkFrames = kFrames;
    recd.CapturedL.assign(kFrames + 1, static_cast<int16_t>(i % 20000));
    recd.CapturedR.assign(kFrames + 1, static_cast<int16_t>(-(i % 20000)));
    const auto t0 = std::chrono::steady_clock::now();
    recd.ProcessCapturedBuffer();
    ms.push_back(qvbench::MsSince(t0));
  }
  if (recd.RecordedFrames != static_cast<int64_t>(kFrames) * kChunks) return -1;
  std::sort(ms.begin(), ms.end());
  return ms[static_cast<size_t>(ms.size() * 0.99)];
}

}  // namespace

int main() {
  qvbench::EditorBenchSession session("bench_recording");
  int32_t no = 0;
  editor::core::NewFileSlot(no, 44100, 16, 2, 44100);
  editor::core::CurrentMonkNo = no;
  editor::recording::Take take;
  take.InsertPosition = 1001;
  take.RawFileLeft = editor::core::MakeTempFileName();
  take.RawFileRight = editor::core::MakeTempFileName();
  if (!MakeTakeFile(take.RawFileLeft) || !MakeTakeFile(take.RawFileRight)) {
    std::fprintf(stderr, "bench_recording: cannot make the take files\n");
    return 1;
  }
  const int64_t readBefore = editor::store::Store().BytesReadFromFiles();
  const auto t0 = std::chrono::steady_clock::now();
  editor::recording::HandOverTake(take);
  const double ms = qvbench::MsSince(t0);
  const int64_t read = editor::store::Store().BytesReadFromFiles() - readBefore;
  const int32_t length = editor::core::FindMonkSlot(no)->FileMemo->WavWaveINos;
  if (length != 44100 + kChannelBytes / 2) {
    std::fprintf(stderr, "bench_recording: the document holds %d samples\n", length);
    return 1;
  }
  qvbench::PrintFigure("record_handover_1h_ms", ms, "ms");
  qvbench::PrintFigure("record_handover_1h_bytes_read", static_cast<double>(read), "bytes");
  qvbench::PrintFigure("recorder_wave_tick_us", WaveTickUs(), "us");
  editor::core::ResetMonkSlots();
  int32_t other = 0;
  editor::core::NewFileSlot(other, 44100, 16, 2, 100);
  editor::core::CurrentMonkNo = other;
  qvbench::PrintFigure("old_recorder_chunk_p99_ms", OldRecorderChunkP99Ms(other), "ms");
  editor::core::ResetMonkSlots();
  return 0;
}
