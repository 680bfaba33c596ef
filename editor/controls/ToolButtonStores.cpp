// The two picture stores of the tool buttons, small and big: the same names in both, pictures of
// their own size.
#include <deque>
#include <string>

#include "editor/controls/SkinCatalog.h"

namespace editor::controls {

// Built on the first call and kept for the whole run, so references to it stay valid.
// ToolButtonStoresTable walks this list once per store and uses only the key of each entry; the
// order here is therefore the order of the rows there, and changing a key changes the name of its
// row in both stores.
const std::vector<ToolPictureKey>& ToolButtonMainImages() {
  static const std::vector<ToolPictureKey> images = {
      {"File New", "New", 1},
      {"File Open", "Open", 1},
      {"File Close", "Close", 1},
      {"File Save", "Save", 1},
      {"File Save As", "Save As..", 1},
      {"File Save As MP3", "Save As Mp3", 1},
      {"File Save Selected", "Save Selected", 1},
      {"File Change Size", "Change Size", 1},
      {"File Format", "Format", 1},
      {"Edit Undo", "Undo", 2},
      {"Edit Copy", "Copy Selected", 2},
      {"Edit Copy to New", "Copy Selected to New", 2},
      {"Edit Copy Another File", "Copy a file from disk", 2},
      {"Edit Cut", "Cut", 2},
      {"Edit Delete", "Delete", 2},
      {"Edit Trim", "Trim (keep selected, delete the rest)", 2},
      {"Edit Overlap", "Lap (Overlap/Transition)", 2},
      {"Edit Paste Replace", "Paste - Replace", 2},
      {"Edit Paste Insert", "Paste - Insert", 2},
      {"Edit Paste Multi Insert", "Paste - Multi-insert", 2},
      {"Edit Paste Mix", "Paste - Mix", 2},
      {"Edit Paste Modulate", "Paste - Modulate", 2},
      {"Edit Paste Cross Fade", "Paste - Cross-Fade", 2},
      {"Edit Paste New", "Paste - New", 2},
      {"Volume Maximize", "Maximize", 3},
      {"Volume Fade Out", "Fade Out", 3},
      {"Volume Fade In", "Fade In", 3},
      {"Volume Change", "Change Volume", 3},
      {"Volume Compress Simple", "Simple Compress/Expand", 3},
      {"Volume Compress Dynamic", "Dynamic Compress/Expand", 3},
      {"Volume Silence", "Silence", 3},
      {"Draw with Pencil", "Draw with mouse", 4},
      {"Draw Done", "Done - draw with mouse", 4},
      {"Generate Insert Silence", "Insert Silence", 4},
      {"Generate Sine Wave", "Sine wave", 4},
      {"Generate Noise", "Noise", 4},
      {"Effects Equalizer", "Equalizer", 5},
      {"Effects Band pass", "Band Pass/Stop Filter", 5},
      {"Effects Noise Choose", "Choose Pure Noise", 5},
      {"Effects Noise Filter", "Apply Noise Filter", 5},
      {"Effects Echo", "Echo", 5},
      {"Effects Reverb", "Reverb", 5},
      {"Effects Modulate", "Modulate", 5},
      {"Effects Strech Shrink", "Stretch", 5},
      {"Effects Delete Silence", "Delete Silence", 5},
      {"Transform Reverse", "Reverse", 6},
      {"Transform Invert", "Invert", 6},
      {"Transform Move Up Down", "Move Up/Down", 6},
      {"Transform Forward Back", "Move Forward/Back", 6},
      {"Transform Interchange", "Interchange Left-Right", 6},
      {"Transform Channel Mix", "Channel Mix", 6},
      {"Bookmark Add Selection", "Add selection to bookmark", 7},
      {"Bookmark Add View", "Add view to bookmark", 7},
      {"Bookmark Add Play", "Add played to bookmark", 7},
      {"Bookmark Add Enter Value", "Add bookmark by entering", 7},
      {"Bookmark Delete Selected", "Delete selected bookmarks", 7},
      {"Bookmark Delete One", "Delete a bookmark", 7},
      {"Bookmark Go To", "Go to bookmark", 7},
      {"Bookmark Manage", "Manage bookmark", 7},
      {"Tools Cd Ripper", "CD Ripper / Extractor", 8},
      {"Tools Options", "Options", 8},
      {"Help", "Help", 8},
      {"Play Main Selection", "Play Selected", 9},
      {"Play All", "Play All", 9},
      {"Play Viewing Area", "Play View", 9},
      {"Play Replay", "Replay", 9},
      {"Play Replay Reverse", "Replay - Reverse", 9},
      {"Play Pause", "Pause/Continue", 9},
      {"Play Stop", "Stop play", 9},
      {"Play Record", "Record", 9},
      {"Play U - Turn", "U-Turn", 10},
      {"Play Loop", "Loop (On/Off)", 10},
      {"Play Gear Normal", "Normal Gear (Play speed)", 10},
      {"Play Gear Change", "Change Gear (Play speed)", 10},
      {"Play Gear FineChange", "Change Fine Gear (Play speed)", 10},
      {"Play Speed", "Play speed", 10},
      {"View Zoom Mouse", "Zoom (mouse select)", 11},
      {"View Zoom InOut", "Zoom In/Out - at mouse click", 11},
      {"View Zoom In", "Zoom In", 11},
      {"View Zoom Out", "Zoom Out", 11},
      {"View Previous", "View Previous", 11},
      {"View 1", "View 1 : 1", 11},
      {"View All", "View All", 11},
      {"View Selected", "View Selection", 11},
      {"View Play", "View Playing", 11},
      {"View Bookmark", "View Bookmark", 11},
      {"View Pan", "Pan (drag with mouse)", 11},
      {"Select Reset", "Reset", 12},
      {"Select With Mouse", "Select (use mouse)", 12},
      {"Select Start With Mouse", "Select Start (use mouse)", 12},
      {"Select End With Mouse", "Select End (use mouse)", 12},
      {"Select Previous", "Select Previous", 12},
      {"Select All", "Select All", 12},
      {"Select Viewing Area", "Select View", 12},
      {"Select Playing Area", "Select Play", 12},
      {"Select Bookmark", "Select Bookmark", 12},
  };
  return images;
}

// The keys may repeat those of the main list: "Play Pause" is in both. The rows stay distinct
// because the list's name is part of the row name, as in "MainImageList(Play Pause)" and
// "SwitchImageList(Play Pause)".
const std::vector<ToolPictureKey>& ToolButtonSwitchImages() {
  static const std::vector<ToolPictureKey> images = {
      {"Play Pause", "", 0},     {"Play Continue", "", 0}, {"Play Loop Off", "", 0}, {"Play Loop On", "", 0},
      {"Play Gear5", "", 0},     {"Play Gear1", "", 0},    {"Play Gear2", "", 0},    {"Play Gear3", "", 0},
      {"Play Gear70", "", 0},    {"Play Gear80", "", 0},   {"Play Gear90", "", 0},   {"Play Gear100", "", 0},
      {"Play Gear110", "", 0},
  };
  return images;
}

// The views point at string literals, so a caller can keep them without a copy. A size other than
// 1 or 2 gives an empty view.
std::string_view ToolButtonStoreName(int size) {
  if (size == 1) return "StorSmaBtnFrm";
  if (size == 2) return "StorBigBtnFrm";
  return {};
}

// List "MainImageList" with key "File New" gives "MainImageList(File New)". The result is a string
// of its own, so whoever keeps only a view of it must store the string somewhere first.
std::string ToolListRowName(std::string_view list, std::string_view key) {
  std::string name(list);
  name += '(';
  name += key;
  name += ')';
  return name;
}

namespace {

// Pixel sizes and places of one store: button picture, group tab, tempo images.
struct StoreShape {
  // Passed to ToolButtonStoreName, so it has to be 1 or 2 for the rows to get a store name.
  int size;
  // w and h apply to every picture of both image lists; tab is the height of the fold arrows.
  int w, h, tab;
  // Top and height of TempoScaleImg 0 to 2 and TempoPointerImg 1 and 2.
  int scale[3][2];
  // Indexed by the number in the picture's name. Element 0 is only a filler, because the table's
  // loop starts at pointer 1.
  int pointer[3][2];
};

// Tops and heights are in pixels. In the small store pointer 1 covers 1 to 10 and pointer 2 begins
// at 10; in the big store the two meet at 14. A change to one top or height therefore opens a gap
// or an overlap unless the other pointer follows.
constexpr StoreShape kShapes[] = {
    {1, 24, 18, 20, {{8, 4}, {1, 7}, {12, 7}}, {{0, 0}, {1, 9}, {10, 9}}},
    {2, 32, 24, 26, {{12, 4}, {1, 10}, {15, 10}}, {{0, 0}, {0, 14}, {14, 14}}},
};
// The tempo panel is 171 pixels wide: the scales run 130 pixels from x 12 under 9-pixel pointers.
constexpr int kScaleWidth = 130, kScaleLeft = 12, kPointerWidth = 9;

}  // namespace

const std::vector<SkinEntry>& ToolButtonStoresTable() {
  // The row names live as long as the table: both for the whole run.
  static std::deque<std::string> names;
  // The lambda runs once, on the first call, and fills names as it goes; later calls return the
  // finished table without adding to either.
  static const std::vector<SkinEntry> table = [] {
    std::vector<SkinEntry> rows;
    // Stores the text and hands back a view of it. A deque keeps its existing elements in place
    // when one is added at the end; a vector could move them as it grows and leave the views in
    // earlier rows dangling.
    auto name = [](std::string s) -> std::string_view { return names.emplace_back(std::move(s)); };
    // Writes the complete set of rows for the small store and then the same names again for the
    // big one, so a row is identified by store and name together, not by name alone.
    for (const StoreShape& s : kShapes) {
      const std::string_view store = ToolButtonStoreName(s.size);
      for (const ToolPictureKey& k : ToolButtonMainImages())
        rows.push_back({store, name(ToolListRowName("MainImageList", k.key)), "MainImageList", s.w, s.h,
                        InnerUnit::Pixels});
      for (const ToolPictureKey& k : ToolButtonSwitchImages())
        rows.push_back({store, name(ToolListRowName("SwitchImageList", k.key)), "SwitchImageList", s.w, s.h,
                        InnerUnit::Pixels});
      // These names are literals that outlive the table, so they need no place in the deque.
      for (const char* arrow : {"BtnFrmFoldLeftImg", "BtnFrmFoldRightImg"})
        rows.push_back({store, arrow, "Fold arrows", 8, s.tab, InnerUnit::Pixels});
      for (int i = 0; i < 3; ++i) {
        SkinEntry e{store, name("TempoScaleImg(" + std::to_string(i) + ")"), "Tempo panel", kScaleWidth,
                    s.scale[i][1], InnerUnit::Pixels};
        // The shapes hold pixels while the entry's place is in twips, 15 to a pixel: left 12
        // becomes 180, and the small store's scale 0 with top 8 lands at 120. Width and height
        // stay in pixels, as the entry's unit says.
        e.leftTwips = kScaleLeft * 15;
        e.topTwips = s.scale[i][0] * 15;
        rows.push_back(e);
      }
      // Starts at 1, giving "TempoPointerImg(1)" and "TempoPointerImg(2)"; starting at 0 would add
      // a row of zero height from the filler.
      for (int i = 1; i <= 2; ++i) {
        SkinEntry e{store, name("TempoPointerImg(" + std::to_string(i) + ")"), "Tempo panel", kPointerWidth,
                    s.pointer[i][1], InnerUnit::Pixels};
        // The pointers share the scales' left edge, so both kinds of picture begin at 180 twips.
        e.leftTwips = kScaleLeft * 15;
        e.topTwips = s.pointer[i][0] * 15;
        rows.push_back(e);
      }
    }
    // Moving the rows out is harmless to their names, since the views refer to the deque or to
    // literals and not to this vector.
    return rows;
  }();
  return table;
}

}  // namespace editor::controls
