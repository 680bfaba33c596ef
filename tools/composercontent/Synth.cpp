/*
 * Computes short instrument and effect sounds from formulas. Beats holds the table of sounds, and
 * Synthesize turns one entry into a finished wave: Render makes a mono signal at any loudness,
 * then Synthesize derives a second channel if wanted, scales both to a common level, fades the
 * ends and rounds to whole samples. The noise generator is seeded from the entry and handed on by
 * reference, so the same entry repeats the same noise, and adding or reordering draws changes the
 * sound.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace composercontent {
namespace {

using composer::engine::WaveRec;

constexpr double kTwoPi = 6.283185307179586;

// A small deterministic noise source in [-1, 1].
class Noise {
 public:
  // Unsigned arithmetic wraps by definition, and the generator depends on that. The multiplication
  // spreads small neighbouring seeds such as 1 and 2 far apart.
  explicit Noise(uint32_t seed) : s_(seed * 747796405u + 2891336453u) {}
  double Next() {
    s_ = s_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones in a generator of this kind. The remaining 24
    // bits run from 0 to 16777215, and dividing by half of that and subtracting 1 gives exactly -1
    // to 1.
    return static_cast<double>(s_ >> 8) / 8388607.5 - 1.0;
  }
 private:
  uint32_t s_;
};

// One-pole filters for shaping noise.
struct LowPass {
  double a, y = 0;
  explicit LowPass(double cutoff, double rate) : a(1 - std::exp(-kTwoPi * cutoff / rate)) {}
  // Moves y by the fraction a of its distance to the input. A cutoff of 3000 Hz at 44100 Hz gives
  // a ≈ 0.35. The state lives in y, so each sound needs its own filter, fed once per sample in
  // time order.
  double operator()(double x) { return y += a * (x - y); }
};
struct HighPass {
  LowPass low;
  HighPass(double cutoff, double rate) : low(cutoff, rate) {}
  // What the low pass lets through is taken away from the input. Every call also moves the inner
  // filter on by one sample.
  double operator()(double x) { return x - low(x); }
};

// Time is in seconds, and the level falls to about 37 % after 1 / decay seconds: a decay of 55
// takes 18 ms, one of 7 takes 143 ms.
double Env(double t, double decay) { return std::exp(-t * decay); }

// A sine sweep falling from F0 to F1, the kick's and tom's body.
std::vector<double> Sweep(int n, double rate, double f0, double f1, double fall, double decay) {
  std::vector<double> out(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = i / rate;
    const double f = f1 + (f0 - f1) * std::exp(-t * fall);
    // The frequency changes with every sample, so the phase is summed step by step; sin(2π·f·t)
    // with a moving f would give the wrong pitch. For the 52 Hz kick, f starts near 166 Hz and has
    // fallen to about 94 Hz after 36 ms.
    phase += kTwoPi * f / rate;
    out[static_cast<size_t>(i)] = std::sin(phase) * Env(t, decay);
  }
  return out;
}

// A plucked string by Karplus–Strong: a noise burst circulating in a delay line one period long,
// averaged (and slightly damped) on every pass.
std::vector<double> Pluck(int n, double rate, double f, double damping, Noise& noise, double brightness) {
  // The delay line's length sets the pitch and has to be whole: 392 Hz at 44100 Hz gives 112.5,
  // rounded to 113 cells. The minimum of 2 keeps a separate neighbour to average with.
  const int period = std::max(2, static_cast<int>(std::lround(rate / f)));
  std::vector<double> line(static_cast<size_t>(period));
  LowPass soften(brightness, rate);
  // Brightness filters only the starting burst; a lower cutoff gives a duller pluck.
  for (double& v : line) v = soften(noise.Next());
  std::vector<double> out(static_cast<size_t>(n));
  size_t k = 0;
  for (int i = 0; i < n; ++i) {
    const size_t next = (k + 1) % line.size();
    const double v = line[k];
    out[static_cast<size_t>(i)] = v;
    // The cell is overwritten only after its old value has gone to the output. Averaging
    // neighbours wears down the high tones first, and a damping below 1 makes the whole string die
    // away.
    line[k] = damping * 0.5 * (v + line[next]);
    k = next;
  }
  return out;
}

// Decaying partials: each (ratio, level, decay) a sine of F × ratio.
std::vector<double> Partials(int n, double rate, double f, std::initializer_list<std::array<double, 3>> parts) {
  std::vector<double> out(static_cast<size_t>(n), 0.0);
  for (const auto& [ratio, level, decay] : parts)
    for (int i = 0; i < n; ++i) {
      const double t = i / rate;
      // The levels may add up to more than 1, since Synthesize scales the sum afterwards.
      out[static_cast<size_t>(i)] += level * std::sin(kTwoPi * f * ratio * t) * Env(t, decay);
    }
  return out;
}

// Returns n mono samples at whatever level the voice produces, relying on Synthesize to scale
// them.
std::vector<double> Render(const BeatSpec& b, int n, Noise& noise) {
  const double rate = b.rate;
  std::vector<double> s(static_cast<size_t>(n), 0.0);
  // Calls fn once per sample in time order, which is what lets the lambdas keep filters and draw
  // noise inside them.
  auto each = [&](auto fn) {
    for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] = fn(i / rate);
  };
  switch (b.voice) {
    case Voice::Kick: {
      auto body = Sweep(n, rate, b.pitchHz * 3.2, b.pitchHz, 28, 9);
      LowPass click(3000, rate);
      for (int i = 0; i < n; ++i)
        s[static_cast<size_t>(i)] = body[static_cast<size_t>(i)] + 0.3 * click(noise.Next()) * Env(i / rate, 180);
      break;
    }
    case Voice::Tom: s = Sweep(n, rate, b.pitchHz * 1.6, b.pitchHz, 16, 8); break;
    case Voice::Snare: {
      HighPass bright(1200, rate);
      each([&](double t) {
        return 0.45 * std::sin(kTwoPi * b.pitchHz * t) * Env(t, 22) + 0.7 * bright(noise.Next()) * Env(t, 14);
      });
      break;
    }
    case Voice::Hat:
    case Voice::OpenHat: {
      HighPass bright(6000, rate);
      // The closed and the open hat are the same filtered noise; only the speed of the decay
      // differs.
      const double decay = b.voice == Voice::Hat ? 55 : 7;
      each([&](double t) { return bright(noise.Next()) * Env(t, decay); });
      break;
    }
    case Voice::Clap: {
      // Three quick bursts, then a longer tail: hands that do not quite clap together.
      HighPass bright(900, rate);
      LowPass round(5000, rate);
      each([&](double t) {
        double env = Env(t, 11) * 0.6;
        // Taking the maximum rather than the sum keeps each burst's peak at 1. Just before 11 ms
        // the level has sunk to the tail's 0.53, then it jumps back to 1.
        for (double start : {0.0, 0.011, 0.022}) if (t >= start) env = std::max(env, Env(t - start, 120));
        return round(bright(noise.Next())) * env;
      });
      break;
    }
    case Voice::Shaker: {
      HighPass bright(4000, rate);
      each([&](double t) {
        // Half a sine wave, squared below: silent at both ends and loudest in the middle. The
        // minimum keeps the ratio from passing 1.
        const double swell = std::sin(std::min(t / b.seconds, 1.0) * M_PI);
        return bright(noise.Next()) * swell * swell;
      });
      break;
    }
    case Voice::Cowbell:
      each([&](double t) {
        return (0.6 * std::sin(kTwoPi * b.pitchHz * t) + 0.4 * std::sin(kTwoPi * b.pitchHz * 1.48 * t)) * Env(t, 9);
      });
      break;
    case Voice::WoodBlock: s = Partials(n, rate, b.pitchHz, {{1, 1, 40}, {2.7, 0.4, 60}}); break;
    case Voice::Bass: {
      auto p = Pluck(n, rate, b.pitchHz, 0.998, noise, 900);
      // The plucked string is dulled once more, and a plain sine at the same pitch adds weight
      // underneath.
      LowPass warm(700, rate);
      for (int i = 0; i < n; ++i)
        s[static_cast<size_t>(i)] = warm(p[static_cast<size_t>(i)]) + 0.4 * std::sin(kTwoPi * b.pitchHz * i / rate) * Env(i / rate, 4);
      break;
    }
    case Voice::Pluck: s = Pluck(n, rate, b.pitchHz, 0.996, noise, 6000); break;
    case Voice::Piano:
      s = Partials(n, rate, b.pitchHz, {{1, 1, 3.2}, {2, 0.45, 4.5}, {3, 0.22, 6}, {4, 0.12, 8}, {5.02, 0.06, 10}});
      break;
    case Voice::Bell: s = Partials(n, rate, b.pitchHz, {{1, 1, 2.2}, {2.76, 0.5, 3}, {5.4, 0.25, 5}, {8.93, 0.12, 7}}); break;
    case Voice::Marimba: s = Partials(n, rate, b.pitchHz, {{1, 1, 7}, {3.93, 0.3, 16}, {9.2, 0.08, 30}}); break;
    case Voice::MusicBox: s = Partials(n, rate, b.pitchHz, {{1, 1, 4}, {3.0, 0.3, 9}, {5.9, 0.15, 14}}); break;
    case Voice::Zap:
      s = Sweep(n, rate, b.pitchHz * 6, b.pitchHz, 14, 6);
      // Keeping only the sign throws away the decay that Sweep applied, so the next loop applies
      // it again.
      for (double& v : s) v = v > 0 ? 0.7 : (v < 0 ? -0.7 : 0.0);  // a square edge for a buzzier zap
      for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] *= Env(i / rate, 6);
      break;
    case Voice::Boing: {
      double phase = 0;
      for (int i = 0; i < n; ++i) {
        const double t = i / rate;
        // The pitch swings nine times a second by up to about half, and the swing itself dies
        // away, like a spring coming to rest.
        phase += kTwoPi * b.pitchHz * (1 + 0.5 * std::sin(kTwoPi * 9 * t) * Env(t, 3)) / rate;
        s[static_cast<size_t>(i)] = std::sin(phase) * Env(t, 5);
      }
      break;
    }
    case Voice::Bubble: {
      double phase = 0;
      for (int i = 0; i < n; ++i) {
        const double t = i / rate;
        // The pitch rises in a straight line to 3.5 times its start: 400 Hz ends near 1400 Hz.
        phase += kTwoPi * b.pitchHz * (1 + 2.5 * t / b.seconds) / rate;
        s[static_cast<size_t>(i)] = std::sin(phase) * Env(t, 12);
      }
      break;
    }
    case Voice::Whistle: {
      double phase = 0;
      LowPass breath(3000, rate);
      for (int i = 0; i < n; ++i) {
        const double t = i / rate;
        // A vibrato of 2 % either way, six times a second.
        phase += kTwoPi * b.pitchHz * (1 + 0.02 * std::sin(kTwoPi * 6 * t)) / rate;
        const double shape = std::sin(std::min(t / b.seconds, 1.0) * M_PI);
        s[static_cast<size_t>(i)] = (std::sin(phase) + 0.08 * breath(noise.Next())) * shape;
      }
      break;
    }
    case Voice::Croak: {
      // Low pulses with a rough edge, a few times a second: a frog.
      LowPass throat(600, rate);
      each([&](double t) {
        // Each 90 ms has 50 ms at full level and 40 ms at 0.15, about eleven pulses a second.
        const double pulse = std::fmod(t, 0.09) < 0.05 ? 1.0 : 0.15;
        return throat(std::sin(kTwoPi * b.pitchHz * t) > 0 ? 1.0 : -1.0) * pulse * Env(t, 2.5);
      });
      break;
    }
    case Voice::Pad:
      each([&](double t) {
        // Rises over the first 0.2 s and falls over the last 0.4 s. The last sample lies before
        // b.seconds, so the factor does not turn negative. The ratios 1.26 and 1.5 below add a
        // major third and a fifth: C4 brings E4 and G4.
        const double shape = std::min(1.0, t / 0.2) * std::min(1.0, (b.seconds - t) / 0.4);
        return shape * (std::sin(kTwoPi * b.pitchHz * t) + 0.6 * std::sin(kTwoPi * b.pitchHz * 1.26 * t) +
                        0.5 * std::sin(kTwoPi * b.pitchHz * 1.5 * t));
      });
      break;
    case Voice::Gong: s = Partials(n, rate, b.pitchHz, {{1, 1, 0.9}, {1.47, 0.7, 1.1}, {2.09, 0.5, 1.6}, {2.56, 0.4, 2}, {3.4, 0.2, 3}}); break;
    case Voice::Beep:
      // The fractional part is the position within one cycle; its first half is high and its
      // second low, which makes a square wave.
      each([&](double t) { return (std::fmod(t * b.pitchHz, 1.0) < 0.5 ? 1.0 : -1.0) * Env(t, 6); });
      break;
  }
  return s;
}

}  // namespace

WaveRec Synthesize(const BeatSpec& b) {
  const int n = static_cast<int>(std::lround(b.seconds * b.rate));
  Noise noise(b.seed);
  std::vector<double> left = Render(b, n, noise);
  std::vector<double> right = left;
  if (b.channels == 2) {
    // The right channel a little later and darker: a wide sound.
    const int lag = b.rate / 90;
    // Reads from the left channel, so the delay works on untouched samples. At 44100 Hz the lag is
    // 490 samples, about 11 ms, and the right channel is silent until then.
    for (int i = n - 1; i >= 0; --i) right[static_cast<size_t>(i)] = i >= lag ? 0.85 * left[static_cast<size_t>(i - lag)] : 0;
  }
  // The tiny starting value prevents a division by zero when the signal is all silence. One peak
  // covers both channels, so their balance is kept.
  double peak = 1e-9;
  for (int i = 0; i < n; ++i) peak = std::max({peak, std::abs(left[static_cast<size_t>(i)]), std::abs(right[static_cast<size_t>(i)])});
  const double full = b.bits == 8 ? 127.0 : 32767.0;
  // Brings the loudest sample to half of full scale: about 16383 for 16 bits and 63 for 8 bits.
  const double gain = 0.5 * full / peak;
  const int fade = std::max(1, b.rate / 500);  // 2 ms at each end
  WaveRec w;
  w.Bits = b.bits;
  w.Channels = b.channels;
  w.Rate = b.rate;
  w.Count = n;
  // Samples are stored from index 1, so the arrays have one extra element and index 0 stays 0. A
  // mono wave keeps only that one element in Right.
  w.Left.assign(static_cast<size_t>(n) + 1, 0);
  w.Right.assign(b.channels == 2 ? static_cast<size_t>(n) + 1 : 1, 0);
  auto sample = [&](double v, int i) {
    // With a fade of 88 samples the factor climbs from 1/88 at the first sample to 1 at the 88th,
    // and falls back to 1/88 at the last. Without it a sound that starts or stops away from zero
    // would click.
    const double edge = std::min({1.0, (i + 1.0) / fade, (n - i) / static_cast<double>(fade)});
    return static_cast<int16_t>(std::clamp(std::nearbyint(v * gain * edge), -full - 1, full));
  };
  for (int i = 0; i < n; ++i) {
    w.Left[static_cast<size_t>(i) + 1] = sample(left[static_cast<size_t>(i)], i);
    if (b.channels == 2) w.Right[static_cast<size_t>(i) + 1] = sample(right[static_cast<size_t>(i)], i);
  }
  return w;
}

// Built and sorted once, on the first call; later calls return the same list.
const std::vector<BeatSpec>& Beats() {
  // Notes: C3 130.81, G3 196, C4 261.63, E4 329.63, G4 392, C5 523.25.
  static const std::vector<BeatSpec> beats = [] {
    // Pitch is 0 where the voice is pure noise and does not use it. The number before the last
    // string is the noise seed, different in every row; changing it alters the sound of voices
    // that draw noise. The last string has to match a key in BeatPicture, or the beat gets an
    // empty framed tile.
    std::vector<BeatSpec> b = {
        {"Kick Drum", Voice::Kick, 52, 0.45, 44100, 16, 1, 1, "drum"},
        {"Deep Kick", Voice::Kick, 42, 0.7, 44100, 16, 1, 2, "drum"},
        {"Snare", Voice::Snare, 190, 0.35, 44100, 16, 1, 3, "snare"},
        {"Hi Hat", Voice::Hat, 0, 0.12, 44100, 16, 1, 4, "cymbal"},
        {"Open Hat", Voice::OpenHat, 0, 0.6, 44100, 16, 1, 5, "cymbal"},
        {"Clap", Voice::Clap, 0, 0.4, 44100, 16, 1, 6, "hands"},
        {"Tom High", Voice::Tom, 220, 0.4, 44100, 16, 1, 7, "tom"},
        {"Tom Low", Voice::Tom, 120, 0.5, 44100, 16, 1, 8, "tom"},
        {"Shaker", Voice::Shaker, 0, 0.3, 22050, 16, 1, 9, "shaker"},
        {"Cowbell", Voice::Cowbell, 560, 0.4, 44100, 16, 1, 10, "cowbell"},
        {"Wood Block", Voice::WoodBlock, 880, 0.2, 22050, 16, 1, 11, "block"},
        {"Bass Pluck", Voice::Bass, 65.41, 0.8, 44100, 16, 1, 12, "bass"},
        {"Bass Low G", Voice::Bass, 49.0, 0.8, 44100, 16, 1, 13, "bass"},
        {"G_Acoustic Guitar High", Voice::Pluck, 392.0, 0.85, 44100, 16, 1, 14, "guitar"},
        {"Guitar Low", Voice::Pluck, 98.0, 0.85, 44100, 16, 1, 15, "guitar"},
        {"Banjo", Voice::Pluck, 587.33, 0.6, 44100, 16, 1, 16, "banjo"},
        {"Harp", Voice::Pluck, 261.63, 0.85, 44100, 16, 1, 17, "harp"},
        {"Piano C", Voice::Piano, 261.63, 0.85, 44100, 16, 1, 18, "piano"},
        {"Piano E", Voice::Piano, 329.63, 0.85, 44100, 16, 1, 19, "piano"},
        {"Piano G", Voice::Piano, 392.0, 0.85, 44100, 16, 1, 20, "piano"},
        {"Bell", Voice::Bell, 784.0, 0.85, 44100, 16, 1, 21, "bell"},
        {"Marimba", Voice::Marimba, 523.25, 0.5, 44100, 16, 1, 22, "marimba"},
        {"Music Box", Voice::MusicBox, 1046.5, 0.7, 44100, 16, 1, 23, "musicbox"},
        {"Laser Zap", Voice::Zap, 180, 0.4, 44100, 16, 1, 24, "zap"},
        {"Boing", Voice::Boing, 220, 0.6, 44100, 16, 1, 25, "spring"},
        {"Bubble", Voice::Bubble, 400, 0.25, 22050, 16, 1, 26, "bubble"},
        {"Whistle", Voice::Whistle, 1318.5, 0.6, 44100, 16, 1, 27, "whistle"},
        {"Frog", Voice::Croak, 110, 0.7, 22050, 16, 1, 28, "frog"},
        {"Toy Beep", Voice::Beep, 880, 0.35, 22050, 8, 1, 29, "robot"},
        {"Wide Chord", Voice::Pad, 261.63, 1.6, 44100, 16, 2, 30, "chord"},
        {"Gong", Voice::Gong, 110, 3.5, 44100, 16, 1, 31, "gong"},
    };
    // Orders by plain character codes, so the rows above can be grouped by kind without affecting
    // the result.
    std::sort(b.begin(), b.end(), [](const BeatSpec& x, const BeatSpec& y) { return x.name < y.name; });
    return b;
  }();
  return beats;
}

}  // namespace composercontent
