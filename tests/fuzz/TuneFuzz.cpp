// Each input is a composer tune file, read whole and then as the tune choosers' short read (name,
// creator and picture). A tune is accepted when the whole read gives steps without a message;
// its steps, beats and waves must then hold what their counts say.
#include "composer/engine/Globals.h"
#include "composer/engine/TuneFile.h"
#include "fuzz/ComposerReaders.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qvfuzz::WithComposerFolders([&] {
    const std::string path = qvfuzz::InputFile(data, size, "input.QvTun");
    composer::engine::TunOpnSavClass().Load_Tune(path, 0);
    qvfuzz::CheckTune(composer::engine::LoadedTune);
    qvfuzz::LastAccepted = composer::engine::LoadedTune.StepCount > 0 && qvfuzz::TakeMessages().empty();
    composer::engine::TunOpnSavClass().Load_Tune(path, 1);
    qvfuzz::CheckTune(composer::engine::LoadedTune);
  });
  return 0;
}
