#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "composer/engine/Records.h"

// The beats' sounds, made from the tool's own synthesis with fixed seeds, so every build makes the
// same samples.
namespace composercontent {

// How one beat sounds.
enum class Voice {
  Kick, Snare, Hat, OpenHat, Clap, Tom, Shaker, Cowbell, WoodBlock, Bass, Pluck, Piano, Bell, Marimba,
  MusicBox, Zap, Boing, Bubble, Whistle, Croak, Pad, Gong, Beep
};

struct BeatSpec {
  std::string name;     // the beat's file name without ".wav", mixed case
  Voice voice;
  double pitchHz;       // the note, where the voice has one
  double seconds;       // length (at most 5)
  int32_t rate = 44100; // 11025, 22050 or 44100
  int32_t bits = 16;    // 8 or 16
  int32_t channels = 1; // 1 or 2
  uint32_t seed = 1;
  std::string picture;  // the picture's drawing: "drum", "cymbal", "hands", …
};

// Every installed beat, in name order.
const std::vector<BeatSpec>& Beats();
// The sound of a beat in its own format (8-bit samples as the byte minus 128), peak at half
// of full scale (several tracks add up in a song), faded in and out over a few samples so it starts and ends without a click.
composer::engine::WaveRec Synthesize(const BeatSpec& beat);

}  // namespace composercontent
