/*
 * Pins down how text becomes numbers and numbers become text, with tables of inputs and exact
 * results. Two rounding rules exist side by side: conversion to integers takes halves to the even
 * neighbour, while display takes them away from zero. Mixing them up would shift sample positions
 * or shown values by one in the last place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "editor/core/base/Numbers.h"

namespace {

using namespace editor::core;

TEST(LeadingNumber, TakesTheLeadingNumberOfTheText) {
  // The first option skips spaces between digits, the second accepts an exponent. The consumed
  // count includes leading spaces, so "  -3.5abc" gives 6, and it is 0 when no number was found.
  // An "e" without digits is left unread: "2e" consumes 1.
  struct Case {
    const char* text;
    LeadingNumberOptions options;
    double value;
    size_t consumed;
  } cases[] = {
      {"42", {}, 42, 2},
      {"  -3.5abc", {}, -3.5, 6},
      {"+7", {}, 7, 2},
      {".5", {}, 0.5, 2},
      {"5.", {}, 5, 2},
      {"1.2.3", {}, 1.2, 3},
      {"abc", {}, 0, 0},
      {"", {}, 0, 0},
      {"-", {}, 0, 0},
      {" .", {}, 0, 0},
      {"1 2 3", {}, 1, 1},
      {"1 2 3", {true, false}, 123, 5},
      {"1.5E3x", {}, 1.5, 3},
      {"1.5E3x", {false, true}, 1500, 5},
      {"2e", {false, true}, 2, 1},
  };
  for (const auto& c : cases) {
    auto r = LeadingNumber(c.text, c.options);
    EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
    EXPECT_EQ(r.consumed, c.consumed) << c.text;
  }
  EXPECT_TRUE(IsWholeNumber(" 2.5 "));
  EXPECT_FALSE(IsWholeNumber("2.5x"));
  EXPECT_FALSE(IsWholeNumber(""));
}

TEST(Rounding, ConversionIsHalfEvenAndDisplayIsHalfAway) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundDisplay(2.5), 3);
  EXPECT_EQ(RoundDisplay(-2.5), -3);
  // Values beyond the 32-bit range stop at its limits, and NaN becomes 0.
  EXPECT_EQ(ToInt32HalfEven(1e12), 2147483647);
  EXPECT_EQ(ToInt32HalfEven(-1e12), -2147483647 - 1);
  EXPECT_EQ(ToInt32HalfEven(NAN), 0);
  // A factor held in single precision: 0.7f is just below 0.7, so 70 % of 5 gives 3.
  EXPECT_EQ(ToInt32HalfEven(static_cast<double>(0.7f) * 5), 3);
  // In double precision the product is exactly 3.5, which goes to the even 4.
  EXPECT_EQ(ToInt32HalfEven(0.7 * 5), 4);
}

TEST(Rounding, FormatFixedRoundsHalvesAwayFromZero) {
  EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
  EXPECT_EQ(FormatFixed(-0.125, 2), "-0.13");
  EXPECT_EQ(FormatFixed(1.0f, 3), "1.000");
  EXPECT_EQ(FormatFixed(0.1f, 3), "0.100");
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
}

TEST(Rounding, DigitPatternsPadTheWholePartAndRoundHalvesAwayFromZero) {
  // The zeros before the point set the least number of whole digits; longer numbers are not cut.
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {{-16384, "00000", "-16384"}, {5, "00000", "00005"},  {0, "00000", "00000"},
               {-50, "00.00", "-50.00"},     {5.5, "00.00", "05.50"}, {69.8970004, "00.00", "69.90"},
               {-0.004, "00.00", "00.00"},   {2.5, "0", "3"},         {-2.5, "0", "-3"},
               {123.456, "00.00", "123.46"}, {100, "00.00", "100.00"}};
  for (const auto& c : cases) EXPECT_EQ(FormatDigits(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(SingleToText, SevenSignificantDigitsWithoutALeadingZero) {
  const std::pair<float, const char*> cases[] = {
      {0.004f, ".004"}, {0.05f, ".05"},       {101.0f, "101"},           {-0.5f, "-.5"},
      {0.0f, "0"},      {2.01f, "2.01"},      {12345678.0f, "1.234568E+07"}, {1234567.0f, "1234567"},
      {0.00001f, "1E-05"}, {-30.25f, "-30.25"}};
  // Beyond seven digits the value is rounded and written with an exponent, so 12345678 becomes
  // 1.234568E+07.
  for (const auto& [value, text] : cases) EXPECT_EQ(SingleToText(value), text) << value;
}

}  // namespace
