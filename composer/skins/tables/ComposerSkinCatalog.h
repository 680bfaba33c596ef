#pragma once
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "editor/controls/SkinCatalog.h"

// The picture tables of the composer's windows, in the form of the editor's skin catalogue: one
// row per named picture (store, key, pixel size, pointer hot spot, and for the song window's
// buttons their place). Store names are the composer's window names; keys are the names the
// windows use, "<Button><State>" for picture buttons (State "Normal", "Raised", "Pressed",
// "PressedOn") and "name(i)" for elements of a picture array. These tables are separate from the
// editor's: the composer's "InputBoxFrm" is not the editor's store of that name.
namespace composer::skins {

using editor::controls::SkinEntry;

// Every composer store by name, in table order, and the rows of one store.
const std::vector<std::string_view>& ComposerSkinStores();
const std::vector<SkinEntry>& ComposerStoreEntries(std::string_view store);
// The row Name of Store, or null.
const SkinEntry* TryFindComposerSkin(std::string_view store, std::string_view name);
// The row Name of Store; asserts in debug builds and gives the empty entry for an unknown name.
const SkinEntry& FindComposerSkin(std::string_view store, std::string_view name);

// The state words of picture buttons.
inline constexpr std::string_view kNormal = "Normal";
inline constexpr std::string_view kRaised = "Raised";
inline constexpr std::string_view kPressed = "Pressed";
inline constexpr std::string_view kPressedOn = "PressedOn";

// One registered picture button of a window: its control name, its pixel size and, where the
// table chooses it, its place in pixels inside its panel (-1 when the window's own layout places
// it). The order is the window's registration order.
struct ButtonSpec {
  std::string_view name;
  int widthPx = 0;
  int heightPx = 0;
  bool latched = false;  // also has a "PressedOn" picture
  int leftPx = -1;
  int topPx = -1;
};
// The picture buttons of Store in registration order (empty for a store without them).
const std::vector<ButtonSpec>& ComposerButtons(std::string_view store);

// Tables of the stores, one function per group of windows (each in its own file).
const std::vector<SkinEntry>& SongWindowTable();     // MainFrm
const std::vector<SkinEntry>& MessageWindowsTable(); // the six notice and question windows
const std::vector<SkinEntry>& SongDialogsTable();    // song list, title, About, tutorial
const std::vector<SkinEntry>& RecorderTables();      // Recd_Frm, AudioEditFrm
const std::vector<SkinEntry>& TuneEditorTables();    // TuneFrm2, TuneNameFrm, BeatWindow, TuneEditFrm, TuneSelFrm

// Builds the Normal, Raised, Pressed (and PressedOn) rows of Buttons in Store; used by the table
// files. Row names are kept for the whole run.
void AppendButtonRows(std::vector<SkinEntry>& table, std::string_view store, std::string_view group,
                      const std::vector<ButtonSpec>& buttons);
// One picture of a store as the tables list it: its name, group and pixel size, and where it
// applies its pointer hot spot and its place in twips inside the store.
struct PictureRow {
  std::string_view name, group;
  int widthPx = 0, heightPx = 0;
  bool hasPointer = false;
  int hotX = 0, hotY = 0;
  int leftTwips = 0, topTwips = 0;
};
// Appends Rows to Table as pixel-measured entries of Store, in order.
void AppendPictureRows(std::vector<SkinEntry>& table, std::string_view store, std::initializer_list<PictureRow> rows);
// Appends the "Buttons" rows of each of Stores' picture buttons (ComposerButtons), store by store.
void AppendButtonRowsOf(std::vector<SkinEntry>& table, std::initializer_list<std::string_view> stores);
// A table filled once by Fill.
std::vector<SkinEntry> BuildTable(const std::function<void(std::vector<SkinEntry>&)>& fill);
// A name kept for the whole run (row names built from parts).
std::string_view KeptName(std::string text);

}  // namespace composer::skins
