// The status-line texts of the tool buttons and panels, over the real registry of the tool bars
// and the real settings file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CoreFixture.h"
#include "editor/controls/SkinCatalog.h"
#include "editor/core/MainWindowState.h"
#include "editor/mainwindow/ToolBars.h"
#include "editor/tabmenu/UserGuidMod.h"

namespace {

using namespace editor::tabmenu;

// Calls the guide procedures and reads back what they leave in StatusGuidsLbl of the main window
// state. The fixture fills a real registry of button groups and hands its tool bars to the frame
// pointer; the destructor clears that pointer because the bars die with the fixture. Tests first
// write a known text to the line, so that an emptied line and an untouched one can be told apart.
// Both outcomes occur: a button without a row empties the line, while a code outside a procedure's
// list leaves it alone.
class HoverTexts : public qvtest::CoreTest {
 protected:
  HoverTexts() {
    bars.Registry.InitToolButtonGroups();
    editor::mainwindow::SetFrameToolBars(&bars);
  }
  ~HoverTexts() override { editor::mainwindow::SetFrameToolBars(nullptr); }
  static std::string Line() { return editor::core::MainWindow().StatusGuidsLbl; }
  static void SetLine(const std::string& text) { editor::core::MainWindow().StatusGuidsLbl = text; }
  // Google Test builds a new fixture object for each test, so every test starts from freshly
  // filled groups.
  editor::mainwindow::ToolBars bars;
};

TEST_F(HoverTexts, EveryButtonOfEveryGroupHasItsTextInItsOwnTableOnly) {
  // Every one of the 96 buttons has a text in its group's table, and in no other group's.
  std::set<std::string> texts;
  // Groups and buttons count from 1. Index 0 is a group's fold arrow, which has a text of its own,
  // so the inner loop leaves it out.
  for (int32_t g = 1; g <= 12; ++g) {
    for (int32_t k = 1; k <= bars.Registry.Group(g).ButtonCount(); ++k) {
      const std::string& name = bars.Registry.Button(g, k).Name;
      SCOPED_TRACE(name);
      SetLine("before");
      ToolButtonShowUserGuide(g, k);
      EXPECT_FALSE(Line().empty());
      EXPECT_EQ(Line(), ToolButtonGuideText(g, name));
      texts.insert(Line());
      // Asks the next group's table for the same name. Group 12 wraps round to 1, so the number
      // stays within 1 to 12.
      EXPECT_EQ(ToolButtonGuideText(g == 12 ? 1 : g + 1, name), "");
    }
  }
  // A set drops duplicates, so 96 entries mean that no two of the 96 buttons share a text.
  EXPECT_EQ(texts.size(), 96u);
}

TEST_F(HoverTexts, NamesMatchWholeAndCaseSensitively) {
  struct Case {
    int32_t group;
    std::string name, text;
  };
  const std::vector<Case> cases = {
      {5, "Effects Band pass", "Use this button to stop few frequency bands allowing other frequency bands."},
      {5, "Effects Band Pass", ""},
      {5, "Effects Band pass ", ""},
      {8, "Help", "Use this button to read help document"},
      {9, "Play Record", "Use this button to record audio. Record from source like mic, external player etc.."},
      {10, "Play Speed", "Shows the forward and reverse play speed (tempo %)."},
      {12, "Select Bookmark", "Use this button to choose a bookmark to select its range."},
      {0, "Help", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToolButtonGuideText(c.group, c.name), c.text);
  }
  // A group's procedure with another group's button: no row, so the line empties.
  SetLine("before");
  // Button 1 of group 2 exists, but the file procedure looks its name up in its own table.
  GuideFileButtons(2, 1);
  EXPECT_EQ(Line(), "");
  // Help is the third button of group 8.
  GuideToolsButtons(8, 3);
  EXPECT_EQ(Line(), "Use this button to read help document");
  // An index past the group's last button names no button: the line empties.
  GuideToolsButtons(8, 4);
  EXPECT_EQ(Line(), "");
}

TEST_F(HoverTexts, CodedTextsAndTheBarDispatchLeaveTheLineForCodesOutsideTheirLists) {
  const std::string arrow = "Click on this small arrow to fold or unfold a button group.";
  // The fold arrow of group 7, then empty bar space (group 0): the arrow's text stays.
  ToolButtonShowUserGuide(7, 0);
  EXPECT_EQ(Line(), arrow);
  ToolButtonShowUserGuide(0, 0);
  EXPECT_EQ(Line(), arrow);

  struct Case {
    // Lambdas without captures convert to this plain pointer, so procedures called with int32_t
    // and with int16_t fit in one table.
    void (*show)(int32_t);
    int32_t code;
    std::string text;  // "=" : the line is left as it was
  };
  const std::vector<Case> cases = {
      {[](int32_t c) { GuideFileTab(c); }, 1, "File name tab. Click on this small arrow to fold or unfold this file name tab."},
      {[](int32_t c) { GuideFileTab(c); }, 2, "File name tab. Click on that tab to switch to that file."},
      {[](int32_t c) { GuideFileTab(c); }, 0, "="},
      {[](int32_t c) { GuideFileTab(c); }, 3, "="},
      {[](int32_t c) { GuideMousePosition(static_cast<int16_t>(c)); }, 1, "Current X Position of mouse. hh.mm.ss.ss."},
      {[](int32_t c) { GuideMousePosition(static_cast<int16_t>(c)); }, 4,
       "Current Y Position of mouse. Right mouse click to change display option."},
      {[](int32_t c) { GuideMousePosition(static_cast<int16_t>(c)); }, 5, "="},
      {[](int32_t c) { GuideMousePosition(static_cast<int16_t>(c)); }, 0, "="},
      {[](int32_t c) { GuideSpeedSlider(static_cast<int16_t>(c)); }, 0, ""},
      {[](int32_t c) { GuideSpeedSlider(static_cast<int16_t>(c)); }, 1,
       "This is forward play speed slider. Drag the red pointer to change the play speed."},
      {[](int32_t c) { GuideSpeedSlider(static_cast<int16_t>(c)); }, 2,
       "This is reverse play speed slider. Drag the red pointer to change the play speed."},
      {[](int32_t c) { GuideSpeedSlider(static_cast<int16_t>(c)); }, 3, "="},
      {[](int32_t c) { GuideSpeedSlider(static_cast<int16_t>(c)); }, 5, "="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.text);
    SetLine("before");
    c.show(c.code);
    // An empty expected text is a real result here: speed slider code 0 clears the line, while
    // code 3 must leave "before" standing.
    EXPECT_EQ(Line(), c.text == "=" ? "before" : c.text);
  }
  GuidePlayPosition();
  EXPECT_EQ(Line(), "Current playing position is shown there.");
  GuidePlayStatus();
  EXPECT_EQ(Line(), "Play status");
  GuideDefault();
  EXPECT_EQ(Line(), "Move the mouse over any button or control to see its description/help here.");
}

TEST_F(HoverTexts, WithoutTheFramesBarsNoButtonIsNamedAndTheLineEmpties) {
  editor::mainwindow::SetFrameToolBars(nullptr);
  SetLine("before");
  // The fixture's bars would name this button; with the pointer cleared the lookup ends like an
  // index past the last button.
  GuideEditButtons(2, 1);
  EXPECT_EQ(Line(), "");
}

}  // namespace
