#include "editor/program/ui/EditorWindows.h"

#include <filesystem>

#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/RecentFiles.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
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

// Opens Path into slot No; false when the loader failed (the slot then holds a blank file).
bool OpenInto(const std::string& path, int32_t no) {
  const fs::path p = fs::absolute(path);
  try {
    OpenFileIntoSlot(p.parent_path().string(), p.filename().string(), no);
  } catch (const ProjectError& e) {
    platform::ui::MsgBox(e.Description(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace

bool OpenDroppedFiles(const std::string& Path) {
  if (!IsOpenableFile(Path)) return false;
  int32_t no = 0;
  NewFileSlot(no, 0, 0, 0, 0);
  const bool opened = OpenInto(Path, no);
  Show(no);
  return opened;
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

  int32_t no = 0;
  NewFileSlot(no, 0, 0, 0, 0);
  if (Args.size() > 1 && IsOpenableFile(Args[1])) OpenInto(Args[1], no);
  frame->show();
  MainWindowReady = true;
  Show(no);
  frame->Editor().ForcedFormResize();
  return frame;
}

}  // namespace editor::program
