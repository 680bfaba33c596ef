/*
 * Builds the table of tool buttons for the main window's two bars and answers lookups by button
 * name. InitToolButtonGroups resets the groups, appends the names from a fixed table, then reads
 * the stored fold states and assigns the bars. It has to run before the lookups, which until then
 * find empty groups. Group and button numbers start at 1 throughout, while the arrays behind them
 * start at 0, hence the repeated "- 1".
 */
#include "editor/mainwindow/ToolButtonRegistry.h"

#include <initializer_list>

#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::mainwindow {

namespace {

// The buttons of groups 1 to 12 in order; the names are the pictures' keys and the dispatch's words.
const std::array<std::initializer_list<const char*>, kToolGroupCount>& ButtonNames() {
  // A button's place here becomes its group and index: "Play Loop" is the second entry of the
  // tenth list, so it is found as group 10, button 2. Lookups compare whole strings, so letter
  // case and spaces count and a changed spelling breaks callers that use the old one.
  static const std::array<std::initializer_list<const char*>, kToolGroupCount> names = {{
      {"File New", "File Open", "File Close", "File Save", "File Save As", "File Save As MP3", "File Save Selected",
       "File Change Size", "File Format"},
      {"Edit Undo", "Edit Copy", "Edit Copy to New", "Edit Copy Another File", "Edit Cut", "Edit Delete",
       "Edit Trim", "Edit Overlap", "Edit Paste Replace", "Edit Paste Insert", "Edit Paste Multi Insert",
       "Edit Paste Mix", "Edit Paste Modulate", "Edit Paste Cross Fade", "Edit Paste New"},
      {"Volume Maximize", "Volume Fade Out", "Volume Fade In", "Volume Change", "Volume Compress Simple",
       "Volume Compress Dynamic", "Volume Silence"},
      {"Draw with Pencil", "Draw Done", "Generate Insert Silence", "Generate Sine Wave", "Generate Noise"},
      {"Effects Equalizer", "Effects Band pass", "Effects Noise Choose", "Effects Noise Filter", "Effects Echo",
       "Effects Reverb", "Effects Modulate", "Effects Strech Shrink", "Effects Delete Silence"},
      {"Transform Reverse", "Transform Invert", "Transform Move Up Down", "Transform Forward Back",
       "Transform Interchange", "Transform Channel Mix"},
      {"Bookmark Add Selection", "Bookmark Add View", "Bookmark Add Play", "Bookmark Add Enter Value",
       "Bookmark Delete Selected", "Bookmark Delete One", "Bookmark Go To", "Bookmark Manage"},
      {"Tools Cd Ripper", "Tools Options", "Help"},
      {"Play Main Selection", "Play All", "Play Viewing Area", "Play Replay", "Play Replay Reverse", "Play Pause",
       "Play Stop", "Play Record"},
      {"Play U - Turn", "Play Loop", "Play Gear Normal", "Play Gear Change", "Play Gear FineChange", "Play Speed"},
      {"View Zoom Mouse", "View Zoom InOut", "View Zoom In", "View Zoom Out", "View Previous", "View 1", "View All",
       "View Selected", "View Play", "View Bookmark", "View Pan"},
      {"Select Reset", "Select With Mouse", "Select Start With Mouse", "Select End With Mouse", "Select Previous",
       "Select All", "Select Viewing Area", "Select Playing Area", "Select Bookmark"},
  }};
  return names;
}

// Applies only while no fold state is stored; a stored value wins.
bool FoldedByDefault(int32_t g) { return g >= 4 && g <= 7; }

}  // namespace

std::string GroupVisibleKey(int32_t g) { return "GroupVisible" + std::to_string(g); }
std::string DisplayVisibleKey(int32_t n) { return "DisplayVisible" + std::to_string(n); }

// Only exactly 1 unfolds, so a stored "0" or "2" both leave the group folded.
bool UnfoldedValue(const std::string& value) { return editor::core::LeadingNumber(value).value == 1.0; }

void ToolButtonRegistry::InitToolButtonGroups() {
  for (int32_t g = 1; g <= kToolGroupCount; ++g) {
    ToolGroupRec& group = Group(g);
    // Resetting the group first keeps a second call from appending the same buttons again, and
    // puts Visible and Bar back to their defaults.
    group = ToolGroupRec{};
    for (const char* name : ButtonNames()[static_cast<size_t>(g - 1)]) AddToolButtonName(g, name);
  }
  for (int32_t g = 1; g <= kToolGroupCount; ++g) {
    const std::string stored =
        editor::core::GetIniValue("ToolButton", GroupVisibleKey(g), FoldedByDefault(g) ? "0" : "1");
    Group(g).Visible = UnfoldedValue(stored);
    // Groups 1 to 8 need no branch: the reset above left them on bar 1.
    if (g >= 9) Group(g).Bar = 2;
  }
}

// The new button keeps the defaults of its record: visible, enabled, Row and Span 0 until a layout
// places it. Appending may move the group's vector, so don't hold a reference to a button across
// this call.
void ToolButtonRegistry::AddToolButtonName(int32_t g, const std::string& name) {
  ToolButtonRec b;
  b.Name = name;
  Group(g).Buttons.push_back(std::move(b));
}

// The scan doesn't stop at a hit, so a later button of the same name overwrites the earlier
// result. Check for 0 before passing the result to Button() or Group(): they subtract 1 without a
// range check.
void ToolButtonRegistry::GetGrpNoAndBtnIndexByName(const std::string& name, int32_t& group, int32_t& index) const {
  group = 0;
  index = 0;
  for (int32_t g = 1; g <= kToolGroupCount; ++g)
    for (int32_t k = 1; k <= Group(g).ButtonCount(); ++k)
      if (Group(g).Buttons[static_cast<size_t>(k - 1)].Name == name) {
        group = g;
        index = k;
      }
}

// Counts hidden buttons and those of folded groups too.
int32_t ToolButtonRegistry::ButtonTotal() const {
  int32_t n = 0;
  for (int32_t g = 1; g <= kToolGroupCount; ++g) n += Group(g).ButtonCount();
  return n;
}

}  // namespace editor::mainwindow
