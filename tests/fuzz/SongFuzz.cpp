// Each input is a composer song file opened as the song window's Open does. A song is accepted
// when it has tracks; its tracks, tunes, beats and waves must then hold what their counts say.
#include "composer/engine/Globals.h"
#include "composer/engine/SongFile.h"
#include "fuzz/ComposerReaders.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qvfuzz::WithComposerFolders([&] {
    const std::string path = qvfuzz::InputFile(data, size, "input.QvSng");
    composer::engine::OpenSaveClass().Load_Song(path);
    qvfuzz::CheckSong(composer::engine::OpenSong);
    qvfuzz::LastAccepted = composer::engine::OpenSong.TrackCount > 0;
  });
  return 0;
}
