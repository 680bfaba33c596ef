#include "support/TempDir.h"

#include <atomic>
#include <cstdlib>
#include <system_error>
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

// Programs without the GoogleTest main (Qt Test programs) get a folder of their own on first use,
// removed at exit; otherwise two test programs started in one build folder would share files.
const std::string& ProcessTempDir() {
  if (Slot().empty()) {
    std::string base = fs::temp_directory_path().string() + "/qvtest-XXXXXX";
    if (::mkdtemp(base.data())) {
      Slot() = base;
      std::atexit([] {
        std::error_code ec;
        fs::remove_all(Slot(), ec);
      });
    }
  }
  return Slot();
}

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
