// The tune window with its step editor pieces, the tune name dialog, the beat chooser and the
// older tune editor and selector.
#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {
namespace {

constexpr auto Px = editor::controls::InnerUnit::Pixels;

// The pieces the step grids are drawn from (the tune window and the older tune editor).
void AddStepPieces(std::vector<SkinEntry>& t, std::string_view s) {
  t.insert(t.end(), {
                        {s, "StpOnPic", "Steps", 30, 15, Px},
                        {s, "StpOffPic", "Steps", 30, 15, Px},
                        {s, "PlayingStepImg", "Steps", 30, 15, Px},
                        {s, "PlayingOnStepImg", "Steps", 30, 15, Px},
                        {s, "KeysPic(0)", "Keyboard", 30, 73, Px},
                        {s, "KeysPic(2)", "Keyboard", 30, 73, Px},
                        {s, "SourcePic(1)", "Marks", 11, 11, Px},
                        {s, "MaskPic(1)", "Marks", 11, 11, Px},
                        {s, "PianoCursorImg", "Pointers", 32, 32, Px, true, 8, 2},
                    });
}

// The selection highlight of a picture grid: frames 0 and 1 alternate, 10 is the still frame.
void AddBlinkFrames(std::vector<SkinEntry>& t, std::string_view s) {
  for (const char* name : {"BlinkSelectBakImg(0)", "BlinkSelectBakImg(1)", "BlinkSelectBakImg(10)"})
    t.push_back({s, name, "Highlight", 42, 42, Px});
}

}  // namespace

const std::vector<SkinEntry>& TuneEditorTables() {
  static const std::vector<SkinEntry> table = [] {
    std::vector<SkinEntry> t = {
        {"TuneFrm2", "BackgroundPic", "Background", 754, 621, Px},
        {"TuneFrm2", "TunFramPic", "Step editor", 733, 321, Px},
        {"TuneFrm2", "TuneTitlePicBx", "Step editor", 801, 25, Px},
        {"TuneFrm2", "Note1Lbl", "Notes", 741, 18, Px},
        {"TuneFrm2", "NoteInstrLbl", "Notes", 741, 15, Px},
        {"TuneFrm2", "NotePianoLbl", "Notes", 741, 18, Px},
        {"TuneFrm2", "PitchOnOffLeft", "Step frame", 3, 35, Px},
        {"TuneFrm2", "PitchOnOffMiddle", "Step frame", 35, 35, Px},
        {"TuneFrm2", "PitchOnOffRight", "Step frame", 3, 35, Px},
        {"TuneFrm2", "DurationLeft", "Level bars", 3, 7, Px},
        {"TuneFrm2", "DurationMiddle", "Level bars", 24, 7, Px},
        {"TuneFrm2", "DurationRight", "Level bars", 3, 7, Px},
    };
    AddStepPieces(t, "TuneFrm2");
    AddBlinkFrames(t, "TuneFrm2");
    t.push_back({"TuneNameFrm", "BackgroundPic", "Background", 383, 130, Px});
    t.push_back({"BeatWindow", "BackgroundPic", "Background", 621, 373, Px});
    AddBlinkFrames(t, "BeatWindow");
    // The older editor and selector draw plain push buttons; only their pictures are here.
    t.insert(t.end(), {
                          {"TuneEditFrm", "SourcePic(0)", "Marks", 7, 7, Px},
                          {"TuneEditFrm", "MaskPic(0)", "Marks", 7, 7, Px},
                          {"TuneEditFrm", "TextImg(0)", "Level bars", 11, 61, Px},
                          {"TuneEditFrm", "TextImg(1)", "Level bars", 11, 61, Px},
                          {"TuneEditFrm", "LineImg", "Panels", 640, 2, Px},
                          {"TuneEditFrm", "SliderCursorImg", "Pointers", 32, 32, Px, true, 15, 15},
                          {"TuneEditFrm", "TestPlayBakBtn(0)", "Test play", 32, 32, Px},
                          {"TuneEditFrm", "TestPlayBakBtn(1)", "Test play", 32, 32, Px},
                          {"TuneEditFrm", "TestPlayBakBtn(2)", "Test play", 32, 32, Px},
                      });
    AddStepPieces(t, "TuneEditFrm");
    AddBlinkFrames(t, "TuneSelFrm");
    t.push_back({"TuneSelFrm", "TestPlayBakBtn(0)", "Test play", 32, 32, Px});
    t.push_back({"TuneSelFrm", "TestPlayBakBtn(1)", "Test play", 32, 32, Px});
    t.push_back({"TuneSelFrm", "TestPlayBakBtn(2)", "Test play", 32, 32, Px});
    for (std::string_view store : {"TuneFrm2", "TuneNameFrm", "BeatWindow"})
      AppendButtonRows(t, store, "Buttons", ComposerButtons(store));
    return t;
  }();
  return table;
}

}  // namespace composer::skins
