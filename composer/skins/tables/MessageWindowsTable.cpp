// The six notice and question windows: one shared background (the song window's Corner3Pic
// picture, tiled) and their picture buttons.
#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {

const std::vector<SkinEntry>& MessageWindowsTable() {
  static const std::vector<SkinEntry> table = BuildTable([](std::vector<SkinEntry>& t) {
    for (std::string_view store :
         {"Msg1BtnFrm", "Msg1Btn2NoteFrm", "MsgYesNoFrm", "InputBoxFrm", "SaveConfirmFrm", "Msg3BtnFrm"}) {
      AppendPictureRows(t, store, {{"BackgroundPic", "Background", 137, 49}});
      AppendButtonRowsOf(t, {store});
    }
  });
  return table;
}

}  // namespace composer::skins
