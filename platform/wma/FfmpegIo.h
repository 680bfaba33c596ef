#pragma once
// Internal: FFmpeg custom I/O over the file layer, and error texts. Only this folder's sources
// include it.
extern "C" {
#include <libavformat/avformat.h>
}
#include <cstdint>
#include <functional>
#include <string>

namespace platform::wma::detail {

std::string AvError(int code);

// Keeps FFmpeg's own log lines off the standard error output: set once, on the first call; every
// reader and writer here calls it first.
void QuietFfmpegLog();

// A write-and-seek I/O context handing its bytes to a positional sink.
struct SinkIo {
  std::function<void(int64_t, const void*, size_t)> sink;
  int64_t pos = 0;
  int64_t end = 0;
  std::string failure;  // first failure of the sink
  AVIOContext* ctx = nullptr;
  void Open();
  ~SinkIo();
};

}  // namespace platform::wma::detail
