/*
 * Gathers the sounding tracks of the open song into one wave list and one placement list, then
 * hands both to the mixer once. A first pass finds which tracks take part, the earliest slot and
 * the list sizes; a second fills the lists with positions relative to that slot.
 */
#include "composer/engine/SongMixdown.h"

#include <vector>

#include "composer/engine/Busy.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Mixer.h"
#include "composer/engine/TrackRenders.h"
#include "composer/engine/WaveOps.h"

namespace composer::engine {

void MixSong() {
  SongRec& song = OpenSong;
  if (song.SongWaveValid) return;
  BusyFeedback busy;
  RunTrapped(
      [&] {
        const int32_t tracks = std::min<int32_t>(song.TrackCount, static_cast<int32_t>(song.Tracks.size()) - 1);
        std::vector<bool> takesPart(static_cast<size_t>(std::max(tracks, 0)) + 1, false);
        int64_t waves = 0, placementsCount = 0;
        int32_t first = -1;
        for (int32_t t = 1; t <= tracks; ++t) {
          TrackRec& track = song.Tracks[static_cast<size_t>(t)];
          if (track.Kind == TuneTrack) {
            track.FirstSlot = FirstPaintedSlot(track, song.SlotsPerTrack);
            if (track.FirstSlot == 0) continue;
            placementsCount += static_cast<int64_t>(TuneWalk(track, song.SlotsPerTrack).size());
            waves += std::max(track.Tune.StepCount, 0);
          } else if (track.Kind == AudioTrack) {
            RenderAudioTrack(t);
            if (track.TrackWave.Count < 1) continue;
            ++placementsCount;
            ++waves;
          } else {
            continue;
          }
          takesPart[static_cast<size_t>(t)] = true;
          // −1 means that no track has taken part yet; SongFirstSlot keeps it when the song is
          // silent.
          if (first == -1 || track.FirstSlot < first) first = track.FirstSlot;
        }
        SongFirstSlot = first;
        if (waves == 0 || placementsCount == 0) {
          song.SongWave = NewWave();
          return;
        }
        // Element 0 is a filler, because placements number the waves from 1.
        std::vector<WaveRec> list(1);
        std::vector<WavePlacement> placements(1);
        list.reserve(static_cast<size_t>(waves) + 1);
        placements.reserve(static_cast<size_t>(placementsCount) + 1);
        // Number of waves listed before the current track. After a tune of 16 steps base is 16, so
        // a following recording becomes wave 17.
        int32_t base = 0;
        for (int32_t t = 1; t <= tracks; ++t) {
          if (!takesPart[static_cast<size_t>(t)]) continue;
          TrackRec& track = song.Tracks[static_cast<size_t>(t)];
          if (track.Kind == AudioTrack) {
            list.push_back(track.TrackWave);
            placements.push_back({SlotOffset(track.FirstSlot - first, song.Tempo), base + 1});
            base += 1;
            continue;
          }
          ApplyStepWaveRule(track.Tune);
          const TuneRec& tune = track.Tune;
          // A step beyond the array still adds an empty wave, so that base + step keeps naming the
          // right one.
          for (int32_t i = 1; i <= tune.StepCount; ++i)
            list.push_back(i < static_cast<int32_t>(tune.Steps.size()) ? tune.Steps[static_cast<size_t>(i)].StepWave
                                                                       : WaveRec{});
          for (const WalkedSlot& w : TuneWalk(track, song.SlotsPerTrack))
            placements.push_back({SlotOffset(w.slot - first, song.Tempo), base + w.step});
          base += tune.StepCount;
        }
        MixWaveList(list, placements, 100, 0, 100, song.SongWave);
      },
      [&] { song.SongWave = NewWave(); });
  // Also reached after the early return above, which leaves only the lambda; a silent song is
  // therefore not mixed again.
  song.SongWaveValid = true;
}

}  // namespace composer::engine
