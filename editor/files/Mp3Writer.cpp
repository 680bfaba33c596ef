/*
 * Moves encoded bytes from a buffer filled by the caller to either a file opened here or a
 * ReplacingWriter lent by the caller. fileName or WriteInto selects the output and resets the
 * stream position; then appending writes advance it. Writes to both kinds of output pass through
 * CheckWrite and Put, which turn failures into numbered stage errors.
 */
#include "editor/files/Mp3Writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "platform/system/File.h"
#include "platform/error/ProjectError.h"
#include "platform/system/System.h"

namespace editor::files {

std::function<bool()> cMp3Writer::WriteFault;

void RaiseStageError(int32_t number, const std::string& text, const std::string& stage) {
  throw qv::ProjectError(text, number, platform::system::ProgramName() + "." + stage);
}

cMp3Writer::~cMp3Writer() {
  // An exception leaving a destructor would end the program.
  try {
    CloseFile();
  } catch (...) {
  }
}

void cMp3Writer::CloseFile() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Only forgets the borrowed writer; completing its output is left to its owner.
  into_ = nullptr;
}

void cMp3Writer::BufferSize(int32_t bytes) {
  // Emptied first, so after a failed allocation CheckWrite refuses to write. bufferSize_ keeps its
  // old value in that case, because it is set last.
  buffer_ = {};
  try {
    buffer_.assign(static_cast<size_t>(std::max(bytes, 0)), 0);
  } catch (const std::bad_alloc&) {
    RaiseStageError(29871, "Unable to allocate output buffer for writing", "AllocateBuffer");
  }
  bufferSize_ = bytes;
}

void cMp3Writer::fileName(const std::string& file) {
  CloseFile();
  fileName_ = file;
  start_ = 0;
  written_ = 0;
  if (buffer_.empty()) BufferSize(bufferSize_);
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) RaiseStageError(29872, "Unable to open file for writing", "OpenFile");
}

void cMp3Writer::WriteInto(ReplacingWriter& out, int64_t start) {
  CloseFile();
  fileName_ = out.Target();
  // Leaves room for bytes in front of the stream: with start 1000, a first write of 400 bytes goes
  // to 1000 and the next to 1400.
  start_ = start;
  written_ = 0;
  if (buffer_.empty()) BufferSize(bufferSize_);
  into_ = &out;
}

void cMp3Writer::CheckWrite(int32_t size) const {
  const std::string stage = "WriteBufferToFile";
  if (size > bufferSize_ || size < 0) {
    RaiseStageError(29873, "Cannot write more data than is available in the buffer", stage);
  }
  if ((fd_ < 0 && !into_) || buffer_.empty()) RaiseStageError(29874, "File not open for writing", stage);
}

int32_t cMp3Writer::WriteBufferToFile(int32_t size) {
  CheckWrite(size);
  Put(start_ + written_, buffer_.data(), static_cast<size_t>(size));
  // Advanced only after Put succeeds, so a failed block does not move the position.
  written_ += size;
  return size;
}

int32_t cMp3Writer::WriteBufferAtStart(int32_t size) {
  CheckWrite(size);
  // written_ stays as it is, so later appends still continue at the end of the stream.
  Put(start_, buffer_.data(), static_cast<size_t>(size));
  return size;
}

void cMp3Writer::Put(int64_t at, const uint8_t* data, size_t size) {
  const std::string failed = "Failed to write buffer to file";
  if (WriteFault && WriteFault()) RaiseStageError(29875, failed, "WriteBufferToFile");
  if (into_) {
    try {
      into_->WriteAt(at, data, size);
    } catch (const std::exception&) {
      RaiseStageError(29875, failed, "WriteBufferToFile");
    }
    return;
  }
  size_t done = 0;
  while (done < size) {
    // pwrite may take fewer bytes than asked, so the loop continues with the rest. An interrupted
    // call is repeated, while a result of 0 counts as failure, since retrying it could loop
    // forever.
    const ssize_t n = ::pwrite(fd_, data + done, size - done, at + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) RaiseStageError(29875, failed, "WriteBufferToFile");
    done += static_cast<size_t>(n);
  }
}

}  // namespace editor::files
