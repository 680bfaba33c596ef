// The child recorder and the audio-track editor.
#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {

const std::vector<SkinEntry>& RecorderTables() {
  static const std::vector<SkinEntry> table = [] {
    constexpr auto Px = editor::controls::InnerUnit::Pixels;
    std::vector<SkinEntry> t = {
        {"Recd_Frm", "BackgroundPic", "Background", 588, 236, Px},
        {"Recd_Frm", "AnimImg(0)", "Recording bird", 128, 72, Px},
        {"Recd_Frm", "AnimImg(1)", "Recording bird", 128, 72, Px},
        {"Recd_Frm", "VolumeSliderImg", "Volume", 196, 3, Px},
        {"Recd_Frm", "VolumePrtImg", "Volume", 9, 19, Px},
        {"AudioEditFrm", "BackgroundPic", "Background", 584, 240, Px},
    };
    for (std::string_view store : {"Recd_Frm", "AudioEditFrm"})
      AppendButtonRows(t, store, "Buttons", ComposerButtons(store));
    return t;
  }();
  return table;
}

}  // namespace composer::skins
