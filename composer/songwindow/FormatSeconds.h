#pragma once
#include <string>

namespace composer::songwindow {

// Seconds as the composer shows durations: "h:mm:ss.ff" with the hours and minutes only when they
// are not 0 and the hundredths only when they are not ".00" (5 → "05", 65 → "01:05",
// 3725.5 → "1:02:05.50", 0.25 → "00.25"). The value is first rounded to hundredths in single
// precision, so 59.999 gives "01:00". A value that is no finite number gives "Error".
std::string FormatSeconds(float seconds);

}  // namespace composer::songwindow
