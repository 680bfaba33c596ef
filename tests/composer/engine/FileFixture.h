#pragma once
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "composer/engine/Globals.h"
#include "composer/engine/Records.h"
#include "composer/engine/WavFile.h"
#include "tests/composer/engine/EngineFixture.h"

namespace qvtest {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string BlockBytes(const std::vector<int32_t>& block) {
  std::string bytes(block.size() * 4, '\0');
  if (!block.empty()) std::memcpy(bytes.data(), block.data(), bytes.size());
  return bytes;
}

// The block behind the first "Data=" of a file (elements up to the end of the file, trailer
// excluded when the block's element 0 says so).
inline std::vector<int32_t> BlockOf(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  const size_t at = bytes.find("\r\nData=");
  const size_t start = at == std::string::npos ? 0 : at + 7;
  int32_t k = 0;
  std::memcpy(&k, bytes.data() + start, 4);
  std::vector<int32_t> block(static_cast<size_t>(k) + 1);
  std::memcpy(block.data(), bytes.data() + start, block.size() * 4);
  return block;
}

// A file of header lines (each ended CR LF, "Data=" added) and Block, then Tail.
inline void WritePacked(const std::string& path, const std::vector<std::string>& lines,
                        const std::vector<int32_t>& block,
                        const std::string& tail = std::string("\0\0\0\0\r\nEOF", 9)) {
  std::string head;
  for (const auto& l : lines) head += l + "\r\n";
  WriteBytes(path, head + "Data=" + BlockBytes(block) + tail);
}

// Appends the packed text of Text (ASCII) to Block.
inline void PushText(std::vector<int32_t>& block, const std::string& text) {
  const int32_t n = static_cast<int32_t>(text.size());
  if (n == 0) {
    block.insert(block.end(), {1, 0});
    return;
  }
  const int32_t k = static_cast<int32_t>(std::nearbyint(n / 4.0 + 2.0));
  std::vector<int32_t> b(static_cast<size_t>(k) + 1, 0);
  b[0] = k;
  b[1] = n;
  std::memcpy(b.data() + 2, text.data(), text.size());
  block.insert(block.end(), b.begin(), b.end());
}

inline void PushWhitePicture(std::vector<int32_t>& block) {
  block.insert(block.end(), 1024, 0x00FFFFFF);
}

inline void SetFileTime(const std::string& path, time_t epoch) {
  timespec times[2] = {{epoch, 0}, {epoch, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

inline composer::engine::PicturePtr SolidPicture(uint32_t rgb) {
  auto p = std::make_shared<composer::engine::Picture>();
  p->Pixels.fill(rgb);
  return p;
}

// Files in Folder, hidden ones included.
inline std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The engine under fakes in UTC, EmbedBeats off.
class FileTest : public EngineTest {
 protected:
  FileTest() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    composer::engine::EmbedBeats = false;
  }
  // A stereo beat file "<name>.wav" of the given samples in the user Beats folder.
  void PutBeat(const std::string& name, std::vector<int16_t> samples = {1, 2, 3}) {
    ASSERT_TRUE(composer::engine::SaveWaveFile(
        MakeWave(16, 44100, samples, samples), composer::engine::UserFolders.Beats + name + ".wav"));
  }
};

}  // namespace qvtest
