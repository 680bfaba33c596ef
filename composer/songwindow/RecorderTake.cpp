/*
 * Loads a recorded take from its two channel files into a wave, and converts between mixer
 * volumes, percents and slider places. The conversions round to the nearest whole number, halves
 * to even.
 */
#include "composer/songwindow/RecorderTake.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "composer/engine/Std1.h"

namespace composer::songwindow {

namespace {

// The file's first Count samples (16-bit little-endian), read in one go.
std::vector<int16_t> ReadSamples(const std::string& path, size_t count) {
  std::vector<int16_t> out(count);
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(count * 2);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Only whole samples count, so an odd last byte is dropped; samples that could not be read keep
  // the zero they started with.
  const size_t got = static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)) / 2;
  for (size_t i = 0; i < got; ++i) out[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return out;
}

uintmax_t FileLength(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 0;
  const uintmax_t n = std::filesystem::file_size(path, ec);
  // Every failure becomes length 0, so callers need only one test for too short.
  return ec ? 0 : n;
}

int32_t ClampPercent(double p) { return static_cast<int32_t>(std::clamp(std::nearbyint(p), 0.0, 100.0)); }

}  // namespace

bool ReadTakeFiles(const std::string& leftPath, const std::string& rightPath, engine::WaveRec& wave) {
  const uintmax_t l = FileLength(leftPath);
  if (l < 2) return false;
  const size_t samples = static_cast<size_t>(l / 2);
  wave.Left = ReadSamples(leftPath, samples);
  const uintmax_t r = FileLength(rightPath);
  if (r < 2) wave.Right = wave.Left;
  else wave.Right = ReadSamples(rightPath, samples);  // a short file leaves zeros after its end
  // Count is the last index, not the number of samples: a left file of 882 bytes holds 441 samples
  // and gives 440.
  wave.Count = static_cast<int32_t>(samples - 1);
  engine::DeleteFileSafe(leftPath);
  engine::DeleteFileSafe(rightPath);
  return true;
}

int32_t VolumePercent(int32_t volume) { return ClampPercent(volume / 65535.0 * 100); }

int32_t PointerPercent(int32_t left, int32_t trackLeft, int32_t trackWidth, int32_t pointerWidth) {
  const int32_t room = trackWidth - pointerWidth;
  // A pointer as wide as its track has no room to move, and dividing by zero is avoided.
  if (room <= 0) return 0;
  return ClampPercent(double(left - trackLeft) * 100 / room);
}

int32_t PointerLeft(int32_t percent, int32_t trackLeft, int32_t trackWidth, int32_t pointerWidth) {
  // Inverse of PointerPercent: with track left 10, width 110 and pointer width 10, 50 percent
  // gives 60, and 60 gives 50 again. The percent is not clamped here.
  return trackLeft + static_cast<int32_t>(std::nearbyint(double(trackWidth - pointerWidth) * percent / 100));
}

// 50 percent is 32767.5, which rounds to 32768; VolumePercent turns that back into 50.
int32_t PercentVolume(int32_t percent) { return static_cast<int32_t>(std::nearbyint(percent * 65535.0 / 100)); }

}  // namespace composer::songwindow
