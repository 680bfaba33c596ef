#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace editor::mainwindow {

// The player panel's tempo controls: the two-pointer slider picTempoBG (forward pointer on its top
// edge, reverse on its bottom edge) with its reset button, the two percentage labels that ask for
// a typed tempo, and the normal, coarse and fine gear buttons. The tempos are Settings().TempoFor
// and TempoRev (0.1 .. 2.0, kept so by every handler here); the gear is the core's GearFactor.
// The player gets tempo × gear before every transport command, so a change reaches a running play
// by a pause and an immediate continue (PlayOperation). Places are twips of picTempoBG.
// User-interface thread only.
class TempoSliderModel {
 public:
  TempoSliderModel();

  // Sizes of the pictures in twips: the slider, and the forward and reverse pointers. Sets the
  // scale: TempoScaleLeft = half the forward pointer's width, TempoScaleRight = the slider's width
  // less that, each to the nearest (halves to even).
  void SetPictureSizes(double sliderW, double sliderH, double cur1W, double cur1H, double cur2W, double cur2H);
  int32_t TempoScaleLeft = 0, TempoScaleRight = 0, TempoScaleWidth = 0;

  // The factor for slider position X: 2 (x - left) / width, limited to 0.1 .. 2.
  float FactorFromX(double x) const;
  // Where pointer Side (1 forward, 2 reverse) is drawn for the current tempos: left and top.
  double PointerLeft(int side) const;
  double PointerTop(int side) const;

  // Sets both labels from the tempos and asks the view to draw the pointers again.
  void UpdateTempoSliderByPer();
  std::array<std::string, 3> SpeedDispLbl;  // 1 forward, 2 reverse; 0 unused

  // Slider mouse. A press in a row jumps that pointer there and starts its drag (true: redrawn);
  // a press on either end of the scale or between the rows does nothing. A move drags, and sets
  // the hover texts; a release sends the pause-continue pair.
  bool MouseDown(double x, double y);
  void MouseMove(double x, double y);
  void MouseUp();
  bool IsTempoForDrag = false, IsTempoRevDrag = false;
  double TempoDragOffset = 0;

  // The reset button: hover lights it, a press shows it normal, a click sets both tempos to 1.
  void ResetMouseMove();
  void ResetMouseDown();
  void ResetClick();
  bool TempoResetHighlighted = false;
  std::string ResetPicture = "picTempoReset";

  // A click on percentage label Index (1 forward, 2 reverse; also the menus' "SoundTmpoMnu"):
  // asks the new tempo in percent. Empty or cancelled: nothing changes. Otherwise the leading
  // number / 100 limited to 0.1 .. 2; a playing player takes it at once.
  void SpeedDispLblClick(int index);
  void SpeedDispLblMouseMove(int index);

  // The gear buttons and their hover texts.
  void NormalGearClick();
  void ChangeGearClick();
  void FineGearClick();
  void GearMouseMove(int gear);  // 0 normal, 1 coarse, 2 fine
  float LastCoarseGear = 1, LastFineGear = 1;
  // The pictures the coarse and fine buttons show: picChangeGear(0..3), picFineGear(0..4).
  int ChangeGearPicture = 0, FineGearPicture = 0;

  // The tooltip the hovered control shows now.
  std::string SliderToolTip = "Tempo";
  std::string ResetToolTip;
  std::array<std::string, 3> GearToolTip;

  // Bound by the frame: the view redraws the slider and the labels (after UpdateTempoSliderByPer),
  // the gear pictures changed, the tool bars' speed pointer Side is placed.
  std::function<void()> OnRedraw;
  std::function<void()> OnGearsChanged;
  std::function<void(int side)> PlaceSpeedPointer;

  // The percent text of a factor: × 100 with at most two decimals and no trailing zeros, "%"
  // after it ("85.5%", "200%").
  static std::string PercentText(float factor);

 private:
  double sliderH_ = 510, cur1W_ = 0, cur1H_ = 0, cur2W_ = 0, cur2H_ = 0;
  // Pause and continue at once (PlayOperation), so the player takes the new speed.
  static void Operate();
  void GearsChanged();
};

}  // namespace editor::mainwindow
