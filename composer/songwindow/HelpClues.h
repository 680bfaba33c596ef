#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace composer::songwindow {

// The status strip's own text.
inline constexpr const char* kHelpClueHint = "Move the mouse over any button to read help clue here";

// The help clue a pointer move over a song-window control shows: a text, blank to clear the line,
// or nothing when the control leaves the line alone (DemoBtn, the title picture, the grid's
// frame, an unknown name). The grid's own clues depend on the place (GridHover).
std::optional<std::string> HelpClueOf(std::string_view control);

}  // namespace composer::songwindow

namespace composer::songwindow {

// Shows Text in the song window's help-clue line (blank clears it).
void ShowHelpClue(const std::string& text);

}  // namespace composer::songwindow
