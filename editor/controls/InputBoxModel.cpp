/*
 * Keeps the text and the slider value of an input box in step in both directions; text that is no
 * finite number leaves the slider where it was.
 */
#include "editor/controls/InputBoxModel.h"

#include <charconv>
#include <cmath>

#include "editor/core/base/Numbers.h"

namespace editor::controls {

bool InputBoxModel::TextChanged(const std::string& text) {
  Text = text;
  if (!editor::core::IsWholeNumber(text)) return false;
  const double v = editor::core::LeadingNumber(text).value;
  if (!std::isfinite(v)) return false;
  SliderValue = v;
  return true;
}

void InputBoxModel::ThumbMoved(double value) {
  SliderValue = value;
  Text = ShortestText(value);
}

std::string InputBoxModel::ShortestText(double value) {
  char buf[64];
  // With no format given, to_chars takes the shorter notation, so 100000 becomes "1e+05".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace editor::controls
