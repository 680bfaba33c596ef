#include "editor/program/ui/EditorWindows.h"

#include <filesystem>

#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/RecentFiles.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/help/Help.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::program {

namespace fs = std::filesystem;
using namespace editor::core;

namespace {

void Show(int32_t no) {
  if (MonkSlot* slot = FindMonkSlot(no); slot && slot->WavBox) slot->WavBox->MakeVisible();
}

bool IsOpenableFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec) && IsAudioFileExt(path);
}

}  // namespace

bool OpenDroppedFiles(const std::string& Path) {
  int32_t effect = 0;
  editor::files::commands::OpenDroppedFiles(Path, effect);
  return effect == 1;
}

std::unique_ptr<editor::mainwindow::ui::MotherFrm> StartEditorWindows(const std::vector<std::string>& Args) {
  auto frame = std::make_unique<editor::mainwindow::ui::MotherFrm>();
  platform::ui::SetOwnerWindow(frame.get());
  frame->Load();
  frame->Model().OpenDroppedFiles = OpenDroppedFiles;
  editor::controls::ui::CreateAppProgressBar(frame->BottomPanel());
  PlayBufferL = std::make_unique<editor::store::BlkCarrBuffClass>();
  PlayBufferR = std::make_unique<editor::store::BlkCarrBuffClass>();
  platform::help::HelpFileSet();
  UpdateLastFiles("");

  editor::files::commands::NewFileAtStartup();
  if (Args.size() > 1 && IsOpenableFile(Args[1])) editor::files::commands::OpenFilePath(Args[1]);
  const int32_t no = CurrentMonkNo;
  frame->show();
  MainWindowReady = true;
  Show(no);
  frame->Editor().ForcedFormResize();
  return frame;
}

}  // namespace editor::program
