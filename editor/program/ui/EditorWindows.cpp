#include "editor/program/ui/EditorWindows.h"

#include <algorithm>
#include <filesystem>

#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/RecentFiles.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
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

// The one-to-one view until the view commands come: one sample per pixel of the channel
// pictures, around the middle of the current file's view.
void ViewOneToOne() {
  MonkSlot* s = FindMonkSlot(CurrentMonkNo);
  if (!s || !s->FileMemo || !s->WavBox) return;
  const int32_t width = std::max(10, editor::display::WaveDisplay().Wave_Pic[1].Width());
  const int64_t middle = int64_t{s->ViewStart} + s->ViewLength / 2;
  s->ViewFitsFile = false;
  s->ViewLength = width;
  s->ViewStart = static_cast<int32_t>(std::max<int64_t>(1, middle - width / 2));
  s->WavBox->RefreshView();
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
  if (!IsActionBound("ViewCommand(3)")) BindAction("ViewCommand(3)", ViewOneToOne);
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
