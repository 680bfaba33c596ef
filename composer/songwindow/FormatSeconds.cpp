/*
 * Splits a duration into hours, minutes and seconds and joins the parts that are needed.
 */
#include "composer/songwindow/FormatSeconds.h"

#include <cmath>
#include <cstdio>

namespace composer::songwindow {

std::string FormatSeconds(float seconds) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > 1e9f) return "Error";
  const float s = std::nearbyint(seconds * 100.0f) / 100.0f;
  // For 3725.5 this gives 1 hour with 125.5 left, then 2 minutes with 5.5 left, which prints as
  // "05.50".
  const double h = std::floor(static_cast<double>(s) / 3600.0);
  double rest = static_cast<double>(s) - 3600.0 * h;
  const double m = std::floor(rest / 60.0);
  rest -= 60.0 * m;
  // The last part with two digits before and two after the point, display rounding.
  long long hundredths = std::llround(std::fabs(rest) * 100.0);
  char last[40];
  std::snprintf(last, sizeof last, "%s%02lld.%02lld", rest < 0 && hundredths != 0 ? "-" : "",
                hundredths / 100, hundredths % 100);
  std::string text;
  if (h > 0) text += std::to_string(static_cast<long long>(h)) + ":";
  // Minutes also appear when they are 0 but hours precede them, so 3605 reads "1:00:05".
  if (m > 0 || h > 0) {
    char mm[24];
    std::snprintf(mm, sizeof mm, "%02lld:", static_cast<long long>(m));
    text += mm;
  }
  std::string tail = last;
  if (tail.size() >= 3 && tail.compare(tail.size() - 3, 3, ".00") == 0) tail = tail.substr(0, 2);
  return text + tail;
}

}  // namespace composer::songwindow
