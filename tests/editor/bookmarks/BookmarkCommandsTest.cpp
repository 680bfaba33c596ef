// The bookmark commands, the editor's and the manager's models and EditBookmarkDialog over real
// slots and documents of the core, the real settings file and real bookmark files; the windows
// are answered by scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../core/CoreFixture.h"
#include "Marks.h"
#include "editor/bookmarks/BokMrkEdtModel.h"
#include "editor/bookmarks/BokMrkModel.h"
#include "editor/bookmarks/BookmarkCommands.h"
#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/bookmarks/OpenSaveBookClass.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace {

using namespace editor::bookmarks;
using editor::core::BookmarkRec;
using editor::core::MonkSlot;

using qvtest::Mark;

// Answers the editor and the manager with the test's functions (default: Cancel) and keeps a copy
// of each editor shown.
class Bookmarks : public qvtest::CoreTest {
 protected:
  // The slot has 100000 samples at 44100 per second. The tests count on both numbers, for instance
  // where a typed To position is limited to 100000.
  Bookmarks() {
    no = NewSlot(100000, 44100, 1);
    editor::core::CurrentMonkNo = no;
    // The copy is taken before onEdt runs, so shownEdt holds what the editor proposed and not what
    // the script then changed. AnswerModal hands back the presenter it replaced, which the fixture
    // keeps for its destructor.
    prevEdt_ = platform::ui::AnswerModal<BokMrkEdtModel>([this](BokMrkEdtModel& m) {
      shownEdt.push_back(m);
      if (onEdt) onEdt(m);
    });
    prevMgr_ = platform::ui::AnswerModal<BokMrkModel>([this](BokMrkModel& m) {
      shownMgr.push_back(m.Caption);
      if (onMgr) onMgr(m);
    });
  }
  // The installed lambdas capture this. Putting the former presenters back keeps a later window
  // from calling into a destroyed fixture.
  ~Bookmarks() override {
    platform::ui::ModalPresenters<BokMrkEdtModel>::Install(std::move(prevEdt_));
    platform::ui::ModalPresenters<BokMrkModel>::Install(std::move(prevMgr_));
  }
  MonkSlot& S() { return Slot(no); }
  // Appends in the order given, without sorting, so a test can tell the stored order from the
  // order the manager shows.
  void Put(std::initializer_list<BookmarkRec> marks) {
    for (const auto& b : marks) AppendBookmark(S(), b);
  }
  // Bookmarks sit in elements 1 to BookmarkCount. Element 0 holds none and is skipped, while the
  // returned vector starts at 0.
  std::vector<std::string> Names() {
    std::vector<std::string> n;
    for (int32_t k = 1; k <= S().BookmarkCount; ++k) n.push_back(S().BookmarkList[static_cast<size_t>(k)].Name);
    return n;
  }
  int32_t no = 0;
  std::vector<BokMrkEdtModel> shownEdt;
  std::vector<std::string> shownMgr;
  // Both scripts may stay empty, and a test may swap them between two commands. The lambdas look
  // them up at the moment a window is shown.
  std::function<void(BokMrkEdtModel&)> onEdt;
  std::function<void(BokMrkModel&)> onMgr;

 private:
  std::unique_ptr<platform::ui::ModalPresenter<BokMrkEdtModel>> prevEdt_;
  std::unique_ptr<platform::ui::ModalPresenter<BokMrkModel>> prevMgr_;
};

TEST_F(Bookmarks, AddingProposesThePositionsOfEachSource) {
  S().ViewStart = 1001;
  S().ViewLength = 1000;
  struct Case {
    int32_t source;
    int32_t from, to, type;
    std::array<bool, 5> enabled;
  };
  // A selection whose two ends meet still counts as a selection. It is proposed as type 1, one
  // position, where the cases with two different ends expect type 2.
  S().SelectionStart = S().SelectionEnd = 500;
  S().RulerPlayStart = 300;
  S().RulerPlayEnd = 900;
  // The view source ends on the last visible sample, 1001 + 1000 - 1 = 2000. Source 3 starts from
  // the same view but proposes 1001 + 1000 = 2001. It also leaves the other sources open to
  // choose, while sources 0, 1 and 2 enable a single element.
  const std::vector<Case> cases = {
      {1, 1001, 2000, 2, {false, false, true, false, false}},
      {3, 1001, 2001, 2, {false, true, true, true, true}},
      {0, 500, 500, 1, {false, true, false, false, false}},
      {2, 300, 900, 2, {false, false, false, false, true}},
  };
  // An added bookmark may be accepted just as proposed. The edit dialog differs: it refuses an OK
  // without a change.
  onEdt = [](BokMrkEdtModel& m) { m.Ok(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Emptied for each case, so that the size check and element 0 speak of this case alone.
    shownEdt.clear();
    AddBookmark(c.source);
    ASSERT_EQ(shownEdt.size(), 1u);
    const BokMrkEdtModel& m = shownEdt[0];
    EXPECT_EQ(m.Caption, " Add New Bookmark");
    EXPECT_EQ(m.SourceEnabled, c.enabled);
    EXPECT_EQ(m.HeightRow, 7);
    // A new bookmark goes to the end of the list, so the element at BookmarkCount is the one just
    // added.
    const BookmarkRec& b = S().BookmarkList[static_cast<size_t>(S().BookmarkCount)];
    EXPECT_EQ(std::tuple(b.PositionFrom, b.PositionTo, b.Type), std::tuple(c.from, c.to, c.type));
    EXPECT_EQ(b.Height, 80);
  }
  // The number in the name is the count before adding plus one: the first goes into an empty list
  // and becomes New-1.
  EXPECT_EQ(Names(), (std::vector<std::string>{"New-1", "New-2", "New-3", "New-4"}));
  EXPECT_TRUE(S().BookmarksChanged);
  EXPECT_EQ(S().CurrentBookmark, 0);
}

TEST_F(Bookmarks, AddingFailsWithoutASelectionOrAPlayedRangeAndDoesNothingWithoutAFile) {
  ui.messages.Allow(2);
  AddBookmark(0);
  AddBookmark(2);
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(ui.messages.shown[0].text, "No selection found");
  EXPECT_EQ(ui.messages.shown[0].title, "Add BookMark Failed");
  EXPECT_EQ(ui.messages.shown[1].text, "No play selection exists");
  EXPECT_EQ(ui.messages.shown[1].title, "Add BookMark Failed");
  EXPECT_TRUE(shownEdt.empty());
  // With 0 no slot is current. All the commands below must return before they open a window or
  // show a message, so the counts stay at none shown and the two messages from above.
  editor::core::CurrentMonkNo = 0;
  for (int32_t i = 0; i <= 3; ++i) AddBookmark(i);
  ManageBookmarks();
  SelectBookmarkRange();
  GoToBookmark();
  DeleteBookmarks(0);
  DeleteBookmarks(1);
  EXPECT_TRUE(shownEdt.empty());
  EXPECT_TRUE(shownMgr.empty());
  EXPECT_EQ(ui.messages.shown.size(), 2u);
}

TEST_F(Bookmarks, TheAddColourIsRememberedTheEditColourIsNotAndAnUnchangedEditIsRefused) {
  S().ViewStart = 1;
  S().ViewLength = 100;
  onEdt = [](BokMrkEdtModel& m) {
    // The settings file keeps the colour as a decimal number: 0x00FF00 is 65280.
    m.Color = 0x00FF00;
    m.Ok();
  };
  AddBookmark(1);
  EXPECT_EQ(Ini("Color", "BMColor"), "65280");
  EXPECT_EQ(S().BookmarkList[1].Color, 0x00FF00);
  // The next add starts from the remembered colour.
  onEdt = [](BokMrkEdtModel& m) { m.Ok(); };
  AddBookmark(1);
  EXPECT_EQ(shownEdt.back().Color, 0x00FF00);

  // Height 85 has no row of its own. The editor shows it on row 7, the row of height 80, and OK
  // writes 80 back into the record.
  BookmarkRec edited = Mark("Odd", 10, 20, 85, 7);
  onEdt = [](BokMrkEdtModel& m) {
    m.Color = 0x0000FF;
    m.Ok();
  };
  EXPECT_TRUE(EditBookmarkDialog(0, edited));
  EXPECT_EQ(shownEdt.back().HeightRow, 7);
  EXPECT_EQ(shownEdt.back().Caption, " Edit Bookmark");
  EXPECT_EQ(edited.Height, 80);
  EXPECT_EQ(edited.Color, 0x0000FF);
  // The edit used 0x0000FF, which would be stored as 255. The setting still holds the colour of
  // the last add.
  EXPECT_EQ(Ini("Color", "BMColor"), "65280");
  // OK with nothing changed, and Cancel, are not accepted; the record stays.
  onEdt = [](BokMrkEdtModel& m) { m.Ok(); };
  // Taken after the first edit, when the height is already 80. OK on the untouched editor would
  // therefore write back equal values, which counts as no change.
  const BookmarkRec before = edited;
  EXPECT_FALSE(EditBookmarkDialog(0, edited));
  // The name changes in the model, but Cancel must keep it from reaching the record.
  onEdt = [](BokMrkEdtModel& m) {
    m.NameTxt = "changed";
    m.Cancel();
  };
  EXPECT_FALSE(EditBookmarkDialog(0, edited));
  EXPECT_EQ(edited, before);
  // In edit mode the selection source is offered only with a selection.
  EXPECT_FALSE(shownEdt.back().SourceEnabled[1]);
}

// Drives the model directly, without a window. The steps build on each other: positions left by
// one block are the starting point of the next.
TEST_F(Bookmarks, TheEditorReadsTypedPositionsAndKeepsTheTypedBox) {
  BokMrkEdtModel m;
  m.Source = 3;
  m.Type = 2;
  // The Bak fields hold the typed positions apart from the current ones, so that they can return
  // after another source was chosen.
  m.PositionFrom = m.PositionFromBak = 10;
  m.PositionTo = m.PositionToBak = 20;
  m.UpdateFromTo();
  EXPECT_EQ(m.EnterTimeTxt[1], "0.000");
  using Box = BokMrkEdtModel::Box;
  struct Case {
    Box box;
    std::string text;
    int32_t from, to;
  };
  // The cases run on one model, so the end that is not typed keeps its value from the case before.
  // 2.5 seconds give 2.5 * 44100 = 110250, and 0.00001 seconds give 0.441, which is raised to 1.
  // From may lie beyond the 100000 samples of the slot, but To is cut to 100000. Nothing forces To
  // to stay behind From: the last case leaves 200000 and 44100.
  const std::vector<Case> cases = {
      {Box::kFromSeconds, "2.5", 110250, 20},
      {Box::kFromSeconds, "0.00001", 1, 20},
      {Box::kFromSamples, "0", 1, 20},
      {Box::kFromSamples, "-5", 1, 20},
      {Box::kFromSamples, " 1 2\t3\n", 123, 20},
      {Box::kFromSamples, "1.5e2", 150, 20},
      {Box::kFromSamples, "2.5", 2, 20},
      {Box::kFromSamples, "200000", 200000, 20},
      {Box::kToSamples, "999999", 200000, 100000},
      {Box::kToSeconds, "1", 200000, 44100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    m.TypeInBox(c.box, c.text);
    EXPECT_EQ(std::pair(m.PositionFrom, m.PositionTo), std::pair(c.from, c.to));
    // Picks the box that was typed in. Its text must stay as entered even where the position was
    // corrected, as with "-5", which gives position 1; rewriting it would disturb the typing.
    const std::string& typed = c.box == Box::kFromSamples   ? m.EnterSamplesTxt[1]
                               : c.box == Box::kFromSeconds ? m.EnterTimeTxt[1]
                               : c.box == Box::kToSamples   ? m.EnterSamplesTxt[2]
                                                            : m.EnterTimeTxt[2];
    EXPECT_EQ(typed, c.text);
  }
  // The partner box does follow the corrected position: one sample is far below a millisecond and
  // shows as 0.000.
  m.TypeInBox(Box::kFromSamples, "-5");
  EXPECT_EQ(m.EnterTimeTxt[1], "0.000");
  // A number beyond 32 bits: "Overflow", without a title, and nothing changes.
  ui.messages.Allow();
  // 1e10 is above 2147483647, the largest 32-bit position.
  m.TypeInBox(Box::kFromSamples, "1e10");
  EXPECT_EQ(ui.messages.shown.back().text, "Overflow");
  EXPECT_EQ(ui.messages.shown.back().title, platform::ui::ProgramTitle());
  EXPECT_EQ(m.PositionFrom, 1);

  // Typed positions come back after another source; a flag repeats From; back to a range shows
  // the old To.
  S().SelectionStart = 40;
  S().SelectionEnd = 50;
  // The boxes are closed for typing while the positions come from the selection.
  m.ChooseSource(1);
  EXPECT_EQ(std::pair(m.PositionFrom, m.PositionTo), std::pair(40, 50));
  EXPECT_FALSE(m.BoxEnabled[1]);
  // 1 and 44100 are the last typed values, not the selection's 40 and 50.
  m.ChooseSource(3);
  EXPECT_EQ(std::pair(m.PositionFrom, m.PositionTo), std::pair(1, 44100));
  // The To box shows From and is closed, but the typed 44100 is kept for the return to type 2.
  m.ChooseType(1);
  EXPECT_EQ(m.EnterSamplesTxt[2], "1");
  EXPECT_FALSE(m.BoxEnabled[2]);
  m.ChooseType(2);
  EXPECT_EQ(m.EnterSamplesTxt[2], "44100");

  // Play sends the boxes' numbers forward through PlayCommand 7.
  core.log.clear();
  // Play reads the texts in the boxes, not the stored positions. The unreadable To text set
  // further down therefore stops it.
  m.Play();
  EXPECT_EQ(core.log, std::vector<std::string>{"PlayCommand(7,0)"});
  EXPECT_EQ(editor::core::PlayContext.PlayRequestStart, 1);
  EXPECT_EQ(editor::core::PlayContext.PlayRequestEnd, 44100);
  EXPECT_EQ(editor::core::PlayContext.PlayRequestDirection, 1);
  ui.messages.Allow();
  m.EnterSamplesTxt[2] = "99999999999";
  // The number is too large for 32 bits, so a message appears and no second command is sent. The
  // log keeps its one entry.
  m.Play();
  EXPECT_EQ(core.log.size(), 1u);
}

TEST_F(Bookmarks, SecondsFollowTheFilesRate) {
  // The rate comes from the current slot: 12000 / 8000 = 1.5 seconds. At 44100 the same position
  // would show 0.272.
  editor::core::CurrentMonkNo = NewSlot(20000, 8000, 1);
  BokMrkEdtModel m;
  m.PositionFrom = 12000;
  m.UpdateFromTo();
  EXPECT_EQ(m.EnterTimeTxt[1], "1.500");
}

TEST_F(Bookmarks, TheManagerShowsPropertiesAndUndoesEverythingOnCancel) {
  Put({Mark("Range", 44100, 88199, 90, 0x0000FF), Mark("Point", 10, 10, 100)});
  BokMrkModel m;
  m.DowhatMode = 1;
  // Filling the form sorts the slot's own list, not just the rows shown, and keeps what Cancel
  // needs to restore the former order.
  m.FillUpForm();
  EXPECT_EQ(m.Caption, " Manage Bookmarks");
  // Sorted: the point first, and selected.
  EXPECT_EQ(m.Rows, (std::vector<std::string>{"Point", "Range"}));
  EXPECT_EQ(m.SelectedRow, 0);
  EXPECT_EQ(m.FromToLbl[1], "At:");
  EXPECT_EQ(m.PosiLbl[4], "(One Position)");
  EXPECT_EQ(m.PosiLbl[2], "");
  const int32_t pointU = m.ShapeU;
  m.SelectRow(1);
  // 44100 / 44100 is 1.000 and 88199 / 44100 rounds to 2.000. The range covers 88199 - 44100 + 1 =
  // 44100 samples, one second.
  EXPECT_EQ(m.PosiLbl, (std::array<std::string, 5>{"44100", "1.000 Sec", "88199", "2.000 Sec", "Duration: 1.000 Sec"}));
  EXPECT_EQ(std::pair(m.FromToLbl[1], m.FromToLbl[2]), std::pair(std::string("From:"), std::string("To:")));
  // Heights 90 and 100 give the same oval: 40 pixels at 15 twips per pixel.
  EXPECT_EQ(m.ShapeU, 40);
  EXPECT_EQ(pointU, 40);
  // A rename applies at once; the row keeps the old name until the next refill.
  m.NameChanged("Chorus");
  // Row 1 is element 2, since rows count from 0 and bookmarks from 1.
  EXPECT_EQ(S().BookmarkList[2].Name, "Chorus");
  EXPECT_EQ(m.Rows[1], "Range");
  // Delete asks; No keeps, Yes removes.
  ui.messages.Answer(platform::ui::MsgAnswer::No);
  m.Delete();
  EXPECT_EQ(S().BookmarkCount, 2);
  ui.messages.Answer(platform::ui::MsgAnswer::Yes);
  m.Delete();
  // The question names the bookmark from the list, so it has the new name although the row still
  // shows the old one.
  EXPECT_EQ(ui.messages.shown.back().text, "Delete bookmark Chorus ?");
  EXPECT_EQ(S().BookmarkCount, 1);
  // Cancel: all as before the manager opened, in its order.
  m.ManageCancel();
  // The rename, the deletion and the sorting are all taken back.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Range", "Point"}));
  EXPECT_FALSE(m.Visible);
}

TEST_F(Bookmarks, ManageOkMarksTheListChangedAndAnEmptyListShowsItsHint) {
  BokMrkModel m;
  m.FillUpForm();
  EXPECT_EQ(m.Rows, std::vector<std::string>{"No bookmark exists"});
  // The hint is a row of text without a bookmark behind it. With -1 selected, Edit and Delete ask
  // for a choice and do not touch the list.
  EXPECT_EQ(m.SelectedRow, -1);
  EXPECT_EQ(m.NameLbl, "Add a bookmark,");
  EXPECT_EQ(m.RemarkLbl, "to see its property here.");
  ui.messages.Allow(2);
  m.Edit();
  m.Delete();
  EXPECT_EQ(ui.messages.Texts(), (std::vector<std::string>{"Select a bookmark to edit", "Select a bookmark to delete"}));
  // Add proposes New-1 with entered values; the new one is listed.
  onEdt = [](BokMrkEdtModel& m) { m.Ok(); };
  m.Add();
  EXPECT_EQ(shownEdt.back().NameTxt, "New-1");
  EXPECT_EQ(m.Rows, std::vector<std::string>{"New-1"});
  m.ManageOk();
  EXPECT_TRUE(S().BookmarksChanged);
  EXPECT_EQ(S().CurrentBookmark, 0);
}

TEST_F(Bookmarks, SaveProposesTheTitleLessThreeCharactersAndLoadRefills) {
  Put({Mark("A", 5, 5)});
  // Three characters are cut whatever they are, then QvBok is added. "song.wav" keeps its dot,
  // "_new" leaves "_", and "x.au" loses the dot and becomes "xQvBok".
  for (const auto& [title, proposed] : {std::pair{"song.wav", "song.QvBok"}, {"_new", "_QvBok"}, {"x.au", "xQvBok"}}) {
    S().Title = title;
    BokMrkModel m;
    m.FillUpForm();
    // An empty answer stands for a cancelled file dialog; the proposal is still recorded.
    ui.dialogs.saveAnswers.push_back(std::nullopt);
    m.Save();
    EXPECT_EQ(ui.dialogs.saved.back().fileName, proposed);
    EXPECT_EQ(ui.dialogs.saved.back().filter, "Quilvatone Audio Bookmark files (*.QvBok)|*.qvbok|All files (*.*)|*.*");
  }
  BokMrkModel m;
  m.FillUpForm();
  ui.dialogs.saveAnswers.push_back(Path("kept.QvBok"));
  m.Save();
  ui.dialogs.openAnswers.push_back(Path("missing.QvBok"));
  ui.messages.Allow();
  m.Load();
  EXPECT_EQ(ui.messages.Texts().back(), "File Not found");
  // Loading into an empty list, then Cancel, brings the list back as it was.
  RemoveBookmark(S(), 1);
  // This second fill renews the copy that Cancel restores, now of an empty list. The refill after
  // Load must not renew it, or Cancel would leave A in place.
  m.FillUpForm();
  ui.dialogs.openAnswers.push_back(Path("kept.QvBok"));
  m.Load();
  EXPECT_EQ(m.Rows, std::vector<std::string>{"A"});
  m.ManageCancel();
  EXPECT_EQ(S().BookmarkCount, 0);
}

TEST_F(Bookmarks, ChoosingSelectsViewsOrDeletesOneBookmark) {
  // Sorting puts Point at row 0 and Range at row 1, the reverse of this order.
  Put({Mark("Range", 1000, 2999), Mark("Point", 500, 500)});
  S().ViewStart = 1;
  S().ViewLength = 700;
  onMgr = [](BokMrkModel& m) { m.ChooseOk(); };  // the first bookmark is preselected
  SelectBookmarkRange();
  EXPECT_EQ(shownMgr.back(), " Choose a Bookmark");
  EXPECT_EQ(std::pair(S().SelectionStart, S().SelectionEnd), std::pair(500, 500));
  GoToBookmark();
  // A single position moves the start of the view and keeps its length of 700.
  EXPECT_EQ(std::pair(S().ViewStart, S().ViewLength), std::pair(500, 700));
  onMgr = [](BokMrkModel& m) {
    m.SelectRow(1);
    m.ChooseOk();
  };
  GoToBookmark();
  // A range sets both: it starts at 1000 and is 2999 - 1000 + 1 = 2000 long.
  EXPECT_EQ(std::pair(S().ViewStart, S().ViewLength), std::pair(1000, 2000));
  EXPECT_FALSE(S().ViewFitsFile);
  // Cancel chooses nothing.
  onMgr = [](BokMrkModel& m) { m.ChooseCancel(); };
  DeleteBookmarks(1);
  EXPECT_EQ(S().BookmarkCount, 2);
  onMgr = [](BokMrkModel& m) { m.ChooseOk(); };
  DeleteBookmarks(1);
  EXPECT_EQ(Names(), std::vector<std::string>{"Range"});
  EXPECT_TRUE(S().BookmarksChanged);
  // An empty list says so under each command's title.
  RemoveBookmark(S(), 1);
  ui.messages.Allow(3);
  SelectBookmarkRange();
  GoToBookmark();
  DeleteBookmarks(1);
  std::vector<std::string> titles;
  for (const auto& s : ui.messages.shown) titles.push_back(s.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Select bookmark failed", "Go to bookmark failed", "Delete bookmark failed"}));
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>(3, "No bookmark exists"));
}

TEST_F(Bookmarks, DeletingInsideTheSelectionKeepsWhatOnlyOverlaps) {
  // Both ends of the selection 100 to 200 belong to it, so p100 and p200 go along with "in".
  // "over" starts inside but ends at 250, and p99 lies one sample before.
  Put({Mark("p100", 100, 100), Mark("p200", 200, 200), Mark("in", 120, 180), Mark("over", 150, 250),
       Mark("p99", 99, 99)});
  S().SelectionStart = 100;
  S().SelectionEnd = 200;
  // Set to a bookmark so that the reset to 0 after the deletion can be seen.
  S().CurrentBookmark = 2;
  DeleteBookmarks(0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"over", "p99"}));
  EXPECT_EQ(S().CurrentBookmark, 0);
  EXPECT_TRUE(S().BookmarksChanged);
  // Cleared so that the next call shows that a deletion which finds nothing leaves the list marked
  // as unchanged.
  S().BookmarksChanged = false;
  ui.messages.Allow();
  DeleteBookmarks(0);
  EXPECT_EQ(ui.messages.shown.back().text, "No bookmark found with in the selection");
  EXPECT_EQ(ui.messages.shown.back().title, "Delete bookmark failed");
  EXPECT_FALSE(S().BookmarksChanged);
}

}  // namespace
