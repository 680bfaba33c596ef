// Each input is a Sound Clip (AU) file opened as the editor opens one.
#include "fuzz/EditorReaders.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qvfuzz::InputFile(data, size, "input.au");
  qvfuzz::LoadIntoDocument([&](auto& files, auto& doc) { return files.FileLoadAuSnd(doc, path); });
  return 0;
}
