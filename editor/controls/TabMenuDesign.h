#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/controls/SkinCatalog.h"

namespace editor::controls {

// One item of the picture-drawn tab menu: its rectangle in the item panel (twips) and its texts.
struct MenuItemRec {
  int16_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Caption;
  std::string Description;
};

// One group: its caption's place and measured size in the caption row (twips) and its items.
struct MenuGroupRec {
  int16_t Left = 0, Top = 0, TextWidth = 0, TextHeight = 0, ItemCount = 0;
  std::vector<MenuItemRec> Items;
  std::string Caption;
};

// The eleven groups as designed (captions and items; caption places are measured at build).
const std::vector<MenuGroupRec>& TabMenuDesign();

// The picture-store array of group G's items ("picFile" … "picHelp"); the hover and pressed
// looks add "O" and "D" ("picFileO", "picFileD"). Empty for a group outside 0 to 10.
std::string GroupPictures(int group);
// Element Index of a picture array or image list of the store: "picFile 3", "HomeImgList 1".
std::string Element(const std::string& name, int index);
// The tab menu's pictures in the store "Menuresfrm" (each group's background "picMenuBG g", every
// item's three looks at its size, the state pictures at their items' sizes, the tip lists of 240 ×
// 160 pictures, numbered from 1) and the main window's "picMenu", "picMenuItem" and "picSelMenu".
const std::vector<SkinEntry>& TabMenuPicturesTable();
// The state pictures with the group and item whose size each takes.
struct StatePicture {
  const char* name;
  int group, item;
};
const std::vector<StatePicture>& TabMenuStatePictures();
// The tip pictures' image list of a group code (0 to 10, 50 for the quick-view panel); empty for
// any other code.
std::string TipImageList(int code);

}  // namespace editor::controls
