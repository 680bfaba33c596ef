// The song window's pictures: the title picture, the panels' backgrounds, the track grid's
// picture stores, the tool pointers, the tempo slider and the 69 pictures of its 22 buttons.
#include <string>

#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {

const std::vector<SkinEntry>& SongWindowTable() {
  static const std::vector<SkinEntry> table = BuildTable([](std::vector<SkinEntry>& t) {
    constexpr std::string_view S = "MainFrm";
    AppendPictureRows(t, S,
                      {{"ProductImg(0)", "Title", 1280, 120},
                       {"ButtonPanelPic", "Panels", 1280, 4},
                       {"ControlFramePic", "Panels", 856, 116},
                       {"TrackTitlePic", "Panels", 151, 184},
                       {"Corner3Pic", "Panels", 137, 49},
                       {"StatusFramePic", "Panels", 1280, 49},
                       {"Corner4Pic", "Panels", 49, 49},
                       {"WaitStatusBackPic", "Panels", 48, 49},
                       {"TrackBlankPic(0)", "Track grid", 250, 42},
                       {"TrackBlankPic(1)", "Track grid", 1280, 42},
                       {"TrackDrawnPic(0)", "Track grid", 40, 32}});
    // The runs of a tune track: track t uses picture (t mod 10) + 1.
    constexpr int kRunWidths[10] = {129, 116, 123, 40, 32, 46, 42, 32, 40, 36};
    for (int i = 1; i <= 10; ++i)
      AppendPictureRows(t, S, {{KeptName("TrackDrawnPic(" + std::to_string(i) + ")"), "Track grid", kRunWidths[i - 1], 32}});
    AppendPictureRows(t, S,
                      {{"TrackDrawnTopPic(0)", "Track grid", 3, 17},
                       {"TrackDrawnTopPic(1)", "Track grid", 3, 17},
                       {"TimeSlide", "Track grid", 869, 17},
                       {"PlayPosImg", "Track grid", 3, 32},
                       {"DeleteButtonPic", "Track titles", 19, 19},
                       {"PlayPic", "Track titles", 32, 32},
                       {"RecordButtonPic", "Track titles", 32, 32},
                       {"BlankPic", "Tune pictures", 32, 32},
                       {"BlankStarPic", "Tune pictures", 32, 32},
                       {"DefaultTunePic", "Tune pictures", 32, 32},
                       // The tempo slider's bar and knob in ControlFramePic (the knob's place follows the tempo).
                       {"TempoSliderImg", "Tempo", 170, 12, false, 0, 0, 340 * 15, 52 * 15},
                       {"TempoPrtImg", "Tempo", 14, 30, false, 0, 0, 340 * 15, 43 * 15},
                       // The tools' pointers over the track rows (MouseIcon of the tool buttons).
                       {"BrushBtnMouseIcon", "Tool pointers", 32, 32, true, 3, 28},
                       {"EraserBtnMouseIcon", "Tool pointers", 32, 32, true, 6, 26},
                       {"PlayToolBtnMouseIcon", "Tool pointers", 32, 32, true, 4, 4}});
    AppendButtonRowsOf(t, {S});
  });
  return table;
}

}  // namespace composer::skins
