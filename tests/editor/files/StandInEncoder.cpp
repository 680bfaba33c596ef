// A stand-in for the command-line MP3 encoder: writes its arguments, one per line, to the file
// named by QV_STANDIN_LOG (when set); with QV_STANDIN_EXIT set to a number it writes a few bytes
// to its output and exits with that number; otherwise it copies its input (argument 3) to its
// output (argument 4) and exits 0.
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (const char* log = std::getenv("QV_STANDIN_LOG")) {
    std::ofstream out(log);
    for (int i = 0; i < argc; ++i) out << argv[i] << "\n";
  }
  if (argc != 5) return 2;
  if (const char* code = std::getenv("QV_STANDIN_EXIT")) {
    std::ofstream(argv[4], std::ios::binary) << "partial";
    return std::atoi(code);
  }
  std::ifstream in(argv[3], std::ios::binary);
  std::ofstream out(argv[4], std::ios::binary);
  out << in.rdbuf();
  return in && out ? 0 : 1;
}
