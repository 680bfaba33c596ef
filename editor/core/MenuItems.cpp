/*
 * Fills the named menu items for a file's channel count, bit depth and sample rate. Items are
 * reached through the map's operator[], so one missing from the table is created with its defaults
 * before it is set.
 */
#include "editor/core/MenuItems.h"

#include "editor/store/document/FileMemoClass.h"

namespace editor::core {

void SetFormatMenus(MenuItems& items, const editor::store::FileMemoClass& doc) {
  // Every channel count other than 2 is shown as mono.
  const bool stereo = doc.WavFmtChannel == 2;
  items["Format_Channel_Mono_Menu"].Checked = !stereo;
  items["Format_Channel_Stereo_Menu"].Checked = stereo;
  items["Interchange_Mnu"].Enabled = stereo;
  items["ChannelMixMnu"].Enabled = stereo;
  items[MenuItemName("Format_Bit_Menu", 0)].Checked = doc.WavFmtBits == 8;
  items[MenuItemName("Format_Bit_Menu", 1)].Checked = doc.WavFmtBits == 16;
  bool listed = false;
  for (int32_t i = 0; i < static_cast<int32_t>(kFormatMenuRates.size()); ++i) {
    // 22050 matches index 1 and checks "Format_FrQ_Menu 1"; 96000 matches none, so item 9 appears
    // with caption "96000 Hz" and tag "96000".
    const bool here = kFormatMenuRates[static_cast<size_t>(i)] == doc.WavFmtFreq;
    items[MenuItemName("Format_FrQ_Menu", i)].Checked = here;
    listed = listed || here;
  }
  MenuItemState& own = items[MenuItemName("Format_FrQ_Menu", 9)];
  own.Checked = !listed;
  own.Visible = !listed;
  // Caption and tag are left as they were when the item is hidden.
  if (!listed) {
    own.Caption = std::to_string(doc.WavFmtFreq) + " Hz";
    own.Tag = std::to_string(doc.WavFmtFreq);
  }
}

}  // namespace editor::core
