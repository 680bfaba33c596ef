#include "support/TempDir.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qvtest {
namespace fs = std::filesystem;

namespace {
std::string& Slot() {
  static std::string dir;
  return dir;
}
}  // namespace

void SetProcessTempDir(const std::string& d) { Slot() = d; }

const std::string& ProcessTempDir() { return Slot(); }

std::string MakeTempSubdir(const std::string& name) {
  static std::atomic<int> n{0};
  fs::path p = fs::path(ProcessTempDir()) / (name + "-" + std::to_string(++n));
  fs::create_directories(p);
  return p.string();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace qvtest
