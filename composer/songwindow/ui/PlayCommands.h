#pragma once
#include <QObject>
#include <cstdint>

#include "composer/songwindow/TempoArithmetic.h"

// The song window's play row: Play all, Stop, playing the song or a track from a grid slot, and
// the tempo knob with its percentage and duration labels, and the blink of tune-less tracks. Made by the start-up for its window;
// binds the window's hooks for these commands and lets go of them when it ends.
namespace composer::songwindow::ui {

class MainFrm;

class PlayCommands : public QObject {
 public:
  explicit PlayCommands(MainFrm& window);
  ~PlayCommands() override;

  void PlayAll();
  void PlayStop();
  void PlaySongFromSlot(int32_t slot);
  void PlayTrackFromSlot(int32_t track, int32_t slot);
  // Shows the song's tempo on the knob and the labels.
  void UpdateTempoSliderValue();
  // The knob's pointer events; X in pixels of the knob.
  void KnobDown(double x);
  void KnobMove(double x);
  void KnobUp();
  // The blink of the tune pictures of tracks without a tune; the timer stops once every track has one.
  void TuneNotFilledTick();

  bool TempoDragOn = false;
  int32_t TempoDragX = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // False when the command ends: a track can sound but nothing is painted.
  bool SoundCheck();
  TempoSlider Slider() const;
  void ShowTempo(int32_t percent, int32_t seconds);

  MainFrm& window_;
  QObject* knob_;
};

}  // namespace composer::songwindow::ui
