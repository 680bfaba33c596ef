#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace editor::store {
class FileMemoClass;
}

namespace editor::core {

// One item of the command menus: the menus are never shown as a menu bar; the frame's skinned
// controls, pop-ups, commands and tests read them by name ("Undo_Mnu 1", "Format_FrQ_Menu 9").
struct MenuItemState {
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  std::string Caption;
  std::string Tag;
};
using MenuItems = std::map<std::string, MenuItemState>;

// The name of item Index of an indexed menu: "Format_Bit_Menu 1".
inline std::string MenuItemName(const std::string& menu, int32_t index) {
  return menu + " " + std::to_string(index);
}

// The Format menu's rates by item index 0..8 ("11025 Hz" … "48000 Hz"); item 9 stands for the
// file's own rate when it is none of these, 10 for a typed rate.
inline constexpr std::array<int32_t, 9> kFormatMenuRates{11025, 22050, 44100, 8000, 12000, 16000, 24000, 32000, 48000};

// Sets the Format items of Items for Doc: "Format_Channel_Mono_Menu" or "…_Stereo_Menu" checked by
// the channel count, "Interchange_Mnu" and "ChannelMixMnu" enabled only for stereo, the check on
// "Format_Bit_Menu 0" for 8 bits or "1" for 16, and on the "Format_FrQ_Menu" item of the file's
// rate; for a rate none of the nine listed, item 9 shows it (caption "<rate> Hz", the rate in
// digits as its tag) and carries the check; item 9 is hidden otherwise.
void SetFormatMenus(MenuItems& items, const editor::store::FileMemoClass& doc);

}  // namespace editor::core
