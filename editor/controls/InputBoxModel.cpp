#include "editor/controls/InputBoxModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace editor::controls {

void InputBoxModel::TextEdited(const std::string& text) {
  Text = text;
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return;
  const size_t last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  if (*begin == '+') ++begin;
  const char* end = text.data() + last + 1;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return;
  const double clamped = std::clamp(std::nearbyint(v), static_cast<double>(SliderMin),
                                    static_cast<double>(SliderMax));
  SliderValue = static_cast<int32_t>(clamped);
}

void InputBoxModel::SliderMoved(int32_t value) {
  SliderValue = value;
  Text = std::to_string(value);
}

}  // namespace editor::controls
