// The display options chosen from the frame's menus, the help topics and the file-properties
// command, over real slots with recording view controllers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "CoreFixture.h"
#include "editor/core/CommandActions.h"
#include "editor/core/base/Settings.h"
#include "editor/display/DisplayMod.h"
#include "editor/mainwindow/DisplayOptions.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/tags/ID3Model.h"
#include "editor/tags/Id3v1.h"
#include "editor/tags/Id3v2Front.h"
#include "fakes/DocumentFakes.h"
#include "fakes/QuestionFakes.h"
#include "platform/help/Help.h"

namespace {

using namespace editor::core;
using namespace editor::mainwindow;

// Gives slots a recording view controller, so that a test can tell which files were redrawn and in
// what order. The menu is a plain set of items belonging to the fixture, separate from the
// settings the commands change.
class DisplayOptions : public qvtest::CoreTest {
 protected:
  // Slot No gets a recording view controller that logs "RefreshView <no>" into Log.
  std::shared_ptr<qvtest::FakeWavBox> Box(int32_t no) {
    auto box = std::make_shared<qvtest::FakeWavBox>();
    // The callback captures the bare pointer. A shared one would make the box own itself through
    // its own callback, and it would never be freed.
    box->onCall = [this, box = box.get(), no] {
      if (box->calls.back() == "RefreshView") log.push_back("RefreshView " + std::to_string(no));
    };
    Slot(no).WavBox = box;
    return box;
  }
  // Makes each new file the current one, so after several calls the last is current.
  int32_t FileWithBox(int32_t length = 1000) {
    const int32_t no = NewSlot(length);
    Box(no);
    CurrentMonkNo = no;
    return no;
  }
  MenuItems menu;
  std::vector<std::string> log;
};

TEST_F(DisplayOptions, BookmarkStyleKeepsTheRemarksMarkAndRedrawsEveryOpenFileInSlotOrder) {
  const int32_t a = FileWithBox(), b = FileWithBox(), c = FileWithBox();
  Slot(b).SlotFree = true;  // a closed file is not redrawn
  Settings().BmRemarkVis = true;
  menu["Bookmark_ShowRem_Mnu"].Checked = true;

  // Style 0 only disables the remarks item. Its check and the setting behind it stay on, so that
  // style 2 below can enable the item again with the mark unchanged.
  BookmarkShowClick(menu, 0);
  EXPECT_EQ(Settings().BmStyle, 0);
  EXPECT_FALSE(menu["Bookmark_ShowRem_Mnu"].Enabled);
  EXPECT_TRUE(menu["Bookmark_ShowRem_Mnu"].Checked);
  EXPECT_TRUE(Settings().BmRemarkVis);
  EXPECT_TRUE(menu["Bookmark_Show_Mnu 0"].Checked);
  EXPECT_EQ(log, (std::vector<std::string>{"RefreshView " + std::to_string(a), "RefreshView " + std::to_string(c)}));

  BookmarkShowClick(menu, 2);
  EXPECT_TRUE(menu["Bookmark_ShowRem_Mnu"].Enabled);
  EXPECT_TRUE(menu["Bookmark_ShowRem_Mnu"].Checked);
  EXPECT_FALSE(menu["Bookmark_Show_Mnu 0"].Checked);
  EXPECT_TRUE(menu["Bookmark_Show_Mnu 2"].Checked);

  log.clear();
  // Switches the remarks off and redraws the two open files again; the closed one is still left
  // out.
  BookmarkShowRemClick(menu);
  EXPECT_FALSE(Settings().BmRemarkVis);
  EXPECT_FALSE(menu["Bookmark_ShowRem_Mnu"].Checked);
  EXPECT_EQ(log.size(), 2u);
  // Written at close, not now.
  EXPECT_EQ(Ini("General", "BmStyle"), "<missing>");
}

TEST_F(DisplayOptions, TheDisplayUnitNeedsAFileAndIsWrittenAtOnce) {
  Settings().ShowHhmmss = 0;
  // With no current file the click is dropped before either the setting or the settings file is
  // touched.
  DisplayToggleClick(menu, 1);
  EXPECT_EQ(Settings().ShowHhmmss, 0);
  EXPECT_EQ(Ini("General", "ShowHhmmss"), "<missing>");

  FileWithBox();
  DisplayToggleClick(menu, 1);
  EXPECT_EQ(Settings().ShowHhmmss, 1);
  EXPECT_EQ(Ini("General", "ShowHhmmss"), "1");
  EXPECT_TRUE(menu["DisplayToggleMnu 1"].Checked);
  EXPECT_FALSE(menu["DisplayToggleMnu 0"].Checked);
  DisplayToggleClick(menu, 0);
  EXPECT_EQ(Ini("General", "ShowHhmmss"), "0");
  EXPECT_TRUE(menu["DisplayToggleMnu 0"].Checked);
}

TEST_F(DisplayOptions, TheDbReferenceIsRoundedLimitedAndKeptOnEmptyOrCancel) {
  qvtest::ScopedTextQuestion question;
  // Halves go to the even neighbour: 55.5 gives 56 and 54.5 gives 54. "abc" reads as 0 and is
  // raised to the minimum of 20, 250 is cut to 100, and " 30dB" gives its leading number. Empty
  // text and cancel keep the earlier 100.
  struct Case {
    std::optional<std::string> entry;
    int32_t stored;
  } cases[] = {{"55.5", 56}, {"54.5", 54}, {"abc", 20}, {"250", 100}, {"", 100}, {std::nullopt, 100}, {" 30dB", 30}};
  for (const Case& c : cases) {
    Settings().DisplayYHeightDbVal = 100;
    Settings().DbHeightFactor = 100 / std::log(10.0);
    // Set back on each pass because the option must become 2 and be written even when the question
    // is cancelled; only the reference value depends on the answer.
    Settings().DisplayYHeightOption = 0;
    question.fake->answers = {c.entry};
    HeightDisplayToggleClick(2);
    EXPECT_EQ(Settings().DisplayYHeightOption, 2);
    EXPECT_EQ(Ini("General", "DisplayYHeightOption"), "2");
    EXPECT_EQ(Settings().DisplayYHeightDbVal, c.stored) << c.entry.value_or("<cancel>");
    // The factor must follow the reference value. For the entry "55.5" it is 56 / ln 10, about
    // 24.32.
    EXPECT_DOUBLE_EQ(Settings().DbHeightFactor, c.stored / std::log(10.0));
  }
  const auto& asked = question.fake->asked.back();
  EXPECT_EQ(asked.caption, "Change DB Height");
  EXPECT_EQ(asked.prompt,
            "Please enter maximum DB value as a reference\r\nMinimum 20, Maximum 100\r\nNormally you can use 100");
  // The question starts from the current setting, in the text and on the slider alike.
  EXPECT_EQ(asked.text, "100");
  ASSERT_TRUE(asked.slider);
  EXPECT_EQ(asked.slider->Max, 100);
  EXPECT_EQ(asked.slider->Value, 100);

  // Height and percentage ask nothing.
  const size_t before = question.fake->asked.size();
  HeightDisplayToggleClick(1);
  EXPECT_EQ(Ini("General", "DisplayYHeightOption"), "1");
  EXPECT_EQ(question.fake->asked.size(), before);
}

TEST_F(DisplayOptions, BookmarkHeightNeedsAValidCurrentBookmark) {
  auto& d = editor::display::WaveDisplay();
  const int32_t no = FileWithBox();
  MonkSlot& s = Slot(no);
  // Bookmarks are numbered from 1, so two of them need a list of three entries.
  s.BookmarkList.resize(3);
  s.BookmarkCount = 2;
  struct Case {
    int32_t current, count;
    bool changes;
  } cases[] = {{2, 2, true}, {0, 2, false}, {3, 2, false}, {1, 0, false}};
  // Only the first case has a current bookmark within 1 to the count. The others have none chosen,
  // one past the count, and a count of zero.
  for (const Case& c : cases) {
    s.CurrentBookmark = c.current;
    s.BookmarkCount = c.count;
    s.BookmarksChanged = false;
    s.BookmarkList[2].Height = 100;
    d.BmToolBarPic[1].Visible = d.BmToolBarPic[2].Visible = true;
    d.BookMrkSqrPic[1].Visible = d.BookMrkSqrPic[2].Visible = true;
    log.clear();
    // Menu index 3 sets a height of 30, ten times the index.
    BookmrkHeightPopClick(3);
    EXPECT_EQ(s.BookmarksChanged, c.changes) << c.current;
    EXPECT_EQ(s.BookmarkList[2].Height, c.changes ? 30 : 100);
    // The two groups of pictures behave in opposite ways. A valid bookmark hides both toolbars and
    // leaves a square showing; otherwise both squares are hidden and a toolbar stays.
    EXPECT_EQ(d.BmToolBarPic[1].Visible || d.BmToolBarPic[2].Visible, !c.changes);
    EXPECT_EQ(d.BookMrkSqrPic[1].Visible || d.BookMrkSqrPic[2].Visible, c.changes);
    EXPECT_EQ(log.size(), c.changes ? 1u : 0u);
  }
  // An empty file only hides the squares.
  CurrentMonkNo = FileWithBox();
  // Deletes the whole length, leaving an open file without samples. The bookmark set below is
  // valid, so only the empty audio can stop the change.
  Slot(CurrentMonkNo).FileMemo->WaveDataDelete(1, 0, Slot(CurrentMonkNo).FileMemo->WavWaveINos, "", true);
  ASSERT_EQ(Slot(CurrentMonkNo).FileMemo->WavWaveINos, 0);
  Slot(CurrentMonkNo).BookmarkList.resize(2);
  Slot(CurrentMonkNo).BookmarkCount = Slot(CurrentMonkNo).CurrentBookmark = 1;
  d.BookMrkSqrPic[1].Visible = true;
  BookmrkHeightPopClick(5);
  EXPECT_FALSE(Slot(CurrentMonkNo).BookmarksChanged);
  EXPECT_FALSE(d.BookMrkSqrPic[1].Visible);
  // No file: nothing at all.
  CurrentMonkNo = 0;
  d.BookMrkSqrPic[1].Visible = true;
  BookmrkHeightPopClick(5);
  EXPECT_TRUE(d.BookMrkSqrPic[1].Visible);
}

TEST_F(DisplayOptions, TheNoiseFrameSizeMovesItsCheck) {
  // The check is placed on item 2 first, so the test sees it being taken away there as well as set
  // on item 3.
  menu["EffectNoisSampleMnu 2"].Checked = true;
  EffectNoisSampleClick(menu, 3);
  EXPECT_EQ(Settings().NoiseSampleSize, 3);
  EXPECT_TRUE(menu["EffectNoisSampleMnu 3"].Checked);
  EXPECT_FALSE(menu["EffectNoisSampleMnu 2"].Checked);
  EXPECT_FALSE(menu["EffectNoisSampleMnu 1"].Checked);
}

TEST_F(DisplayOptions, HelpTopicsSetTheItemPanelsContextAndOpenIt) {
  platform::help::HelpFileSet();
  // Makes the folders the topic pages belong in, for every context used by the cases below. The
  // pages themselves are not written.
  for (int32_t t : {100, 250, 1020, 1040})
    std::filesystem::create_directories(std::filesystem::path(platform::help::HelpTopicPage(t)).parent_path());
  struct Case {
    int32_t index, context;
  } cases[] = {{1, 250}, {2, 1020}, {3, 1040}, {0, 100}, {7, 100}, {-1, 100}};
  for (const Case& c : cases) {
    ui.system.opened.clear();
    HelpMnuClick(c.index);
    EXPECT_EQ(MenuItemHelpContextID, c.context) << c.index;
    ASSERT_EQ(ui.system.opened.size(), 1u);
    EXPECT_EQ(ui.system.opened[0], platform::help::HelpTopicPage(c.context));
  }
  platform::help::HelpFileClear();
}

// Records the path of each tag editor shown.
class RecordingTagEditor : public editor::tags::TagEditorPresenter {
 public:
  // Keeps a reference to the caller's list, so the list must outlive the presenter.
  explicit RecordingTagEditor(std::vector<std::string>& paths) : paths_(paths) {}
  void ShowModal(editor::tags::ID3Model& model) override { paths_.push_back(model.RecordedPath()); }

 private:
  std::vector<std::string>& paths_;
};

TEST_F(DisplayOptions, FilePropertiesOpenTheTagEditorOnlyForMp3Files) {
  std::vector<std::string> shown;
  // The installed presenter is shared beyond this test and refers to the local list above, so the
  // previous one is put back at the end.
  auto previous = editor::tags::TagEditorPresenters::Install(std::make_unique<RecordingTagEditor>(shown));
  ShowFileProperties();  // no file: nothing
  const int32_t no = FileWithBox();
  // The capital extension must count as mp3 too. The content holds no tag, so the slot's flag
  // stays false after the editor closes.
  Slot(no).FullPath = Write("X.MP3", "not really audio");
  ShowFileProperties();
  EXPECT_EQ(shown, std::vector<std::string>{Path("X.MP3")});
  EXPECT_FALSE(Slot(no).HasMp3Tag);

  // No such file is written: the path's extension is enough for the refusal. The list of shown
  // editors stays at one entry and a message appears instead.
  Slot(no).FullPath = Path("song.wav");
  ui.messages.Allow();
  ShowFileProperties();
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(ui.messages.Texts(), std::vector<std::string>{
                                     "ID3 tag file properties are added only to mp3 file\r\nSave the file as mp3 and then try this."});
  editor::tags::TagEditorPresenters::Install(std::move(previous));
}

// A tag editor that writes a new version 1 trailer over the file, as an OK in the editor does.
class WritingTagEditor : public editor::tags::TagEditorPresenter {
 public:
  void ShowModal(editor::tags::ID3Model& model) override {
    editor::core::Id3v1Record tag;
    // Tag fields are fixed arrays, so exactly the letters are copied, without a terminating zero.
    std::copy_n("TAG", 3, tag.Marker.begin());
    std::copy_n("Edited", 6, tag.Title.begin());
    ASSERT_TRUE(editor::tags::WriteId3v1Tag(model.RecordedPath(), tag));
  }
};

// The tags the slot keeps follow what the tag editor wrote, so the next save as MP3 cannot put
// the tags read at open back over the edit.
TEST_F(DisplayOptions, FilePropertiesReadTheEditedTagsBackIntoTheSlot) {
  auto previous = editor::tags::TagEditorPresenters::Install(std::make_unique<WritingTagEditor>());
  const int32_t no = FileWithBox();
  // The 400 bytes are longer than a version 1 trailer, which takes 128, and do not begin with the
  // "ID3" of a version 2 tag. The front tag read back is therefore empty.
  Slot(no).FullPath = Write("song.mp3", std::string(400, '\xff'));
  editor::core::Id3v1Record stale;
  std::copy_n("TAG", 3, stale.Marker.begin());
  std::copy_n("Old", 3, stale.Title.begin());
  Slot(no).Mp3Tag = stale;
  // The flag starts false and the two tags hold old values, so each check below can pass only if
  // the slot was refreshed after the editor closed.
  Slot(no).HasMp3Tag = false;
  Slot(no).Mp3FrontTag = "stale front";
  ShowFileProperties();
  EXPECT_TRUE(Slot(no).HasMp3Tag);
  EXPECT_EQ(std::string(Slot(no).Mp3Tag.Title.data(), 6), "Edited");
  // Compared first with a direct read of the file and then with the empty text, so the stale front
  // must have been replaced even though the file has none.
  EXPECT_EQ(Slot(no).Mp3FrontTag, editor::tags::ReadId3v2Front(Path("song.mp3")));
  EXPECT_EQ(Slot(no).Mp3FrontTag, "");
  editor::tags::TagEditorPresenters::Install(std::move(previous));
}

}  // namespace
