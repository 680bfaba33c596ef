#pragma once
#include <functional>
#include <memory>
#include <string>

#include "composer/engine/Records.h"

// The flows that open the tune collections window or the beat chooser modally and carry the
// result back. The two windows belong to the tune editors, which bind Choosers() at start-up;
// until then a flow changes nothing.
namespace composer::songwindow::ui {

// The tune collections window as the flows and the start-up use it.
class TuneWindowPort {
 public:
  virtual ~TuneWindowPort() = default;
  bool IsNewTune = false;   // the tune is a new track's tune (set before LoadTuneFiles)
  bool OKClicked = false;   // closed with OK
  bool TuneChanged = false; // EditedTune was changed
  std::string OrgTuneName, CurTuneName;
  // Fills the collection from the user Tunes folder (or finds CurTuneName in it) and builds its view.
  virtual void LoadTuneFiles() = 0;
  // Shows the window modally; it edits EditedTune in place.
  virtual void ShowModally() = 0;
  // Refreshes its view of the tune being edited.
  virtual void UpdateThisTune() = 0;
  // Disables the timer that blinks the chosen tune's highlight.
  virtual void StopBlinkSelected() = 0;
};

// The beat chooser.
class BeatWindowPort {
 public:
  virtual ~BeatWindowPort() = default;
  std::string CurInstrName;  // the beat on entry and the beat chosen
  bool OKClicked = false;
  virtual void LoadBeatFiles() = 0;
  virtual void ShowModally() = 0;
};

struct ChooserWindows {
  // The loaded tune window, loaded (hidden) when it is not; null when there is none in the build.
  std::function<TuneWindowPort*()> TuneFrm2;
  // Unloads the tune window (its variables stay).
  std::function<void()> UnloadTuneFrm2;
  // A newly loaded beat chooser; null when there is none in the build.
  std::function<std::unique_ptr<BeatWindowPort>()> LoadBeatWindow;
};
ChooserWindows& Choosers();

// Opens the tune window for a track's tune (IsNew in and out). True when the track's tune must be
// rendered again: OK was pressed and the tune changed, or it had no picture of its own (none, or
// the blank picture or its blink twin) and took the default tune picture.
bool ChooseTuneForTrack(composer::engine::TuneRec& trackTune, bool& isNew);
// Opens the beat chooser on Name; true (Name the chosen beat) after OK, else Name is unchanged.
bool ChooseBeat(std::string& name);
// Opens the tune window on Name; true (Name the chosen tune) after OK; else Name is the original
// and SpareTune is emptied.
bool ChooseTuneByName(std::string& name);

}  // namespace composer::songwindow::ui
