#pragma once
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TimeBoxes.h"

namespace editor::recording::ui {

// The pop-ups of the scheduled presets on the skinned dialog frame: a start clock time
// (txtStartRecAt) and/or a duration (txtDuration). StRecat and Dur follow every change of their
// boxes (a duration below 1 s reads 1); OK sets OkClicked and hides; Cancel and the close box
// clear it and hide; Help opens the recording window's page.
class RecPopupFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  bool OkFlag = false;
  float StRecat = 0;
  float Dur = 1;
  editor::controls::ui::TimerTextBox* txtStartRecAt = nullptr;
  editor::controls::ui::DurationTextBox* txtDuration = nullptr;

 protected:
  // Start and Duration: the recorder's current values, shown when the pop-up loads.
  RecPopupFrm(const char* store, const QString& caption, int heightTwips, bool withStart, bool withDuration,
              float start, float duration, QWidget* parent);
};

// "Scheduled Recording": start time and duration.
class RecPopup1 : public RecPopupFrm {
  Q_OBJECT
 public:
  RecPopup1(float start, float duration, QWidget* parent = nullptr);
};
// "Scheduled Startup": start time.
class RecPopUp2 : public RecPopupFrm {
  Q_OBJECT
 public:
  RecPopUp2(float start, QWidget* parent = nullptr);
};
// "Timed Recording": duration.
class RecPopup3 : public RecPopupFrm {
  Q_OBJECT
 public:
  RecPopup3(float duration, QWidget* parent = nullptr);
};

}  // namespace editor::recording::ui
