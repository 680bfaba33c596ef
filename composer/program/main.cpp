#include <QApplication>

#include "composer/program/ui/ComposerMain.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/SignalClose.h"
#include "platform/ui/widgets/WidgetServices.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quilvatone Pimb Composer");
  platform::ui::SetProgramTitle("Quilvatone Pimb Composer");
  platform::ui::InstallWidgetServices();
  composer::program::ComposerMain start;
  // A terminate signal closes the song window as its close box does; the save question may keep
  // it open. One during start-up is kept until start-up is over.
  platform::ui::CloseOnSignals(app, [&start]() -> QWidget* { return start.Window.get(); });
  if (!start.Main()) return 1;
  app.setQuitOnLastWindowClosed(false);  // the close sequence ends the run
  platform::ui::StartUpOver();
  return app.exec();
}
