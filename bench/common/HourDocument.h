#pragma once
// The editor's store and the hour-long WAV as the editor benchmarks open them. Header only; the
// including target links editor_files.
#include <filesystem>
#include <memory>
#include <string>

#include "common/BenchCommon.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/document/FileMemoClass.h"

namespace qvbench {

// A block store of Budget bytes in a fresh instance folder "qv1" of the benchmark's temp folder.
inline void InstallBenchStore(int32_t budget) {
  const std::string instance = BenchTempDir() + "/qv1";
  std::filesystem::create_directories(instance);
  editor::core::TempBaseFolder = BenchTempDir();
  editor::core::InstanceTempFolder = instance;
  editor::core::MemoryBudget = budget;
  editor::store::InstallStore(std::make_unique<editor::store::BlockStore>(instance, budget));
}

// Opens the hour of stereo sine (HourSineWav) in place as slot 1, the current and shown file,
// its view the whole file; null when it does not open as an hour of 44.1 kHz.
inline std::shared_ptr<editor::store::FileMemoClass> OpenHourAsSlot() {
  auto doc = std::make_shared<editor::store::FileMemoClass>();
  if (!editor::files::OpenSaveClass().FileLoadWave(*doc, HourSineWav()) || doc->WavWaveINos != 3600 * 44100)
    return nullptr;
  editor::core::ResetMonkSlots();
  editor::core::MonkSlots.resize(2);
  editor::core::MonkSlotCount = 1;
  editor::core::CurrentMonkNo = editor::core::VisibleMonkNo = 1;
  editor::core::MonkSlot& slot = editor::core::MonkSlots[1];
  doc->ThisMonkNo = 1;
  slot.FileMemo = doc;
  slot.ViewStart = 1;
  slot.ViewLength = doc->WavWaveINos;
  return doc;
}

}  // namespace qvbench
