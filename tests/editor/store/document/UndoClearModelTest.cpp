/*
 * Tests the undo-clear dialog's decisions on the model alone: a click handler returns whether the
 * dialog may hide and leaves the answer in ButtonClicked. Messages go to a fake that records them.
 */
#include <gtest/gtest.h>

#include "editor/store/document/UndoClearModel.h"
#include "fakes/UiFakes.h"

using namespace editor::store;

namespace {

UndoClearModel TwoRows() {
  UndoClearModel m;
  m.AvailList = {{"Cut", 1}, {"Fade In", 4}};
  return m;
}

TEST(UndoClearModel, ClearButtonsSetTheirNumberAndHide) {
  qvtest::UiFakes fakes;
  // Buttons 1 and 3 work without a selected row; button 2 gets one below.
  for (int32_t i : {1, 3}) {
    UndoClearModel m = TwoRows();
    EXPECT_TRUE(m.ClearBtnClick(i));
    EXPECT_EQ(m.ButtonClicked, i);
  }
  UndoClearModel m = TwoRows();
  m.SelectedRow = 1;
  EXPECT_TRUE(m.ClearBtnClick(2));
  EXPECT_EQ(m.ButtonClicked, 2);
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST(UndoClearModel, ClearingUpToASelectionNeedsARow) {
  qvtest::UiFakes fakes;
  UndoClearModel m = TwoRows();
  // Comes before the click that shows a message; the test above expects none and does without it.
  fakes.messages.Allow();
  EXPECT_FALSE(m.ClearBtnClick(2));
  EXPECT_EQ(m.ButtonClicked, 0);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text,
            "Please select an item in the list and\r\nclick \"Clear up to selected item\"");
  EXPECT_EQ(fakes.messages.shown[0].title, platform::ui::ProgramTitle());
  EXPECT_EQ(fakes.messages.shown[0].buttons, platform::ui::MsgButtons::Ok);
}

TEST(UndoClearModel, CloseGivesZeroAndHelpCallsTheHook) {
  UndoClearModel m = TwoRows();
  // Starting from 3 shows that closing overwrites an earlier answer.
  m.ButtonClicked = 3;
  EXPECT_TRUE(m.CloseBtnClick());
  EXPECT_EQ(m.ButtonClicked, 0);
  int helps = 0;
  SetUndoClearHelpHook([&] { ++helps; });
  m.HelpBtnClick();
  EXPECT_EQ(helps, 1);
  SetUndoClearHelpHook({});
  // With an empty hook the help click must do nothing, so the count stays at 1.
  m.HelpBtnClick();
  EXPECT_EQ(helps, 1);
}

TEST(UndoClearModel, WithoutWindowsTheDialogAnswersClose) {
  auto presenter = UndoClearPresenter::MakeDefault();
  UndoClearModel m = TwoRows();
  presenter->ShowModal(m);
  EXPECT_EQ(m.ButtonClicked, 0);
  presenter->Unload();
}

}  // namespace
