/*
 * Lets FFmpeg write its output through a sink callback that takes a position with the data. SinkIo
 * is the opaque pointer of both callbacks and holds the position, the end and the first failure.
 */
#include "platform/wma/FfmpegIo.h"

#include <exception>

extern "C" {
#include <libavutil/log.h>
}

namespace platform::wma::detail {

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

void QuietFfmpegLog() {
  static const bool once = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)once;
}

namespace {

constexpr int kBufferSize = 64 * 1024;

int WritePacket(void* opaque, uint8_t* buf, int size) {
  auto* io = static_cast<SinkIo*>(opaque);
  // After a failure further writes are refused, so the first message is kept.
  if (!io->failure.empty()) return AVERROR(EIO);
  // An exception must not unwind through FFmpeg's C code, so it becomes a message and an error
  // code.
  try {
    io->sink(io->pos, buf, static_cast<size_t>(size));
  } catch (const std::exception& e) {
    io->failure = e.what();
    return AVERROR(EIO);
  }
  io->pos += size;
  // Going back to rewrite a header lowers pos but not end.
  if (io->pos > io->end) io->end = io->pos;
  return size;
}

int64_t Seek(void* opaque, int64_t offset, int whence) {
  auto* io = static_cast<SinkIo*>(opaque);
  switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return io->end;
    case SEEK_SET: break;
    case SEEK_CUR: offset += io->pos; break;
    case SEEK_END: offset += io->end; break;
    default: return AVERROR(EINVAL);
  }
  if (offset < 0) return AVERROR(EINVAL);
  io->pos = offset;
  return offset;
}

}  // namespace

void SinkIo::Open() {
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (!buffer) throw std::bad_alloc();
  ctx = avio_alloc_context(buffer, kBufferSize, 1, this, nullptr, WritePacket, Seek);
  if (!ctx) {
    av_free(buffer);
    throw std::bad_alloc();
  }
  ctx->seekable = AVIO_SEEKABLE_NORMAL;
}

SinkIo::~SinkIo() {
  if (ctx) {
    // Frees the context's current buffer, since FFmpeg may have replaced the one from Open.
    av_freep(&ctx->buffer);
    avio_context_free(&ctx);
  }
}

}  // namespace platform::wma::detail
