#pragma once
#include <string>
#include <vector>

#include "platform/image/Image.h"

namespace editor::mainwindow {

// The menu items a recording locks ("File_Mnu" … "Format_FrQ_Menu 10", "FileFoldPicClosePopMnu 2"):
// the menus that edit, select, save, close a file or change its format.
const std::vector<std::string>& RecordLockItems();

// Greys a picture in place: each pixel becomes the grey level (M + X) / 2, M the mean of its three
// components and X the largest, each step to the nearest whole number (halves to even), so light
// parts stay light: pure red gives 170, white and black stay. Alpha is kept.
void GreyPicture(platform::image::Pixels& picture);

// What the cover tells a user who clicks it, and what a mouse move over it puts in the status line.
inline constexpr const char* kCoverClickText = "These buttons are disabled\r\nClose the recording window to continue";
inline constexpr const char* kCoverMoveText = "Now these buttons are disabled";

}  // namespace editor::mainwindow
