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
  // Writes into Out from offset 0 instead of a file of its own; Out outlives the writer.
  void WriteInto(ReplacingWriter& out);
  int32_t BufferSize() const { return bufferSize_; }
  void BufferSize(int32_t bytes);  // a new zero-filled buffer
  uint8_t* BufferPointer() { return buffer_.empty() ? nullptr : buffer_.data(); }
  // Writes the first Size bytes of the buffer at the current position; returns Size.
  int32_t WriteBufferToFile(int32_t size);

  // Test seam: when set and returning true, the next write fails as a full disk would.
  static std::function<bool()> WriteFault;

 private:
  void Put(const uint8_t* data, size_t size);

  std::vector<uint8_t> buffer_;
  std::string fileName_;
  int32_t bufferSize_ = 8192;
  int fd_ = -1;
  ReplacingWriter* into_ = nullptr;
  int64_t written_ = 0;
};

// Raises qv::ProjectError Number with Text and the source "<program>.<Stage>".
[[noreturn]] void RaiseStageError(int32_t number, const std::string& text, const std::string& stage);

}  // namespace editor::files
