/*
 * Builds a whole random tune plan from one stream of random numbers. The pools are drawn first and
 * the steps after them, since a step picks its beat and pitch out of the pools; the durations come
 * last because they depend on the on flags of later steps. How many numbers are drawn depends on
 * earlier results, so adding, dropping or moving a draw changes the tune that a given stream
 * yields.
 */
#include "composer/tuneeditors/RandomTune.h"

#include <algorithm>
#include <cmath>

namespace composer::tuneeditors {

namespace {

int32_t Int(double v) { return static_cast<int32_t>(std::floor(v)); }

}  // namespace

// Index 0 is unused and stays 0. The pattern 1, 0, 0, 1 gives 200, 150, 70, 70: the value shrinks
// as the next on step comes nearer.
std::vector<int32_t> RandomDurations(const std::vector<int32_t>& on) {
  const int32_t n = int32_t(on.size()) - 1;
  std::vector<int32_t> d(on.size(), 0);
  for (int32_t k = 1; k <= n; ++k) {
    if (k == n || on[size_t(k + 1)] == 1) d[size_t(k)] = 70;
    else if (k + 2 > n || on[size_t(k + 2)] == 1) d[size_t(k)] = 150;
    else d[size_t(k)] = 200;
  }
  return d;
}

RandomTunePlan DrawRandomTune(const std::vector<std::string>& pictures, const std::vector<SoundFile>& sounds,
                              const std::function<float()>& rnd) {
  RandomTunePlan plan;
  // The picture: the draw is made also without pictures, so the later draws keep their places.
  const int32_t p = int32_t(pictures.size());
  const int32_t k = std::clamp(static_cast<int32_t>(std::nearbyint(double(rnd()) * p)), 1, std::max(p, 1));
  if (p > 0) plan.PictureFile = pictures[size_t(k - 1)];
  const int32_t d = Int(double(rnd()) * 100) + 1;
  // D runs from 1 to 100, so 39 values give 8 steps, 50 give 16 and 11 give 32.
  plan.StepCount = d < 40 ? 8 : d < 90 ? 16 : 32;
  const int32_t pitches = Int(double(rnd()) * 4) + 2;
  for (int32_t i = 0; i < pitches; ++i) plan.PitchPool.push_back(Int(double(rnd()) * 13) - 6);
  const bool anySmall = std::any_of(sounds.begin(), sounds.end(), [](const SoundFile& f) { return f.bytes < 80000; });
  if (anySmall) {
    const int32_t beats = Int(double(rnd()) * 4) + 1;
    const int32_t c = int32_t(sounds.size());
    for (int32_t i = 0; i < beats; ++i) {
      const SoundFile* f = nullptr;
      // A random source that keeps answering a large file gives up after many draws and takes
      // the first small file, so the command always ends.
      for (int tries = 0; !f || f->bytes >= 80000; ++tries)
        f = tries < 10000 ? &sounds[size_t(std::min(Int(double(rnd()) * c), c - 1))]
                          : &*std::find_if(sounds.begin(), sounds.end(), [](const SoundFile& s) { return s.bytes < 80000; });
      plan.BeatPool.push_back(f->name.substr(0, f->name.size() >= 4 ? f->name.size() - 4 : 0));
    }
  }
  const int32_t n = plan.StepCount;
  plan.Steps.assign(size_t(n) + 1, RandomStep{});
  std::vector<int32_t> on(size_t(n) + 1, 0);
  int32_t onRun = 0, offRun = 0;
  const int32_t b = int32_t(plan.BeatPool.size()), q = int32_t(plan.PitchPool.size());
  for (int32_t i = 1; i <= n; ++i) {
    RandomStep& s = plan.Steps[size_t(i)];
    // A forced step draws no number. Step 1 is on, and runs end after four on steps or two off
    // steps; in between, 34..99 out of 0..99 switch the step on.
    if (i == 1 || offRun >= 2) s.On = 1;
    else if (onRun >= 4) s.On = 0;
    else s.On = Int(double(rnd()) * 100) > 33 ? 1 : 0;
    if (b > 0) s.Beat = i == 1 ? 1 : std::min(Int(double(rnd()) * b), b - 1) + 1;
    s.Pitch = plan.PitchPool[size_t(std::min(Int(double(rnd()) * q), q - 1))];
    if (s.On == 1) {
      ++onRun;
      offRun = 0;
    } else {
      onRun = 0;
      ++offRun;
    }
    on[size_t(i)] = s.On;
  }
  const std::vector<int32_t> durations = RandomDurations(on);
  for (int32_t i = 1; i <= n; ++i) plan.Steps[size_t(i)].Duration = durations[size_t(i)];
  return plan;
}

}  // namespace composer::tuneeditors
