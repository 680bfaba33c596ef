// The child recorder and the audio-track editor.
#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {

// Built on the first call and kept, since the catalogue is given this table's address.
const std::vector<SkinEntry>& RecorderTables() {
  static const std::vector<SkinEntry> table = BuildTable([](std::vector<SkinEntry>& t) {
    AppendPictureRows(t, "Recd_Frm",
                      {{"BackgroundPic", "Background", 588, 236},
                       {"AnimImg(0)", "Recording bird", 128, 72},
                       {"AnimImg(1)", "Recording bird", 128, 72},
                       {"VolumeSliderImg", "Volume", 196, 3},
                       {"VolumePrtImg", "Volume", 9, 19}});
    AppendPictureRows(t, "AudioEditFrm", {{"BackgroundPic", "Background", 584, 240}});
    // Neither window has a latched button, so their 3 and 9 buttons give 36 rows, 42 with the six
    // pictures above.
    AppendButtonRowsOf(t, {"Recd_Frm", "AudioEditFrm"});
  });
  return table;
}

}  // namespace composer::skins
