#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace editor::mainwindow {

// One tool button. Its name is its identity: the key of its pictures, the word the click
// dispatch, the hover texts and every state change find it by.
struct ToolButtonRec {
  std::string Name;
  bool Visible = true;    // the layout skips a button whose flag is false
  bool Disabled = false;  // changed only through the tool-button picture manager
  int32_t Row = 0;        // row of its bar where the layout last placed it (1-based)
  int32_t Span = 0;       // its index among that row's spans (1-based)
};

// One tool group: unfolded (Visible) it shows its buttons, folded only its arrow.
struct ToolGroupRec {
  bool Visible = true;
  int32_t Bar = 1;  // 1 for groups 1 to 8, 2 for 9 to 12
  std::vector<ToolButtonRec> Buttons;  // button k is Buttons[k - 1]
  int32_t ButtonCount() const { return static_cast<int32_t>(Buttons.size()); }
};

constexpr int32_t kToolGroupCount = 12;

// The twelve tool groups of the main window's two bars, filled once when the frame loads and kept
// for the whole run; groups never change bar, buttons never change name or order. Group g is
// Group(g), g from 1 to 12. User-interface thread only.
class ToolButtonRegistry {
 public:
  ToolGroupRec& Group(int32_t g) { return groups_[static_cast<size_t>(g - 1)]; }
  const ToolGroupRec& Group(int32_t g) const { return groups_[static_cast<size_t>(g - 1)]; }
  ToolButtonRec& Button(int32_t g, int32_t k) { return Group(g).Buttons[static_cast<size_t>(k - 1)]; }
  int32_t GroupCount() const { return kToolGroupCount; }

  // Fills the groups with their buttons (every button and group visible), then unfolds group n
  // exactly when ToolButton/"GroupVisible<n>" reads 1 (default "1"; "0" for groups 4 to 7) and
  // puts groups 9 to 12 on bar 2. Any earlier content goes.
  void InitToolButtonGroups();
  // Appends a button named Name to group G.
  void AddToolButtonName(int32_t g, const std::string& name);
  // The last button named exactly Name: its group and index; both 0 when no button has the name.
  void GetGrpNoAndBtnIndexByName(const std::string& name, int32_t& group, int32_t& index) const;
  // Total number of buttons.
  int32_t ButtonTotal() const;

 private:
  std::array<ToolGroupRec, kToolGroupCount> groups_;
};

// The settings key of group G's or display panel N's fold state ("GroupVisible3", "DisplayVisible1").
std::string GroupVisibleKey(int32_t g);
std::string DisplayVisibleKey(int32_t n);
// Whether a stored fold value means unfolded: its numeric value is 1 ("1", " 1", "1.0"); any other
// text, a number or not, means folded.
bool UnfoldedValue(const std::string& value);

}  // namespace editor::mainwindow
