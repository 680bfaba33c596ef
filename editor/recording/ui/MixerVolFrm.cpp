#include "editor/recording/ui/MixerVolFrm.h"

#include <QKeyEvent>
#include <QMetaObject>

#include "editor/core/PlaybackMixer.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::recording::ui {

using editor::controls::ui::CheckBox;
using editor::controls::ui::Slider;
using platform::ui::PlaceTwips;

namespace {

constexpr int kWidthTwips = 7500, kHeightTwips = 2700;

}  // namespace

MixerVolFrm::MixerVolFrm(MixerVolModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "MixerVolFrm", kWidthTwips, kHeightTwips, parent), model_(model) {
  setWindowTitle("Volume Controls");
  HelpContextID = platform::help::kTopicMixerVolFrm;
  SetCaption("Volume Controls");
  Label1 = AddLabel("Master Volume", 360, 1020, QColor(0xC0, 0xC0, 0xC0), 9);
  Label1->setObjectName("Label1");
  Slider1 = new Slider(this);
  Slider1->setObjectName("Slider1");
  PlaceTwips(Slider1, 1800, 1020, 4215, 255);
  chkPlaybackMute = new CheckBox(this);
  chkPlaybackMute->setObjectName("chkPlaybackMute");
  PlaceTwips(chkPlaybackMute, 6120, 1020, 975, 255);
  AddCancelButton(6000, 2040, 1200, 375);
  btnCancel->setObjectName("btnClose");
  btnCancel->Update("Close");
  RaiseFrame();

  // The load: the slider at the master volume (its change writes nothing, being the same), the
  // box ticked when the line is muted; controls the line lacks stay disabled.
  Slider1->min = 0;
  Slider1->max = 100;
  Slider1->Value = model_.MasterVolume;
  connect(Slider1, &Slider::ValueChanged, this, [this] {
    model_.SliderChanged(Slider1->Value);
    Slider1->setToolTip(QString::number(Slider1->Value, 'g', 10));
  });
  Slider1->UpdateValue();
  Slider1->setEnabled(model_.HasVolume);
  chkPlaybackMute->checked = model_.MasterMute == 1;
  chkPlaybackMute->Update("Mute");
  chkPlaybackMute->setEnabled(model_.HasMute);
  connect(chkPlaybackMute, &CheckBox::Toggled, this, [this] { model_.MuteToggled(chkPlaybackMute->checked); });
}

void MixerVolFrm::Activate() {
  // Without a master line there is nothing to show: the window goes as soon as it has come.
  if (!model_.LinesFound) QMetaObject::invokeMethod(this, [this] { hide(); }, Qt::QueuedConnection);
}

void MixerVolFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    CancelBtnClick();
    return;
  }
  SkinnedDialog::keyPressEvent(event);
}

void InstallMixerVolWindow() {
  class Presenter : public editor::core::MixerVolPresenter {
   public:
    void ShowModal() override {
      MixerVolModel model;
      model.Load();
      // A failed listing: the window would only hide itself at once.
      if (!model.LinesFound) return;
      MixerVolFrm window(model);
      platform::ui::RunModal(window);
    }
  };
  editor::core::MixerVolPresenters::Install(std::make_unique<Presenter>());
}

}  // namespace editor::recording::ui
