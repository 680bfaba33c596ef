// Pictures of the wave editing window and of the hidden picture form it draws from.
#include "editor/controls/SkinCatalog.h"

namespace editor::controls {

const std::vector<SkinEntry>& WaveEditorTable() {
  static const std::vector<SkinEntry> table = {
      // The scroll strip under the channel pictures: its track, and the thumb's edges, body
      // tile and grip.
      {"WaveEditor_Frm", "HScrollPic", "Scroll strip", 1801, 19, InnerUnit::Pixels},
      {"WaveEditor_Frm", "picScrollLeft", "Scroll strip", 1, 18, InnerUnit::Pixels},
      {"WaveEditor_Frm", "picScrollMiddle", "Scroll strip", 1, 18, InnerUnit::Pixels},
      {"WaveEditor_Frm", "picScrollRight", "Scroll strip", 1, 18, InnerUnit::Pixels},
      {"WaveEditor_Frm", "picScrollGrip", "Scroll strip", 10, 18, InnerUnit::Pixels},
      // The flat background tile and the selection tile of channel pictures 1 and 2.
      {"WaveEditor2_Frm", "picWavBG(0)", "Channel tiles", 1800, 709, InnerUnit::Pixels},
      {"WaveEditor2_Frm", "picWavBG(1)", "Channel tiles", 1800, 709, InnerUnit::Pixels},
      {"WaveEditor2_Frm", "picWavSelBg(0)", "Channel tiles", 1900, 800, InnerUnit::Pixels},
      {"WaveEditor2_Frm", "picWavSelBg(1)", "Channel tiles", 1900, 400, InnerUnit::Pixels},
  };
  return table;
}

}  // namespace editor::controls
