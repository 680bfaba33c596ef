/*
 * Carries out the commands of windows that edit a tune's steps or show the tune collection as a
 * picture grid. The free functions work on shared engine state, mainly EditedTune, LoadedTune and
 * TuneCache, and report by their results whether the caller has something to redraw. Waves are
 * made when first needed and kept with a valid flag, so a change to a beat must clear the flags of
 * the step and the tune. StepFrameControls ties the step count box and scroll bar to these
 * commands, and StepCursor moves the playing marks by a timer while the tune sounds.
 */
#include "composer/tuneeditors/ui/TuneCommands.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "composer/engine/Beats.h"
#include "composer/engine/Busy.h"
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
#include "platform/ui/Menus.h"

namespace composer::tuneeditors::ui {

namespace eng = composer::engine;
using composer::songwindow::ShowHelpClue;
using namespace composer::songwindow::ui;

namespace {

// Steps count from 1 and element 0 is a filler, so Steps needs StepCount + 1 elements. The index
// is not checked here.
eng::StepRec& Step(int32_t i) { return eng::EditedTune.Steps[size_t(i)]; }

// Makes the step's wave only if no valid one is kept. An empty result leaves the flag down, so the
// next call tries again.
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

// Answers false when even a fresh render gives no valid wave; nothing is played then.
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
  // With no steps yet the count passed on is 1, so CursorStep never gets 0.
  const int32_t n = std::max<int32_t>(1, eng::EditedTune.StepCount);
  return CursorStep(eng::PlayPosition, eng::PlayLeadInFrames, eng::PlayImageRate, eng::OpenSong.Tempo, n);
}

// Answers the step under the cursor, or 0 when there is none. On 0 the labels stay as they are,
// and hiding them is left to the caller.
int32_t MovePlayCursor(QLabel* playing, QLabel* playingOn, int32_t stepOffset) {
  const int32_t c = PlayCursorStep();
  if (c == 0) return 0;
  const int32_t left = kStepWidth * (c - 1) + stepOffset;
  playing->move(left, 24);
  playing->show();
  // The cursor can be at step 1 of a tune without steps, so the size is checked before the step is
  // read.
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

// True only when the tune was changed; a refused move or insert shows its reason and answers
// false.
bool RunStepMenu(int32_t item, int32_t menuStep) {
  const StepCommandResult r = RunStepCommand(eng::EditedTune, item, menuStep);
  if (r == StepCommandResult::TargetOn) ShowMsgBox("Next step is ON,", "Can not move this.", "Move Failed!");
  if (r == StepCommandResult::LastOn) ShowMsgBox("Last step is ON,", "Can not move that to insert.", "Insert Step Failed!");
  return r == StepCommandResult::Done;
}

// Only -1, the value of the "Other..." entry, opens the question; another value, such as 16, comes
// straight back. An invalid answer asks again, and an empty one gives nullopt.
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
  // The beat is loaded once, into step 1, and copied to the others.
  for (int32_t j = 2; j <= n; ++j) Step(j).Beat = Step(1).Beat;
  // The kept waves were made with the old beats. With the flags still up, MakeStepWave and
  // PlayEditedTuneWave would go on using them.
  for (int32_t j = 1; j <= n; ++j) Step(j).StepWaveValid = false;
  eng::EditedTune.TuneWaveValid = false;
  return true;
}

bool ChooseStepBeat(int32_t step) {
  std::string name = Step(step).Beat.Name;
  if (!ChooseBeat(name)) return false;
  eng::LoadBeat(Step(step).Beat, name);
  Step(step).StepWaveValid = false;
  // Later steps without a beat take this one too. If step 3 is chosen and only step 5 of 3 to 6
  // already has a beat, steps 4 and 6 are filled; steps before 3 are not touched.
  for (int32_t j = step + 1; j <= eng::EditedTune.StepCount; ++j)
    if (Step(j).Beat.Name.empty()) {
      Step(j).Beat = Step(step).Beat;
      Step(j).StepWaveValid = false;
    }
  eng::EditedTune.TuneWaveValid = false;
  return true;
}

// Replaces the name, creator, picture and steps of EditedTune with a random plan. DrawRandomTune
// makes the choices from the file lists; the rest here loads what it chose.
void MakeRandomTune(const eng::ContentFolders& folders) {
  eng::TuneRec& t = eng::EditedTune;
  t.CreatedBy = "Random";
  t.Name = "New";
  std::vector<SoundFile> sounds;
  for (const auto& f : ListFolderFiles(folders.Beats, ".wav")) {
    std::error_code ec;
    // The error code form keeps a file whose size can't be read from throwing.
    sounds.push_back({f, std::filesystem::file_size(folders.Beats + f, ec)});
  }
  const RandomTunePlan plan =
      DrawRandomTune(ListFolderFiles(folders.Stars, ".bmp"), sounds, [] { return platform::ui::Rnd(); });
  t.Picture = plan.PictureFile.empty() ? eng::Hosts::Get().DefaultTunePic()
                                       : eng::LoadPictureOrBlank(folders.Stars + plan.PictureFile);
  // Each beat of the pool is loaded once, however many steps use it.
  std::vector<eng::BeatRec> pool(plan.BeatPool.size());
  for (size_t i = 0; i < pool.size(); ++i) eng::LoadBeat(pool[i], plan.BeatPool[i]);
  t.StepCount = plan.StepCount;
  // One element more than the count, for the unused element 0: 16 steps make 17 elements.
  t.Steps.assign(size_t(plan.StepCount) + 1, FreshStep());
  for (int32_t i = 1; i <= plan.StepCount; ++i) {
    const RandomStep& r = plan.Steps[size_t(i)];
    eng::StepRec& s = t.Steps[size_t(i)];
    s.On = r.On;
    s.BeatNo = 0;
    s.Pitch = r.Pitch;
    s.Volume = r.Volume;
    s.Duration = r.Duration;
    // Beat numbers in the plan start at 1, so beat 1 is pool[0]. Below 1 the step keeps the empty
    // beat of FreshStep.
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
    // The folder is remembered only after a file was chosen, so the next dialog opens there;
    // closing the dialog keeps the earlier one.
    if (const std::string at = composer::songwindow::FolderOfPath(*chosen); !at.empty())
      eng::SetIniValue("General", "PictureSelectPath", at);
  }, true, true);
  return changed;
}

// Makes sure Tune has its rendered wave, reading it from Folder by its name if need be. Reading
// replaces the whole record and LoadedTune as well, so changes in Tune that were not saved are
// lost unless its wave is already valid.
bool LoadRenderedTune(eng::TuneRec& tune, const std::string& folder) {
  if (tune.TuneWaveValid) return true;
  const std::string file = folder + tune.Name + ".QvTun";
  eng::TunOpnSavClass files;
  files.Load_Tune(file, 0);
  tune = eng::LoadedTune;
  if (!tune.TuneWaveValid) {
    eng::RenderTunePreview(tune);
    // Save_Tune writes what is in LoadedTune, so the rendered record must be put there before the
    // call.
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
  // When ResolveFile finds no path, the plain one is used.
  eng::DeleteFileSafe(eng::ResolveFile(file).empty() ? file : eng::ResolveFile(file));
  eng::DeleteFileSafe(folder + tune.Name + ".bmp");
  return true;
}

// Three outcomes: the index of the named tune, 0 when a filled cache lacks it, or nullopt when the
// cache was empty and has just been loaded. After nullopt the name has not been looked up yet, so
// the caller has to ask again.
std::optional<int32_t> CachedTuneOrLoad(const std::string& name, const std::string& folder) {
  if (eng::TuneCacheCount > 0) {
    for (int32_t i = 1; i <= eng::TuneCacheCount; ++i)
      if (LowerAscii(eng::TuneCache[size_t(i)].Name) == LowerAscii(name)) return i;
    return 0;
  }
  eng::BusyPointer hourglass;
  eng::Hosts::Get().ShowProgressPic(true);
  LoadTuneCache(folder);
  ShowHelpClue("");
  eng::Hosts::Get().ShowProgressPic(false);
  return std::nullopt;
}

QString NoTunesText(const std::string& folder) {
  return QString::fromStdString(" No Tune file found to show here.\n Tunes folder: " + folder +
                                "\n This needs tune '.QvTun' file & 32x32 picture '.bmp' file as pair.\n"
                                " Please reinstall the software.");
}

// Both edges count as inside, so a cell at left 10 takes x from 10 to 42. A point between cells
// gives 0.
int32_t GridHit(double x, double y, int32_t firstShownRow, GridCell (*cell)(int32_t, int32_t)) {
  int32_t hit = 0;
  for (int32_t i = 1; i <= eng::TuneCacheCount; ++i) {
    const GridCell c = cell(i, firstShownRow);
    if (c.left <= x && x <= c.left + 32 && c.top <= y && y <= c.top + 32) hit = i;
  }
  return hit;
}

void ShowGridScroll(QScrollBar* bar, bool& updating, const ScrollRange& range, int32_t row) {
  // Setting the maximum or the value can emit valueChanged. The raised flag makes the handler of
  // FollowGridScroll ignore that, or the grid would redraw itself from its own update.
  updating = true;
  bar->setEnabled(range.enabled);
  // The maximum goes first, as setValue limits the row to the current range.
  bar->setMaximum(range.maximum);
  bar->setValue(row);
  updating = false;
}

// Draws the tunes in view and puts the highlight on the selected one. False means the selected
// tune is scrolled out or there is none, so the highlight was not moved.
bool DrawTuneGrid(QPainter& p, int32_t count, int32_t firstShownRow, int32_t height, GridCell (*cell)(int32_t, int32_t),
                  int32_t selected, QLabel* highlight) {
  bool selectedInView = false;
  for (int32_t i = 1; i <= count; ++i) {
    const GridCell c = cell(i, firstShownRow);
    if (!CellInView(c, height)) continue;
    if (i != selected) {
      p.setPen(IsOriginalTune(eng::TuneCache[size_t(i)].CreatedBy, eng::BrandWord) ? QColor(0, 0, 255)
                                                                                   : QColor(192, 0, 0));
      // With a one pixel pen this covers 34 x 34 pixels, a frame just outside the 32 x 32 picture.
      p.drawRect(c.left - 1, c.top - 1, 33, 33);
    } else {
      highlight->move(c.left - 5, c.top - 5);
      selectedInView = true;
    }
    p.drawImage(QRect(c.left, c.top, 32, 32), PictureImage(eng::TuneCache[size_t(i)].Picture));
  }
  return selectedInView;
}

void AskToSelectTune() {
  ShowHelpClue("Click on a picture to select a tune");
  ShowMsgBox("Select a Tune first.");
  ShowHelpClue("");
}

// Shows the first Count entries of kTuneMenuItems, so Count must not exceed that table.
int32_t PopupTuneMenu(int32_t count) {
  std::vector<platform::ui::MenuItem> items;
  for (int32_t k = 0; k < count; ++k) items.push_back({kTuneMenuItems[k]});
  return platform::ui::PopupMenus::Get().Popup(items);
}

// Swaps the selected tune with the one at the target and lets Selected follow it. Only the cache
// in memory changes; writing the order is up to the caller.
bool MoveCachedTune(int32_t item, int32_t& selected, int32_t columns) {
  const auto target = MoveTarget(item, selected, eng::TuneCacheCount, columns);
  if (!target) return false;
  std::swap(eng::TuneCache[size_t(selected)], eng::TuneCache[size_t(*target)]);
  selected = *target;
  return true;
}

void ShowBeatIconClue(QWidget* frame, int32_t step) {
  const std::string& name = Step(step).Beat.Name;
  ShowHelpClue("Click on the icon to choose an instrument beat");
  frame->setToolTip(QString::fromStdString(name.empty() ? "Click here" : name));
}

void ShowPianoClue(QWidget* frame, std::string_view store) {
  frame->setCursor(StorePointer(store, "PianoCursorImg"));
  ShowHelpClue("Click on a piano key to change pitch");
}

void ShowLevelClue(LevelZone zone) {
  ShowHelpClue(zone == LevelZone::Volume     ? "Volume Slider, Click on the slider to change Volume"
               : zone == LevelZone::Duration ? "Duration slider, Click on the slider to change Duration"
                                             : "");
}

// StepOffset and Changed are kept as references to the owner's own variables, and the connections
// capture this object, so it has to live as long as they can fire.
StepFrameControls::StepFrameControls(QObject* owner, QComboBox* count, QScrollBar* scroll, Layout layout, float leadIn,
                                     int32_t& stepOffset, bool& changed, std::function<void()> draw,
                                     std::function<void(float)> play)
    : count_(count),
      scroll_(scroll),
      layout_(layout),
      leadIn_(leadIn),
      stepOffset_(stepOffset),
      changed_(changed),
      draw_(std::move(draw)),
      play_(std::move(play)) {
  for (auto [text, value] :
       {std::pair{"8 Steps", 8}, {"16 Steps", 16}, {"32 Steps", 32}, {"64 Steps", 64}, {"Other...", -1}})
    count_->addItem(text, value);
  QObject::connect(count_, QOverload<int>::of(&QComboBox::activated), owner, [this](int index) {
    if (countSuppressed_) return;
    Guarded([&] { CountClick(count_->itemData(index).toInt()); });
  });
  QObject::connect(scroll_, &QScrollBar::valueChanged, owner, [this](int v) {
    if (scrollSuppressed_) return;
    Guarded([&] {
      // The offset runs against the bar: scrolling to 40 puts the steps 40 pixels left of the rest
      // offset.
      stepOffset_ = kStepRestOffset - v;
      draw_();
    });
  });
}

void StepFrameControls::SelectCount() {
  countSuppressed_ = true;
  int index = count_->findData(eng::EditedTune.StepCount);
  // A count that is not in the list, such as 12, shows as "Other...".
  if (index < 0) index = count_->findData(-1);
  count_->setCurrentIndex(index);
  countSuppressed_ = false;
}

// Puts the steps back at rest and fits the bar to the step count. The caller draws afterwards,
// since the bar's own handler is held off here.
void StepFrameControls::ResetScroll() {
  stepOffset_ = kStepRestOffset;
  scrollSuppressed_ = true;
  // With a frame 500 wide, 32 steps give 1120 - 400 = 720, while 8 steps give 280 - 400 = -120,
  // which is raised to 10.
  const int32_t maximum =
      std::max(10, int32_t(std::nearbyint(35.0 * eng::EditedTune.StepCount - 0.8 * layout_.frameWidth)));
  scroll_->setMaximum(maximum);
  scroll_->setValue(layout_.restValue);
  scroll_->setPageStep(layout_.pageStep);
  scrollSuppressed_ = false;
}

void StepFrameControls::MenuClick(int32_t item, int32_t menuStep) {
  if (!RunStepMenu(item, menuStep)) return;
  changed_ = true;
  draw_();
}

void StepFrameControls::CountClick(int32_t value) {
  const auto count = AskStepCount(value);
  if (!count) {
    // The box already shows the entry just clicked, so a cancelled question sets it back to the
    // tune's real count.
    SelectCount();
    return;
  }
  ResizeSteps(eng::EditedTune, *count);
  changed_ = true;
  SelectCount();
  // The steps must be resized before this, as the scroll range is worked out from StepCount.
  ResetScroll();
  draw_();
  play_(leadIn_);
}

void StepFrameControls::ChangeAllClick() {
  if (!ChangeAllBeats()) return;
  changed_ = true;
  draw_();
}

// Makes both marks hidden, as children of Frame, and a timer that stays off until PlayTune.
// StepOffset is a reference, so the marks follow scrolling without being told.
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

// Stopping first turns the timer off, so the marks don't run over the steps while a single step
// sounds.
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

// A 0 before the marks have been shown means the tune has not reached its steps, so the timer
// keeps running. Once they have been shown, 0 means playing has ended, and Stop hides them.
void StepCursor::Tick() {
  if (const int32_t c = MovePlayCursor(Playing, PlayingOn, stepOffset_); c != 0) {
    Shown = true;
    StepNo = c;
  } else if (Shown) {
    Stop();
  }
}

// Passes presses, moves and releases to Body, and leaves other events unhandled.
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
        // The marks lie over the steps and would swallow the click, so it is passed on as a press
        // at the mark's centre: half of 30 x 15 added to its place in the frame.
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
