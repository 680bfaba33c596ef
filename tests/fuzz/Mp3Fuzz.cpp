// Each input is an MP3 file opened as the editor opens one: decoded by the decoder library into an
// intermediate WAV, which is then read in place. A decoding that yields no audio fails the load; no
// message names the intermediate file.
#include "fuzz/EditorReaders.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qvfuzz::InputFile(data, size, "input.mp3");
  qvfuzz::LoadIntoDocument([&](auto& files, auto& doc) { return files.FileLoadMp3(doc, path); });
  return 0;
}
