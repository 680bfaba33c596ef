#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace editor::controls {

// Twips per pixel of the skin's pictures: the sizes of the store are the pictures' pixel sizes
// times 15 (96 dots per inch).
constexpr double kSkinTwipsPerPixel = 15.0;

// Unit of an entry's inner size: pixels for the pixel-scaled entries, twips for the others.
enum class InnerUnit { Twips, Pixels };

// One named picture of a picture store: its picture's pixel size, the unit of its inner size
// and, on the two entries that carry one, a 32 × 32 mouse pointer with its hot spot.
// Entries live in static tables for the whole run; controls keep pointers to them.
struct SkinEntry {
  std::string_view store;
  std::string_view name;
  std::string_view group;  // the arrangement the entry belongs to ("Frame9 Button"); no behaviour
  int widthPx = 0;
  int heightPx = 0;
  InnerUnit inner = InnerUnit::Twips;
  bool hasPointer = false;
  int hotX = 0;  // pointer hot spot, pixels from the pointer's top-left
  int hotY = 0;
  // Place of the picture inside its store, in twips: the layout reads the player buttons'
  // offsets on the control panel from it.
  int leftTwips = 0;
  int topTwips = 0;
  // Design height in twips where it is no whole number of pixels (0: the picture's pixels × 15).
  int designHeightTwips = 0;

  double WidthTwips() const { return widthPx * kSkinTwipsPerPixel; }
  double HeightTwips() const { return designHeightTwips ? designHeightTwips : heightPx * kSkinTwipsPerPixel; }
  // Inner size in the entry's inner unit; the entries whose inner size is read have no border.
  double InnerWidth() const { return inner == InnerUnit::Pixels ? widthPx : WidthTwips(); }
  double InnerHeight() const { return inner == InnerUnit::Pixels ? heightPx : HeightTwips(); }
  // The entry returned for a name that is not in the table: no picture, size 0 × 0.
  bool IsEmpty() const { return widthPx == 0 && heightPx == 0; }
};

// The entry Name of Store, spelled exactly (names are case-sensitive). A name that is not in the
// table asserts in debug builds and gives the empty entry otherwise.
const SkinEntry& FindSkin(std::string_view store, std::string_view name);
// The entry if it exists, else null (no assertion).
const SkinEntry* TryFindSkin(std::string_view store, std::string_view name);

// The editor's shared skin ("ResourceFrm") and the main window's own store ("Menuresfrm").
inline const SkinEntry& ResourceFrmEntry(std::string_view name) { return FindSkin("ResourceFrm", name); }
inline const SkinEntry& MenuresfrmEntry(std::string_view name) { return FindSkin("Menuresfrm", name); }

// Every store by name, and the rows of one store in table order.
const std::vector<std::string_view>& SkinStores();
const std::vector<SkinEntry>& SkinStoreEntries(std::string_view store);

// One picture of an image list, 1-based in list order.
struct ImageListEntry {
  std::string_view list;
  std::string_view key;
  std::string_view tag;
  int widthPx = 0;
  int heightPx = 0;
};
// The user-guide pictures of ResourceFrm (one picture, key and tag "Recording Done").
const std::vector<ImageListEntry>& UserGuideImgList();

// The tool buttons' pictures of the two button stores, "StorSmaBtnFrm" (24 × 18 pictures) and
// "StorBigBtnFrm" (32 × 24). Image list MainImageList holds one picture per tool button, keyed by
// the button's name and tagged with its tool tip; SwitchImageList the buttons' alternative
// pictures, keys only. In a store's table a list picture is the row "<list>(<key>)".
struct ToolPictureKey {
  std::string_view key;
  std::string_view tag;  // empty in SwitchImageList
  int group = 0;         // the tool group (1 to 12) of a MainImageList picture, 0 for a switch picture
};
const std::vector<ToolPictureKey>& ToolButtonMainImages();
const std::vector<ToolPictureKey>& ToolButtonSwitchImages();
// The store of a button size (1 small, 2 big); empty for any other size.
std::string_view ToolButtonStoreName(int size);
// The row name of a list picture ("MainImageList(File New)").
std::string ToolListRowName(std::string_view list, std::string_view key);
// The rows of both button stores: the list pictures, "BtnFrmFoldLeftImg", "BtnFrmFoldRightImg"
// (8 pixels wide, the group tab's height), "TempoScaleImg(0)" to "(2)" and "TempoPointerImg(1)"
// and "(2)", each placed at its top (topTwips) inside the tempo panel.
const std::vector<SkinEntry>& ToolButtonStoresTable();

// Tables of the stores, one function per store (each in its own file).
const std::vector<SkinEntry>& ResourceFrmTable();
const std::vector<SkinEntry>& MenuresfrmTable();
// Background pictures that belong to one control or window of their own ("MotherFrm",
// "NumericUpDown").
const std::vector<SkinEntry>& ControlPicturesTable();
// The editing window's own pictures ("WaveEditor_Frm") and the picture form behind it
// ("WaveEditor2_Frm"). Elements of a picture array are rows named "name(i)".
const std::vector<SkinEntry>& WaveEditorTable();
// The main window's player panel: its background ("MotherFrm"), the control-panel picture, the
// ten buttons in their looks, the read-out boxes' sizes, the editing window's scroll arrows and
// the fine-scroll strips ("Menuresfrm").
const std::vector<SkinEntry>& PlayerPanelTable();

}  // namespace editor::controls
