#pragma once
#include <cstdint>
#include <functional>

#include "editor/controls/ControlHost.h"
#include "editor/controls/SkinPainter.h"

namespace editor::controls {

// Which of the two time boxes a TimeBoxLogic drives: the clock time of day in 12-hour form
// (`TimerTextBox`, four fields with AM/PM) or the duration (`DurationTextBox`, three fields).
enum class TimeBoxKind { Clock, Duration };

// The behaviour of the skinned time boxes without a window. The face and the spin picture are
// two surfaces measured in twips, each with its own window (the spin picture holds its own mouse
// capture). Public variables are plain data; setTime and every handled input repaint the face,
// and every repaint of the face raises ValueChanged, whether or not the value changed.
class TimeBoxLogic {
 public:
  TimeBoxLogic(TimeBoxKind kind, SkinPainter& face, SkinPainter& spin, ControlHost& faceHost,
               ControlHost& spinHost);

  int16_t Hr = 0;
  int16_t min = 0;
  int32_t sec = 0;
  bool meridian = false;  // clock only: true AM, false PM
  std::function<void()> ValueChanged;

  // Seconds since midnight (clock) or of the duration: below 1 reads 1, above 86400 reads 0.
  float GetTime() const;
  // Seconds, rounded to hundredths; a negative or not-a-number time is taken as 0 and one
  // beyond 32767 whole hours as 32767:59:59. The face is repainted plainly.
  void setTime(float tm);

  // Control size in twips: lays out the face and the spin picture, then a plain repaint.
  void Resize(double width, double height);
  void Shown() { PlainRepaint(); }
  // Focus entering and leaving the control (either of its windows).
  void FocusIn() { HighlightedRepaint(); }
  void FocusOut() { PlainRepaint(); }
  // Key-down codes: digits 48–57 (keypad 96–105), arrows 37–40, Page Up/Down 33/34, A 65,
  // P 80, Escape 27, Enter 13. Other codes are ignored.
  void KeyDown(int code);
  // Positions in twips of the window that receives them.
  void FaceMouseDown(double x);
  void SpinMouseDown(double y);
  void SpinMouseMove(double x, double y);
  void SpinMouseUp(double y);

  int FieldCount() const { return kind_ == TimeBoxKind::Clock ? 4 : 3; }
  int SelField() const { return selField_; }
  int32_t FieldWidth() const { return fieldWidth_; }
  bool AppendDigits() const { return appendDigits_; }
  int ArrowLook() const { return arrowLook_; }
  bool IsTracking() const { return tracking_; }
  Rect FaceRect() const { return {0, 0, faceWidth_, height_}; }
  Rect SpinRect() const { return {faceWidth_, 0, kSpinWidth, height_}; }
  TimeBoxKind Kind() const { return kind_; }

  static constexpr double kSpinWidth = 240;  // twips (16 pixels)
  static constexpr Rgb kTextColour{204, 204, 204};

 private:
  void PlainRepaint();
  void HighlightedRepaint();
  void TextPass();
  void Step(int direction);  // +1 the spin's upper arrow, −1 its lower arrow
  void SpinHalves(const char* upper, const char* lower);
  bool UpperHalf(double y) const { return y >= 0 && y < height_ / 2; }

  TimeBoxKind kind_;
  SkinPainter& face_;
  SkinPainter& spin_;
  ControlHost& faceHost_;
  ControlHost& spinHost_;
  double faceWidth_ = 0;
  double height_ = 0;
  int32_t fieldWidth_ = 0;
  int selField_ = 1;
  bool appendDigits_ = false;
  int arrowLook_ = 0;
  bool tracking_ = false;
};

}  // namespace editor::controls
