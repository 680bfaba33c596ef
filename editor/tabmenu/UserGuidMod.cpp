/*
 * Chooses the help sentence for the control under the pointer and hands it to ShowStatusGuide. For
 * tool buttons, ToolButtonShowUserGuide picks a procedure by group number; that procedure names
 * its text table, the button's name is read from the frame's registered tool bars, and the name is
 * looked up in the table. The link between bars and texts is therefore the name, not the position,
 * so buttons can be reordered without touching the texts. The remaining functions send fixed
 * sentences chosen by a small code and need no tool bars.
 */
#include "editor/tabmenu/UserGuidMod.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/core/Guides.h"
#include "editor/mainwindow/ToolBars.h"

namespace editor::tabmenu {

namespace {

using Row = std::pair<std::string_view, std::string_view>;
// The group number is stored and compared, so a table is found by this number and not by its place
// in the list.
struct Table {
  int32_t group;
  std::vector<Row> rows;
};

// Group by group, the texts of the tool buttons, keyed by the buttons' names.
const std::vector<Table>& Tables() {
  // Built once, on the first call, and kept until the program ends. The rows are views of string
  // literals, which live just as long, so nothing dangles. A key has to equal the button's name
  // exactly, including case and spaces, as in "Play U - Turn"; renaming a button without its key
  // leaves the button with an empty text.
  static const std::vector<Table> tables = {
  {1, {
      {"File New", "Use this button to create a new audio file."},
      {"File Open", "Use this button to open an existing audio file."},
      {"File Close", "Use this button to close an opened file."},
      {"File Save", "Use this button to save changes to the current audio file."},
      {"File Save As", "Use this button to save the current audio file with another name."},
      {"File Save As MP3", "Use this button to save the current audio file as Mp3 file."},
      {"File Save Selected", "Use this button to save selected audio to a new file."},
      {"File Change Size", "Use this button to change the size/duration of the current audio file."},
      {"File Format", "Use this button to change audio format of the current audio file."},
  }},
  {2, {
      {"Edit Undo", "Use this button to reverse the last changes to the audio/waveform."},
      {"Edit Copy", "Use this button to copy the audio/waveform in the selected range to clipboard."},
      {"Edit Copy to New", "Copy the selected audio/waveform and paste in a new file."},
      {"Edit Copy Another File", "Copy the audio/waveform from another file in the disk to clipboard."},
      {"Edit Cut", "Use this button to cut the selected audio/waveform (Delete and copy to clip board)."},
      {"Edit Delete", "Use this button to delete audio/waveform in the selected range."},
      {"Edit Trim", "Use this button to keep the audio/waveform only in the selected range and delete the ramaining."},
      {"Edit Overlap", "Cut and overlap the audio/waveform in the selected range (used to reduce the duration with out loosing audio)."},
      {"Edit Paste Replace", "Paste the copied audio/waveform at the selected location replacing the original audio."},
      {"Edit Paste Insert", "Insert the copied audio/waveform at the selected location moving the original audio."},
      {"Edit Paste Multi Insert", "Insert multiple looping copies of copied audio/waveform at the selected location moving the original audio."},
      {"Edit Paste Mix", "Mix the copied audio/waveform at the selected location with the original audio."},
      {"Edit Paste Modulate", "Merge the copied audio/waveform at the selected location modulating with the original audio (This will creat special sound)."},
      {"Edit Paste Cross Fade", "Mix the copied audio/waveform at the selected location with the original audio with a gradual volume change."},
      {"Edit Paste New", "Create a new file with the copied audio/waveform."},
  }},
  {3, {
      {"Volume Maximize", "Use this button to Maximize the volume for the select area."},
      {"Volume Fade Out", "Use this button to Fade-out. Fade-out is volume gradually reducing to silence."},
      {"Volume Fade In", "Use this button to Fade-in. Fade-in is volume gradually increasing from silence to normal."},
      {"Volume Change", "Use this to change the volume from the current level, like a local increase or decrease for a selected part."},
      {"Volume Compress Simple", "Adjust the volume to a percentage of normal level. Bringing the highest point with in the selected part to maximum level is 100%."},
      {"Volume Compress Dynamic", "Adjust the volume dynamically at every moment to a percentage of normal level. Audio with varying volume level can be made to one level."},
      {"Volume Silence", "Use this button to make the selected part silent."},
  }},
  {4, {
      {"Draw with Pencil", "Use this button and then scratch on screen to draw directly with mouse."},
      {"Draw Done", "Use this button when you are done with drawing directly with mouse."},
      {"Generate Insert Silence", "Use this button to insert Silence"},
      {"Generate Sine Wave", "Use this button to generate Sine wave choosing frequency"},
      {"Generate Noise", "Use this button to generate Noise"},
  }},
  {5, {
      {"Effects Equalizer", "Use this button to equalize the volume of different frequency bands."},
      {"Effects Band pass", "Use this button to stop few frequency bands allowing other frequency bands."},
      {"Effects Noise Choose", "Before noise filtering, select small part of only noise and use this button to let the program define noise pattern in your audio."},
      {"Effects Noise Filter", "Filter noise keeping only the original audio. You should have done 'Choose Pure Noise' before this command."},
      {"Effects Echo", "Use this button to add echo to the audio. One or more repeated sound behind the original sound."},
      {"Effects Reverb", "Use this button to add reverb to the audio. Effect like playing in a hall."},
      {"Effects Modulate", "This will modulate the original audio with different frequencies. This modifies the voice to various robotic sounds."},
      {"Effects Strech Shrink", "This will stretch the sound from female voice to male voice and vise-versa."},
      {"Effects Delete Silence", "This will delete the unwanted silence part to save the time."},
  }},
  {6, {
      {"Transform Reverse", "Use this button to reverse the audio for the selected part. Sound will play like reverse play."},
      {"Transform Invert", "Use this button to invert the waveform for the selected part. Positive sample becomes negative and vise-versa, no audible difference."},
      {"Transform Move Up Down", "Use this button to move the waveform up or down. Used to avoid the waveform going out of limit while mixing various frequency sounds."},
      {"Transform Forward Back", "Use this button to move the waveform forward or back in time. Used to adjust the timing."},
      {"Transform Interchange", "This will interchange left and right."},
      {"Transform Channel Mix", "Used to add or subtract two (left and right) channels and put the result in one."},
  }},
  {7, {
      {"Bookmark Add Selection", "Use this button to add the current selection to bookmark."},
      {"Bookmark Add View", "This will add the current viewing area to bookmark."},
      {"Bookmark Add Play", "This will add the just played range to bookmark."},
      {"Bookmark Add Enter Value", "Adds a bookmark by entering values."},
      {"Bookmark Delete Selected", "Deletes all the bookmarks with in the current selection."},
      {"Bookmark Delete One", "Use this to delete a bookmark by choosing from the list."},
      {"Bookmark Go To", "Use this to view a bookmark by choosing from the list."},
      {"Bookmark Manage", "This will open the Manage bookmark window, to edit and view properties of all bookmarks."},
  }},
  {8, {
      {"Tools Cd Ripper", "Use this button to visit our website to download free CD Ripper/Extractor."},
      {"Tools Options", "Use this button to open the options window to set display and other options."},
      {"Help", "Use this button to read help document"},
  }},
  {9, {
      {"Play Main Selection", "Use this button to play selected area."},
      {"Play All", "Use this button to play all."},
      {"Play Viewing Area", "Use this button to play viewing range."},
      {"Play Replay", "Use this button to replay the last played (play selection on scale)."},
      {"Play Replay Reverse", "Use this button to reverse replay the last played (play selection on scale)."},
      {"Play Pause", "Use this button to pause or continue the currently playing sound."},
      {"Play Stop", "Use this button to stop the currently playing sound."},
      {"Play Record", "Use this button to record audio. Record from source like mic, external player etc.."},
  }},
  {10, {
      {"Play U - Turn", "Use this button to toggle/change the play direction of currently playing sound."},
      {"Play Loop", "Click to toggle between Loop ON and OFF (toggle between play loop and play once)."},
      {"Play Gear Normal", "Click here to bring back the playing speed gear and play speed slider to normal speed. (Set to 100%)"},
      {"Play Gear Change", "Click here to change the playing speed gear. Toggle between 50%, 100%, 200% and 300%"},
      {"Play Gear FineChange", "Click here to fine change the playing speed gear. Toggle between 70%, 80%, 90%, 100% and 110%"},
      {"Play Speed", "Shows the forward and reverse play speed (tempo %)."},
  }},
  {11, {
      {"View Zoom Mouse", "Use this button and then click on the screen at two places to zoom/view that area."},
      {"View Zoom InOut", "Use this button and then use Left/Right click on the screen to zoom In/Out at the clicked position."},
      {"View Zoom In", "Use this button to zoom in at screen centre. View smaller part."},
      {"View Zoom Out", "Use this button to zoom out at screen centre. View larger part."},
      {"View Previous", "Use this button to bring back the previous view."},
      {"View 1", "Use this button to zoom in 1:1. One Pixel on the screen will show one sample."},
      {"View All", "Use this button to view the whole file on screen."},
      {"View Selected", "Use this button to zoom/view the current selection."},
      {"View Play", "Use this button to zoom/view the currently playing range."},
      {"View Bookmark", "Use this button to choose a bookmark to view its range."},
      {"View Pan", "Use this button and then use the mouse on the waveform to drag the view (panning or shift the view sideways)."},
  }},
  {12, {
      {"Select Reset", "Use this button to clear the selection (deselect)."},
      {"Select With Mouse", "Simple mouse select. Use this button and click at two places to make a selection."},
      {"Select Start With Mouse", "Use this button to select/adjust the start position selection."},
      {"Select End With Mouse", "Use this button to select/adjust the end position selection."},
      {"Select Previous", "Use this button to bring back the previous selection."},
      {"Select All", "Use this button to select all."},
      {"Select Viewing Area", "Use this button to select the current viewing part."},
      {"Select Playing Area", "Selects the current play range (from play scale)."},
      {"Select Bookmark", "Use this button to choose a bookmark to select its range."},
  }},
  };
  return tables;
}

// The name of the button at (Group, Index) of the frame's bars; empty when there is none.
std::string ButtonName(int32_t group, int32_t index) {
  // The bars are fetched anew on every call rather than kept, so a frame without bars gives an
  // empty name instead of a stale pointer.
  const editor::mainwindow::ToolBars* bars = editor::mainwindow::FrameToolBars();
  // Groups count from 1 up to and including GroupCount. The null test has to stand first, because
  // the range test already reads the registry.
  if (!bars || group < 1 || group > bars->Registry.GroupCount()) return {};
  const auto& buttons = bars->Registry.Group(group).Buttons;
  // Positions count from 1 while the vector counts from 0: with nine buttons, index 9 reads
  // element 8 and index 10 gives an empty name. Index 0 is refused too; it stands for the fold
  // arrow, which ToolButtonShowUserGuide handles earlier.
  if (index < 1 || index > static_cast<int32_t>(buttons.size())) return {};
  return buttons[static_cast<size_t>(index - 1)].Name;
}

// The procedure of table Table: the button's name, looked up in that table.
void ShowButtonText(int32_t table, int32_t group, int32_t index) {
  // The table and the button's group are separate arguments: the group and index find the name,
  // the table supplies the text. When there is no such button the name is empty, no key matches,
  // and an empty text is sent on, so the previous button's sentence isn't passed again.
  editor::core::ShowStatusGuide(ToolButtonGuideText(table, ButtonName(group, index)));
}

}  // namespace

// Searches the tables and then the rows in order, so the first of two equal keys would win. The
// result is a copy that the caller owns. An unknown group or name gives an empty string; for
// example (8, "Help") finds a text, while (1, "Help") doesn't, because a name is sought in its own
// group alone.
std::string ToolButtonGuideText(int32_t group, const std::string& name) {
  for (const Table& t : Tables()) {
    // Skips other groups without stopping the search, so a group split over two tables would still
    // be found completely.
    if (t.group != group) continue;
    for (const auto& [key, text] : t.rows)
      if (key == name) return std::string(text);
  }
  return {};
}

// This procedure and the eleven after it fix the table number and leave g and k to locate the
// button. The dispatcher passes a g equal to the table number. With another g, the name would come
// from that group's bar and a text would appear just when this table happens to hold the same
// name.
void GuideFileButtons(int32_t g, int32_t k) { ShowButtonText(1, g, k); }
void GuideEditButtons(int32_t g, int32_t k) { ShowButtonText(2, g, k); }
void GuideVolumeButtons(int32_t g, int32_t k) { ShowButtonText(3, g, k); }
// The drawing buttons belong to this table as well, under keys that begin with "Draw" instead of
// "Generate".
void GuideGenerateButtons(int32_t g, int32_t k) { ShowButtonText(4, g, k); }
void GuideEffectButtons(int32_t g, int32_t k) { ShowButtonText(5, g, k); }
void GuideTransformButtons(int32_t g, int32_t k) { ShowButtonText(6, g, k); }
void GuideBookmarkButtons(int32_t g, int32_t k) { ShowButtonText(7, g, k); }
void GuideToolsButtons(int32_t g, int32_t k) { ShowButtonText(8, g, k); }
// Playback is split over two tables: starting, pausing, stopping and recording are here, while
// direction, loop and speed are in table 10. A name such as "Play Loop" isn't found through this
// procedure.
void GuidePlayButtons(int32_t g, int32_t k) { ShowButtonText(9, g, k); }
void GuidePlayControls(int32_t g, int32_t k) { ShowButtonText(10, g, k); }
void GuideViewButtons(int32_t g, int32_t k) { ShowButtonText(11, g, k); }
void GuideSelectButtons(int32_t g, int32_t k) { ShowButtonText(12, g, k); }

// One sentence serves the arrows of all groups, so neither a group nor a name is needed.
void GuideFoldArrow() { editor::core::ShowStatusGuide("Click on this small arrow to fold or unfold a button group."); }

// Code 1 is the small arrow on the tab and 2 the tab itself. Other codes make no call, so whatever
// guide was sent last isn't replaced.
void GuideFileTab(int32_t PartCode) {
  if (PartCode == 1)
    editor::core::ShowStatusGuide("File name tab. Click on this small arrow to fold or unfold this file name tab.");
  else if (PartCode == 2)
    editor::core::ShowStatusGuide("File name tab. Click on that tab to switch to that file.");
}

void GuideMousePosition(int16_t Index) {
  // The unused first element lets Index be used directly, without subtracting one. It's a null
  // pointer, so the range test below must keep 0 away from it.
  static constexpr std::array<const char*, 5> texts = {
      nullptr,
      "Current X Position of mouse. hh.mm.ss.ss.",
      "Current sample height at mouse position. Right mouse click to change display option.",
      "Current X Position of mouse. Sample number.",
      "Current Y Position of mouse. Right mouse click to change display option.",
  };
  // Both limits matter: Index is signed, and a negative value cast to size_t would become a huge
  // subscript. The upper limit has to grow with the array if a text is added.
  if (Index >= 1 && Index <= 4) editor::core::ShowStatusGuide(texts[static_cast<size_t>(Index)]);
}

// Code 1 is the forward slider and 2 the reverse one. Code 0 also sends a text, whereas values
// outside 0 to 2 make no call at all.
void GuideSpeedSlider(int16_t Index) {
  if (Index == 0)
    editor::core::ShowStatusGuide("");
  else if (Index == 1)
    editor::core::ShowStatusGuide("This is forward play speed slider. Drag the red pointer to change the play speed.");
  else if (Index == 2)
    editor::core::ShowStatusGuide("This is reverse play speed slider. Drag the red pointer to change the play speed.");
}

// This function and the two after it aren't reachable through ToolButtonShowUserGuide; whoever
// tracks the pointer over those areas calls them directly.
void GuidePlayPosition() { editor::core::ShowStatusGuide("Current playing position is shown there."); }
void GuidePlayStatus() { editor::core::ShowStatusGuide("Play status"); }
void GuideDefault() {
  editor::core::ShowStatusGuide("Move the mouse over any button or control to see its description/help here.");
}

// Entry point for the tool buttons, with both numbers counting from 1 and index 0 meaning the
// group's fold arrow. For (8, 3) it calls GuideToolsButtons(8, 3), which reads the name of the
// third button in group 8 and looks it up in table 8; if that name is "Help", the sentence about
// the help document is sent.
void ToolButtonShowUserGuide(int32_t BtnGrpNo, int32_t BtnIndx) {
  using Procedure = void (*)(int32_t, int32_t);
  // Position n holds the procedure that uses table n, so the order here has to match the table
  // numbers. A new group needs a table, a procedure, an entry here with a larger array size, and a
  // higher limit in the test below.
  static constexpr std::array<Procedure, 13> procedures = {
      nullptr,           GuideFileButtons,  GuideEditButtons,      GuideVolumeButtons, GuideGenerateButtons,
      GuideEffectButtons, GuideTransformButtons, GuideBookmarkButtons, GuideToolsButtons, GuidePlayButtons,
      GuidePlayControls, GuideViewButtons,  GuideSelectButtons};
  // Rejects the null entry at 0, negative numbers and anything past the last procedure before the
  // array is read. Nothing is sent in that case.
  if (BtnGrpNo < 1 || BtnGrpNo > 12) return;
  // Tested before the dispatch because ButtonName refuses index 0, which would turn the arrow's
  // sentence into an empty text. It comes after the group test, so the arrow of an unknown group
  // sends nothing.
  if (BtnIndx == 0) {
    GuideFoldArrow();
    return;
  }
  // BtnGrpNo serves twice: it selects the procedure, and with it the table, and it also tells that
  // procedure which bar group holds the button. An index that is negative or too large isn't
  // caught here; it ends as an empty name in ButtonName.
  procedures[static_cast<size_t>(BtnGrpNo)](BtnGrpNo, BtnIndx);
}

}  // namespace editor::tabmenu
