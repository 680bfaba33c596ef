// The song list, the title and tune name dialogs, the About box and the tutorial window:
// backgrounds at the windows' designed inner sizes, the About box's link pointer and the buttons.
#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {

const std::vector<SkinEntry>& SongDialogsTable() {
  static const std::vector<SkinEntry> table = [] {
    constexpr auto Px = editor::controls::InnerUnit::Pixels;
    std::vector<SkinEntry> t = {
        {"SongSelFrm", "BackgroundPic", "Background", 469, 378, Px},
        {"SongTitleFrm", "BackgroundPic", "Background", 386, 130, Px},
        {"About_Frm", "BackgroundPic", "Background", 505, 400, Px},
        {"About_Frm", "LogoPic", "About", 64, 64, Px},
        {"About_Frm", "LinkPointer", "About", 32, 32, Px, true, 10, 2},
        {"Demo_frm", "BackgroundPic", "Background", 692, 645, Px},
    };
    for (std::string_view store : {"SongSelFrm", "SongTitleFrm", "About_Frm"})
      AppendButtonRows(t, store, "Buttons", ComposerButtons(store));
    return t;
  }();
  return table;
}

}  // namespace composer::skins
