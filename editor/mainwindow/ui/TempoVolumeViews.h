#pragma once
#include <QWidget>
#include <string>

#include "editor/controls/ui/SkinnedWidget.h"

namespace editor::mainwindow {
class TempoSliderModel;
class VolumeModel;
}  // namespace editor::mainwindow

namespace editor::mainwindow::ui {

// A picture-drawn panel control that names the picture it shows (tests read it). As a button: a
// left press captures the mouse (Pressed), the release over the control is a click (Clicked),
// a move over it a hover (Hovered).
class PanelPicture : public editor::controls::ui::SkinnedWidget {
  Q_OBJECT
 public:
  PanelPicture(const char* name, QWidget* parent);
  const std::string& Showing() const { return showing_; }

 protected:
  // Clears the control and draws picture Name of the main window's store at (Left, Top) twips;
  // with Clear false it draws over what is there.
  void Draw(const std::string& name, double left = 0, double top = 0, bool clear = true);
  double WidthTwips() const { return ToUnits(width()); }
  bool Inside(double x, double y) const { return x >= 0 && y >= 0 && x < WidthTwips() && y < ToUnits(height()); }
  virtual void Pressed() {}
  virtual void Clicked() {}
  virtual void Hovered() {}
  void OnMouseMove(double x, double y) override;
  void OnMouseDown(editor::controls::MouseButton b, double x, double y) override;
  void OnMouseUp(editor::controls::MouseButton b, double x, double y) override;
  std::string showing_;
};

// The reset button picTempoReset at the tempo scale's middle.
class TempoResetButton : public PanelPicture {
  Q_OBJECT
 public:
  TempoResetButton(TempoSliderModel& model, QWidget* parent);
  void Redraw();

 protected:
  void LayOut() override { Redraw(); }
  void Pressed() override;
  void Clicked() override;
  void Hovered() override;

 private:
  TempoSliderModel& model_;
};

// The tempo slider picTempoBG: the scale with the forward pointer on its top edge and the reverse
// pointer on its bottom edge, and the reset button over its middle.
class TempoSliderView : public PanelPicture {
  Q_OBJECT
 public:
  TempoSliderView(TempoSliderModel& model, QWidget* parent);
  // Draws the pointers where the tempos put them (UpdateTempoSliderByPer's drawing).
  void Redraw();
  TempoResetButton* Reset() { return reset_; }

 protected:
  void LayOut() override { Redraw(); }
  void OnMouseMove(double x, double y) override;
  void OnMouseDown(editor::controls::MouseButton b, double x, double y) override;
  void OnMouseUp(editor::controls::MouseButton b, double x, double y) override;

 private:
  TempoSliderModel& model_;
  TempoResetButton* reset_;
};

// One of the gear buttons: 0 picNormalGear, 1 picChangeGear, 2 picFineGear.
class GearButton : public PanelPicture {
  Q_OBJECT
 public:
  GearButton(int gear, TempoSliderModel& model, QWidget* parent);
  void Redraw();

 protected:
  void LayOut() override { Redraw(); }
  void Clicked() override;
  void Hovered() override;

 private:
  int gear_;
  TempoSliderModel& model_;
};

// The speaker button picVolSpeaker: a click mutes or restores the master volume.
class SpeakerButton : public PanelPicture {
  Q_OBJECT
 public:
  SpeakerButton(VolumeModel& model, QWidget* parent);
  void Redraw(int32_t vol);

 signals:
  void VolumeChanged();

 protected:
  void LayOut() override { Redraw(drawn_); }
  void Clicked() override;

 private:
  VolumeModel& model_;
  int32_t drawn_ = 0;
};

// The volume slider picVolume: a press or a drag sets the master volume under the pointer.
class VolumeSlider : public PanelPicture {
  Q_OBJECT
 public:
  VolumeSlider(VolumeModel& model, QWidget* parent);
  // DrawVolume: the filled bar up to the knob, the knob at Vol.
  void Redraw(int32_t vol);

 signals:
  void VolumeChanged();

 protected:
  void LayOut() override;
  void OnMouseMove(double x, double y) override;
  void OnMouseDown(editor::controls::MouseButton b, double x, double y) override;
  void OnMouseUp(editor::controls::MouseButton b, double x, double y) override;

 private:
  VolumeModel& model_;
  int32_t drawn_ = 0;
};

}  // namespace editor::mainwindow::ui
