#pragma once
#include <string>

#include "platform/ui/Clock.h"

namespace editor::core {

// "h:mm:ss" of a time in seconds: rounded to hundredths (halves to even, single precision), then
// to whole seconds (halves away from zero) before hours and minutes are taken, so 59.6 s reads
// "0:01:00". NaN, infinity or more hours than a 32-bit count holds give "Error".
std::string SecondsToTimeText(double seconds);

// Seconds of "h:m:s", "m:s" or "s" (parts by the leading-number rule, fractions allowed; parts
// after the third are ignored). Never throws; a text that is no time reads 0.
float TimeTextToSeconds(const std::string& text);

// "dd-MMM-yyyy/hh:mm:ss" with English month abbreviations, as files of the suite stamp the time
// they were written: "16-Dec-2026/09:08:31".
std::string DateTimeStampText(const platform::ui::LocalDateTime& when);

}  // namespace editor::core
