#pragma once
#include <QWidget>
#include <cstdint>

#include "editor/controls/TimeBoxLogic.h"
#include "editor/controls/ui/SkinPart.h"

namespace editor::controls::ui {

// The common widget of the two time boxes: the face ("picTimer" / "picTime") and the spin
// picture ("picScroll") as two windows of their own, either of which can hold the focus; keys of
// either go to the one key handler, which keeps them, except Escape: after the box's repaint it
// goes on to the window (a dialog cancels). ValueChanged follows every repaint of the face.
class TimeBoxWidget : public QWidget {
  Q_OBJECT
 public:
  ~TimeBoxWidget() override;
  TimeBoxLogic& Logic() { return *logic_; }
  SkinPart* Face() { return face_; }
  SkinPart* Spin() { return spin_; }

  float GetTime() const { return logic_->GetTime(); }
  void setTime(float tm);

  // The platform's key code of a key (digits and keypad digits 48–57, arrows 37–40, Page Up/Down
  // 33/34, letters by their capital, Escape 27, Return and Enter 13); 0 for any other key.
  static int KeyCode(int qtKey);

 signals:
  void ValueChanged();

 protected:
  TimeBoxWidget(TimeBoxKind kind, QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Settle();
  SkinPart* face_;
  SkinPart* spin_;
  std::unique_ptr<TimeBoxLogic> logic_;
  QSize laidOut_{-1, -1};
  bool hasFocus_ = false;
};

// The clock time of day in 12-hour form: hours, minutes, seconds and AM/PM (74 + 16 × 24 px as
// designed). `GetTime` and `setTime` in seconds since midnight.
class TimerTextBox : public TimeBoxWidget {
  Q_OBJECT
 public:
  explicit TimerTextBox(QWidget* parent = nullptr);
  int16_t& Hr;
  int16_t& min;
  int32_t& sec;
  bool& meridian;
};

// A duration as hours, minutes and seconds (58 + 16 × 24 px as designed).
class DurationTextBox : public TimeBoxWidget {
  Q_OBJECT
 public:
  explicit DurationTextBox(QWidget* parent = nullptr);
  int16_t& Hr;
  int16_t& min;
  int32_t& sec;
};

}  // namespace editor::controls::ui
