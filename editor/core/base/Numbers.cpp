/*
 * Converts between numbers and text with fixed rounding rules. Reading goes through LeadingNumber,
 * which collects the accepted characters in a clean buffer before converting them, so blanks and a
 * plus sign never reach the parser. Conversion to integers rounds halves to even, while display
 * text rounds halves away from zero; the two must not be swapped, as 2.5 becomes 2 in one and 3 in
 * the other.
 */
#include "editor/core/base/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "editor/core/base/ErrorTrap.h"

namespace editor::core {

bool ErrorTrapOn = false;

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

LeadingNumberResult LeadingNumber(const std::string& text, LeadingNumberOptions options) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  auto skipInner = [&] {
    if (options.blanksAnywhere)
      while (i < n && IsBlank(text[i])) ++i;
  };
  std::string digits;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') digits += '-';
    ++i;
    skipInner();
  }
  bool any = false, point = false;
  // Moves only when a character truly belongs to the number, so skipped trailing blanks are not
  // counted: "1 2 " with blanksAnywhere gives 12 and consumed 3.
  size_t end = 0;
  while (i < n) {
    if (IsDigit(text[i])) {
      digits += text[i++];
      any = true;
      end = i;
    } else if (text[i] == '.' && !point) {
      point = true;
      digits += text[i++];
      // A point before any digit is not counted yet; in ".5" the digit then moves end past both.
      if (any) end = i;
    } else if (options.blanksAnywhere && IsBlank(text[i])) {
      ++i;
    } else {
      break;
    }
  }
  if (!any) return {};
  if (options.allowExponent && i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < n && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    size_t k = j;
    while (k < n && IsDigit(text[k])) exp += text[k++];
    // An "E" without digits after it is left unread: "1E" gives 1 with consumed 1.
    if (k > j) {
      digits += exp;
      end = k;
    }
  }
  LeadingNumberResult r;
  // from_chars reads "." whatever the process locale (Qt programs adopt the user's locale).
  auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), r.value);
  // from_chars leaves the value unchanged when out of range, so it is set here: "1E400" gives
  // infinity, "1E-400" gives 0.
  if (parsed.ec == std::errc::result_out_of_range) {
    const bool tiny = digits.find("e-") != std::string::npos;
    r.value = tiny ? 0.0 : (digits[0] == '-' ? -HUGE_VAL : HUGE_VAL);
  }
  r.consumed = end;
  return r;
}

bool IsWholeNumber(const std::string& text, LeadingNumberOptions options) {
  auto r = LeadingNumber(text, options);
  if (r.consumed == 0) return false;
  for (size_t i = r.consumed; i < text.size(); ++i)
    if (!IsBlank(text[i])) return false;
  return true;
}

// nearbyint follows the current rounding mode, which is halves to even unless the program changes
// it.
double RoundHalfEven(double value) { return std::nearbyint(value); }

int32_t ToInt32HalfEven(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);
  // The limits are tested before the cast, because casting a double outside the int32_t range is
  // undefined.
  if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

double RoundDisplay(double value) { return std::round(value); }

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  if (decimals < 0) decimals = 0;
  const double scale = std::pow(10.0, decimals);
  // Rounding on the scaled value sends halves away from zero: 0.125 becomes 12.5, then 13, then
  // 0.13. to_chars alone would give "0.12".
  const double rounded = std::round(value * scale) / scale;
  char buf[400];
  // Replacing a zero result also removes the sign of -0, so -0.001 with 2 decimals shows "0.00".
  auto res = std::to_chars(buf, buf + sizeof buf, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed,
                           decimals);
  return std::string(buf, res.ptr);
}

std::string FormatDigits(double value, const std::string& pattern) {
  const size_t point = pattern.find('.');
  const int whole = static_cast<int>(point == std::string::npos ? pattern.size() : point);
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
  std::string text = FormatFixed(value, decimals);
  if (!std::isfinite(value)) return text;
  const bool negative = !text.empty() && text[0] == '-';
  // The sign is taken off so that zeros go between it and the digits: -5 with "000" gives "-005".
  if (negative) text.erase(0, 1);
  const size_t dot = text.find('.');
  const int digits = static_cast<int>(dot == std::string::npos ? text.size() : dot);
  if (digits < whole) text.insert(0, static_cast<size_t>(whole - digits), '0');
  return negative ? "-" + text : text;
}

std::string SingleToText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
  std::string out = text;
  if (out.rfind("0.", 0) == 0)
    out.erase(0, 1);
  else if (out.rfind("-0.", 0) == 0)
    out.erase(1, 1);
  return out;
}

}  // namespace editor::core
