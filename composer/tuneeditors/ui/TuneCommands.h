#pragma once
#include <QLabel>
#include <cstdint>
#include <optional>
#include <string>

#include "composer/engine/Globals.h"

// The commands the tune window and the older tune editor share, acting on EditedTune (steps
// 1..StepCount): plays, the step menu, the step count, Change All, a step's beat choice, Random
// Tune from a set of content folders, the picture choice, and a collection tune loaded, rendered and
// written back. Each shows its own notes; the windows redraw after them.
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

}  // namespace composer::tuneeditors::ui
