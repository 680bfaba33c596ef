// 240 s of 44.1 kHz 16-bit stereo written in 10 s blocks through QuilvatoneService7.so, format
// 64000/44100/2/16 as the composer's export picks it: qv7_write_240s_ms (median of three).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

#include "common/BenchCommon.h"
#include "common/BuildFolderSystem.h"
#include "platform/dynlib/DynLib.h"
#include "platform/system/System.h"
#include "platform/wma/Catalogue.h"
#include "services/service7/Service7Api.h"

namespace s7 = services::service7;
using platform::dynlib::LookupAs;

int main() {
  // Installed first, ahead of the library lookups and the catalogue.
  platform::system::Install(std::make_unique<qvbench::BuildFolderSystem>(QV_BIN_DIR));
  const auto open = LookupAs<s7::OpenWriterFn>(s7::kLibraryName, "Qv7Service01");
  const auto write = LookupAs<s7::WriteBlockFn>(s7::kLibraryName, "Qv7Service03");
  const auto close = LookupAs<s7::CloseWriterFn>(s7::kLibraryName, "Qv7Service04");
  int32_t format = -1;
  const auto& formats = platform::wma::Catalogue()[0].formats;
  // The loop runs to the end, so the last matching format wins; without a match, -1 is what open
  // receives.
  for (size_t i = 0; i < formats.size(); ++i)
    if (formats[i].bitRate == 64000 && formats[i].sampleRate == 44100 && formats[i].channels == 2)
      format = static_cast<int32_t>(i);

  std::vector<int16_t> block(441000 * 2);  // 10 s
  // Left carries 440 Hz and right 660 Hz. Ten seconds hold 4400 and 6600 whole cycles, so the same
  // block can be written again and again without a jump at the joins.
  for (size_t i = 0; i < 441000; ++i) {
    const double t = static_cast<double>(i) / 44100;
    block[i * 2] = static_cast<int16_t>(16000 * std::sin(2 * M_PI * 440 * t));
    block[i * 2 + 1] = static_cast<int16_t>(16000 * std::sin(2 * M_PI * 660 * t));
  }
  std::vector<double> runs;
  for (int r = 0; r < 3; ++r) {
    const std::string path = qvbench::BenchTempDir() + "/song" + std::to_string(r) + ".wma";
    // The clock covers open, all writes and close, so the work of finishing the file counts too.
    // Any result but 1 ends the program with exit code 1 and no figure.
    const auto t0 = std::chrono::steady_clock::now();
    int32_t h = 0;
    if (open(&h, path.c_str(), 44100, 2, 16, 0, format) != 1) return 1;
    // 24 blocks of 10 s make the 240 s. The size goes over in bytes: 882,000 samples are
    // 1,764,000.
    for (int b = 0; b < 24; ++b)
      if (write(h, block.data(), static_cast<int32_t>(block.size() * 2)) != 1) return 1;
    if (close(h) != 1) return 1;
    runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(runs.begin(), runs.end());
  qvbench::PrintFigure("qv7_write_240s_ms", runs[1], "ms");
  return 0;
}
