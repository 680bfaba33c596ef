/*
 * Supplies the list of menu names to lock during a recording and the grey filter for the cover
 * picture.
 */
#include "editor/mainwindow/RecordLock.h"

#include <algorithm>
#include <cmath>

#include "editor/core/MenuItems.h"

namespace editor::mainwindow {

const std::vector<std::string>& RecordLockItems() {
  // Built once on first use, 27 names in all, and shared by reference, so locking and unlocking
  // walk the same list.
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v = {"File_Mnu",         "Edit_Mnu",     "Select_Mnu",         "Bookmark_Mnu",
                                  "Volume_Mnu",       "Generate_Mnu", "Effects_Mnu",        "Wave_Mnu",
                                  "Pop_ChangeSize_Mnu", "Format_Channel_Mono_Menu", "Format_Channel_Stereo_Menu"};
    using editor::core::MenuItemName;
    for (int i = 0; i <= 1; ++i) v.push_back(MenuItemName("Format_Bit_Menu", i));
    for (int i = 0; i <= 10; ++i) v.push_back(MenuItemName("Format_FrQ_Menu", i));
    for (int i = 0; i <= 2; ++i) v.push_back(MenuItemName("FileFoldPicClosePopMnu", i));
    return v;
  }();
  return items;
}

void GreyPicture(platform::image::Pixels& picture) {
  for (uint32_t& p : picture.argb) {
    const int r = static_cast<int>((p >> 16) & 255), g = static_cast<int>((p >> 8) & 255), b = static_cast<int>(p & 255);
    // Rounding happens here and again after averaging with the largest component: (10, 20, 31) has
    // mean 20, and (20 + 31) / 2 = 25.5 becomes 26.
    const double mean = std::nearbyint((r + g + b) / 3.0);
    const double top = std::max({r, g, b});
    const uint32_t v = static_cast<uint32_t>(std::min(255.0, std::nearbyint((mean + top) / 2.0)));
    // The top byte is carried over: 0x80FF0000 becomes 0x80AAAAAA.
    p = (p & 0xFF000000u) | (v << 16) | (v << 8) | v;
  }
}

}  // namespace editor::mainwindow
