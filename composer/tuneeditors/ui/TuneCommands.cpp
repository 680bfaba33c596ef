#include "composer/tuneeditors/ui/TuneCommands.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "composer/engine/Beats.h"
#include "composer/engine/ComposerHost.h"
#include "composer/engine/Pictures.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayGlobals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/Std1.h"
#include "composer/engine/StepWaves.h"
#include "composer/engine/TuneFile.h"
#include "composer/engine/WaveOps.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/SongList.h"
#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/tuneeditors/RandomTune.h"
#include "composer/tuneeditors/StepEditor.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "platform/ui/Clock.h"
#include "platform/ui/CommonDialogs.h"

namespace composer::tuneeditors::ui {

namespace eng = composer::engine;
using composer::songwindow::ShowHelpClue;
using namespace composer::songwindow::ui;

namespace {

eng::StepRec& Step(int32_t i) { return eng::EditedTune.Steps[size_t(i)]; }

void MakeStepWave(eng::StepRec& s) {
  if (s.StepWaveValid) return;
  s.StepWave = eng::GetStepWave(s);
  s.StepWaveValid = s.StepWave.Count >= 1;
}

}  // namespace

eng::StepRec FreshStep() {
  eng::StepRec s;
  s.Volume = 100;
  s.Duration = 100;
  s.StepWave = eng::NewWave();
  return s;
}

bool PlayEditedTuneWave(float leadIn) {
  if (!eng::EditedTune.TuneWaveValid) eng::RenderTunePreview(eng::EditedTune);
  if (!eng::EditedTune.TuneWaveValid) return false;
  if (leadIn > 0) eng::PlayTunePreview(eng::EditedTune.TuneWave, leadIn, "Playing Tune", false);
  else eng::PlayWave(eng::EditedTune.TuneWave, "Playing Tune", false);
  return true;
}

int32_t PlayCursorStep() {
  eng::ComposerPlayer().UpdatePlayPosition();
  if (eng::PlayState == 0) return 0;
  const int32_t n = std::max<int32_t>(1, eng::EditedTune.StepCount);
  return CursorStep(eng::PlayPosition, eng::PlayLeadInFrames, eng::PlayImageRate, eng::OpenSong.Tempo, n);
}

int32_t MovePlayCursor(QLabel* playing, QLabel* playingOn, int32_t stepOffset) {
  const int32_t c = PlayCursorStep();
  if (c == 0) return 0;
  const int32_t left = kStepWidth * (c - 1) + stepOffset;
  playing->move(left, 24);
  playing->show();
  if (c < int32_t(eng::EditedTune.Steps.size()) && Step(c).On == 1) {
    playingOn->move(left, 24);
    playingOn->show();
    playingOn->raise();
  }
  return c;
}

void ShowChosenTuneClue(QLabel* highlight, int32_t selNo) {
  const bool selected = selNo >= 1 && selNo <= eng::TuneCacheCount;
  ShowHelpClue(selected ? "This is the chosen Tune. Click on it to play" : "");
  highlight->setToolTip(selected ? QString::fromStdString(eng::TuneCache[size_t(selNo)].Name) : QString());
}

void PlayStepWave(int32_t step) {
  eng::StepRec& s = Step(step);
  MakeStepWave(s);
  if (s.StepWaveValid) eng::PlayWave(s.StepWave, "Playing Beat", false);
}

void PlayStepBeatWave(int32_t step) {
  eng::StepRec& s = Step(step);
  MakeStepWave(s);
  if (s.Beat.Loaded) eng::PlayWave(s.Beat.Wave, "Playing Step", false);
}

bool RunStepMenu(int32_t item, int32_t menuStep) {
  const StepCommandResult r = RunStepCommand(eng::EditedTune, item, menuStep);
  if (r == StepCommandResult::TargetOn) ShowMsgBox("Next step is ON,", "Can not move this.", "Move Failed!");
  if (r == StepCommandResult::LastOn) ShowMsgBox("Last step is ON,", "Can not move that to insert.", "Insert Step Failed!");
  return r == StepCommandResult::Done;
}

std::optional<int32_t> AskStepCount(int32_t value) {
  int32_t count = value;
  while (count == -1) {
    const std::string answer = AskInputText(std::to_string(eng::EditedTune.StepCount), "Enter the Number of Steps:",
                                            "(Enter between 2 to 64)");
    if (answer.empty()) return std::nullopt;
    if (const auto n = StepCountAnswer(answer)) count = *n;
    else ShowMsgBox(answer + " is not valid,", "Enter a number between 2 to 64.");
  }
  return count;
}

bool ChangeAllBeats() {
  const int32_t n = eng::EditedTune.StepCount;
  if (n <= 0) {
    ShowMsgBox("Set the number of steps and try.");
    return false;
  }
  std::string name;
  if (!ChooseBeat(name) || name.empty()) return false;
  eng::LoadBeat(Step(1).Beat, name);
  for (int32_t j = 2; j <= n; ++j) Step(j).Beat = Step(1).Beat;
  for (int32_t j = 1; j <= n; ++j) Step(j).StepWaveValid = false;
  eng::EditedTune.TuneWaveValid = false;
  return true;
}

bool ChooseStepBeat(int32_t step) {
  std::string name = Step(step).Beat.Name;
  if (!ChooseBeat(name)) return false;
  eng::LoadBeat(Step(step).Beat, name);
  Step(step).StepWaveValid = false;
  for (int32_t j = step + 1; j <= eng::EditedTune.StepCount; ++j)
    if (Step(j).Beat.Name.empty()) {
      Step(j).Beat = Step(step).Beat;
      Step(j).StepWaveValid = false;
    }
  eng::EditedTune.TuneWaveValid = false;
  return true;
}

void MakeRandomTune(const eng::ContentFolders& folders) {
  eng::TuneRec& t = eng::EditedTune;
  t.CreatedBy = "Random";
  t.Name = "New";
  std::vector<SoundFile> sounds;
  for (const auto& f : ListFolderFiles(folders.Beats, ".wav")) {
    std::error_code ec;
    sounds.push_back({f, std::filesystem::file_size(folders.Beats + f, ec)});
  }
  const RandomTunePlan plan =
      DrawRandomTune(ListFolderFiles(folders.Stars, ".bmp"), sounds, [] { return platform::ui::Rnd(); });
  t.Picture = plan.PictureFile.empty() ? eng::Hosts::Get().DefaultTunePic()
                                       : eng::LoadPictureOrBlank(folders.Stars + plan.PictureFile);
  std::vector<eng::BeatRec> pool(plan.BeatPool.size());
  for (size_t i = 0; i < pool.size(); ++i) eng::LoadBeat(pool[i], plan.BeatPool[i]);
  t.StepCount = plan.StepCount;
  t.Steps.assign(size_t(plan.StepCount) + 1, FreshStep());
  for (int32_t i = 1; i <= plan.StepCount; ++i) {
    const RandomStep& r = plan.Steps[size_t(i)];
    eng::StepRec& s = t.Steps[size_t(i)];
    s.On = r.On;
    s.BeatNo = 0;
    s.Pitch = r.Pitch;
    s.Volume = r.Volume;
    s.Duration = r.Duration;
    if (r.Beat >= 1) s.Beat = pool[size_t(r.Beat - 1)];
  }
  t.TuneWaveValid = false;
}

bool ChangeTunePicture() {
  bool changed = false;
  TrapErrors("Error selecting picture file", [&] {
    ShowHelpClue("Choose a small (32x32) bmp picture file");
    platform::ui::FileDialogOptions o;
    o.initialDir = eng::GetIniValue("General", "PictureSelectPath", eng::InstallFolders.Stars);
    o.title = "Please select a picture file (32x32) to use";
    o.defaultExt = "bmp";
    o.filter = "Picture files|*.bmp;*.jpg;*.gif|All files|*.*";
    const auto chosen = platform::ui::CommonDialogs::Get().OpenFile(o);
    if (!chosen || chosen->empty()) {
      ShowHelpClue("");
      return;
    }
    eng::EditedTune.Picture = eng::LoadPictureOrBlank(*chosen);
    changed = true;
    if (const std::string at = composer::songwindow::FolderOfPath(*chosen); !at.empty())
      eng::SetIniValue("General", "PictureSelectPath", at);
  }, true, true);
  return changed;
}

bool LoadRenderedTune(eng::TuneRec& tune, const std::string& folder) {
  if (tune.TuneWaveValid) return true;
  const std::string file = folder + tune.Name + ".QvTun";
  eng::TunOpnSavClass files;
  files.Load_Tune(file, 0);
  tune = eng::LoadedTune;
  if (!tune.TuneWaveValid) {
    eng::RenderTunePreview(tune);
    eng::LoadedTune = tune;
    TrapErrors("Error saving tune", [&] { files.Save_Tune(file); }, false, true);
  } else if (!eng::EmbedBeats && !eng::FileExists(file + "Cache")) {
    eng::LoadedTune = tune;
    TrapErrors("Error saving tune", [&] { files.Save_Tune(file); }, false, true);
  }
  return tune.TuneWaveValid;
}

bool DeleteCollectionTune(const eng::TuneRec& tune, const std::string& folder) {
  if (IsOriginalTune(tune.CreatedBy, eng::BrandWord) && !eng::AllowEditOriginal) {
    ShowHelpClue("Blue bordered are originals, red bordered are your new tunes");
    ShowMsgBox("This is an original Tune from " + eng::BrandWord + ".", "This tune can not be deleted.");
    return false;
  }
  ShowHelpClue("Click Yes to delete, No to keep");
  if (AskYesNo("Are you sure to delete this Tune?", "Tune name: " + tune.Name, "Confirm Delete Tune") != 1) return false;
  const std::string file = folder + tune.Name + ".QvTun";
  eng::DeleteFileSafe(eng::ResolveFile(file).empty() ? file : eng::ResolveFile(file));
  eng::DeleteFileSafe(folder + tune.Name + ".bmp");
  return true;
}

StepCursor::StepCursor(QWidget* frame, std::string_view store, const int32_t& stepOffset, StepPressFn stepPress)
    : stepOffset_(stepOffset), stepPress_(std::move(stepPress)) {
  auto picture = [&](const char* key) {
    auto* l = new QLabel(frame);
    l->setPixmap(QPixmap::fromImage(StorePicture(store, key)));
    l->setGeometry(0, 24, 30, 15);
    l->hide();
    return l;
  };
  Playing = picture("PlayingStepImg");
  PlayingOn = picture("PlayingOnStepImg");
  timer_ = platform::ui::NewTimer(40, [this] { Guarded([this] { Tick(); }); });
  timer_->SetEnabled(false);
}

StepCursor::~StepCursor() { timer_->SetEnabled(false); }

void StepCursor::PlayTune(float leadIn) {
  if (PlayEditedTuneWave(leadIn)) timer_->SetEnabled(true);
}

void StepCursor::PlayStepSound(int32_t step) {
  Stop();
  PlayStepWave(step);
}

void StepCursor::PlayStepBeat(int32_t step) {
  Stop();
  PlayStepBeatWave(step);
}

void StepCursor::Stop() {
  timer_->SetEnabled(false);
  StepNo = 1;
  Shown = false;
  Playing->hide();
  PlayingOn->hide();
}

void StepCursor::Tick() {
  if (const int32_t c = MovePlayCursor(Playing, PlayingOn, stepOffset_); c != 0) {
    Shown = true;
    StepNo = c;
  } else if (Shown) {
    Stop();
  }
}

bool StepCursor::FilterPointer(QObject* watched, QEvent* e, const std::function<bool(const PointerEvent&)>& body) {
  const bool press = e->type() == QEvent::MouseButtonPress, move = e->type() == QEvent::MouseMove,
             release = e->type() == QEvent::MouseButtonRelease;
  if (!press && !move && !release) return false;
  const PointerEvent p{press, move, release, *static_cast<QMouseEvent*>(e)};
  bool handled = false;
  Guarded([&] {
    if (watched == Playing || watched == PlayingOn) {
      if (p.press) {
        const QWidget* w = static_cast<QWidget*>(watched);
        stepPress_(p.mouse.button(), w->x() + 15, w->y() + 7.5);
        handled = true;
      }
    } else {
      handled = body(p);
    }
  });
  return handled;
}

}  // namespace composer::tuneeditors::ui
