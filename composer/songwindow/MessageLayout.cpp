/*
 * Places the buttons of the message windows in pixels and gives the window sizes in twips, from
 * measurements the caller passes in.
 */
#include "composer/songwindow/MessageLayout.h"

#include <algorithm>

#include "editor/core/base/Numbers.h"

namespace composer::songwindow {

namespace {

using editor::core::ToInt32HalfEven;

int32_t WindowWidth(double w, double x, double twipsPerPixel) {
  // The note's left margin is counted on both sides. With w = 230, x = 10 and 15 twips per pixel,
  // 258 × 15 = 3870, which is raised to 4000.
  return std::max(ToInt32HalfEven((w + 2 * x + 8) * twipsPerPixel), 4000);
}

}  // namespace

NoticeLayout NoticeWindowLayout(double widestNote, double noteLeft, double okWidth,
                                double twipsPerPixel) {
  const double w = std::max<double>(ToInt32HalfEven(widestNote), 230);
  NoticeLayout l;
  l.buttonLeft = noteLeft + w / 2 - okWidth / 2;
  l.widthTwips = WindowWidth(w, noteLeft, twipsPerPixel);
  return l;
}

NoticeLayout QuestionWindowLayout(double widestNote, double noteLeft, double yesWidth, double noWidth,
                                  double twipsPerPixel) {
  const double w = std::max<double>(ToInt32HalfEven(widestNote), 250);
  const double g = ToInt32HalfEven(yesWidth + 16 + noWidth);
  NoticeLayout l;
  // Buttons of 80 each give g = 176; with noteLeft 10 and w 250 they stand at 47 and 143.
  l.buttonLeft = noteLeft + w / 2 - g / 2;
  l.secondLeft = l.buttonLeft + yesWidth + 16;
  l.widthTwips = WindowWidth(w, noteLeft, twipsPerPixel);
  return l;
}

InputLayout InputWindowLayout(const std::string& secondNote) {
  if (secondNote.find_first_not_of(' ') == std::string::npos) return {2265, 32, 74};
  return {2640, 56, 98};
}

}  // namespace composer::songwindow
