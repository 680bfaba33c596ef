/*
 * Splits the signal into bands by repeated smoothing and sums the weighted parts.
 * ReferenceEqualize derives a frequency per band, then runs from the last band to the first: each
 * stage adds what its average took away to the result and hands the average on. What the final
 * average still holds is not added.
 */
#include "ReferenceEqualizer.h"

#include <cmath>

namespace qvbench {

namespace {
double Clip(double v) { return std::abs(v) > 32767 ? std::copysign(32767.0, v) : v; }
}  // namespace

std::vector<int16_t> ReferenceEqualize(const std::vector<int16_t>& input, int32_t rate,
                                       const std::vector<int32_t>& curve) {
  const auto n = static_cast<int32_t>(curve.size());
  const auto length = static_cast<int64_t>(input.size());
  // Edges: 20 Hz grown by q = 1000^(1/(N−1)) per band, each rounded down to a multiple of 4.
  std::vector<int32_t> edges(static_cast<size_t>(n));
  // With 8 bands q is about 2.683, so the second edge is 53.65, stored as 52.
  const double q = std::pow(1000.0, 1.0 / (n - 1));
  double f = 20;
  for (int32_t i = 0; i < n; ++i, f *= q) edges[static_cast<size_t>(i)] = 4 * static_cast<int32_t>(std::floor(f / 4));
  std::vector<double> out(input.size(), 0.0);
  std::vector<int32_t> x(input.begin(), input.end()), y(input.size());
  for (int32_t band = n - 1; band >= 0; --band) {
    // Half the window: 44100 Hz and an edge of 20 give 1102.5, rounded to the even 1102.
    const auto g = static_cast<int64_t>(std::nearbyint(static_cast<double>(rate) / edges[static_cast<size_t>(band)] / 2));
    if (g <= 0 || g >= length) continue;
    // A curve value of −50 gives weight 0, a value of 0 about 0.772.
    const auto weight = static_cast<float>(std::pow(1.03, curve[static_cast<size_t>(band)]) - std::pow(1.03, -50));
    auto at = [&](int64_t k) { return x[static_cast<size_t>(k < 0 ? 0 : k >= length ? length - 1 : k)]; };
    // The window of position p (from 0 here) holds x[p − g + 1 .. p + g].
    int32_t sum = static_cast<int32_t>(g) * at(0);
    // This is the window of position −1; the loop's first step slides it onto position 0.
    for (int64_t k = 0; k < g; ++k) sum += at(k);
    for (int64_t p = 0; p < length; ++p) {
      sum += at(p + g) - at(p - g);
      const double mean = std::nearbyint(static_cast<double>(sum) / static_cast<double>(2 * g));
      const double part = x[static_cast<size_t>(p)] - mean;
      out[static_cast<size_t>(p)] = Clip(std::nearbyint(static_cast<double>(weight) * part + out[static_cast<size_t>(p)]));
      y[static_cast<size_t>(p)] = static_cast<int32_t>(Clip(mean));
    }
    x.swap(y);
  }
  return std::vector<int16_t>(out.begin(), out.end());
}

}  // namespace qvbench
