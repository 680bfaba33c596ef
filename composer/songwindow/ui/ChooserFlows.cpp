/*
 * Runs the tune window or the beat chooser modally and brings the choice back to the caller. A
 * flow gets its window from Choosers(), fills in the fields, loads the files, shows the window and
 * then reads OKClicked. With no binding or no window it returns false before changing anything.
 * ChooseTuneForTrack passes the tune through the shared eng::EditedTune; the other two use the
 * window's name fields.
 */
#include "composer/songwindow/ui/ChooserFlows.h"

#include "composer/engine/Beats.h"
#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/songwindow/ui/MessageRoutines.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;

ChooserWindows& Choosers() {
  // Built on first use, so binding does not depend on the start-up order of other files' globals.
  static ChooserWindows windows;
  return windows;
}

namespace {

TuneWindowPort* LoadedTuneWindow() {
  TuneWindowPort* w = Choosers().TuneFrm2 ? Choosers().TuneFrm2() : nullptr;
  return w;
}

void UnloadTuneWindow() {
  if (Choosers().UnloadTuneFrm2) Choosers().UnloadTuneFrm2();
}

}  // namespace

bool ChooseTuneForTrack(eng::TuneRec& trackTune, bool& isNew) {
  TuneWindowPort* w = LoadedTuneWindow();
  if (!w) return false;
  bool result = false;
  // The window edits this copy, so the track's tune keeps its steps and names after Cancel.
  eng::EditedTune = trackTune;
  eng::CollectTuneBeats(eng::OpenSong, eng::EditedTune);
  // A tune that shows the blank picture, also while it blinks, has none of its own.
  if (!eng::EditedTune.Picture || eng::IsBlankPicture(eng::EditedTune.Picture)) {
    eng::EditedTune.Picture = eng::Hosts::Get().DefaultTunePic();
    result = true;
  }
  if (eng::EditedTune.CreatedBy.find_first_not_of(' ') == std::string::npos) eng::EditedTune.CreatedBy = "Me";
  if (eng::EditedTune.Name.find_first_not_of(' ') == std::string::npos) eng::EditedTune.Name = "New";
  if (eng::EditedTune.StepCount == 0) {
    eng::EditedTune.StepCount = 16;
    // Steps are counted from 1: 17 entries make indexes 1 to 16 valid, and entry 0 keeps its
    // defaults.
    eng::EditedTune.Steps.assign(17, eng::StepRec{});
    for (int i = 1; i <= 16; ++i) {
      auto& step = eng::EditedTune.Steps[static_cast<size_t>(i)];
      step.Duration = 100;
      step.Volume = 100;
      step.StepWave = eng::WaveRec{};
      step.StepWave.Bits = eng::WorkingFormat.Bits;
      step.StepWave.Channels = eng::WorkingFormat.Channels;
      step.StepWave.Rate = eng::WorkingFormat.Rate;
      // One zero sample per channel: the step is silent, but its wave is not empty.
      step.StepWave.Left = {0};
      step.StepWave.Right = {0};
    }
  }
  w->IsNewTune = isNew;
  w->LoadTuneFiles();
  w->ShowModally();
  if (w->OKClicked) {
    isNew = true;
    if (w->TuneChanged) {
      trackTune = eng::EditedTune;
      eng::MergeTuneBeats(eng::OpenSong, trackTune);
      result = true;
    }
  } else {
    isNew = false;
    // Cancel also withdraws the true that taking the default picture may have set.
    result = false;
  }
  UnloadTuneWindow();
  return result;
}

bool ChooseBeat(std::string& name) {
  std::unique_ptr<BeatWindowPort> w = Choosers().LoadBeatWindow ? Choosers().LoadBeatWindow() : nullptr;
  if (!w) return false;
  w->CurInstrName = name;
  w->OKClicked = false;
  w->LoadBeatFiles();
  w->ShowModally();
  if (!w->OKClicked) return false;
  // Copied out before the return, which destroys the chooser.
  name = w->CurInstrName;
  return true;
}

bool ChooseTuneByName(std::string& name) {
  TuneWindowPort* w = LoadedTuneWindow();
  if (!w) return false;
  w->OrgTuneName = name;
  w->CurTuneName = name;
  w->OKClicked = false;
  w->LoadTuneFiles();
  w->ShowModally();
  const bool ok = w->OKClicked;
  if (ok) {
    name = w->CurTuneName;
  } else {
    name = w->OrgTuneName;
    eng::SpareTune = eng::TuneRec{};
  }
  UnloadTuneWindow();
  return ok;
}

}  // namespace composer::songwindow::ui
