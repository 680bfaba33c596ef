// The save-bookmarked-parts dialog's model over real slots: the proposed name, the rows, the region
// table and the browse dialog's extensions.
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "Marks.h"
#include "editor/bookmarks/BokMrkSavModel.h"
#include "editor/bookmarks/BookmarkListOps.h"

namespace {

using namespace editor::bookmarks;
using editor::core::BookmarkRec;

using qvtest::Mark;

class SaveParts : public qvtest::CoreTest {
 protected:
  SaveParts() {
    no = NewSlot(10000, 44100, 1);
    editor::core::CurrentMonkNo = no;
  }
  // Makes a new slot on each call and points both no and CurrentMonkNo at it, since the form takes
  // its bookmarks from the current slot. Earlier slots are left alone.
  BokMrkSavModel Form(std::initializer_list<BookmarkRec> marks, int32_t length = 10000) {
    no = NewSlot(length, 44100, 1);
    editor::core::CurrentMonkNo = no;
    for (const auto& b : marks) AppendBookmark(Slot(no), b);
    BokMrkSavModel m;
    m.UpdateForm();
    return m;
  }
  int32_t no = 0;
};

TEST_F(SaveParts, TheProposedNameFollowsThePathAndItsExtension) {
  struct Case {
    std::string title, path, proposed;
  };
  // The ending is put in small letters. Only the last dot of the file name counts: "a.b.mp3" keeps
  // "a.b", and the dot in the folder "/x.y" is not taken for an ending. The title "_new" gives
  // plain "Bookmark".
  const std::vector<Case> cases = {
      {"Song.WAV", "/m/Song.WAV", "/m/Song_Bookmark.wav"},
      {"_new", "/m/_new", "/m/Bookmark"},
      {"take1", "/m/take1", "/m/take1_Bookmark"},
      {"a.b.mp3", "/x.y/a.b.mp3", "/x.y/a.b_Bookmark.mp3"},
      {"noext", "/x.y/noext", "/x.y/noext_Bookmark"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Slot(no).Title = c.title;
    Slot(no).FullPath = c.path;
    BokMrkSavModel m;
    m.UpdateForm();
    EXPECT_EQ(m.FileNmTxt, c.proposed);
  }
}

TEST_F(SaveParts, RegionsRunBetweenBookmarksInStartOrder) {
  struct Case {
    std::vector<BookmarkRec> marks;
    int32_t length;
    std::vector<std::string> rows;
  };
  // A region leads from the end of a bookmark to the next one that starts behind that end. A (100
  // to 500) overlaps B, so it goes on to C, and so does B. A start at 1 leaves no room for a
  // "Start" row, and an end on the last sample none for an "End" row.
  const std::vector<Case> cases = {
      {{Mark("A", 1, 1000), Mark("B", 5000, 6000)}, 10000, {"A --> B", "B --> End"}},
      {{Mark("A", 1, 1000), Mark("B", 5000, 6000), Mark("P", 3000, 3000)}, 10000, {"A --> P", "P --> B", "B --> End"}},
      {{Mark("A", 100, 500), Mark("B", 200, 300), Mark("C", 600, 700)}, 1000,
       {"Start --> A", "A --> C", "B --> C", "C --> End"}},
      {{Mark("C", 600, 700), Mark("A", 100, 500), Mark("B", 200, 300)}, 1000,
       {"Start --> A", "A --> C", "B --> C", "C --> End"}},
      {{Mark("All", 1, 1000)}, 1000, {"No regions (between bookmarks found)"}},
      // A long bookmark that ends after the last one in start order.
      {{Mark("Long", 1, 900), Mark("Late", 500, 600)}, 1000, {"Late --> End"}},
      {{}, 1000, {"No regions (between bookmarks found)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.front());
    no = NewSlot(c.length, 44100, 1);
    editor::core::CurrentMonkNo = no;
    for (const auto& b : c.marks) AppendBookmark(Slot(no), b);
    BokMrkSavModel m;
    m.UpdateForm();
    EXPECT_EQ(m.RegionRows, c.rows);
    // The text row shown when there are no regions is not counted.
    EXPECT_EQ(m.RegionNos, c.rows.front().find("No regions") == 0 ? 0 : static_cast<int32_t>(c.rows.size()));
    // Every bookmark ticked, no region.
    EXPECT_EQ(m.BokMrkTicks, std::vector<bool>(m.BokMrkRows.size(), !c.marks.empty()));
    EXPECT_EQ(m.RegionTicks, std::vector<bool>(m.RegionRows.size(), false));
  }
  // The order C, A, B: the region A --> C runs from element 2 to element 1; rows in list order.
  BokMrkSavModel m = Form({Mark("C", 600, 700), Mark("A", 100, 500), Mark("B", 200, 300)}, 1000);
  EXPECT_EQ(m.BokMrkRows, (std::vector<std::string>{"C", "A", "B"}));
  // The table starts at 1 and names list elements, not start order: A is element 2 and C element
  // 1. -1 stands for the start or the end of the file.
  EXPECT_EQ(std::pair(m.RegionsFrom[2], m.RegionsTo[2]), std::pair(2, 1));
  EXPECT_EQ(m.RegionsFrom[1], -1);
  EXPECT_EQ(m.RegionsTo[4], -1);
  std::vector<bool> marks, regions;
  std::vector<int32_t> from, to;
  int32_t nos = 0;
  m.SelectBtn(1);
  // Row 1 becomes element 2 in the result, as rows count from 0 and the returned flags leave
  // element 0 unused.
  m.TickBookmarkRows({1});
  m.SelectBtn(2);
  m.GetSelectedParts(marks, regions, from, to, nos);
  EXPECT_EQ(marks, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(regions, (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(nos, 4);
  EXPECT_EQ(from, m.RegionsFrom);
}

TEST_F(SaveParts, BrowseGivesTheNameTheExtensionOfTheChosenFilter) {
  struct Case {
    std::string chosen;
    int filter;
    std::string result;
  };
  // Filters count from 1. A name keeps an ending that fits the filter, in large or small letters;
  // otherwise the filter's ending is added behind it, so "take.wav" under filter 3 becomes
  // "take.wav.mp3". Filter 1 also accepts ".MP3", and filter 6 adds ".wav" to ".txt".
  const std::vector<Case> cases = {
      {"/m/take.au", 4, "/m/take.au"},       {"/m/take.wav", 3, "/m/take.wav.mp3"}, {"/m/take", 1, "/m/take.wav"},
      {"/m/take.MP3", 1, "/m/take.MP3"},     {"/m/take.snd", 5, "/m/take.snd"},     {"/m/take.txt", 6, "/m/take.txt.wav"},
      {"/m/take.WAV", 2, "/m/take.WAV"},     {"/m/take.raw", 2, "/m/take.raw.wav"},
  };
  BokMrkSavModel m = Form({Mark("A", 1, 100)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    ui.dialogs.saveAnswers.push_back(c.chosen);
    // The filter number has to be queued together with the name, because the result depends on
    // both.
    ui.dialogs.saveFilters.push_back(c.filter);
    m.Browse();
    EXPECT_EQ(m.FileNmTxt, c.result);
  }
  EXPECT_EQ(ui.dialogs.saved.back().title, "Select a wave file name as a prefix name to save");
  // A cancelled dialog changes nothing.
  ui.dialogs.saveAnswers.push_back(std::nullopt);
  m.Browse();
  // The name from the last case is still there.
  EXPECT_EQ(m.FileNmTxt, cases.back().result);
}

}  // namespace
