// The plain program each fuzz target also builds as: it hands the target every file named on its
// command line (folders: every file inside, in name order) once, as libFuzzer would.
//   replay_<target> [--accept] PATH... [--refuse PATH...] [--any PATH...]
// After --accept (the default) each file must be taken by the reader as a file of its kind, after
// --refuse it must be refused, after --any either will do. A crash, a sanitizer report or a
// target's own fault check stops the program; a wrong verdict makes it exit 1 after the rest.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

enum class Expect { Accept, Refuse, Any };

std::vector<fs::path> FilesOf(const fs::path& path) {
  std::vector<fs::path> files;
  if (fs::is_directory(path)) {
    for (const auto& e : fs::directory_iterator(path))
      if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
  } else if (fs::is_regular_file(path)) {
    files.push_back(path);
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  Expect expect = Expect::Accept;
  int wrong = 0, run = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--accept" || arg == "--refuse" || arg == "--any") {
      expect = arg == "--accept" ? Expect::Accept : arg == "--refuse" ? Expect::Refuse : Expect::Any;
      continue;
    }
    const std::vector<fs::path> files = FilesOf(arg);
    if (files.empty()) {
      std::fprintf(stderr, "%s: no input files\n", arg.c_str());
      ++wrong;
      continue;
    }
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      qvfuzz::LastAccepted = false;
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++run;
      const bool ok = expect == Expect::Any || qvfuzz::LastAccepted == (expect == Expect::Accept);
      std::printf("%s %s%s\n", qvfuzz::LastAccepted ? "accepted" : "refused ", file.c_str(),
                  ok ? "" : expect == Expect::Accept ? "  (WRONG: must be accepted)" : "  (WRONG: must be refused)");
      if (!ok) ++wrong;
    }
  }
  std::printf("%d inputs, %d wrong\n", run, wrong);
  return wrong == 0 && run > 0 ? 0 : 1;
}
