/*
 * Checks the conversions between text and other forms: seconds and time stamps, strings packed
 * into arrays of 32-bit numbers, and bytes from outside turned into UTF-8. Each test feeds fixed
 * inputs to free functions and shares no state with the others. Odd input is covered too, and ends
 * in a fixed result instead of an exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/core/base/PackedString.h"
#include "editor/core/base/TimeText.h"

namespace {

using namespace editor::core;

TEST(TimeText, SecondsToTimeText) {
  // Seconds are rounded to a whole number before being split, so 59.6 carries into the minutes and
  // 3599.5 into the hours.
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {
      {3725.4, "1:02:05"}, {0, "0:00:00"},     {36000, "10:00:00"}, {7.4, "0:00:07"},
      {59.6, "0:01:00"},   {3599.5, "1:00:00"}, {59.4, "0:00:59"},  {0.005, "0:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(SecondsToTimeText(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(SecondsToTimeText(std::nan("")), "Error");
  EXPECT_EQ(SecondsToTimeText(std::numeric_limits<double>::infinity()), "Error");
  // Three billion hours is more than a signed 32-bit number can hold.
  EXPECT_EQ(SecondsToTimeText(3600.0 * 3e9), "Error");
}

TEST(TimeText, DateTimeStampTextUsesEnglishMonthsAndTwoDigitFields) {
  EXPECT_EQ(DateTimeStampText({2026, 12, 16, 9, 8, 31}), "16-Dec-2026/09:08:31");
  EXPECT_EQ(DateTimeStampText({2011, 5, 1, 23, 0, 5}), "01-May-2011/23:00:05");
}

TEST(TimeText, TimeTextToSeconds) {
  // Up to three parts count, the last being seconds: 1:30 is 90, and 1:2:3:4 is 3600 + 120 + 3
  // with the fourth part ignored. A part that is no number counts as 0.
  struct Case {
    const char* text;
    float seconds;
  } cases[] = {
      {"1:30", 90},   {"1:00:00", 3600}, {"90", 90},      {"1:2:3:4", 3723},
      {"2.5", 2.5f},  {"", 0},           {"abc", 0},      {"1:x:5", 3605},
      {" 0:01:00", 60}, {"::", 0},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(TimeTextToSeconds(c.text), c.seconds) << c.text;
  EXPECT_FLOAT_EQ(TimeTextToSeconds(std::string(1000, '9')), 0.0f);  // overflows single precision
}

TEST(PackedString, PacksBytesFourToAnElement) {
  EXPECT_EQ(TextToLongArray(""), (std::vector<int32_t>{1, 0}));
  // Element 0 is the last index, element 1 the byte count, and the bytes follow with the lowest
  // first: 97 + 98 × 256 + 99 × 65536 = 6513249.
  EXPECT_EQ(TextToLongArray("abc"), (std::vector<int32_t>{3, 3, 6513249, 0}));
  // For these lengths the bound is 2 + len / 4, with halves rounded to even: 10 / 4 = 2.5 gives 4,
  // and 14 / 4 = 3.5 gives 6.
  struct Case {
    size_t len;
    int32_t bound;
  } cases[] = {{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {10, 4}, {11, 5},
               {13, 5}, {14, 6}, {18, 6}, {19, 7}, {21, 7}};
  for (const auto& c : cases) {
    auto a = TextToLongArray(std::string(c.len, 'b'));
    EXPECT_EQ(a[0], c.bound) << c.len;
    EXPECT_EQ(a.size(), static_cast<size_t>(c.bound) + 1) << c.len;
    EXPECT_EQ(a[1], static_cast<int32_t>(c.len));
  }
}

TEST(PackedString, ReadsBackAnyBytesAndNeverPastTheArray) {
  for (std::string t : {std::string(""), std::string("x"), std::string("/home/ana/Música/a b.wav"),
                        std::string("\xff\x80\x01 bytes", 9)})
    EXPECT_EQ(LongArrayToText(TextToLongArray(t)), t);
  std::vector<int32_t> a = TextToLongArray("abc");
  a[0] = 12345;
  EXPECT_EQ(LongArrayToText(a), "abc");  // element 0 is not read
  a[0] = 0;
  EXPECT_EQ(LongArrayToText(a), "abc");
  a[1] = 1000000;  // claims more bytes than the array holds
  // Two data elements hold 8 bytes, so reading stops there and the padding zeros come back too.
  EXPECT_EQ(LongArrayToText(a), std::string("abc\0\0\0\0\0", 8));
  EXPECT_EQ(LongArrayToText({}), "");
  EXPECT_EQ(LongArrayToText({5}), "");
  EXPECT_EQ(LongArrayToText({3, -2, 7}), "");
}

TEST(OutsideText, ValidUtf8StaysAndOtherBytesReadAsWindows1252) {
  EXPECT_EQ(OutsideTextToUtf8("Música"), "Música");
  EXPECT_EQ(OutsideTextToUtf8("M\xfasica"), "Música");
  EXPECT_EQ(OutsideTextToUtf8("\x80 5"), "€ 5");
  EXPECT_EQ(OutsideTextToUtf8("\xc3"), "Ã");  // a cut sequence is not UTF-8
}

}  // namespace
