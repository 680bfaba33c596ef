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
      // The channel pictures' pointers of the mouse modes, each a 32 × 32 picture that is also
      // the pointer (the zoom mark painted at a first corner is ZoomStartMouseImg's picture).
      {"WaveEditor_Frm", "PanMouseDrag", "Mouse pointers", 32, 32, InnerUnit::Pixels, true, 15, 15},
      {"WaveEditor_Frm", "ZoomEndMouseImg", "Mouse pointers", 32, 32, InnerUnit::Pixels, true, 10, 14},
      {"WaveEditor_Frm", "ZoomStartMouseImg", "Mouse pointers", 32, 32, InnerUnit::Pixels, true, 10, 14},
      {"WaveEditor_Frm", "SelEndMouseImg", "Mouse pointers", 32, 32, InnerUnit::Pixels, true, 15, 15},
      {"WaveEditor_Frm", "ZoomInMouseImg", "Mouse pointers", 32, 32, InnerUnit::Pixels, true, 10, 14},
      {"WaveEditor_Frm", "DrawMouseImg", "Mouse pointers", 32, 32, InnerUnit::Pixels, true, 2, 29},
      {"WaveEditor_Frm", "PanMouseImg", "Mouse pointers", 32, 32, InnerUnit::Pixels, true, 15, 15},
      {"WaveEditor_Frm", "SelStartMouseImg", "Mouse pointers", 32, 32, InnerUnit::Pixels, true, 15, 15},
  };
  return table;
}

}  // namespace editor::controls
