// The song list, the title and tune name dialogs, the About box and the tutorial window:
// backgrounds at the windows' designed inner sizes, the About box's link pointer and the buttons.
#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {

const std::vector<SkinEntry>& SongDialogsTable() {
  static const std::vector<SkinEntry> table = BuildTable([](std::vector<SkinEntry>& t) {
    AppendPictureRows(t, "SongSelFrm", {{"BackgroundPic", "Background", 469, 378}});
    AppendPictureRows(t, "SongTitleFrm", {{"BackgroundPic", "Background", 386, 130}});
    AppendPictureRows(t, "About_Frm",
                      {{"BackgroundPic", "Background", 505, 400},
                       {"LogoPic", "About", 64, 64},
                       {"LinkPointer", "About", 32, 32, true, 10, 2}});
    AppendPictureRows(t, "Demo_frm", {{"BackgroundPic", "Background", 692, 645}});
    AppendButtonRowsOf(t, {"SongSelFrm", "SongTitleFrm", "About_Frm"});
  });
  return table;
}

}  // namespace composer::skins
