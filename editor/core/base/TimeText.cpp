/*
 * Converts between seconds and clock text, and formats date stamps. The two time conversions are
 * not exact inverses, since the text form keeps whole seconds only while the reader accepts
 * fractions.
 */
#include "editor/core/base/TimeText.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "editor/core/base/Numbers.h"

namespace editor::core {

std::string SecondsToTimeText(double seconds) {
  if (!std::isfinite(seconds)) return "Error";
  const float hundredths = static_cast<float>(std::nearbyint(seconds * 100.0) / 100.0);
  // A finite double can still be too large for a float, or overflow when multiplied by 100.
  if (!std::isfinite(hundredths)) return "Error";
  const double whole = std::round(static_cast<double>(hundredths));
  // Taking floors from the top down leaves minutes and seconds within 0 to 59. For 3725, h = 1,
  // rest = 125, m = 2 and s = 5, giving "1:02:05".
  const double h = std::floor(whole / 3600.0);
  if (h > 2147483647.0 || h < -2147483648.0) return "Error";
  const double rest = whole - h * 3600.0;
  const double m = std::floor(rest / 60.0);
  const double s = rest - m * 60.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f:%02.0f:%02.0f", h, m, s);
  return buf;
}

float TimeTextToSeconds(const std::string& text) {
  try {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
      size_t colon = text.find(':', start);
      parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
    auto value = [&](size_t i) { return LeadingNumber(parts[i]).value; };
    double total = 0;
    size_t k = 0;
    // k is the index of the next part to use. "1:02:03.5" adds 3600, then 120, then 3.5 for
    // 3723.5; "2:30" skips this step and gives 150.
    if (parts.size() >= 3) {
      total = value(0) * 3600.0;
      k = 1;
    }
    if (parts.size() >= 2) {
      total += value(k) * 60.0;
      ++k;
    }
    total += value(k);
    float f = static_cast<float>(total);
    return std::isfinite(f) ? f : 0.0f;
  } catch (...) {
    return 0.0f;
  }
}

std::string DateTimeStampText(const platform::ui::LocalDateTime& when) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // A month outside 1 to 12 uses index 0, which keeps the lookup inside the table.
  const int month = when.Month >= 1 && when.Month <= 12 ? when.Month - 1 : 0;
  char text[64];
  std::snprintf(text, sizeof text, "%02d-%s-%04d/%02d:%02d:%02d", when.Day, kMonths[month],
                when.Year, when.Hour, when.Minute, when.Second);
  return text;
}

}  // namespace editor::core
