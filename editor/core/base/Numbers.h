#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace editor::core {

struct LeadingNumberOptions {
  bool blanksAnywhere = false;  // blanks between digits are skipped ("1 2" reads 12)
  bool allowExponent = false;   // "1.5E3" reads 1500
};

struct LeadingNumberResult {
  double value = 0;
  // Characters of the text taken by the number, counted from the start of the text and including
  // the leading blanks; 0 when the text does not begin with a number.
  size_t consumed = 0;
};

// The leading number of Text: leading blanks skipped, an optional sign, digits and one "." decimal
// point. A text that does not begin with a number reads as 0.
LeadingNumberResult LeadingNumber(const std::string& text, LeadingNumberOptions options = {});

// True when Text, apart from blanks around it, is wholly one number.
bool IsWholeNumber(const std::string& text, LeadingNumberOptions options = {});

// Nearest integer, halves to even (the conversion of a fractional value to an integer).
double RoundHalfEven(double value);
// RoundHalfEven, then limited to the 32-bit signed range (NaN gives 0).
int32_t ToInt32HalfEven(double value);

// Display rounding: nearest, halves away from zero.
double RoundDisplay(double value);
// Value with Decimals digits after the point, display rounding: FormatFixed(0.125, 2) is "0.13".
std::string FormatFixed(double value, int decimals);
// Value by a digit pattern of zeros with an optional point ("0", "00000", "00.00"): display
// rounding to the pattern's decimals, the integer part padded with zeros to the pattern's integer
// digits, a minus sign in front of a negative result ("-16384", "-50.00", "00005", "05.50").
std::string FormatDigits(double value, const std::string& pattern);

// A single-precision value as messages show it: at most 7 significant digits, no trailing zeros,
// no 0 before the point, an exponent when the value needs more than 7 digits before the point or
// lies below 0.0001 (".004", "101", "-.5", "1.234568E+07", "1E-05").
std::string SingleToText(float value);

}  // namespace editor::core
