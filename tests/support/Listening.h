#pragma once
// Header only, no Qt: audio a person should hear after the tests, and the short chord the audible
// commands run on.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qvtest {

// The path <build folder>/listen/<Name>.wav (the build folder is the parent of the program folder
// QV_BIN_DIR, so a sanitizer build writes to its own), its folder made.
inline std::string ListeningPath(const std::string& name) {
#ifdef QV_BIN_DIR
  std::filesystem::path bin(QV_BIN_DIR);
#else
  const char* env = std::getenv("QV_BIN_DIR");
  std::filesystem::path bin(env != nullptr ? env : ".");
#endif
  const std::filesystem::path folder = bin.parent_path() / "listen";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return (folder / (name + ".wav")).string();
}

constexpr int32_t kChordRate = 44100;
constexpr int32_t kChordFrames = 3 * kChordRate;

// The two channels of the chord fixture: 3 s at 44,100 Hz of 220, 277 and 330 Hz together, with a
// short falling click every half second; the right channel is the left at 0.8.
struct ChordChannels {
  std::vector<int16_t> left, right;
};

inline ChordChannels Chord() {
  ChordChannels c;
  c.left.resize(kChordFrames);
  c.right.resize(kChordFrames);
  for (int32_t i = 0; i < kChordFrames; ++i) {
    const double t = static_cast<double>(i) / kChordRate;
    double v = 0;
    for (double f : {220.0, 277.0, 330.0}) v += std::sin(2 * M_PI * f * t);
    v *= 6000;
    const int32_t sinceClick = i % (kChordRate / 2);
    if (sinceClick < 40) v += 12000 * (1.0 - sinceClick / 40.0);
    c.left[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(v));
    c.right[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(v * 0.8));
  }
  return c;
}

// Writes the chord as a 16-bit stereo PCM WAV at Path (made or replaced); false when it could not.
inline bool WriteChordWav(const std::string& path) {
  const ChordChannels c = Chord();
  const uint32_t dataBytes = static_cast<uint32_t>(kChordFrames) * 4;
  std::string bytes;
  auto put32 = [&bytes](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto put16 = [&bytes](uint32_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  bytes += "RIFF";
  put32(36 + dataBytes);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(2);
  put32(kChordRate);
  put32(kChordRate * 4);
  put16(4);
  put16(16);
  bytes += "data";
  put32(dataBytes);
  for (int32_t i = 0; i < kChordFrames; ++i) {
    put16(static_cast<uint16_t>(c.left[static_cast<size_t>(i)]));
    put16(static_cast<uint16_t>(c.right[static_cast<size_t>(i)]));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace qvtest
