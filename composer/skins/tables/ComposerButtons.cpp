// The picture buttons of every composer window, in registration order, with their sizes: the
// one place the windows' layouts read them from. Sizes follow the windows' designed control
// sizes (twips / 15); the song window's buttons, which have no designed size, are chosen here
// together with their places in their panels.
#include <map>

#include "composer/skins/tables/ComposerSkinCatalog.h"

namespace composer::skins {
namespace {

using Specs = std::vector<ButtonSpec>;

// The song window's command and tool panel ControlFramePic (856 × 116): Play all and Stop at the
// left, the three grid tools, room for the tempo slider and the song's title, then the file and
// help commands in two rows at the right.
Specs SongWindowButtons() {
  return {
      {"PlayAllBtn", 64, 64, false, 10, 26},
      {"PlayStopBtn", 64, 64, false, 80, 26},
      {"BrushBtn", 52, 52, true, 160, 32},
      {"EraserBtn", 52, 52, true, 216, 32},
      {"PlayToolBtn", 52, 52, true, 272, 32},
      {"NewBtn", 50, 50, false, 640, 6},
      {"OpenBtn", 50, 50, false, 693, 6},
      {"SaveBtn", 50, 50, false, 746, 6},
      {"SongTitleChgBtn", 32, 32, false, 596, 20},
      {"EmailBtn", 50, 50, false, 799, 6},
      {"HelpBtn", 50, 50, false, 693, 60},
      {"AboutBtn", 50, 50, false, 799, 60},
      {"DemoBtn", 50, 50, false, 746, 60},
      // The window buttons in MainTitlePic: placed from the right by the window's resize, top 8.
      {"CloseImgBtn", 30, 24, false, -1, 8},
      {"MaximizeImgBtn", 30, 24, false, -1, 8},
      {"MinimizeImgBtn", 30, 24, false, -1, 8},
      {"RestoreImgBtn", 30, 24, false, -1, 8},
      // The track title column: lefts set by the window's load, tops follow the hovered row.
      {"TrackPlayBtn", 32, 32},
      {"TrackAudioBtn", 32, 32},
      {"TrackAddRecBtn", 128, 30},
      {"TrackAddBtn", 128, 30},
      {"TrackDeleteBtn", 26, 26},
  };
}

const std::map<std::string_view, Specs>& AllButtons() {
  static const auto* all = new std::map<std::string_view, Specs>{
      {"MainFrm", SongWindowButtons()},
      {"Msg1BtnFrm", {{"OkBtn", 80, 34}}},
      {"Msg1Btn2NoteFrm", {{"OkBtn", 80, 34}}},
      {"MsgYesNoFrm", {{"YesBtn", 82, 32}, {"NoBtn", 82, 32}}},
      {"InputBoxFrm", {{"OkBtn", 80, 34}, {"CancelBtn", 80, 34}}},
      {"SaveConfirmFrm", {{"YesBtn", 82, 32}, {"NoBtn", 82, 32}, {"Cancel_Btn", 80, 34}}},
      {"Msg3BtnFrm", {{"StartRecordingBtn", 135, 36}, {"ChooseWavFileBtn", 135, 36}, {"CancelBtn", 80, 34}}},
      {"Recd_Frm", {{"RecFinishBtn", 135, 36}, {"Cancel_Btn", 80, 34}, {"HelpBtn", 80, 34}}},
      {"AudioEditFrm",
       {{"OkBtn", 80, 34},
        {"CancelBtn", 80, 34},
        {"HelpBtn", 80, 34},
        {"TestPlayBtn", 38, 38},
        {"ZoomInBtn", 32, 32},
        {"ZoomOutBtn", 32, 32},
        {"VolumeUpBtn", 32, 32},
        {"VolumeDnBtn", 32, 32},
        {"DeleteBtn", 32, 32}}},
      {"About_Frm", {{"OK", 82, 24}, {"Cancel_Btn", 82, 24}}},
      {"SongSelFrm",
       {{"HelpBtn", 80, 34},
        {"OkBtn", 80, 34},
        {"CancelBtn", 80, 34},
        {"RenameBtn", 100, 36},
        {"DeleteBtn", 100, 36},
        {"CopyBtn", 100, 36},
        {"SavWavBtn", 100, 44},
        {"SavWmaBtn", 100, 44}}},
      {"SongTitleFrm", {{"OkBtn", 80, 34}, {"CancelBtn", 80, 34}}},
      {"TuneNameFrm", {{"OkBtn", 80, 34}, {"CancelBtn", 80, 34}}},
      {"TuneFrm2",
       {{"NewTuneBtn", 124, 26},
        {"RndTuneBtn", 124, 26},
        {"SaveTuneBtn", 124, 26},
        {"ChangePicBtn", 110, 26},
        {"OkBtn", 72, 32},
        {"CancelBtn", 72, 32},
        {"HelpBtn", 72, 32},
        {"TestPlayBtn", 38, 38},
        {"ChangeAllBtn", 46, 33}}},
      {"BeatWindow",
       {{"AddBtn", 80, 34},
        {"RenameBtn", 80, 34},
        {"DeleteBtn", 80, 40},
        {"TestPlayBtn", 38, 38},
        {"OkBtn", 80, 34},
        {"CancelBtn", 80, 34},
        {"HelpBtn", 80, 34}}},
  };
  return *all;
}

}  // namespace

const std::vector<ButtonSpec>& ComposerButtons(std::string_view store) {
  static const Specs none;
  auto it = AllButtons().find(store);
  return it == AllButtons().end() ? none : it->second;
}

}  // namespace composer::skins
