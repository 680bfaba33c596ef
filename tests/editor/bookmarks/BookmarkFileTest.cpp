/*
 * Saves and loads bookmark files through OpenSaveBookClass and checks bytes, records and messages.
 * The tests write real files, either by saving a slot's list or by putting number arrays behind a
 * text header, and load them into a fresh slot whose list shows the result. When the slot already
 * has bookmarks, loading asks a question, and a scripted presenter installed by the fixture
 * answers it. Message expectations have to be allowed before the call that shows them. The last
 * tests cover the list operations and the defaults of a new bookmark.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "../core/CoreFixture.h"
#include "editor/bookmarks/BokMrkChosModel.h"
#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/bookmarks/OpenSaveBookClass.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Settings.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace {

using namespace editor::bookmarks;
using editor::core::BookmarkRec;

// Binary mode keeps each "\r\n" as it is, which the exact comparisons need. A file that cannot be
// opened gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lays the numbers out as a file's data block, four bytes each in the byte order of the machine.
// On a little-endian machine 22 becomes the bytes 22, 0, 0, 0.
std::string Ints(const std::vector<int32_t>& v) {
  std::string out(v.size() * 4, '\0');
  std::memcpy(out.data(), v.data(), out.size());
  return out;
}

// Builds a single position: type 1 with both ends equal. Tests that need a range change Type and
// PositionTo afterwards.
BookmarkRec Point(const std::string& name, int32_t at, int32_t floating = 0) {
  BookmarkRec b;
  b.Name = name;
  b.Type = 1;
  b.PositionFrom = b.PositionTo = at;
  b.Floating = floating;
  b.Height = 80;
  b.Color = 255;
  return b;
}

// Ends right after "Data=", so a number array can be appended directly. Its "File Version=1" is
// also the text that the version test replaces.
const std::string kHeader =
    "QvBok\r\nFile Description=Quilvatone Audio Bookmark file\r\nSaved By=Quilvatone Wave Editor\r\n"
    "Version=May2011\r\nWeb Site=x\r\nFile Version=1\r\nTime=16-Dec-2026/09:08:31\r\nData=";

// A scripted answer to the load question.
class ScriptedChoice : public BokMrkChosPresenter {
 public:
  // When empty, the question is left without a click. The text is recorded before the script runs,
  // so it is kept whatever the answer.
  std::function<void(BokMrkChosModel&)> act;
  std::vector<std::string> messages;
  void ShowModal(BokMrkChosModel& m) override {
    messages.push_back(m.MsgLbl);
    if (act) act(m);
  }
};

class BookmarkFileTest : public qvtest::CoreTest {
 protected:
  // The presenter is handed over to BokMrkChosPresenters, and the fixture keeps a plain pointer to
  // script it. Install returns the former presenter, which must be kept for the destructor.
  BookmarkFileTest() {
    auto c = std::make_unique<ScriptedChoice>();
    choice = c.get();
    previous_ = BokMrkChosPresenters::Install(std::move(c));
  }
  // Reinstalling the former presenter releases the scripted one, so choice must not be used after
  // this.
  ~BookmarkFileTest() override { BokMrkChosPresenters::Install(std::move(previous_)); }

  // Does not own the presenter; valid while the scripted one is installed.
  ScriptedChoice* choice;

 private:
  std::unique_ptr<BokMrkChosPresenter> previous_;
};

TEST_F(BookmarkFileTest, OnePointIsWrittenExactly) {
  const int32_t no = NewSlot(1000);
  AppendBookmark(Slot(no), Point("A", 100));
  const std::string file = Path("one.QvBok");
  ASSERT_TRUE(OpenSaveBookClass().SaveTimeLine(file, no));
  const std::string bytes = ReadAll(file);
  const size_t data = bytes.find("Data=");
  ASSERT_NE(data, std::string::npos);
  // 24 numbers of four bytes are 96 bytes, and "\r\nEOF" adds five, which makes 101. The values
  // set by Point can be seen in the row: 255 and 80, then 100 twice.
  const std::string expected =
      Ints({22, 1, 2, 1, 65, 1, 0, 255, 80, 0, 100, 100, 1, 2, 1, 32, 2, 1, 32, 0, 0, 0, 0, 0}) +
      "\r\nEOF";
  EXPECT_EQ(bytes.substr(data + 5), expected);
  EXPECT_EQ(expected.size(), 101u);
  std::vector<std::string> lines;
  std::string head = bytes.substr(0, data);
  // Cuts the header at each "\r\n". Text behind the last one would be dropped, but the header ends
  // with a line break just before "Data=".
  for (size_t at = 0, end; (end = head.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(head.substr(at, end - at));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "QvBok");
  EXPECT_EQ(lines[1], "File Description=Quilvatone Audio Bookmark file");
  EXPECT_EQ(lines[2], "Saved By=Quilvatone Wave Editor");
  EXPECT_EQ(lines[3], "Version=May2011");
  EXPECT_EQ(lines[4], "Web Site=https://www.quilvatone.com");
  EXPECT_EQ(lines[5], "File Version=1");
  // An exact time can be expected only with a clock that stands still during the test.
  EXPECT_EQ(lines[6], "Time=16-Dec-2026/09:08:31");
}

TEST_F(BookmarkFileTest, TwoBookmarksSaveAndLoadBackEqual) {
  const int32_t no = NewSlot(100000);
  BookmarkRec a = Point("Intro", 500, 1);
  // The line break inside the remark and the accented letter in the other name must survive the
  // way through the file. They would show a reader that stops at line ends or mixes up byte and
  // character counts.
  a.Remark = "first line\r\nsecond line";
  BookmarkRec b = Point("Café", 2000);
  b.Type = 2;
  b.PositionTo = 3000;
  b.Height = 40;
  b.Color = 16711935;
  AppendBookmark(Slot(no), a);
  AppendBookmark(Slot(no), b);
  const std::string file = Path("two.QvBok");
  ASSERT_TRUE(OpenSaveBookClass().SaveTimeLine(file, no));

  // As long as the first slot, so both bookmarks lie within its limits.
  const int32_t other = NewSlot(100000);
  OpenSaveBookClass().LoadTimeLine(file, other);
  ASSERT_EQ(Slot(other).BookmarkCount, 2);
  // Compares whole records, so a field lost in saving or loading shows up here.
  EXPECT_EQ(Slot(other).BookmarkList[1], a);
  EXPECT_EQ(Slot(other).BookmarkList[2], b);
  EXPECT_TRUE(choice->messages.empty());  // an empty list takes them without asking
}

// Saving an empty list succeeds by deleting. Files left in place would bring removed bookmarks
// back on the next load. The twin has the same name with the ending .bok.
TEST_F(BookmarkFileTest, AnEmptyListRemovesTheSideFileAndItsTwin) {
  const int32_t no = NewSlot(1000);
  Write("take.QvBok", "old");
  Write("take.bok", "older");
  EXPECT_TRUE(OpenSaveBookClass().SaveTimeLine(Path("take.QvBok"), no));
  EXPECT_FALSE(editor::core::FileExists(Path("take.QvBok")));
  EXPECT_FALSE(editor::core::FileExists(Path("take.bok")));
}

TEST_F(BookmarkFileTest, ANewFileReplacesTheTwinAndAFailedWriteKeepsTheOldFile) {
  const int32_t no = NewSlot(1000);
  AppendBookmark(Slot(no), Point("A", 100));
  Write("take.QvBok", "old side file");
  Write("take.bok", "legacy");
  {
    // The size limit makes the write fail part way.
    platform::system::IgnoreFileSizeSignal();
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit low = saved;
    // 40 bytes are less than the text header alone, so the save cannot finish. Just the soft limit
    // is lowered; the hard one stays, so that the old value can be set again.
    low.rlim_cur = 40;
    setrlimit(RLIMIT_FSIZE, &low);
    ui.messages.Allow();
    // EXPECT and not ASSERT: an ASSERT that fails would leave the test before the limit is
    // restored, and later writes in the process would fail too.
    EXPECT_FALSE(OpenSaveBookClass().SaveTimeLine(Path("take.QvBok"), no));
    setrlimit(RLIMIT_FSIZE, &saved);
  }
  ASSERT_EQ(ui.messages.shown.size(), 1u);
  EXPECT_EQ(ui.messages.shown[0].title, "Error Saving Bookmark File");
  // The old content must still be complete, so a failed save may not have opened the target for
  // overwriting. The twin goes only once the new file is in place.
  EXPECT_EQ(ReadAll(Path("take.QvBok")), "old side file");
  EXPECT_EQ(ReadAll(Path("take.bok")), "legacy");

  ASSERT_TRUE(OpenSaveBookClass().SaveTimeLine(Path("take.QvBok"), no));
  EXPECT_EQ(ReadAll(Path("take.QvBok")).substr(0, 5), "QvBok");
  EXPECT_FALSE(editor::core::FileExists(Path("take.bok")));
}

TEST_F(BookmarkFileTest, FileVersionDecidesTheReader) {
  const std::string body = Ints({22, 1, 2, 1, 65, 1, 0, 255, 80, 0, 100, 100, 1, 2, 1, 32, 2, 1, 32, 0, 0, 0, 0, 0});
  // Replaces 14 characters, the length of "File Version=1", so the rest of the header and the data
  // stay the same in each file.
  auto withVersion = [&](const std::string& v) {
    std::string h = kHeader;
    h.replace(h.find("File Version=1"), 14, "File Version=" + v);
    return h + body + "\r\nEOF";
  };
  {
    const int32_t no = NewSlot(1000);
    // "1.0" is accepted like "1".
    OpenSaveBookClass().LoadTimeLine(Write("v10.QvBok", withVersion("1.0")), no);
    EXPECT_EQ(Slot(no).BookmarkCount, 1);
  }
  // An empty title stands for the program's own title, which the loop below puts in.
  struct Case {
    std::string version, text, title;
  } cases[] = {
      {"0", "Failed Loading Bookmark", ""},
      {"2", "This Bookmark File is a later version\r\n(" + Path("v.QvBok") +
                ")\r\nGet the latest version software to use this file",
       "Failed to Load Bookmark File"},
  };
  for (const Case& c : cases) {
    // The recorded messages would otherwise add up over the cases and break the size check.
    ui.messages.shown.clear();
    ui.messages.Allow();
    const int32_t no = NewSlot(1000);
    OpenSaveBookClass().LoadTimeLine(Write("v.QvBok", withVersion(c.version)), no);
    EXPECT_EQ(Slot(no).BookmarkCount, 0) << c.version;
    ASSERT_EQ(ui.messages.shown.size(), 1u) << c.version;
    EXPECT_EQ(ui.messages.shown[0].text, c.text);
    EXPECT_EQ(ui.messages.shown[0].title, c.title.empty() ? platform::ui::ProgramTitle() : c.title);
  }
  // No "Data=": its own message, then the general one.
  ui.messages.shown.clear();
  ui.messages.Allow(2);
  const int32_t no = NewSlot(1000);
  // Two messages in a fixed order: first the exact cause with its own title, then the general
  // failure.
  OpenSaveBookClass().LoadTimeLine(Write("nodata.QvBok", "QvBok\r\nFile Version=1\r\nEOF"), no);
  ASSERT_EQ(ui.messages.shown.size(), 2u);
  EXPECT_EQ(ui.messages.shown[0].text, "Filed to find Data");
  EXPECT_EQ(ui.messages.shown[0].title, "Error Loading Bookmark File");
  EXPECT_EQ(ui.messages.shown[1].text, "Failed Loading Bookmark");
}

TEST_F(BookmarkFileTest, LegacyFileGivesFloatingRangesWithDrawnColourAndHeight) {
  const int32_t no = NewSlot(1000);
  // The draws are used in this order, colour first and height second. The old format stores
  // neither, so they have to be made up on loading.
  ui.random.values = {0.0f, 0.99f};  // colour index 0 (red), height index 5 (80)
  OpenSaveBookClass().LoadTimeLine(
      Write("old.bok", Ints({13, 2, 1, 84, 1, 1, 100, 200, 2, 2, 1, 65, 1, 0})), no);
  ASSERT_EQ(Slot(no).BookmarkCount, 1);
  const BookmarkRec& b = Slot(no).BookmarkList[1];
  EXPECT_EQ(b.Name, "A");
  EXPECT_EQ(b.Floating, 1);
  EXPECT_EQ(b.PositionFrom, 100);
  EXPECT_EQ(b.PositionTo, 200);
  EXPECT_EQ(b.Type, 2);
  EXPECT_EQ(b.Color, 255);
  EXPECT_EQ(b.Height, 80);
}

// The numbers claim sizes that the file does not hold. Loading must notice this before it reserves
// memory or reads on, or 2147483647 elements would be asked for.
TEST_F(BookmarkFileTest, DamagedArraysEndAtOnceWithTheirMessage) {
  struct Case {
    std::string name, bytes, title;
  } cases[] = {
      {"huge.QvBok", kHeader + Ints({2147483647, 2147483647, 0}), "Error Loading Bookmark File"},
      {"negative.QvBok", kHeader + Ints({-5, 1}), "Error Loading Bookmark File"},
      {"block.QvBok", kHeader + Ints({12, 1, 900, 1, 65, 0, 0, 0, 0, 0, 0, 0, 0}), "Error Loading Bookmark File"},
      {"chars.QvBok", kHeader + Ints({12, 1, 2, 99, 65, 1, 0, 1, 1, 1, 1, 1, 1}), "Error Loading Bookmark File"},
      {"huge.bok", Ints({2147483647, 2, 1, 84, 2147483647}), "Load Bookmark Error"},
  };
  for (const Case& c : cases) {
    ui.messages.shown.clear();
    ui.messages.Allow(2);
    const int32_t no = NewSlot(1000);
    OpenSaveBookClass().LoadTimeLine(Write(c.name, c.bytes), no);
    // The list stays empty: nothing read before the damage is kept.
    EXPECT_EQ(Slot(no).BookmarkCount, 0) << c.name;
    ASSERT_EQ(ui.messages.shown.size(), 2u) << c.name;
    EXPECT_EQ(ui.messages.shown[0].title, c.title) << c.name;
    EXPECT_EQ(ui.messages.shown[1].text, "Failed Loading Bookmark") << c.name;
  }
}

TEST_F(BookmarkFileTest, EqualPositionsMakeAPointAndTheQuestionCountsInvalidOnes) {
  // Long enough for positions 5000 and 6000. The slot loaded into later has 1000 samples, which
  // puts just those two out of limit.
  const int32_t src = NewSlot(100000);
  BookmarkRec r = Point("R", 50);
  r.Type = 2;  // a range whose ends meet
  AppendBookmark(Slot(src), r);
  AppendBookmark(Slot(src), Point("B", 60));
  AppendBookmark(Slot(src), Point("C", 70));
  AppendBookmark(Slot(src), Point("far1", 5000));
  AppendBookmark(Slot(src), Point("far2", 6000));
  const std::string file = Path("five.QvBok");
  ASSERT_TRUE(OpenSaveBookClass().SaveTimeLine(file, src));

  const int32_t no = NewSlot(1000);
  for (const char* n : {"x", "y", "z"}) AppendBookmark(Slot(no), Point(n, 10));
  // Both are set to values that a reset would change, so the checks below can tell adding from
  // replacing.
  Slot(no).CurrentBookmark = 2;
  Slot(no).BookmarksChanged = true;

  choice->act = [](BokMrkChosModel& m) { m.CancelBtnClick(); };
  OpenSaveBookClass().LoadTimeLine(file, no);
  ASSERT_EQ(choice->messages.size(), 1u);
  // 3 are in the list, 5 are in the file, and far1 and far2 lie beyond sample 1000.
  EXPECT_EQ(choice->messages[0],
            "Currently 3 bookmarks exists. 5 new  bookmarks being loaded out of which 2 are out of "
            "limit or invalid.");
  EXPECT_EQ(Slot(no).BookmarkCount, 3);

  // OK without choosing an option adds to the list. The two out of limit are taken as well: 3 + 5
  // = 8.
  choice->act = [](BokMrkChosModel& m) { m.OKBtnClick(); };
  OpenSaveBookClass().LoadTimeLine(file, no);
  EXPECT_EQ(Slot(no).BookmarkCount, 8);
  // Element 4 is the first one loaded, R. It was set up as type 2 but both its ends are 50, so it
  // comes back as a point.
  EXPECT_EQ(Slot(no).BookmarkList[4].Type, 1);
  EXPECT_EQ(Slot(no).CurrentBookmark, 2);
  EXPECT_TRUE(Slot(no).BookmarksChanged);

  // Option 2 replaces the list: the 8 make way for the 5 from the file. The current bookmark is
  // reset, and the list counts as unchanged.
  choice->act = [](BokMrkChosModel& m) {
    m.AddOpnClick(2);
    m.OKBtnClick();
  };
  OpenSaveBookClass().LoadTimeLine(file, no);
  EXPECT_EQ(Slot(no).BookmarkCount, 5);
  EXPECT_EQ(Slot(no).CurrentBookmark, 0);
  EXPECT_FALSE(Slot(no).BookmarksChanged);
}

TEST(BookmarkList, AppendRemoveAndDefaults) {
  editor::core::MonkSlot s;
  AppendBookmark(s, Point("a", 1));
  AppendBookmark(s, Point("b", 2));
  AppendBookmark(s, Point("c", 3));
  RemoveBookmark(s, 2);
  ASSERT_EQ(s.BookmarkCount, 2);
  // Two bookmarks and the unused element 0. Removing b moved c down to element 2, so no gap is
  // left.
  ASSERT_EQ(s.BookmarkList.size(), 3u);
  EXPECT_EQ(s.BookmarkList[2].Name, "c");
  // A number beyond the count is ignored.
  RemoveBookmark(s, 7);
  EXPECT_EQ(s.BookmarkCount, 2);
}

TEST_F(BookmarkFileTest, NewBookmarkDefaultsReadTheRememberedColour) {
  struct Case {
    const char* value;  // nullptr: no key
    // The case without a key must come first, because the values set by the later ones stay in the
    // settings. Valid colours run up to 16777215. -1 and 16777216 lie outside and give the default
    // passed in, while "abc" reads as 0 and "1234.5" loses its fraction.
    int32_t color;
  } cases[] = {{nullptr, 8388863}, {"-1", 8388863}, {"16777216", 8388863}, {"abc", 0}, {"1234.5", 1234}};
  for (const Case& c : cases) {
    if (c.value) editor::core::SetIniValue("Color", "BMColor", c.value);
    // 3 is the number of bookmarks present, so the new one is named New-4.
    const BookmarkRec b = NewBookmarkDefaults(3, 8388863);
    EXPECT_EQ(b.Color, c.color) << (c.value ? c.value : "missing");
    EXPECT_EQ(b.Name, "New-4");
    EXPECT_EQ(b.Height, 80);
    EXPECT_EQ(b.Floating, 0);
    EXPECT_TRUE(b.Remark.empty());
  }
}

}  // namespace
