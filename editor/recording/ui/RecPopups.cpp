/*
 * Builds three small time-entry dialogs from one shared constructor: two flags choose which time
 * boxes exist, and each concrete class just passes its store name, caption, height and flags.
 * StRecat and Dur are the results, filled by the boxes' change signals and read by the caller
 * after the dialog has closed.
 */
#include "editor/recording/ui/RecPopups.h"

#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::recording::ui {

namespace {
const QColor kText(204, 204, 204);
constexpr int kWidthTwips = 350 * 15;
}  // namespace

RecPopupFrm::RecPopupFrm(const char* store, const QString& caption, int heightTwips, bool withStart,
                         bool withDuration, float start, float duration, QWidget* parent)
    : SkinnedDialog(OkFlag, store, kWidthTwips, heightTwips, parent) {
  setObjectName(store);
  setWindowTitle(caption);
  SetCaption(caption);
  HelpContextID = platform::help::kTopicRecdDx9Frm;
  // The running top of the next row: with both boxes the duration sits at 720 + 540 = 1260 twips,
  // alone it takes 720.
  int top = 720;
  if (withStart) {
    AddLabel("Start Recording at (clock time):", 360, top + 45, kText);
    txtStartRecAt = new editor::controls::ui::TimerTextBox(this);
    txtStartRecAt->setObjectName("txtStartRecAt");
    platform::ui::PlaceTwips(txtStartRecAt, 3000, top, 1350, 360);
    // Connected before setTime below, so a change signal raised by the starting value also reaches
    // StRecat.
    connect(txtStartRecAt, &editor::controls::ui::TimeBoxWidget::ValueChanged, this,
            [this] { StRecat = txtStartRecAt->GetTime(); });
    txtStartRecAt->setTime(start);
    top += 540;
  }
  if (withDuration) {
    AddLabel("Record for (duration):", 360, top + 45, kText);
    txtDuration = new editor::controls::ui::DurationTextBox(this);
    txtDuration->setObjectName("txtDuration");
    platform::ui::PlaceTwips(txtDuration, 3000, top, 1110, 360);
    // An entry of 0.4 gives Dur 1, one of 90 stays 90; the text in the box is not touched.
    connect(txtDuration, &editor::controls::ui::TimeBoxWidget::ValueChanged, this,
            [this] { Dur = std::max(1.0f, txtDuration->GetTime()); });
    txtDuration->setTime(duration);
  }
  const int buttons = heightTwips - 600;
  AddOkButton(360, buttons, 1275);
  AddCancelButton(1800, buttons, 1275);
  AddHelpButton(3240, buttons, 1275);
  RaiseFrame();
}

RecPopup1::RecPopup1(float start, float duration, QWidget* parent)
    : RecPopupFrm("RecPopup1", "Scheduled Recording", 191 * 15, true, true, start, duration, parent) {}

// The 0 is a filler: without a duration box it is not read, and Dur keeps its initial 1.
RecPopUp2::RecPopUp2(float start, QWidget* parent)
    : RecPopupFrm("RecPopUp2", "Scheduled Startup", 175 * 15, true, false, start, 0, parent) {}

RecPopup3::RecPopup3(float duration, QWidget* parent)
    : RecPopupFrm("RecPopup3", "Timed Recording", 175 * 15, false, true, 0, duration, parent) {}

}  // namespace editor::recording::ui
