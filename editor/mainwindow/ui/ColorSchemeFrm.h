#pragma once
#include <QLabel>
#include <array>
#include <memory>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/mainwindow/ColorSchemes.h"
#include "platform/image/Image.h"
#include "platform/ui/Timers.h"

namespace editor::mainwindow::ui {

// The colour-scheme chooser: nine previews of the sample display, recoloured one per 300 ms tick
// (MakPicTimer) once the window loads, in a 3 × 3 grid; a click chooses one (the blue frame
// ChooseLbl moves behind it); OK and Cancel only hide the window. In first-run mode (the model's
// FirstTime, read when the window is made) the caption asks to choose, Cancel is hidden and OK
// moves to x 248. After the ninth preview a shown window is kept on top of the others without
// taking the focus.
class ColorSchemeFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit ColorSchemeFrm(ColorSchemeModel& model, QWidget* parent = nullptr);
  ~ColorSchemeFrm() override;

  ColorSchemeModel& Model() { return model_; }
  // The preview pictures 1 to 9 (element 0 unused), the chooser's frame and the hint text.
  std::array<QLabel*, 10> SchemePic{};
  QLabel* ChooseLbl = nullptr;
  QLabel* HintLbl = nullptr;
  platform::ui::Timer& MakPicTimer() { return *timer_; }

  // A click on preview N.
  void SchemePicClick(int n);
  // One tick of the preview timer.
  void MakPicTimerTick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceChooseLbl();
  ColorSchemeModel& model_;
  platform::image::Pixels master_;
  std::unique_ptr<platform::ui::Timer> timer_;
};

// Hands the start-up's colour loading a chooser that shows the window in first-run mode and
// answers the chosen scheme's colours, or nothing when it was closed without OK.
void InstallColorSchemeChooser();

}  // namespace editor::mainwindow::ui
