#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/File.h"

namespace editor::files {

using platform::system::InFile;

// Reads the frames of a 16-bit stereo PCM WAV file in chunks for the MP3 encoder. Refusals and
// misuse show a message (the program's title) and raise nothing. A frame is 4 bytes.
class cWavReader {
 public:
  cWavReader();
  ~cWavReader();
  cWavReader(const cWavReader&) = delete;
  cWavReader& operator=(const cWavReader&) = delete;

  const std::string& fileName() const { return fileName_; }
  // Opens SoundFile; the name is stored only when it opens.
  void fileName(const std::string& soundFile);
  void CloseFile();
  bool OpenFile(const std::string& soundFile);
  // Reads the next bytes (at most the buffer) of the data chunk; false at its end or with no file.
  bool Read();
  int64_t BufferStartPosition() const;  // bytes from the data start to the current position
  int64_t AudioLength() const { return dataLength_ / 4; }  // frames in the data chunk
  void SeekAbsolute(int64_t sample);
  void SeekRelative(int64_t sampleOffset);
  int32_t ReadBufferSize() const { return static_cast<int32_t>(bufferBytes_ / 4); }  // frames
  void ReadBufferSize(int32_t frames);
  int32_t ReadSize() const { return static_cast<int32_t>(delivered_ / 4); }  // frames of the last Read
  const int16_t* ReadBufferPtr() const { return buffer_.data(); }

 private:
  std::unique_ptr<InFile> file_;
  int64_t dataStart_ = 0, dataLength_ = 0, position_ = 0;
  size_t bufferBytes_ = 131072;
  size_t delivered_ = 0;
  std::vector<int16_t> buffer_;
  std::string fileName_;
};

}  // namespace editor::files
