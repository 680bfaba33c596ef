/*
 * Gives the benchmark programs a scratch folder, figure lines on standard output, memory readings,
 * test sound and timing of outside programs. The scratch folder and the hour-long WAV are
 * function-local statics: the first caller pays for making them and later callers get the same
 * path, so that first call belongs outside a timed section. The WAV lies in the scratch folder and
 * goes with it at exit. A comparison is three ordinary figure lines, and the memory readings share
 * one parser of the process status text.
 */
#include "common/BenchCommon.h"

#include <fcntl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/system/System.h"

namespace qvbench {

namespace {
// mkdtemp replaces the X's inside the string itself, so t holds the real name afterwards. On
// failure path stays empty and the destructor has nothing to remove.
struct TempDir {
  std::string path;
  TempDir() {
    std::string t = std::filesystem::temp_directory_path().string() + "/qvbench-XXXXXX";
    if (::mkdtemp(t.data())) path = t;
  }
  ~TempDir() {
    // The error_code form keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// Takes the first line that starts with field, so field must include the colon. atoll skips the
// padding and stops at the unit; the kernel reports kB, so "VmRSS: 2000 kB" gives 2,048,000. No
// such line gives 0.
int64_t StatusField(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0) return std::atoll(line.c_str() + n) * 1024;
  return 0;
}

// Low byte first, as RIFF requires on any host: 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(std::vector<char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::vector<char>& b, uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}
}  // namespace

const std::string& BenchTempDir() {
  static TempDir dir;
  return dir.path;
}

void PrintFigure(const std::string& name, double value, const std::string& unit) {
  std::printf("BENCH %s %.6g %s\n", name.c_str(), value, unit.c_str());
  std::fflush(stdout);
}

void PrintComparison(const std::string& ratioName, const std::string& name, double value,
                     const std::string& refName, double reference, const std::string& unit) {
  PrintFigure(name, value, unit);
  PrintFigure(refName, reference, unit);
  // A zero reference prints a ratio of 0 rather than dividing by it.
  PrintFigure(ratioName, reference != 0 ? value / reference : 0, "x");
}

int64_t PeakRssBytes() { return StatusField("VmHWM:"); }
int64_t CurrentRssBytes() { return StatusField("VmRSS:"); }

int64_t WriteSineWav(const std::string& path, double seconds, int rate, int channels) {
  const int64_t frames = static_cast<int64_t>(seconds * rate);
  // The size fields have 32 bits, so the samples must stay below 4 GiB. An hour of stereo is
  // 158,760,000 frames * 4 = 635,040,000 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  std::vector<char> h;
  h.insert(h.end(), {'R', 'I', 'F', 'F'});
  // 36 is the header after this field: 4 for WAVE, 8 + 16 for the format chunk, 8 for the data
  // chunk's head.
  Put32(h, 36 + dataBytes);
  h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(h, 16);
  Put16(h, 1);
  Put16(h, static_cast<uint16_t>(channels));
  Put32(h, static_cast<uint32_t>(rate));
  Put32(h, static_cast<uint32_t>(rate * channels * 2));
  Put16(h, static_cast<uint16_t>(channels * 2));
  Put16(h, 16);
  h.insert(h.end(), {'d', 'a', 't', 'a'});
  Put32(h, dataBytes);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(h.data(), static_cast<std::streamsize>(h.size()));
  std::vector<int16_t> chunk;
  const int64_t step = 65536;
  for (int64_t f0 = 0; f0 < frames; f0 += step) {
    const int64_t n = std::min(step, frames - f0);
    chunk.resize(static_cast<size_t>(n * channels));
    for (int64_t i = 0; i < n; ++i) {
      // Time counts from the start of the file, not of the chunk, so the sine runs on unbroken
      // across chunk borders.
      const double t = static_cast<double>(f0 + i) / rate;
      chunk[static_cast<size_t>(i * channels)] =
          static_cast<int16_t>(std::lrint(16000.0 * std::sin(2 * M_PI * 440.0 * t)));
      if (channels == 2)
        chunk[static_cast<size_t>(i * 2 + 1)] =
            static_cast<int16_t>(std::lrint(16000.0 * std::sin(2 * M_PI * 660.0 * t)));
    }
    out.write(reinterpret_cast<const char*>(chunk.data()),
              static_cast<std::streamsize>(chunk.size() * sizeof(int16_t)));
  }
  return static_cast<int64_t>(h.size()) + dataBytes;
}

const std::string& HourSineWav() {
  static const std::string path = [] {
    std::string p = BenchTempDir() + "/hour-44100-2-16.wav";
    WriteSineWav(p, 3600.0, 44100, 2);
    return p;
  }();
  return path;
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double RunFlushedMs(const std::string& program, const std::vector<std::string>& args, const std::string& out) {
  auto& sys = platform::system::Current();
  const auto t0 = std::chrono::steady_clock::now();
  const auto pid = sys.StartProgram(program, args);
  if (!pid) return -1;
  const auto r = sys.WaitProgram(*pid, -1);
  if (!r.exited || r.exitCode != 0) return -1;
  if (out.empty()) return MsSince(t0);
  const int fd = ::open(out.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  // fsync works on the file, not the descriptor, so it also flushes what the finished program
  // wrote. The result is kept so that the descriptor is closed either way.
  const bool flushed = ::fsync(fd) == 0;
  ::close(fd);
  return flushed ? MsSince(t0) : -1;
}

}  // namespace qvbench
