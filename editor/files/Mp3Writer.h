#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/File.h"

namespace editor::files {

using platform::system::ReplacingWriter;

// The output buffer the encoder library fills, and the MP3 file it is written to. Failures raise
// qv::ProjectError 29871..29875 with the source "<program>.<stage>".
class cMp3Writer {
 public:
  cMp3Writer() = default;
  ~cMp3Writer();  // closes the file, ignoring errors
  cMp3Writer(const cMp3Writer&) = delete;
  cMp3Writer& operator=(const cMp3Writer&) = delete;

  void CloseFile();
  const std::string& fileName() const { return fileName_; }
  // Creates File anew (an existing file is emptied) and writes there from its start.
  void fileName(const std::string& file);
  // Writes into Out from byte Start on instead of a file of its own; Out outlives the writer.
  void WriteInto(ReplacingWriter& out, int64_t start = 0);
  int32_t BufferSize() const { return bufferSize_; }
  void BufferSize(int32_t bytes);  // a new zero-filled buffer
  uint8_t* BufferPointer() { return buffer_.empty() ? nullptr : buffer_.data(); }
  // Writes the first Size bytes of the buffer at the current position; returns Size.
  int32_t WriteBufferToFile(int32_t size);
  // Writes the first Size bytes of the buffer over the first bytes written (the encoder's header
  // frame goes there when the stream is complete); returns Size.
  int32_t WriteBufferAtStart(int32_t size);

  // Test seam: when set and returning true, the next write fails as a full disk would.
  static std::function<bool()> WriteFault;

 private:
  void Put(int64_t at, const uint8_t* data, size_t size);
  void CheckWrite(int32_t size) const;

  std::vector<uint8_t> buffer_;
  std::string fileName_;
  int32_t bufferSize_ = 8192;
  int fd_ = -1;
  ReplacingWriter* into_ = nullptr;
  int64_t start_ = 0;    // where the stream begins in the output
  int64_t written_ = 0;  // bytes of the stream written so far
};

// Raises qv::ProjectError Number with Text and the source "<program>.<Stage>".
[[noreturn]] void RaiseStageError(int32_t number, const std::string& text, const std::string& stage);

}  // namespace editor::files
