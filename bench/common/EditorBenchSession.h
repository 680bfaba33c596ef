#pragma once
// The editor's core as the benchmarks run it: a Qt core application, SDL's dummy driver, the
// build's program folder, a block store in a fresh instance folder and the playback holder over
// the real component with its output on. Header only; the including target links editor_core and
// platform_system and defines QV_BIN_DIR.
#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/BenchCommon.h"
#include "common/BuildFolderSystem.h"
#include "common/HourDocument.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/TempFolders.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"

namespace qvbench {

class EditorBenchSession {
 public:
  explicit EditorBenchSession(const char* program, int32_t budget = 67108864) {
    name_ = program;
    argv_[0] = name_.data();
    // A benchmark that draws windows makes its QApplication first.
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::system::Install(std::make_unique<BuildFolderSystem>());
    InstallBenchStore(budget);
    editor::core::PlaybackHolder = std::make_unique<editor::core::DsPlayClass>();
    editor::core::SoundDriverInit(-1);
  }
  ~EditorBenchSession() {
    editor::core::PlaybackHolder.reset();
    // The play buffers' blocks belong to the store that ends below.
    editor::core::PlayBufferL.reset();
    editor::core::PlayBufferR.reset();
    editor::core::ResetMonkSlots();
    editor::store::InstallStore(nullptr);
  }
  EditorBenchSession(const EditorBenchSession&) = delete;
  EditorBenchSession& operator=(const EditorBenchSession&) = delete;

  // Opens the file at Path into a new slot, which becomes the current and the shown one; its slot.
  editor::core::MonkSlot& Open(const std::string& path) {
    int32_t no = 0;
    editor::core::NewFileSlot(no, 44100, 16, 2, 1000);
    const std::filesystem::path p(path);
    editor::core::OpenFileIntoSlot(p.parent_path().string(), p.filename().string(), no);
    editor::core::CurrentMonkNo = editor::core::VisibleMonkNo = no;
    return *editor::core::FindMonkSlot(no);
  }

 private:
  int argc_ = 1;
  std::string name_;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QCoreApplication> app_;
};

}  // namespace qvbench
