#pragma once
#include <cstdint>
#include <string>

namespace editor::mainwindow {

// The player panel's system volume: the speaker button and the slider beside it read and set the
// master playback volume of the sound card's mixer (not a level of the editor's own audio), in
// percent 0..100 here and 0..65535 at the mixer. The slider's geometry is in twips: its width and
// its knob's width are set by the view. User-interface thread only.
class VolumeModel {
 public:
  // The master volume in percent as last read or set, and the volume the speaker restores.
  int32_t Volume = 0;
  int32_t LastVolume = 0;
  bool IsVolDown = false;
  bool IsVolMuted = false;

  // Widths in twips of the slider picture and of its knob.
  double SliderWidth = 2160;
  double KnobWidth = 135;

  // Reads the master volume once (the frame's load). False when the mixer cannot be read: the
  // library or its listing export is missing, it answers other than 1, or it lists no master
  // volume. Volume then keeps its value and the panel hides the speaker and the slider.
  bool GetVolume();
  // Clamps Vol to 0..100, stores it and sends it to the master control (mute left unchanged).
  void SetVolume(int32_t vol);

  // What DrawVolume paints for Vol (clamped to 0..100): the knob's left in twips and the speaker
  // picture's name.
  double KnobLeft(int32_t vol) const;
  static const char* SpeakerPicture(int32_t vol);
  // Percent under slider position X (twips), not clamped: the knob's centre follows the pointer.
  int32_t PercentAt(double x) const;

  // Mouse on the slider: a press or a drag sets the volume under the pointer.
  void MouseDown(double x);
  void MouseMove(double x);
  void MouseUp() { IsVolDown = false; }
  // The speaker button: mutes (volume 0, the old one kept) or restores the kept volume.
  void SpeakerClick();
};

}  // namespace editor::mainwindow
