/*
 * Turns mouse positions on a waveform into sample numbers and applies volume and delete edits to a
 * copy of one track's recording. UpdateFormWithCurrentTrack has to run first, because it fills
 * EditedWave and resets the view. Press and Release then set the selection, which the edit
 * commands check before they change the copy and raise WaveChanged. The open song stays untouched
 * until WriteBack stores the copy in the track.
 */
#include "composer/songwindow/AudioEditing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "composer/engine/Globals.h"
#include "composer/engine/WaveOps.h"
#include "composer/songwindow/TempoArithmetic.h"

namespace composer::songwindow {

namespace eng = composer::engine;

double SnapEdgeX(double x, double drawWidth) {
  if (x >= 0 && x <= 3) return 0;
  if (x >= drawWidth - 3 && x <= drawWidth) return drawWidth;
  return x;
}

int32_t SampleAtX(double x, const WaveViewState& view, int32_t count) {
  const double scale = view.XScale > 0 ? view.XScale : 1.0;
  // Limiting the value before rounding keeps a far-off x or a tiny scale inside the int32_t range.
  const double at = std::clamp(x / scale + view.First, -2.0e9, 2.0e9);
  // Raising to 1 comes last, so an empty wave gives 1 rather than 0; SelectionValid still refuses
  // it there because Count is below 1.
  return std::max(1, std::min(RoundHalfEven(at), count));
}

Band RubberBand(int32_t anchor, double x, double drawWidth) {
  const int32_t p = std::clamp(RoundHalfEven(x), 0, std::max(0, RoundHalfEven(drawWidth)));
  return {std::min(anchor, p), std::abs(p - anchor)};
}

int32_t ScrollFirst(int32_t value, int32_t count, int32_t span) {
  const int32_t room = std::max(0, count - span);
  return 1 + RoundHalfEven(value / 100.0 * room);
}

int32_t ZoomSpan(int32_t span, bool zoomIn, int32_t count, double drawWidth) {
  int32_t next = RoundHalfEven(zoomIn ? span / 1.2 : span * 1.2);
  if (next > count) next = count;
  // This test comes after the one against count and wins over it. With 300 samples and a drawing
  // 600 wide the span becomes 600, and ScrollFirst then has no room and returns 1.
  if (next < drawWidth) next = RoundHalfEven(drawWidth);
  return next;
}

int32_t PlayPointerX(int32_t position, const WaveViewState& view, double drawWidth) {
  // Subtracting in double avoids integer overflow.
  const int32_t x = RoundHalfEven((double(position) - view.First) * view.XScale);
  return x > 0 && x < drawWidth ? x : kPointerParked;
}

bool SelectionValid(const eng::WaveRec& wave, int32_t start, int32_t end) {
  // Start must be strictly below end, so a click without a drag, which leaves both on one sample,
  // selects nothing.
  return wave.Count >= 1 && start >= 1 && start < end && end <= wave.Count;
}

void ScaleSelection(eng::WaveRec& wave, int32_t start, int32_t end, double factor) {
  const int32_t lo = wave.Bits == 8 ? -128 : -32768, hi = wave.Bits == 8 ? 127 : 32767;
  auto scale = [&](std::vector<int16_t>& samples) {
    const size_t last = std::min<size_t>(size_t(end), samples.size() - 1);
    // Index 0 holds no sample, so start is used as the index directly. At 16 bits, 30000 × 1.25 =
    // 37500 is clipped to 32767, and a step down then gives 26214, not 30000: clipping cannot be
    // undone.
    for (size_t i = size_t(start); i <= last; ++i)
      samples[i] = int16_t(std::clamp(RoundHalfEven(samples[i] * factor), lo, hi));
  };
  // The emptiness test must precede the call, because size() - 1 in the lambda would wrap around
  // on an empty array.
  if (!SelectionValid(wave, start, end) || wave.Left.empty()) return;
  scale(wave.Left);
  if (wave.Channels == 2 && !wave.Right.empty()) scale(wave.Right);
}

void DeleteSelection(eng::WaveRec& wave, int32_t start, int32_t end) {
  const int32_t length = end - start + 1;
  const int32_t n = wave.Count - length;
  auto cut = [&](std::vector<int16_t>& samples) {
    // Brings the array to exactly Count + 1 entries first, so that both erase iterators lie inside
    // it. With Count 10 and samples 3 to 5, 11 entries become 8: the unused entry 0 and 7 samples.
    samples.resize(size_t(wave.Count) + 1);
    samples.erase(samples.begin() + start, samples.begin() + end + 1);
    samples.resize(size_t(n) + 1);
  };
  cut(wave.Left);
  if (wave.Channels == 2) cut(wave.Right);
  wave.Count = n;
}

bool AudioEditModel::TrackEditable(int32_t track) const {
  return track >= 1 && track <= eng::OpenSong.TrackCount && size_t(track) < eng::OpenSong.Tracks.size() &&
         eng::OpenSong.Tracks[size_t(track)].Kind == eng::AudioTrack;
}

void AudioEditModel::UpdateFormWithCurrentTrack(int32_t newTrack) {
  View = WaveViewState{};
  View.FitAll = true;
  View.First = 1;
  View.XScale = 1.0;
  CurTrackNo = newTrack;
  WaveChanged = false;
  OKClicked = false;
  Anchor = 0;
  // TrackEditable runs first and so guards the index into Tracks.
  const bool usable = TrackEditable(newTrack) && eng::OpenSong.Tracks[size_t(newTrack)].AudioWave.Count >= 1;
  EditedWave = usable ? eng::OpenSong.Tracks[size_t(newTrack)].AudioWave : eng::NewWave();
}

void AudioEditModel::Press(double x, double drawWidth) {
  const double at = SnapEdgeX(x, drawWidth);
  // Both ends start on the same sample, so CheckSelection fails until Release has moved one of
  // them.
  View.SelStart = View.SelEnd = SampleAtX(at, View, EditedWave.Count);
  Anchor = RoundHalfEven(at);
}

void AudioEditModel::Release(double x, double drawWidth) {
  const int32_t sample = SampleAtX(SnapEdgeX(x, drawWidth), View, EditedWave.Count);
  // Keeps the ends in order for a drag to the left: pressed at sample 500 and released at 200, the
  // selection becomes 200 to 500.
  if (sample > View.SelStart) {
    View.SelEnd = sample;
  } else {
    View.SelEnd = View.SelStart;
    View.SelStart = sample;
  }
}

void AudioEditModel::Scroll(int32_t value) { View.First = ScrollFirst(value, EditedWave.Count, View.Span); }

void AudioEditModel::Zoom(bool zoomIn, int32_t scrollValue, double drawWidth) {
  // The span has to change first, since Scroll works out the view start from it.
  View.Span = ZoomSpan(View.Span, zoomIn, EditedWave.Count, drawWidth);
  Scroll(scrollValue);
}

EditResult AudioEditModel::ChangeSelVolume(bool up) {
  if (!CheckSelection()) return EditResult::NoSelection;
  ScaleSelection(EditedWave, View.SelStart, View.SelEnd, up ? kVolumeUp : kVolumeDown);
  WaveChanged = true;
  return EditResult::Done;
}

EditResult AudioEditModel::DeleteSelected() {
  if (!CheckSelection()) return EditResult::NoSelection;
  // DeleteSelection relies on at least one sample being left over, which this test ensures.
  if (View.SelEnd - View.SelStart + 1 >= EditedWave.Count) return EditResult::WholeWave;
  DeleteSelection(EditedWave, View.SelStart, View.SelEnd);
  // The old numbers would now point at different samples; 0 makes CheckSelection fail until a new
  // selection is made.
  View.SelStart = View.SelEnd = 0;
  WaveChanged = true;
  return EditResult::Done;
}

bool AudioEditModel::WriteBack() {
  OKClicked = true;
  // CurTrackNo is stored even for a track that cannot be edited, so it is checked again before it
  // serves as an index.
  if (!TrackEditable(CurTrackNo) || !WaveChanged) return false;
  eng::TrackRec& track = eng::OpenSong.Tracks[size_t(CurTrackNo)];
  track.AudioWave = EditedWave;
  track.TrackWaveValid = false;
  eng::OpenSong.SongWaveValid = false;
  eng::SongChanged = true;
  return true;
}

}  // namespace composer::songwindow
