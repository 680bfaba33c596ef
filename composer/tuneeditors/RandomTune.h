#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Random Tune's draws without a window: from the Stars pictures and the Beats sound files, a
// picture, a step count, a pitch pool, a beat pool and each step's on flag, beat, pitch and
// duration, drawing the random numbers in a fixed order.
namespace composer::tuneeditors {

struct RandomStep {
  int32_t On = 0;
  int32_t Beat = 0;  // 1-based index into the beat pool; 0: no beat (the sine beat sounds)
  int32_t Pitch = 0;
  int32_t Volume = 100;
  int32_t Duration = 0;
};

struct RandomTunePlan {
  std::string PictureFile;  // a file of the Stars listing; blank when it holds none
  int32_t StepCount = 0;
  std::vector<int32_t> PitchPool;
  std::vector<std::string> BeatPool;  // beat names (sound file names without ".wav")
  std::vector<RandomStep> Steps;      // 1..StepCount
};

struct SoundFile {
  std::string name;  // "drum.wav"
  uintmax_t bytes = 0;
};

// Draws a tune with Rnd (values in [0, 1)). Pictures: the Stars ".bmp" listing; Sounds: the Beats
// ".wav" listing with sizes. Files of 80000 bytes or more never join the beat pool; without any
// smaller file the pool stays empty and no beat is drawn, and without pictures no picture is taken.
RandomTunePlan DrawRandomTune(const std::vector<std::string>& pictures, const std::vector<SoundFile>& sounds,
                              const std::function<float()>& rnd);
// The durations of an on/off pattern (On[1..n]): 70 before an on step or at the end, else 150
// when the step after next is on or missing, else 200.
std::vector<int32_t> RandomDurations(const std::vector<int32_t>& on);

}  // namespace composer::tuneeditors
