#pragma once
#include <cstdint>

#include "composer/engine/Records.h"
#include "composer/songwindow/WaveDrawing.h"

// The audio-track editor without its window: the pixel and sample arithmetic of its waveform
// view, the volume and delete edits of a selection, and the editor's state over one track's
// recording. Samples count from 1; pixels are the drawing area's, from its left edge. Every
// rounding is to the nearest integer with halves to even. User-interface thread only.
namespace composer::songwindow {

// A press or release x with the edges made easy to hit: 0..3 becomes 0, the last three pixels
// (drawing width − 3 .. drawing width) become the drawing width.
double SnapEdgeX(double x, double drawWidth);
// The sample under x (already snapped) for View: round(x / XScale + First), lowered to Count and
// then raised to 1.
int32_t SampleAtX(double x, const WaveViewState& view, int32_t count);
// The rubber band between the press anchor and the pointer at x (x limited to 0..round(drawWidth)).
struct Band {
  int32_t Left = 0;
  int32_t Width = 0;
};
Band RubberBand(int32_t anchor, double x, double drawWidth);
// The first sample shown for a scroll value 0..100: 1 + round(value / 100 × (Count − Span)),
// where a view at least as wide as the wave gives 1.
int32_t ScrollFirst(int32_t value, int32_t count, int32_t span);
// The view width after one zoom step (in: / 1.2, out: × 1.2), kept within the wave's length and
// never below the drawing width (about one sample per pixel).
int32_t ZoomSpan(int32_t span, bool zoomIn, int32_t count, double drawWidth);
// The play pointer's x for a play position: round((Position − First) × XScale) when that lies
// strictly inside the drawing, else kPointerParked.
inline constexpr int32_t kPointerParked = -2;
int32_t PlayPointerX(int32_t position, const WaveViewState& view, double drawWidth);

// True when 1 ≤ Start < End ≤ the wave's count.
bool SelectionValid(const engine::WaveRec& wave, int32_t start, int32_t end);
// Multiplies samples Start..End of both channels (the left only for mono) by Factor, rounded and
// clipped to the wave's sample width (8-bit samples are held centred on 0: −128..127).
void ScaleSelection(engine::WaveRec& wave, int32_t start, int32_t end, double factor);
// Removes samples Start..End from both channels (the left only for mono); the arrays end at the
// new count. The caller makes sure the range is valid and not the whole wave.
void DeleteSelection(engine::WaveRec& wave, int32_t start, int32_t end);

inline constexpr double kVolumeUp = 1.25;
inline constexpr double kVolumeDown = 0.8;

// What an edit command answers.
enum class EditResult { Done, NoSelection, WholeWave };

// The editor's state over one track's recording. The window draws EditedWave with View (which
// DrawWaveForm keeps in range and whose XScale every conversion uses), shows the band and the
// pointer, plays and shows the messages.
class AudioEditModel {
 public:
  // Copies the recording of track NewTrack of the open song (an empty wave for a number that is
  // not a track, a tune track or an empty recording) and resets view, selection and flags: the
  // next drawing shows the whole recording.
  void UpdateFormWithCurrentTrack(int32_t newTrack);
  // Clears the fit-all flag once the filled view was drawn.
  void Filled() { View.FitAll = false; }

  // Mouse on the waveform: press and release at x (drawing pixels).
  void Press(double x, double drawWidth);
  Band Drag(double x, double drawWidth) const { return RubberBand(Anchor, x, drawWidth); }
  void Release(double x, double drawWidth);
  bool CheckSelection() const { return SelectionValid(EditedWave, View.SelStart, View.SelEnd); }

  // The scroll bar's value (0..100) becomes the view start.
  void Scroll(int32_t value);
  // One zoom step, then the view start from the scroll value.
  void Zoom(bool zoomIn, int32_t scrollValue, double drawWidth);
  // Volume of the selection by one step up or down.
  EditResult ChangeSelVolume(bool up);
  // Deletes the selection (NoSelection and WholeWave change nothing).
  EditResult DeleteSelected();
  // OK: True when the edited recording went back into the track (the track's render and the
  // song's mix are then stale and the song changed).
  bool WriteBack();

  engine::WaveRec EditedWave;
  WaveViewState View;
  bool WaveChanged = false;
  bool OKClicked = false;
  int32_t CurTrackNo = 0;
  int32_t Anchor = 0;  // x of the last press, rounded

 private:
  bool TrackEditable(int32_t track) const;
};

}  // namespace composer::songwindow
