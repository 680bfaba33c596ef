// Each input is a WAV file opened as the editor opens one: PCM read in place, any other format tag
// decoded through the codec service library into a temp WAV first.
#include "fuzz/EditorReaders.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qvfuzz::InputFile(data, size, "input.wav");
  qvfuzz::LoadIntoDocument([&](auto& files, auto& doc) { return files.FileLoadWave(doc, path); });
  return 0;
}
