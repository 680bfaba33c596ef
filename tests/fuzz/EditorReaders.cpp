/*
 * Runs one loader of the editor in surroundings made anew for each input, then tests what the
 * loader claims. WithEditorStore points the editor's global settings at a fresh instance folder
 * and swaps in a block store, and LoadIntoDocument does its work as the body of that call. The
 * document and the loader object live inside the body, so they are gone before the earlier store
 * is put back.
 */
#include "fuzz/EditorReaders.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/base/Progress.h"
#include "editor/core/base/TempFolders.h"
#include "editor/store/BlockStore.h"
#include "fuzz/FuzzInput.h"

namespace qvfuzz {

void WithEditorStore(const std::function<void()>& body) {
  InstallQuietServices();
  const std::string instance = FreshFolder("instance");
  editor::core::InstanceTempFolder = instance;
  editor::core::TempBaseFolder = WorkFolder();
  editor::core::MemoryBudget = 10'000'000;
  editor::core::ProgressShare = 0;
  auto previous = editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, 10'000'000));
  // Drops messages left by an earlier step, so the check below sees the body's alone.
  TakeMessages();
  body();
  ExpectNoMessageNames(TakeMessages(), instance);
  editor::store::InstallStore(std::move(previous));
}

void LoadIntoDocument(
    const std::function<bool(editor::files::OpenSaveClass&, editor::store::FileMemoClass&)>& load) {
  WithEditorStore([&] {
    editor::store::FileMemoClass doc;
    editor::files::OpenSaveClass files;
    LastAccepted = load(files, doc);
    if (!LastAccepted) return;
    const int32_t channels = doc.WavFmtChannel, bits = doc.WavFmtBits;
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || doc.WavFmtFreq <= 0)
      Fault("loaded as " + std::to_string(channels) + " channels, " + std::to_string(bits) + " bits, " +
            std::to_string(doc.WavFmtFreq) + " Hz");
    if (doc.WavWaveINos <= 0) Fault("loaded without samples");
    if (doc.LeftLength() != doc.WavWaveINos || (channels == 2 && doc.RightLength() != doc.WavWaveINos))
      Fault("channels of unequal length");
    // Every sample is read, so a block that points past its file shows under the sanitizers.
    std::vector<int16_t> l, r;
    // Positions count from 1. With 65540 samples the first pass reads 65536 from 1 and the second
    // reads 4 from 65537.
    for (int32_t at = 1; at <= doc.WavWaveINos; at += 65536) {
      const int32_t n = std::min(65536, doc.WavWaveINos - at + 1);
      doc.QuickBuffGet(at, n, 0, l, r);
    }
  });
}

}  // namespace qvfuzz
