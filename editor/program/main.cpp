#include <QApplication>
#include <QMainWindow>

#include "editor/core/base/ErrorTrap.h"
#include "editor/program/EditorStartup.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/WidgetServices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quilvatone Audio Editor");
  platform::ui::SetProgramTitle("Quilvatone Audio Editor");
  platform::ui::InstallWidgetServices();

  try {
    editor::program::PrepareEditorProcess();
  } catch (const editor::core::ProjectError& e) {
    platform::ui::MsgBox(e.Description(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::Critical);
    return 1;
  }

  QMainWindow window;
  window.setWindowTitle("Quilvatone Audio Editor");
  window.resize(1024, 700);
  platform::ui::SetOwnerWindow(&window);
  window.show();
  const int rc = app.exec();

  editor::program::FinishEditorProcess();
  return rc == 0 ? 1 : rc;  // the editor ends with exit code 1, as its callers expect
}
