// The song window's pictures: the title picture, the panels' backgrounds, the track grid's
// picture stores, the tool pointers, the tempo slider and the 69 pictures of its 22 buttons.
#include <string>

#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {

const std::vector<SkinEntry>& SongWindowTable() {
  static const std::vector<SkinEntry> table = [] {
    constexpr std::string_view S = "MainFrm";
    constexpr auto Px = editor::controls::InnerUnit::Pixels;
    std::vector<SkinEntry> t = {
        {S, "ProductImg(0)", "Title", 1280, 120, Px},
        {S, "ButtonPanelPic", "Panels", 1280, 4, Px},
        {S, "ControlFramePic", "Panels", 856, 116, Px},
        {S, "TrackTitlePic", "Panels", 151, 184, Px},
        {S, "Corner3Pic", "Panels", 137, 49, Px},
        {S, "StatusFramePic", "Panels", 1280, 49, Px},
        {S, "Corner4Pic", "Panels", 49, 49, Px},
        {S, "WaitStatusBackPic", "Panels", 48, 49, Px},
        {S, "TrackBlankPic(0)", "Track grid", 250, 42, Px},
        {S, "TrackBlankPic(1)", "Track grid", 1280, 42, Px},
        {S, "TrackDrawnPic(0)", "Track grid", 40, 32, Px},
    };
    // The runs of a tune track: track t uses picture (t mod 10) + 1.
    constexpr int kRunWidths[10] = {129, 116, 123, 40, 32, 46, 42, 32, 40, 36};
    for (int i = 1; i <= 10; ++i)
      t.push_back({S, KeptName("TrackDrawnPic(" + std::to_string(i) + ")"), "Track grid", kRunWidths[i - 1], 32, Px});
    t.insert(t.end(), {
        {S, "TrackDrawnTopPic(0)", "Track grid", 3, 17, Px},
        {S, "TrackDrawnTopPic(1)", "Track grid", 3, 17, Px},
        {S, "TimeSlide", "Track grid", 869, 17, Px},
        {S, "PlayPosImg", "Track grid", 3, 32, Px},
        {S, "DeleteButtonPic", "Track titles", 19, 19, Px},
        {S, "PlayPic", "Track titles", 32, 32, Px},
        {S, "RecordButtonPic", "Track titles", 32, 32, Px},
        {S, "BlankPic", "Tune pictures", 32, 32, Px},
        {S, "BlankStarPic", "Tune pictures", 32, 32, Px},
        {S, "DefaultTunePic", "Tune pictures", 32, 32, Px},
        // The tempo slider's bar and knob in ControlFramePic (the knob's place follows the tempo).
        {S, "TempoSliderImg", "Tempo", 170, 12, Px, false, 0, 0, 340 * 15, 52 * 15},
        {S, "TempoPrtImg", "Tempo", 14, 30, Px, false, 0, 0, 340 * 15, 43 * 15},
        // The tools' pointers over the track rows (MouseIcon of the tool buttons).
        {S, "BrushBtnMouseIcon", "Tool pointers", 32, 32, Px, true, 3, 28},
        {S, "EraserBtnMouseIcon", "Tool pointers", 32, 32, Px, true, 6, 26},
        {S, "PlayToolBtnMouseIcon", "Tool pointers", 32, 32, Px, true, 4, 4},
    });
    AppendButtonRows(t, S, "Buttons", ComposerButtons(S));
    return t;
  }();
  return table;
}

}  // namespace composer::skins
