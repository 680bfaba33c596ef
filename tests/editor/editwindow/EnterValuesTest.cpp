// Typing the selection and the view of the shown file: the dialogs scripted, the messages
// recorded, the slot and its histories read back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "CoreFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/EntDurModel.h"
#include "editor/editwindow/EntStEndModel.h"
#include "editor/editwindow/EnterValues.h"
#include "fakes/ScriptedPresenter.h"

namespace {

using namespace editor::core;
using namespace editor::editwindow;

// That makes 441,000 samples, the upper limit for the entries typed below.
constexpr int32_t kN = 44100 * 10;  // a 10 s file

class EnterValues : public qvtest::CoreTest {
 protected:
  EnterValues() { VisibleMonkNo = CurrentMonkNo = NewSlot(kN, 44100, 1); }
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  // The length dialog's next showing: OK with Samples typed (nothing: Cancel); what it offered.
  void Type(std::optional<std::string> samples) {
    // The text is captured by value because the step runs later, when the dialog is shown, and by
    // then the argument of Type is gone.
    one.fake->steps.push_back([samples](EntDurModel& m) {
      if (!samples) return m.Cancel();
      m.SetEnterSmpTxt(*samples);
      m.Ok();
    });
  }
  void TypeEnds(std::optional<std::pair<std::string, std::string>> ends) {
    two.fake->steps.push_back([ends](EntStEndModel& m) {
      if (!ends) return m.Cancel();
      // Index 0 is the start and index 1 is the end.
      m.SetSmp(0, ends->first);
      m.SetSmp(1, ends->second);
      m.Ok();
    });
  }
  void Select(int32_t s, int32_t e) {
    Shown().SelectionStart = s;
    Shown().SelectionEnd = e;
  }
  std::pair<int32_t, int32_t> Selection() { return {Shown().SelectionStart, Shown().SelectionEnd}; }
  // The log is never cleared in this fixture, so tests compare the count before and after a call.
  // Each comparison adds 0 or 1.
  int Redraws() const {
    int n = 0;
    for (const auto& c : core.log) n += c == "RedrawWaveWindow";
    return n;
  }

  // The first presenter stands in for the dialog with one value, the second for the one with both
  // ends. Each keeps its own queue of steps and its own list of what was shown.
  qvtest::ScriptedPresenter<EntDurModel> one;
  qvtest::ScriptedPresenter<EntStEndModel> two;
};

// Mode 0 types the total, 1 the start and 2 the end. A total counts its first sample, so 500 from
// sample 1 ends at 1 + 500 - 1 = 500. In the fourth case a start of 300 with the end at 200
// becomes 200 to 300.
TEST_F(EnterValues, SelectionModesStoreSwapAndNoteTheHistory) {
  struct Case {
    int16_t mode;
    std::pair<int32_t, int32_t> before;
    const char* typed;
    std::pair<int32_t, int32_t> after;
  } cases[] = {
      {0, {0, 0}, "500", {1, 500}},         // no selection: 1 offered, 1..T selected
      {1, {0, 0}, "700", {700, 700}},       // the point V
      {2, {0, 0}, "900", {1, 900}},         // 1..V
      {1, {100, 200}, "300", {200, 300}},   // a start beyond the end swaps
      {1, {100, 200}, "", {1, 200}},        // empty reads 0, taken as 1
      {2, {100, 200}, "abc", {1, 100}},     // unreadable reads 0: end 1, swapped
      {0, {100, 200}, "50.5", {100, 150}},  // 100 + 50.5 − 1 = 149.5, halves to even
  };
  for (const Case& c : cases) {
    Select(c.before.first, c.before.second);
    // Taken before the call, so that the check below asks for exactly one redraw per accepted
    // entry.
    const int redraws = Redraws();
    Type(std::string(c.typed));
    EnterSelectionValues(c.mode);
    EXPECT_EQ(Selection(), c.after) << c.mode << " " << c.typed;
    // Noted in the selection history.
    const auto at = static_cast<size_t>(Shown().SelectionHistoryIndex);
    EXPECT_EQ(std::make_pair(Shown().SelectionHistoryStart[at], Shown().SelectionHistoryEnd[at]), c.after);
    EXPECT_EQ(Redraws(), redraws + 1);
  }
  EXPECT_TRUE(ui.messages.shown.empty());
  // What the dialog showed: the caption, the prompt and the previous value.
  ASSERT_EQ(one.fake->shown.size(), 7u);
  EXPECT_EQ(one.fake->shown[0].Caption, " Change Selection (Total)");
  EXPECT_EQ(one.fake->shown[0].PromptLbl, "Enter new value:");
  EXPECT_EQ(one.fake->shown[0].RefSizeLbl, "Previous value");
  EXPECT_EQ(one.fake->shown[0].CurSizeSmpLbl, "1");
  // Index 3 is the fourth case above, a start typed over the selection 100 to 200, so the previous
  // value offered is 100. In the first case there was no selection and 1 was offered.
  EXPECT_EQ(one.fake->shown[3].Caption, " Change Selection (From)");
  EXPECT_EQ(one.fake->shown[3].CurSizeSmpLbl, "100");
  EXPECT_EQ(one.fake->shown[5].Caption, " Change Selection (To)");
}

// For the total the limit applies to the resulting end and not to the typed number: 441,000 itself
// fits the file, but from sample 100 it would end at 441,099.
TEST_F(EnterValues, RefusedAndCancelledEntriesChangeNothing) {
  struct Case {
    int16_t mode;
    std::optional<std::string> typed;  // nothing: Cancel
    bool message;
  } cases[] = {
      {1, std::to_string(kN + 1), true},
      {2, "-5", true},
      {0, std::to_string(kN), true},  // 100 + N − 1 is beyond the file
      {0, "0", true},                 // an end before the start: refused (mended)
      {0, "-40", true},
      {1, "99999999999999", true},    // beyond 32 bits
      {1, std::nullopt, false},
  };
  for (const Case& c : cases) {
    Select(100, 200);
    const int32_t notes = Shown().SelectionHistoryIndex;
    const int redraws = Redraws();
    const size_t messages = ui.messages.shown.size();
    // Only the refused entries may show a message. Cancel must stay silent, and the message count
    // below checks that.
    if (c.message) ui.messages.Allow();
    Type(c.typed);
    EnterSelectionValues(c.mode);
    EXPECT_EQ(Selection(), std::make_pair(100, 200)) << c.mode;
    EXPECT_EQ(Shown().SelectionHistoryIndex, notes);
    EXPECT_EQ(Redraws(), redraws);
    ASSERT_EQ(ui.messages.shown.size(), messages + (c.message ? 1 : 0));
    if (c.message)
      EXPECT_EQ(ui.messages.shown.back().text, "Out of limit.\r\nEnter value with in the duration of the file.");
  }
}

TEST_F(EnterValues, BothEndsComeBackUntilValidAndAreSwapped) {
  Select(10, 20);
  ui.messages.Allow();
  // Both showings are queued before the call, because EnterSelectionValues opens the dialog again
  // by itself after a refusal. The start of 441,001 is one sample too far; the second pair is
  // accepted.
  TypeEnds(std::make_pair(std::to_string(kN + 1), std::string("5")));
  TypeEnds(std::make_pair(std::string("3000"), std::string("0")));  // end 0 becomes 1: swapped
  EnterSelectionValues(3);
  EXPECT_EQ(Selection(), std::make_pair(1, 3000));
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].text, "Start value is out of limit.\r\nEnter value with in the duration of the file.");
  ASSERT_EQ(two.fake->shown.size(), 2u);
  // The second showing still holds what was typed the first time, so the user corrects the entry
  // and does not begin again.
  EXPECT_EQ(two.fake->shown[1].Positions[0].Smp, std::to_string(kN + 1));  // the typed values again
  // Cancel: nothing.
  const int redraws = Redraws();
  TypeEnds(std::nullopt);
  EnterSelectionValues(3);
  EXPECT_EQ(Selection(), std::make_pair(1, 3000));
  EXPECT_EQ(Redraws(), redraws);
}

// A typed end includes its own sample: from 101 to 2000 the length is 2000 - 101 + 1 = 1900. A
// typed start moves the view and keeps its length. The refused total is one beyond the limit,
// since 101 + 440,899 + 1 = 441,001.
TEST_F(EnterValues, ViewModesClearFittingNoteTheViewAndRefuseOutOfLimit) {
  struct Case {
    int16_t mode;
    std::string typed;
    bool accepted;
    std::pair<int32_t, int32_t> view;  // start, length after
  } cases[] = {
      {0, "1000", true, {101, 1000}},
      {0, std::to_string(kN - 101), false, {101, 500}},  // 101 + V + 1 > N
      {1, "3000", true, {3000, 500}},
      {2, "2000", true, {101, 1900}},
      {2, "50", false, {101, 500}},  // before the view's start
      {0, "", false, {101, 500}},    // empty reads 0
      {1, "0", false, {101, 500}},   // no 0-to-1 here
  };
  for (const Case& c : cases) {
    // The view is set again for each case, so an accepted entry does not shift the starting point
    // of the next one.
    Shown().ViewStart = 101;
    Shown().ViewLength = 500;
    Shown().ViewFitsFile = true;
    const int32_t notes = Shown().ViewHistoryIndex;
    if (!c.accepted) ui.messages.Allow();
    Type(c.typed);
    EnterViewValues(c.mode);
    EXPECT_EQ(std::make_pair(Shown().ViewStart, Shown().ViewLength), c.view) << c.mode << " " << c.typed;
    // The flag must drop when the entry is accepted and stay up when it is refused, so a refusal
    // leaves a fitted view fitted.
    EXPECT_EQ(Shown().ViewFitsFile, !c.accepted);
    EXPECT_EQ(Shown().ViewHistoryIndex != notes, c.accepted);
    if (!c.accepted) EXPECT_EQ(ui.messages.shown.back().text, "Out of limit");
  }
  EXPECT_EQ(one.fake->shown[0].Caption, " Change View (Total)");
  EXPECT_EQ(one.fake->shown[2].Caption, " Change View (From)");
  EXPECT_EQ(one.fake->shown[3].Caption, " Change View (To)");
  EXPECT_EQ(one.fake->shown[3].CurSizeSmpLbl, "602");  // view start + length + 1
}

TEST_F(EnterValues, WithoutAVisibleFileNothingIsAsked) {
  VisibleMonkNo = 0;
  EnterSelectionValues(0);
  EnterViewValues(0);
  EXPECT_TRUE(one.fake->shown.empty());
  BindEnterValueActions();
  // The slot from the constructor is still the current one, so showing it again is enough for the
  // action to have a file to work on.
  VisibleMonkNo = CurrentMonkNo;
  Type(std::string("5"));
  ASSERT_TRUE(RunAction("EnterSelectionValues(1)"));
  EXPECT_EQ(Shown().SelectionStart, 5);
  // These items are only looked up and not run, as running them would open dialogs for which no
  // step is queued.
  for (const char* item : {"EnterSelectionValues(0)", "EnterSelectionValues(3)", "EnterViewValues(0)", "EnterViewValues(2)"})
    EXPECT_TRUE(IsActionBound(item)) << item;
}

}  // namespace
