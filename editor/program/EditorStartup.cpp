#include "editor/program/EditorStartup.h"

#include <sys/stat.h>

#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "platform/system/System.h"

namespace editor::program {

using namespace editor::core;

void PrepareEditorProcess() {
  ErrorTrapOn = true;
  InitTempFolder();
  WorkFolder = platform::system::ProgramFolder() + "/Work";
  ::mkdir(WorkFolder.c_str(), 0755);
  Settings() = LoadEditorSettings();
  PrepareTempFolders();
  MeasureMemoryBudget();
}

void FinishEditorProcess() { CleanTempFolders(); }

}  // namespace editor::program
