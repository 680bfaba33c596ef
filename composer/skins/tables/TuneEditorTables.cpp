// The tune window with its step editor pieces, the tune name dialog, the beat chooser and the
// older tune editor and selector.
#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {
namespace {

// The pieces the step grids are drawn from (the tune window and the older tune editor).
void AddStepPieces(std::vector<SkinEntry>& t, std::string_view s) {
  AppendPictureRows(t, s,
                    {{"StpOnPic", "Steps", 30, 15},
                     {"StpOffPic", "Steps", 30, 15},
                     {"PlayingStepImg", "Steps", 30, 15},
                     {"PlayingOnStepImg", "Steps", 30, 15},
                     {"KeysPic(0)", "Keyboard", 30, 73},
                     {"KeysPic(2)", "Keyboard", 30, 73},
                     {"SourcePic(1)", "Marks", 11, 11},
                     {"MaskPic(1)", "Marks", 11, 11},
                     {"PianoCursorImg", "Pointers", 32, 32, true, 8, 2}});
}

// The selection highlight of a picture grid: frames 0 and 1 alternate, 10 is the still frame.
void AddBlinkFrames(std::vector<SkinEntry>& t, std::string_view s) {
  for (const char* name : {"BlinkSelectBakImg(0)", "BlinkSelectBakImg(1)", "BlinkSelectBakImg(10)"})
    AppendPictureRows(t, s, {{name, "Highlight", 42, 42}});
}

// The test play button's three looks (the older editor and selector).
void AddTestPlayLooks(std::vector<SkinEntry>& t, std::string_view s) {
  for (const char* name : {"TestPlayBakBtn(0)", "TestPlayBakBtn(1)", "TestPlayBakBtn(2)"})
    AppendPictureRows(t, s, {{name, "Test play", 32, 32}});
}

}  // namespace

const std::vector<SkinEntry>& TuneEditorTables() {
  static const std::vector<SkinEntry> table = BuildTable([](std::vector<SkinEntry>& t) {
    AppendPictureRows(t, "TuneFrm2",
                      {{"BackgroundPic", "Background", 754, 621},
                       {"TunFramPic", "Step editor", 733, 321},
                       {"TuneTitlePicBx", "Step editor", 801, 25},
                       {"Note1Lbl", "Notes", 741, 18},
                       {"NoteInstrLbl", "Notes", 741, 15},
                       {"NotePianoLbl", "Notes", 741, 18},
                       {"PitchOnOffLeft", "Step frame", 3, 35},
                       {"PitchOnOffMiddle", "Step frame", 35, 35},
                       {"PitchOnOffRight", "Step frame", 3, 35},
                       {"DurationLeft", "Level bars", 3, 7},
                       {"DurationMiddle", "Level bars", 24, 7},
                       {"DurationRight", "Level bars", 3, 7}});
    AddStepPieces(t, "TuneFrm2");
    AddBlinkFrames(t, "TuneFrm2");
    AppendPictureRows(t, "TuneNameFrm", {{"BackgroundPic", "Background", 383, 130}});
    AppendPictureRows(t, "BeatWindow", {{"BackgroundPic", "Background", 621, 373}});
    AddBlinkFrames(t, "BeatWindow");
    // The older editor and selector draw plain push buttons; only their pictures are here.
    AppendPictureRows(t, "TuneEditFrm",
                      {{"SourcePic(0)", "Marks", 7, 7},
                       {"MaskPic(0)", "Marks", 7, 7},
                       {"TextImg(0)", "Level bars", 11, 61},
                       {"TextImg(1)", "Level bars", 11, 61},
                       {"LineImg", "Panels", 640, 2},
                       {"SliderCursorImg", "Pointers", 32, 32, true, 15, 15}});
    AddTestPlayLooks(t, "TuneEditFrm");
    AddStepPieces(t, "TuneEditFrm");
    AddBlinkFrames(t, "TuneSelFrm");
    AddTestPlayLooks(t, "TuneSelFrm");
    AppendButtonRowsOf(t, {"TuneFrm2", "TuneNameFrm", "BeatWindow"});
  });
  return table;
}

}  // namespace composer::skins
