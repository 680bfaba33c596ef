// The selection a command acts on, completed through the dialog's model where it falls short.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "editor/core/SelConfModel.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

namespace {

using namespace editor::core;
using qvtest::ScriptedSelConf;

// Gives each test one slot of 1000 samples and makes it current, since ConfirmSelection takes no
// slot but works on the current one.
class ConfirmSelectionTest : public qvtest::CoreTest {
 protected:
  ConfirmSelectionTest() {
    no = NewSlot(1000);
    CurrentMonkNo = no;
  }
  // 0 and 0 mean no selection, two equal positions one point, and two different positions a range.
  void Select(int32_t s, int32_t e) {
    Slot(no).SelectionStart = s;
    Slot(no).SelectionEnd = e;
  }
  int32_t no = 0;
};

TEST_F(ConfirmSelectionTest, EachSituationCompletesTheSelectionByTheChosenOption) {
  constexpr int32_t N = 1000;
  // need 1 asks for one point, 2 for a range and 3 for either; 0 takes whatever is selected, but
  // fails when nothing is. outStart and outEnd are both the values returned and, after a dialog,
  // those stored in the slot.
  struct Case {
    int32_t need, selStart, selEnd, option;  // option -1: no dialog
    bool result;
    int32_t outStart, outEnd;
    int32_t group;
  };
  // An example: need 2 with the single point 30 opens the TwoOneOpn group. Its options give 30 to
  // the end, the start to 30, the whole file, or 30 to 30 as it stands.
  const std::vector<Case> cases = {
      {1, 0, 0, 0, true, 1, 1, SelConfModel::OneZeroOpn},
      {1, 0, 0, 1, true, N, N, SelConfModel::OneZeroOpn},
      {1, 10, 20, 0, true, 10, 10, SelConfModel::OneTwoOpn},
      {1, 10, 20, 1, true, 20, 20, SelConfModel::OneTwoOpn},
      {2, 0, 0, 0, true, 1, N, SelConfModel::TwoZeroOpn},
      {2, 30, 30, 0, true, 30, N, SelConfModel::TwoOneOpn},
      {2, 30, 30, 1, true, 1, 30, SelConfModel::TwoOneOpn},
      {2, 30, 30, 2, true, 1, N, SelConfModel::TwoOneOpn},
      {2, 30, 30, 3, true, 30, 30, SelConfModel::TwoOneOpn},
      {3, 0, 0, 0, true, 1, 1, SelConfModel::ThreeZeroOpn},
      {3, 0, 0, 1, true, N, N, SelConfModel::ThreeZeroOpn},
      {3, 0, 0, 2, true, 1, N, SelConfModel::ThreeZeroOpn},
      // No dialog: the selection as it stands, or nothing for need 0 without one.
      {0, 0, 0, -1, false, -7, -8, -1},
      {0, 5, 5, -1, true, 5, 5, -1},
      {0, 5, 9, -1, true, 5, 9, -1},
      {1, 5, 5, -1, true, 5, 5, -1},
      {2, 5, 9, -1, true, 5, 9, -1},
      {3, 5, 5, -1, true, 5, 5, -1},
      {3, 5, 9, -1, true, 5, 9, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("need " + std::to_string(c.need) + " selection " + std::to_string(c.selStart) + "-" +
                 std::to_string(c.selEnd) + " option " + std::to_string(c.option));
    Select(c.selStart, c.selEnd);
    // A value other than 0, so that the reset after a dialog can be told from a slot left
    // untouched.
    Slot(no).MouseSubMode = 3;
    core.selConf->shown.clear();
    if (c.option >= 0) core.selConf->script.push_back(ScriptedSelConf::Choose(c.option));
    const int32_t notes = Slot(no).SelectionHistoryIndex;
    // Three different impossible values show which outputs were written. In the row with need 0
    // and no selection, s and e must keep -7 and -8, while the channel is set all the same.
    int32_t s = -7, e = -8, ch = -9;
    EXPECT_EQ(ConfirmSelection(s, e, ch, c.need, "Op"), c.result);
    EXPECT_EQ(s, c.outStart);
    EXPECT_EQ(e, c.outEnd);
    EXPECT_EQ(ch, 0);
    if (c.option >= 0) {
      ASSERT_EQ(core.selConf->shown.size(), 1u);
      EXPECT_EQ(core.selConf->shown[0].group, c.group);
      // A choice in the dialog becomes the slot's selection and the newest entry of its history,
      // not just the returned range.
      EXPECT_EQ(Slot(no).SelectionStart, c.outStart);
      EXPECT_EQ(Slot(no).SelectionEnd, c.outEnd);
      EXPECT_EQ(Slot(no).MouseSubMode, 0);
      const int32_t i = Slot(no).SelectionHistoryIndex;
      EXPECT_EQ(Slot(no).SelectionHistoryStart[i], c.outStart);
      EXPECT_EQ(Slot(no).SelectionHistoryEnd[i], c.outEnd);
    } else {
      EXPECT_TRUE(core.selConf->shown.empty());
      EXPECT_EQ(Slot(no).MouseSubMode, 3);
      // Without a dialog no history entry may be added.
      EXPECT_EQ(Slot(no).SelectionHistoryIndex, notes);
    }
    // The notes follow the outputs even when the call fails: the row that returns false records -7
    // and -8.
    EXPECT_EQ(Ini("Debug", "SelStart"), std::to_string(c.outStart));
    EXPECT_EQ(Ini("Debug", "SelEnd"), std::to_string(c.outEnd));
    EXPECT_EQ(Ini("Debug", "Operation"), "Op");
  }
}

TEST_F(ConfirmSelectionTest, CancelLeavesTheSlotButSetsTheChannelAndNotesTheCallersValues) {
  Select(30, 30);
  Slot(no).BothChannelsSelected = false;
  Slot(no).SelectedChannel = 2;
  core.selConf->script.push_back(ScriptedSelConf::Cancel());
  // s and e must come back as 11 and 12, not as the slot's 30, while ch is replaced by the
  // selected channel.
  int32_t s = 11, e = 12, ch = -1;
  EXPECT_FALSE(ConfirmSelection(s, e, ch, 2, "Fade Out"));
  EXPECT_EQ(core.selConf->shown.at(0).caption, " Confirm Selection [Fade Out]");
  EXPECT_EQ(core.selConf->shown.at(0).need, "This needs Two Points/Range Selection");
  EXPECT_EQ(core.selConf->shown.at(0).avail, "Currently you selected One Point");
  EXPECT_EQ(ch, 2);
  EXPECT_EQ(s, 11);
  EXPECT_EQ(e, 12);
  EXPECT_EQ(Slot(no).SelectionStart, 30);
  EXPECT_EQ(Slot(no).SelectionEnd, 30);
  EXPECT_EQ(Ini("Debug", "SelStart"), "11");
  EXPECT_EQ(Ini("Debug", "SelEnd"), "12");
  EXPECT_EQ(Ini("Debug", "Operation"), "Fade Out");

  // An empty operation name drops the bracketed part of the caption, but is still noted.
  core.selConf->script.push_back(ScriptedSelConf::Cancel());
  ConfirmSelection(s, e, ch, 2, "");
  EXPECT_EQ(core.selConf->shown.at(1).caption, " Confirm Selection");
  EXPECT_EQ(Ini("Debug", "Operation"), "");
}

TEST_F(ConfirmSelectionTest, ChannelCodes) {
  Select(5, 9);
  struct Case {
    int32_t channels;
    bool both;
    int16_t selected;
    int32_t code;
  };
  // With two channels the code is 0 for both, 2 for the second and 1 otherwise, even when the
  // selected channel is 0. With one channel it is 1 whatever the slot says.
  for (const Case& c : std::vector<Case>{{2, true, 2, 0}, {2, false, 2, 2}, {2, false, 1, 1}, {2, false, 0, 1},
                                         {1, true, 2, 1}, {1, false, 2, 1}}) {
    Slot(no).FileMemo->WavFmtChannel = c.channels;
    Slot(no).BothChannelsSelected = c.both;
    Slot(no).SelectedChannel = c.selected;
    int32_t s, e, ch = -1;
    EXPECT_TRUE(ConfirmSelection(s, e, ch, 2, "x"));
    EXPECT_EQ(ch, c.code) << c.channels << c.both << c.selected;
  }
}

TEST_F(ConfirmSelectionTest, NoCurrentFileOrAnEmptyOneGivesZerosAndNoNote) {
  // The first round has no current slot, the second a slot whose storage was emptied.
  for (int kase = 0; kase < 2; ++kase) {
    if (kase == 0) CurrentMonkNo = 0;
    else {
      CurrentMonkNo = no;
      Slot(no).FileMemo->StorageReset();
    }
    int32_t s = 4, e = 5, ch = 6;
    EXPECT_FALSE(ConfirmSelection(s, e, ch, 2, "x"));
    // Here the outputs are overwritten with zeros, unlike a cancelled dialog, which keeps the
    // caller's start and end.
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(ch, 0);
  }
  EXPECT_TRUE(core.selConf->shown.empty());
  EXPECT_EQ(Ini("Debug", "SelStart"), "<missing>");
}

TEST_F(ConfirmSelectionTest, AChoiceStaysChosenForTheRunEvenAfterCancel) {
  EXPECT_EQ(SelConf().Groups[SelConfModel::OneZeroOpn].Chosen(), 0);
  // Picks the second option, the last sample, and then cancels.
  core.selConf->script.push_back([](SelConfModel& m) {
    m.OptionClick(m.VisibleGroup(), 1);
    m.CancelBtnClick();
  });
  int32_t s, e, ch;
  EXPECT_FALSE(ConfirmSelection(s, e, ch, 1, "Paste Insert"));
  // Ok is given without choosing anew, so the result 1000 comes from the option picked before the
  // cancel. The operation differs too: the choice belongs to the group, not to the command.
  core.selConf->script.push_back(ScriptedSelConf::Ok());
  EXPECT_TRUE(ConfirmSelection(s, e, ch, 1, "Record"));
  EXPECT_EQ(s, 1000);
  EXPECT_EQ(e, 1000);
  // The one-option group can't be unchosen; an index outside a group changes nothing.
  SelConf().OptionClick(SelConfModel::TwoZeroOpn, 0);
  SelConf().OptionClick(SelConfModel::TwoZeroOpn, 1);
  EXPECT_EQ(SelConf().Groups[SelConfModel::TwoZeroOpn].Values, std::vector<bool>{true});
}

TEST_F(ConfirmSelectionTest, UpdateFormShowsOneGroupForEachSituation) {
  SelConfModel m;
  m.NeedLbl = "kept";
  // No situation has need 4, so UpdateForm must leave the label as it was and show no group.
  m.SelectNeed = 4;
  m.SelectAvailable = 0;
  m.UpdateForm();
  EXPECT_EQ(m.NeedLbl, "kept");
  EXPECT_EQ(m.VisibleGroup(), -1);
  // Pairs where the selection already meets the need give -1. The exception is need 3 with a
  // range, which still shows its group here, although ConfirmSelection accepts such a selection
  // without opening the dialog.
  for (auto [need, avail, group] : std::vector<std::tuple<int, int, int>>{
           {1, 0, SelConfModel::OneZeroOpn}, {1, 1, -1}, {1, 2, SelConfModel::OneTwoOpn},
           {2, 0, SelConfModel::TwoZeroOpn}, {2, 1, SelConfModel::TwoOneOpn}, {2, 2, -1},
           {3, 0, SelConfModel::ThreeZeroOpn}, {3, 2, SelConfModel::ThreeZeroOpn}}) {
    m.SelectNeed = need;
    m.SelectAvailable = avail;
    m.UpdateForm();
    EXPECT_EQ(m.VisibleGroup(), group) << need << "/" << avail;
  }
  // The labels are those of the last pair, need 3 with a range available.
  EXPECT_EQ(m.NeedLbl, "This needs One or Two Points Selection");
  EXPECT_EQ(m.AvailLbl, "Currently you selected Two Points/Range");
}

TEST_F(ConfirmSelectionTest, HelpOpensTheDialogsPageUntilTheHelpIsCleared) {
  SelConf().HelpBtnClick();
  // Until HelpFileSet has run, the button opens nothing.
  EXPECT_TRUE(ui.system.opened.empty());
  platform::help::HelpFileSet();
  SelConf().HelpBtnClick();
  ASSERT_EQ(ui.system.opened.size(), 1u);
  EXPECT_EQ(ui.system.opened[0], ui.system.programFolder + "/help/QuilvatoneAudioEditor/" +
                                     std::to_string(platform::help::kTopicSelConfFrm) + ".html");
  platform::help::HelpFileClear();
  SelConf().HelpBtnClick();
  // The count stays at 1: after the clearing, the click added no second page.
  EXPECT_EQ(ui.system.opened.size(), 1u);
}

}  // namespace
