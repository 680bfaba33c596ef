#include "SaveOverRows.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "BenchSpan.h"
#include "common/BenchCommon.h"

namespace qvbench::effects {

namespace {

namespace fs = std::filesystem;
constexpr int64_t kHourFrames = 158'760'000;
constexpr int64_t kRoom3h = int64_t{8} << 30;

// Writes Copies times the samples of the canonical WAV In one after the other as the canonical
// WAV Out. False when anything failed.
bool Repeat(const std::string& in, const std::string& out, int copies) {
  std::ifstream src(in, std::ios::binary);
  char header[44];
  if (!src.read(header, 44)) return false;
  uint32_t data = 0;
  std::memcpy(&data, header + 40, 4);
  const uint64_t total = static_cast<uint64_t>(data) * static_cast<uint64_t>(copies);
  if (total + 36 > 0xFFFFFFFFu) return false;
  const auto riff = static_cast<uint32_t>(total + 36), bytes = static_cast<uint32_t>(total);
  std::memcpy(header + 4, &riff, 4);
  std::memcpy(header + 40, &bytes, 4);
  std::ofstream dst(out, std::ios::binary | std::ios::trunc);
  dst.write(header, 44);
  std::vector<char> chunk(size_t{8} << 20);
  for (int c = 0; c < copies; ++c) {
    src.clear();
    src.seekg(44);
    while (src.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || src.gcount() > 0)
      dst.write(chunk.data(), src.gcount());
  }
  return static_cast<bool>(dst.flush());
}

// Out holds Copies times the hour In with its volume at 50 %: its frame count, and 1000 spread
// frames each nearest(0.5 × v), halves to even, of the hour's frame at the same place.
bool CheckHalfVolume(const std::string& in, const std::string& out, int copies, std::string& why) {
  std::ifstream fin(in, std::ios::binary), fout(out, std::ios::binary);
  char header[44];
  uint32_t data = 0;
  if (!fout.read(header, 44) || std::string(header + 36, 4) != "data" ||
      (std::memcpy(&data, header + 40, 4), data / 4 != kHourFrames * copies)) {
    why = "the file does not hold " + std::to_string(kHourFrames * copies) + " frames";
    return false;
  }
  const int64_t frames = kHourFrames * copies;
  for (int64_t k = 0; k < 1000; ++k) {
    const int64_t i = k * (frames - 1) / 999;
    int16_t l = 0, r = 0, ol = 0, orr = 0;
    Frame(fin, i % kHourFrames, l, r);
    Frame(fout, i, ol, orr);
    if (std::nearbyint(0.5 * l) != ol || std::nearbyint(0.5 * r) != orr) {
      why = "frame " + std::to_string(i) + " is not the hour's at half volume";
      return false;
    }
  }
  return true;
}

// Opens Name in Folder, changes its volume by 50 % and saves it over the opened file, checked
// against Copies times the hour In; ms < 0 after printing the FAIL line.
Span OverOpened(const std::string& folder, const std::string& name, const std::string& in, int copies,
                const std::string& row) {
  const std::string path = folder + "/" + name;
  ::sync();
  ReadOnce(path);
  Span span = EditorSpan(folder, "Chg. Vol. 50%", path, "", SpanInput{name});
  std::string why;
  if (span.ms < 0 || !CheckHalfVolume(in, path, copies, why)) {
    std::cout << "FAIL bench_effects: " << row << ": " << (span.ms < 0 ? "the save failed" : why) << std::endl;
    span.ms = -1;
  }
  return span;
}

}  // namespace

int RunSaveOverRows(const std::string& work, const std::string& in) {
  if (!RowWanted("save_over_open")) return 0;
  const std::string folder = work + "/over", hour = folder + "/hour.wav", copy = folder + "/copy.wav";
  fs::create_directories(folder);
  fs::copy_file(in, hour, fs::copy_options::overwrite_existing);
  const std::string cp = FindProgram("cp");
  ::sync();
  ReadOnce(hour);
  const double cpMs = RunFlushedMs(cp, {hour, copy}, copy);
  fs::remove(copy);
  if (cpMs < 0) {
    std::cout << "SKIP save_over_open: cp failed" << std::endl;
    return 0;
  }
  const Span span1 = OverOpened(folder, "hour.wav", in, 1, "save_over_open_1h_ratio");
  if (span1.ms < 0) return 1;
  PrintComparison("save_over_open_1h_ratio", "save_over_open_1h_save_ms", span1.saveMs, "cp_sync_1h_ms", cpMs, "ms");
  PrintFigure("save_over_open_1h_save_write_mb", Mib(span1.saveWrite), "MiB");
  fs::remove(hour);

  struct statvfs vfs {};
  if (::statvfs(folder.c_str(), &vfs) != 0 || static_cast<int64_t>(vfs.f_bavail) * vfs.f_frsize < kRoom3h) {
    std::cout << "SKIP save_over_open_3h_growth: the temp folder has under 8 GB free" << std::endl;
    fs::remove_all(folder);
    return 0;
  }
  const std::string hours = folder + "/hours3.wav";
  if (!Repeat(in, hours, 3)) {
    std::cout << "FAIL bench_effects: save_over_open_3h_growth: the three-hour file could not be written" << std::endl;
    return 1;
  }
  // The disk's own growth beside it: cp and a flush of the three hours against the same of the hour.
  ::sync();
  ReadOnce(hours);
  const double cp3Ms = RunFlushedMs(cp, {hours, copy}, copy);
  fs::remove(copy);
  const Span span3 = OverOpened(folder, "hours3.wav", in, 3, "save_over_open_3h_growth");
  fs::remove_all(folder);
  if (span3.ms < 0) return 1;
  PrintComparison("save_over_open_3h_growth", "save_over_open_3h_ms", span3.ms, "save_over_open_1h_ms", span1.ms,
                  "ms");
  PrintFigure("save_over_open_3h_save_ms", span3.saveMs, "ms");
  if (cp3Ms > 0) {
    PrintFigure("cp_sync_3h_ms", cp3Ms, "ms");
    PrintFigure("cp_sync_3h_growth", cp3Ms / cpMs, "x");
  }
  return 0;
}

}  // namespace qvbench::effects
