/*
 * Checks, row by row, how the undo switch, the released count, the list length and the last item's
 * name become the menu caption, the enabled flags and two pictures.
 */
#include <gtest/gtest.h>

#include "editor/store/document/UndoMenu.h"

using namespace editor::store;

namespace {

TEST(UndoMenuState, FollowsTheThreeStates) {
  struct Case {
    bool on;
    int32_t released, listNo;
    const char* caption;
    bool enabled;
    MenuPicture item0, item2;
  };
  // Undo is possible while released is below listNo: 2 of 3 still leaves a step, 3 of 3 and 0 of 0
  // leave none. Switched off wins even with three steps waiting.
  const Case cases[] = {
      {false, 0, 3, "Undo [Off]", false, {"picUndoDis"}, {"picUndoOff"}},
      {true, 0, 3, "Undo [Fade In]", true, {"picEdit", 0}, {"picEdit", 2}},
      {true, 2, 3, "Undo [Fade In]", true, {"picEdit", 0}, {"picEdit", 2}},
      {true, 3, 3, "Undo [Nothing]", false, {"picUndoDis"}, {"picEdit", 2}},
      {true, 0, 0, "Undo [Nothing]", false, {"picUndoDis"}, {"picEdit", 2}},
  };
  for (const Case& c : cases) {
    const UndoMenuState s = MakeUndoMenuState(c.on, c.released, c.listNo, "Fade In");
    // Names the failing row, as all rows share the same checks.
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(s.Caption, c.caption);
    EXPECT_EQ(s.ItemsEnabled, c.enabled);
    EXPECT_EQ(s.ToolButtonEnabled, c.enabled);
    EXPECT_EQ(s.MainWavUndoEnabled, c.enabled);
    EXPECT_EQ(s.EditGroupItem0, c.item0);
    EXPECT_EQ(s.EditGroupItem2, c.item2);
  }
  EXPECT_STREQ(kUndoToolButton, "Edit Undo");
}

}  // namespace
