#pragma once
#include <QSizeF>
#include <memory>
#include <optional>

#include "composer/engine/ComposerHost.h"
#include "composer/songwindow/ui/MainFrm.h"

namespace composer::program {

// The composer's one start-up, run by main and by the in-process program tests.
class ComposerMain {
 public:
  ComposerMain();
  ~ComposerMain();
  // Runs the start-up. True when the song window is shown and the program runs on its events;
  // false when start-up failed before (its message was shown). ScreenTwips: the screen's size for
  // the window's placement (the primary screen's when not given).
  bool Main(std::optional<QSizeF> screenTwips = std::nullopt);
  // Opens "Tolvi" from the user Songs folder when it is there.
  void OpenSampleSong();

  std::unique_ptr<composer::songwindow::ui::MainFrm> Window;

 private:
  std::unique_ptr<composer::engine::ComposerHost> savedHost_;
  bool hostInstalled_ = false;
};

// The user's documents folder (the desktop's own, made when missing); blank when there is none.
std::string UserDocumentsFolder();

}  // namespace composer::program
