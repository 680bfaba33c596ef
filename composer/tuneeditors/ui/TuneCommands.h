#pragma once
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "composer/engine/Globals.h"
#include "composer/tuneeditors/BeatChooser.h"
#include "composer/tuneeditors/StepEditor.h"
#include "platform/ui/Timers.h"

// The commands the tune window and the older tune editor share, acting on EditedTune (steps
// 1..StepCount): plays, the step menu, the step count, Change All, a step's beat choice, Random
// Tune from a set of content folders, the picture choice, and a collection tune loaded, rendered and
// written back. Each shows its own notes; the windows redraw after them. Also the pieces of the
// collection grid the tune window and the older tune chooser share.
namespace composer::tuneeditors::ui {

// The step menu's captions (item 2 and 5 are separators).
inline constexpr const char* kStepMenu[8] = {"Move all to left", "Move all to right", "-", "Move Step to left",
                                             "Move Step to right", "-", "Insert Step", "Delete Step"};

// A new step: off, volume and duration 100, an empty wave.
composer::engine::StepRec FreshStep();
// Renders EditedTune when stale and plays it with a lead-in (none at 0); true when it plays.
bool PlayEditedTuneWave(float leadIn);
// While a play runs: the step the play cursor stands on (the play position brought up to date);
// 0 when nothing plays.
int32_t PlayCursorStep();
// While a play runs: Playing moved over the cursor's step (columns from StepOffset), PlayingOn as
// well when that step is on; answers the step, 0 when nothing plays (the pictures stay).
int32_t MovePlayCursor(QLabel* playing, QLabel* playingOn, int32_t stepOffset);
// The hover over the blinking highlight of collection tune SelNo: its help clue and its name as the
// highlight's tool tip (both empty when no tune is chosen).
void ShowChosenTuneClue(QLabel* highlight, int32_t selNo);
// A step's own wave (pitch, volume, duration applied), status "Playing Beat".
void PlayStepWave(int32_t step);
// A step's beat as recorded, status "Playing Step".
void PlayStepBeatWave(int32_t step);
// Runs step menu item Item on MenuStep with the refusals' notes; true when the tune changed.
bool RunStepMenu(int32_t item, int32_t menuStep);
// The step count for list value Value (-1 asks with "Other..." until valid); none when cancelled.
std::optional<int32_t> AskStepCount(int32_t value);
// Change All: a chosen beat into every step; true when the tune changed.
bool ChangeAllBeats();
// The beat chooser for step Step; a chosen beat also goes to every later step without one. True
// when the tune changed.
bool ChooseStepBeat(int32_t step);
// Fills EditedTune with a random tune from the Stars pictures and Beats sounds of Folders.
void MakeRandomTune(const composer::engine::ContentFolders& folders);
// The picture dialog; true when EditedTune took a new picture.
bool ChangeTunePicture();
// Makes Tune (a collection entry of Folder) playable: loaded in full, rendered when the file has no
// rendering and written back (also when its cache side file is missing). True when it has a wave.
bool LoadRenderedTune(composer::engine::TuneRec& tune, const std::string& folder);
// The delete of a collection tune: originals refused unless allowed, then the question; on Yes the
// tune file and its picture are removed from Folder. True when deleted.
bool DeleteCollectionTune(const composer::engine::TuneRec& tune, const std::string& folder);

// The step count list and the horizontal scroll bar of a step frame, the same in the tune window and
// the older tune editor, with the commands that rewrite EditedTune's steps from them.
class StepFrameControls {
 public:
  struct Layout {
    int frameWidth;  // the visible width of the step frame
    int restValue;   // the scroll bar's value with the steps at rest
    int pageStep;
  };
  // Fills Count with the step counts ("Other..." last) and ties it and Scroll to Owner's frame: a
  // chosen count runs CountClick, a scroll moves StepOffset and redraws. The commands raise Changed
  // when the tune changed; Draw redraws the steps and Play plays EditedTune with a lead-in.
  StepFrameControls(QObject* owner, QComboBox* count, QScrollBar* scroll, Layout layout, float leadIn,
                    int32_t& stepOffset, bool& changed, std::function<void()> draw, std::function<void(float)> play);

  // EditedTune's step count selected in the list ("Other..." for a count it does not hold).
  void SelectCount();
  // StepOffset at rest and the scroll bar's range for EditedTune's steps.
  void ResetScroll();
  // Step menu item Item on MenuStep.
  void MenuClick(int32_t item, int32_t menuStep);
  // The step count for list value Value: EditedTune resized, the frame reset and the tune played.
  void CountClick(int32_t value);
  // Change All.
  void ChangeAllClick();

 private:
  QComboBox* count_;
  QScrollBar* scroll_;
  Layout layout_;
  float leadIn_;
  int32_t& stepOffset_;
  bool& changed_;
  std::function<void()> draw_;
  std::function<void(float)> play_;
  bool scrollSuppressed_ = false, countSuppressed_ = false;
};

// The tune collections' windows (the tune window and the older tune chooser):
// The tune cache, when it holds tunes already: the index of the tune named Name in it (0 for none).
// Otherwise none, and the tunes of Folder are loaded into it under the hourglass.
std::optional<int32_t> CachedTuneOrLoad(const std::string& name, const std::string& folder);
// The grid's note when Folder holds no tunes.
QString NoTunesText(const std::string& folder);
// The entry whose picture (of Cell's grid, FirstShownRow at the top) holds (X, Y); the last one
// when several do, 0 for none.
int32_t GridHit(double x, double y, int32_t firstShownRow, GridCell (*cell)(int32_t, int32_t));
// The grid's scroll bar set to Range at Row, its own change notice held back by Updating.
void ShowGridScroll(QScrollBar* bar, bool& updating, const ScrollRange& range, int32_t row);
// Draws the pictures in view of the tune cache's first Count entries on P (Cell's grid, FirstShownRow at the top,
// Height high), each framed blue for an original tune and red for another, but entry Selected (none at 0), which
// Highlight is moved under instead. True when Selected is in view.
bool DrawTuneGrid(QPainter& p, int32_t count, int32_t firstShownRow, int32_t height, GridCell (*cell)(int32_t, int32_t),
                  int32_t selected, QLabel* highlight);
// The notes for a play of the chosen tune while none is chosen.
void AskToSelectTune();
// The tune grid's pop-up menu of its first Count items ("Move Up" … "Delete"): the item chosen,
// from 0, or -1 when none was.
int32_t PopupTuneMenu(int32_t count);
// Moves the tune cache's entry Selected one place by Item (0 up, 1 down, 2 left, 3 right) in a
// grid of Columns, swapping it with the entry there, and follows it with Selected. False when
// there is no such place.
bool MoveCachedTune(int32_t item, int32_t& selected, int32_t columns);

// The step frames' hover notes over a step that is on: its beat icon (the beat's name as Frame's
// tool tip), its piano keys (Store's piano pointer) and its level bars.
void ShowBeatIconClue(QWidget* frame, int32_t step);
void ShowPianoClue(QWidget* frame, std::string_view store);
void ShowLevelClue(LevelZone zone);

// A pointer event as the tune windows' filters see it: a press, a move or a release.
struct PointerEvent {
  bool press, move, release;
  const QMouseEvent& mouse;
};

// The play cursor of a step frame, the same in the tune window and the older tune editor: Playing
// over the cursor's step and PlayingOn as well when that step is on, moved by a 40 ms timer while
// the edited tune plays.
class StepCursor {
 public:
  using StepPressFn = std::function<void(Qt::MouseButton, double, double)>;
  // The two pictures ("PlayingStepImg" and "PlayingOnStepImg" of Store), hidden, on Frame, whose
  // steps are laid out from StepOffset; a press on them goes to the frame's StepPress.
  StepCursor(QWidget* frame, std::string_view store, const int32_t& stepOffset, StepPressFn stepPress);
  ~StepCursor();
  StepCursor(const StepCursor&) = delete;
  StepCursor& operator=(const StepCursor&) = delete;

  // Renders EditedTune when stale and plays it with a lead-in, the cursor following.
  void PlayTune(float leadIn);
  // A step's own wave or its beat, the cursor stopped first.
  void PlayStepSound(int32_t step);
  void PlayStepBeat(int32_t step);
  // Timer off, cursor back at step 1 and hidden.
  void Stop();
  // Moves the cursor to the playing step; stops it once the play has ended.
  void Tick();
  platform::ui::Timer& Timer() { return *timer_; }

  // The head of the tune windows' pointer filters: a press, move or release runs Body guarded
  // (other events pass), and a press on the cursor's pictures is a press on the step beneath
  // (StepPress at the picture's middle). True when the event was taken.
  bool FilterPointer(QObject* watched, QEvent* e, const std::function<bool(const PointerEvent&)>& body);

  QLabel* Playing;
  QLabel* PlayingOn;
  int32_t StepNo = 1;
  bool Shown = false;

 private:
  const int32_t& stepOffset_;
  StepPressFn stepPress_;
  std::unique_ptr<platform::ui::Timer> timer_;
};

}  // namespace composer::tuneeditors::ui
