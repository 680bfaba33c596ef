#pragma once
#include <QLabel>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/Slider.h"
#include "editor/recording/MixerVolModel.h"

namespace editor::recording::ui {

// "Volume Controls": the master playback volume on a slider and its Mute box, each change written
// at once (500 × 180 pixels on its own background). Close, the close box, Escape and Enter hide
// it; nothing is written then. A window whose listing failed hides itself when it is activated.
class MixerVolFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit MixerVolFrm(MixerVolModel& model, QWidget* parent = nullptr);

  MixerVolModel& Model() { return model_; }
  QLabel* Label1 = nullptr;
  editor::controls::ui::Slider* Slider1 = nullptr;
  editor::controls::ui::CheckBox* chkPlaybackMute = nullptr;

 protected:
  void Activate() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  MixerVolModel& model_;
};

// Installs the window behind the main window's "Volume Control" item: each showing reads the
// mixer into a fresh model and window and shows it modally.
void InstallMixerVolWindow();

}  // namespace editor::recording::ui
