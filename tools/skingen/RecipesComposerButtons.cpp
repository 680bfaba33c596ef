// The composer's picture buttons: every window's buttons by name, each with its glyph, label and
// colour, in the states "Normal", "Raised", "Pressed" and, for the song window's tools,
// "PressedOn".
#include <vector>

#include "ComposerArt.h"
#include "Recipes.h"

namespace skingen {
namespace {

using composer::State;

// One button of a window. The stem is the picture name without its state word, and latched asks
// for the extra "PressedOn" picture. The strings are held as bare pointers, which suits the
// literals used below.
struct Face {
  const char* stem;
  const char* glyph;  // "" for none
  const char* label;  // "" for none
  QColor hue;
  bool latched = false;
};

// Registers three pictures for each face, or four for a latched one. "BrushBtn" becomes
// "BrushBtnNormal", "BrushBtnRaised", "BrushBtnPressed" and "BrushBtnPressedOn", while
// "PlayAllBtn" stops at the first three.
void AddFaces(RecipeBook& book, std::string_view store, const std::vector<Face>& faces) {
  for (const Face& f : faces) {
    std::vector<std::pair<const char*, State>> states = {
        {"Normal", State::Normal}, {"Raised", State::Raised}, {"Pressed", State::Pressed}};
    if (f.latched) states.push_back({"PressedOn", State::PressedOn});
    // Glyph and label are worked out once per face and shared by its states, so the states differ
    // only in what CandyButton does with the state value.
    const composer::Glyph glyph = composer::GlyphNamed(f.glyph);
    const QString label = QString::fromUtf8(f.label);
    const QColor hue = f.hue;
    for (const auto& [word, state] : states) {
      // The lambda copies everything it uses. The face list is a temporary of the caller and is
      // gone by the time the picture is drawn.
      const State s = state;
      book.Add(store, std::string(f.stem) + word,
               [=](int w, int h) { return composer::CandyButton(w, h, s, hue, glyph, label); });
    }
  }
}

// Hues by the button's task: kGoHue for play and confirm, kNo for cancel, delete and close, kTool
// for the painting tools. Changing one recolours its buttons in every window that uses it.
const QColor kGoHue = composer::kLeaf;
const QColor kStopHue = composer::kRed;
const QColor kTool = composer::kStepOn;
const QColor kFile = composer::kSky;
const QColor kCalm = composer::kGridBlue;
const QColor kGrape = composer::kGrape;
const QColor kNo = composer::kBerry;
const QColor kGrey{120, 132, 150};

}  // namespace

void AddComposerButtonRecipes(RecipeBook& book) {
  // The fifth value is given only for the brush, the eraser and the listening tool; left out,
  // latched stays false.
  AddFaces(book, "MainFrm",
           {{"PlayAllBtn", "play", "Play", kGoHue},
            {"PlayStopBtn", "stop", "Stop", kStopHue},
            {"BrushBtn", "brush", "Paint", kTool, true},
            {"EraserBtn", "eraser", "Erase", kTool, true},
            {"PlayToolBtn", "playtool", "Listen", kTool, true},
            {"NewBtn", "new", "New", kFile},
            {"OpenBtn", "open", "Open", kFile},
            {"SaveBtn", "save", "Save", kFile},
            {"SongTitleChgBtn", "pencil", "", kGrape},
            {"EmailBtn", "email", "Email", kFile},
            {"HelpBtn", "help", "Help", kGrape},
            {"AboutBtn", "about", "About", kGrape},
            {"DemoBtn", "demo", "Demo", kGrape},
            {"CloseImgBtn", "cross", "", kNo},
            {"MaximizeImgBtn", "maximize", "", kCalm},
            {"MinimizeImgBtn", "minimize", "", kCalm},
            {"RestoreImgBtn", "restore", "", kCalm},
            {"TrackPlayBtn", "play", "", kGoHue},
            {"TrackAudioBtn", "wave", "", kGrape},
            {"TrackAddRecBtn", "mic", "Audio Track", kGrape},
            {"TrackAddBtn", "note", "Tune Track", kTool},
            {"TrackDeleteBtn", "cross", "", kNo}});

  // Faces shared by several dialogs. The two cancel faces differ only in their stem, "CancelBtn"
  // or "Cancel_Btn". Recipes are found by exact name, so one cannot stand in for the other.
  const Face ok{"OkBtn", "tick", "OK", kGoHue};
  const Face cancel{"CancelBtn", "", "Cancel", kNo};
  const Face cancelU{"Cancel_Btn", "", "Cancel", kNo};
  const Face help{"HelpBtn", "", "Help", kGrape};
  const Face yes{"YesBtn", "tick", "Yes", kGoHue};
  const Face no{"NoBtn", "cross", "No", kNo};
  AddFaces(book, "Msg1BtnFrm", {ok});
  AddFaces(book, "Msg1Btn2NoteFrm", {ok});
  AddFaces(book, "MsgYesNoFrm", {yes, no});
  AddFaces(book, "InputBoxFrm", {ok, cancel});
  AddFaces(book, "SaveConfirmFrm", {yes, no, cancelU});
  AddFaces(book, "Msg3BtnFrm",
           {{"StartRecordingBtn", "mic", "Record", composer::kRed},
            {"ChooseWavFileBtn", "open", "WAV File", kFile},
            cancel});
  AddFaces(book, "Recd_Frm", {{"RecFinishBtn", "tick", "Finish", kGoHue}, cancelU, help});
  // Stems may repeat between windows because the store is part of the key: "DeleteBtn" shows
  // scissors here and a bin in the song and beat windows.
  AddFaces(book, "AudioEditFrm",
           {ok, cancel, help,
            {"TestPlayBtn", "play", "", kGoHue},
            {"ZoomInBtn", "zoomin", "", kCalm},
            {"ZoomOutBtn", "zoomout", "", kCalm},
            {"VolumeUpBtn", "volup", "", kTool},
            {"VolumeDnBtn", "voldown", "", kTool},
            {"DeleteBtn", "scissors", "", kNo}});
  // The stem is plain "OK" here, giving "OKNormal" and so on, so the shared ok face does not fit.
  // The cancel button reads "Close" and is grey, which rules out cancelU too.
  AddFaces(book, "About_Frm", {{"OK", "", "OK", kGoHue}, {"Cancel_Btn", "", "Close", kGrey}});
  AddFaces(book, "SongSelFrm",
           {help, ok, cancel,
            {"RenameBtn", "pencil", "Rename", kCalm},
            {"DeleteBtn", "trash", "Delete", kNo},
            {"CopyBtn", "copy", "Copy", kCalm},
            {"SavWavBtn", "wave", "Save WAV", kTool},
            {"SavWmaBtn", "note", "Save WMA", kTool}});
  AddFaces(book, "SongTitleFrm", {ok, cancel});
  AddFaces(book, "TuneNameFrm", {ok, cancel});
  AddFaces(book, "TuneFrm2",
           {{"NewTuneBtn", "new", "New Tune", kFile},
            {"RndTuneBtn", "dice", "Random Tune", kGrape},
            {"SaveTuneBtn", "save", "Save Tune", kGoHue},
            {"ChangePicBtn", "picture", "Picture", kCalm},
            ok, cancel, help,
            {"TestPlayBtn", "play", "", kGoHue},
            {"ChangeAllBtn", "all", "", kTool}});
  // This "RenameBtn" carries no glyph, unlike the one with a pencil in the song chooser.
  AddFaces(book, "BeatWindow",
           {{"AddBtn", "plus", "Add", kGoHue},
            {"RenameBtn", "", "Rename", kCalm},
            {"DeleteBtn", "trash", "Delete", kNo},
            {"TestPlayBtn", "play", "", kGoHue},
            ok, cancel, help});
}

}  // namespace skingen
