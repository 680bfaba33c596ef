// Each input is a headerless PCM file opened as the editor opens one. The format dialog is answered
// from the input's last byte: rate (11025, 22050, 44100 or 8000 entered as another rate), mono or
// stereo, 8 or 16 bits and the data offset, as a person can choose them.
#include <memory>

#include "editor/files/LoadRawModel.h"
#include "fuzz/EditorReaders.h"
#include "fuzz/FuzzInput.h"

namespace {

class ChosenFormat : public editor::files::RawFormatDialog {
 public:
  uint8_t choice = 0;
  void ShowModal(editor::files::LoadRawModel& model) override {
    if (choice % 4 == 3)
      model.ApplyOtherFrequency("8000");
    else
      model.freqOption = choice % 4;
    model.stereo = choice & 4;
    model.sixteenBits = choice & 8;
    model.offset = (choice >> 4) % 4;
    model.OKBtnClick();
  }
};

ChosenFormat& Dialog() {
  static ChosenFormat* dialog = [] {
    auto d = std::make_unique<ChosenFormat>();
    ChosenFormat* p = d.get();
    editor::files::RawFormatDialogs::Install(std::move(d));
    return p;
  }();
  return *dialog;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Dialog().choice = size ? data[size - 1] : 0;
  const std::string path = qvfuzz::InputFile(data, size, "input.raw");
  qvfuzz::LoadIntoDocument([&](auto& files, auto& doc) { return files.FileLoadRaw(doc, path); });
  return 0;
}
