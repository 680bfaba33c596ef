/*
 * Stretches or shifts a whole signal with Rubber Band in offline mode. The first Process call runs
 * the entire job: it reads all input, lets the library study it, processes it and gathers the
 * output interleaved in memory. That call and the later ones then copy out successive pieces.
 * Tempo and pitch are read only during that run, so setting them afterwards changes nothing.
 */
#include "platform/timestretch/TimeStretch.h"

#include <rubberband/RubberBandStretcher.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::timestretch {

namespace {

using RubberBand::RubberBandStretcher;

constexpr long kBlock = 8192;

class RubberBandJob : public Stretcher {
 public:
  RubberBandJob(int channels, double rate, ReadCallback read)
      : channels_(channels), rate_(rate), read_(std::move(read)) {}

  void SetTempo(double ratio) override { tempo_ = ratio; }
  void SetPitch(double scale) override { pitch_ = scale; }

  long Process(float* out, long frames) override {
    if (!done_) Run();
    // Counts in frames, not samples: 10 stereo frames are 20 floats. What is left falls to 0 once
    // all are out, or at once when the result is empty.
    const long n = std::min<long>(frames, static_cast<long>(result_.size() / channels_) - handed_);
    if (n <= 0) return 0;
    std::copy_n(result_.begin() + handed_ * channels_, n * channels_, out);
    handed_ += n;
    return n;
  }

 private:
  // Pulls all input, studies and processes it, and keeps the whole result interleaved.
  void Run() {
    // Set before any work, so an empty input is not read again on the next call.
    done_ = true;
    std::vector<float> in;
    std::vector<float> block(static_cast<size_t>(kBlock * channels_));
    for (;;) {
      const long got = read_(block.data(), kBlock);
      if (got <= 0) break;
      // The cap keeps the copy inside the block should the callback report more frames than it was
      // asked for.
      in.insert(in.end(), block.begin(), block.begin() + std::min(got, kBlock) * channels_);
    }
    const size_t total = in.size() / static_cast<size_t>(channels_);
    if (total == 0) return;
    // The finer engine with its short window: a shifted or stretched sound keeps its level (the
    // older engine's output peaks a decibel above its input and clips loud beats).
    RubberBandStretcher rb(static_cast<size_t>(rate_), static_cast<size_t>(channels_),
                           RubberBandStretcher::OptionProcessOffline | RubberBandStretcher::OptionThreadingNever |
                               RubberBandStretcher::OptionEngineFiner | RubberBandStretcher::OptionWindowShort,
                           tempo_, pitch_);
    rb.setExpectedInputDuration(total);
    rb.setMaxProcessSize(static_cast<size_t>(kBlock));
    std::vector<std::vector<float>> planes(static_cast<size_t>(channels_), std::vector<float>(static_cast<size_t>(kBlock)));
    std::vector<float*> ptrs(static_cast<size_t>(channels_));
    // Goes through the input twice, since offline mode wants the whole signal studied before any
    // of it is processed. The library takes one array per channel, so each block is split from
    // interleaved form first.
    auto feed = [&](bool study) {
      for (size_t first = 0; first < total; first += kBlock) {
        const size_t n = std::min<size_t>(kBlock, total - first);
        for (int c = 0; c < channels_; ++c) {
          for (size_t i = 0; i < n; ++i) planes[c][i] = in[(first + i) * channels_ + c];
          ptrs[c] = planes[c].data();
        }
        // Marks the end of the signal for the library: 20000 frames go in as 8192, 8192 and 3616,
        // the last one flagged.
        const bool last = first + n >= total;
        if (study) {
          rb.study(ptrs.data(), n, last);
        } else {
          rb.process(ptrs.data(), n, last);
          // Output overwrites the same planes the input was passed in, which works because the
          // next round fills them afresh.
          Collect(rb, planes, ptrs);
        }
      }
    };
    feed(true);
    feed(false);
    while (rb.available() > 0) Collect(rb, planes, ptrs);
    // The input's length times the ratio, to the nearest frame (halves to even): the finer engine
    // may hand over one frame more.
    const auto frames = static_cast<size_t>(std::max(0.0, std::nearbyint(static_cast<double>(total) * tempo_)));
    // Only trims, never pads: 5 frames at ratio 0.5 give 2.5, rounded to 2, and a third frame
    // would be dropped.
    if (result_.size() > frames * static_cast<size_t>(channels_)) result_.resize(frames * static_cast<size_t>(channels_));
  }

  void Collect(RubberBandStretcher& rb, std::vector<std::vector<float>>& planes,
               std::vector<float*>& ptrs) {
    for (int avail = rb.available(); avail > 0; avail = rb.available()) {
      const size_t n = rb.retrieve(ptrs.data(), std::min<size_t>(static_cast<size_t>(avail), kBlock));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels_; ++c) result_.push_back(planes[c][i]);
      // Without this, a retrieve that yields nothing while frames are reported available would
      // loop for ever.
      if (n == 0) break;
    }
  }

  int channels_;
  double rate_;
  ReadCallback read_;
  double tempo_ = 1.0, pitch_ = 1.0;
  bool done_ = false;
  std::vector<float> result_;
  long handed_ = 0;
};

}  // namespace

std::unique_ptr<Stretcher> Create(int channels, double rate, ReadCallback read) {
  // Written as a negation so that a NaN rate is refused too. At least one channel is needed
  // because the frame counts divide by it.
  if (channels < 1 || !(rate > 0) || !read) return nullptr;
  return std::make_unique<RubberBandJob>(channels, rate, std::move(read));
}

}  // namespace platform::timestretch
