/*
 * Maps the names of song-window controls to their help clues and passes clue texts on to the
 * host's help line. HelpClueOf only looks up; showing is a separate call to ShowHelpClue, which
 * takes a plain string, so a caller must first check that there is a clue at all.
 */
#include "composer/songwindow/HelpClues.h"

#include <map>

#include "composer/engine/Globals.h"

namespace composer::songwindow {

std::optional<std::string> HelpClueOf(std::string_view control) {
  // Built once, on the first call. The views point at string literals, which live as long as the
  // program, so nothing here may be replaced by a view of a temporary string.
  static const std::map<std::string_view, std::string_view> clues = {
      {"NewBtn", "New button, use it to start making your own new song"},
      {"OpenBtn", "Open button, use it to open an existing song"},
      {"SaveBtn", "Save button, use it to save the song you made"},
      {"EmailBtn", "Email Song button, use it to send this song to your friend by email"},
      {"HelpBtn", "Help button, use it to see help"},
      {"SongTitleChgBtn", "Change button, use it to change 'Song name' and 'Created by'"},
      {"PlayAllBtn", "Play all button, use it to play the full song (all tracks)"},
      {"PlayStopBtn", "Stop play button, use it to stop any playing sound"},
      {"BrushBtn", "Paint brush button, use this to choose paint brush for painting the tracks"},
      {"EraserBtn", "Eraser button, use this to choose eraser for painting the tracks"},
      {"PlayToolBtn", "Play Tool button, choose this button and click on track to play from there"},
      {"TempoSliderImg", "Tempo slider, use it to change the speed of the song"},
      {"TempoPrtImg", "Slide this pointer to adjust tempo"},
      {"TempoLbl", "Tempo percentage, use the tempo slider to change"},
      {"SngDurLbl", "Song duration in seconds"},
      {"Label1", ""},
      {"SngTitleLbl", "Song name, use the 'Change button' to change it"},
      {"SngTitle2Lbl", ""},
      {"SngCreateLbl", "Song created by.., use the 'Change button' to enter your name there"},
      {"SngCreate2Lbl", ""},
      {"ControlFramePic", ""},
      {"MainFrm", ""},
      {"StatusFramePic", kHelpClueHint},
      {"StatusLbl", kHelpClueHint},
      {"Corner3Pic", ""},
      {"SoundStatusLbl", ""},
      {"Label5", ""},
      {"Corner4Pic", ""},
      {"TrackTitlePic", ""},
      {"TrackTuneBtn", "Tune button, Click to choose a tune, keep mouse over it to play"},
      {"TrackAudioBtn", "Recorded button, Click to edit your recording on this track"},
      {"TrackDeleteBtn", "Delete button, Click to delete this track"},
      {"TrackPlayBtn", "Track play button, use it to test play this track"},
      {"TrackAddBtn", "Add Music track button. Use it to add a new music track"},
      {"TrackAddRecBtn",
       "Add Audio track button. Use it to record your voice sound or choose a wav file to add as an audio track"},
      {"TrackTopLbl", ""},
      {"CloseImgBtn", "Close button"},
      {"MaximizeImgBtn", "Maximize button"},
      {"MinimizeImgBtn", "Minimize button"},
      {"RestoreImgBtn", "Restore button"},
  };
  // This clue is joined with BrandWord at each call, so it can't be a view in the table and is
  // answered before the lookup.
  if (control == "AboutBtn") return "About button, use it to read about " + composer::engine::BrandWord;
  const auto it = clues.find(control);
  // The match is exact, including case. No entry and a blank entry differ: "DemoBtn" gives nullopt
  // and the line keeps its text, while "TrackTopLbl" gives an empty string, which clears it.
  if (it == clues.end()) return std::nullopt;
  return std::string(it->second);
}

}  // namespace composer::songwindow

#include "composer/engine/ComposerHost.h"

namespace composer::songwindow {

// The text goes to the host unchanged, a blank one too, since that is how the line is cleared.
void ShowHelpClue(const std::string& text) { composer::engine::Hosts::Get().SetHelpClue(text); }

}  // namespace composer::songwindow
