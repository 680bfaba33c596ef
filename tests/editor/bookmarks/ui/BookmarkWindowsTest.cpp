// The bookmark editor and manager in the program as main starts it: the B, M and S keys on the real
// editing window open the real windows (offscreen), which are clicked and typed into.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "EditorStart.h"
#include "../Marks.h"
#include "editor/bookmarks/ui/BokMrkEdtFrm.h"
#include "editor/bookmarks/ui/BokMrkFrm.h"
#include "editor/bookmarks/ui/BokMrkSavFrm.h"
#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/core/CommandActions.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using editor::bookmarks::ui::BokMrkEdtFrm;
using editor::bookmarks::ui::BokMrkSavFrm;

// The 16-bit samples of a PCM WAV file's data chunk.
std::vector<int16_t> WavSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  // The chunks start after the 12 bytes of the RIFF header: the tag, the size and the WAVE mark.
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    if (bytes.compare(at, 4, "data") == 0) {
      std::vector<int16_t> out(size / 2);
      std::memcpy(out.data(), bytes.data() + at + 8, out.size() * 2);
      return out;
    }
    // RIFF pads a chunk of odd size with one byte that its size leaves out: a chunk of 5 bytes
    // moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  // A file that can't be opened also ends here, as no bytes were read, so comparing with a part of
  // the song fails rather than passes.
  return {};
}

// Positions count from 1. Position 1 gives -10000, 20000 gives 9999 and 20001 starts again at
// -10000, so neighbouring samples differ and a part cut one sample off shows up.
int16_t SongSample(int32_t position) { return static_cast<int16_t>(((position - 1) % 20000) - 10000); }

// Both ends belong to the part: 1001 to 2000 is 1000 samples.
std::vector<int16_t> SongPart(int32_t from, int32_t to) {
  std::vector<int16_t> out;
  for (int32_t p = from; p <= to; ++p) out.push_back(SongSample(p));
  return out;
}
using editor::bookmarks::ui::BokMrkFrm;
using namespace editor::core;

// Starts the editor on a known song and hands each bookmark window that opens to the hook for its
// type. A test sets the hooks before it presses a key or runs an action, because the window opens,
// is answered and closes within that call.
class BookmarkWindows : public qvtest::EditorStartTest {
 protected:
  // One second of mono sound, so a position divided by 44100 is its time in seconds. The list of
  // shown windows is cleared after the start, so the tests count only the windows they open
  // themselves.
  void StartWithSong() {
    std::vector<int16_t> samples(44100);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = SongSample(static_cast<int32_t>(i) + 1);
    qvtest::WriteFile(Path("song.wav"), qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(1, 44100, 16)},
                                                         {"data", qvtest::Pcm16Bytes(samples)}}));
    ASSERT_TRUE(Start({"QuilvatoneAudioEditor", Path("song.wav")}));
    ModalShown.clear();
    // The windows answer through the test's hands; others close as Cancel.
    platform::ui::SetModalRunner([this](QDialog& shown) {
      ModalShown.emplace_back(shown.metaObject()->className());
      shown.show();
      // Lets the pending show and layout events run before a hook looks at the window or clicks in
      // it.
      QCoreApplication::processEvents();
      // A window of another type, or one whose hook is empty, is shown and hidden with no answer.
      // The runner can be entered again: the manager's Add opens the editor while the manager's
      // hook is still running.
      if (auto* e = qobject_cast<BokMrkEdtFrm*>(&shown); e && onEdt) onEdt(*e);
      else if (auto* m = qobject_cast<BokMrkFrm*>(&shown); m && onMgr) onMgr(*m);
      else if (auto* v = qobject_cast<BokMrkSavFrm*>(&shown); v && onSav) onSav(*v);
      shown.hide();
    });
  }
  // The events go straight to the editing window, whatever has the focus. sendEvent returns only
  // when the event is handled, so a window opened by the press has closed before the release is
  // sent.
  void Key(int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key).toLower()));
    QCoreApplication::sendEvent(&Editor(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&Editor(), &up);
  }
  // Looks the slot up on each call, so it follows a change of the current number.
  MonkSlot& Current() { return Slot(CurrentMonkNo); }
  static QString Caption(editor::controls::ui::SkinnedDialog& d) { return d.lblCaption->text(); }
  std::function<void(BokMrkEdtFrm&)> onEdt;
  std::function<void(BokMrkFrm&)> onMgr;
  std::function<void(BokMrkSavFrm&)> onSav;
};

TEST_F(BookmarkWindows, TheBookmarkKeysOpenTheEditorAndTheManagerAndTheyActOnTheFile) {
  StartWithSong();
  Current().SelectionStart = 4410;
  Current().SelectionEnd = 8820;
  ui.dialogs.colorAnswers = {0xff0000u};
  onEdt = [](BokMrkEdtFrm& e) {
    EXPECT_EQ(Caption(e), " Add New Bookmark");
    // The colour picture opens the titled chooser.
    qvtest::SendMouse(e.picColor, QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(e.picColor, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(e.NameTxt->text(), "New-1");
    EXPECT_EQ(e.EnterSamplesTxt[1]->text(), "4410");
    // The selection's end in seconds: 8820 / 44100 = 0.200.
    EXPECT_EQ(e.EnterTimeTxt[2]->text(), "0.200");
    EXPECT_FALSE(e.EnterSamplesTxt[1]->isEnabled());
    EXPECT_TRUE(e.optSrc[1]->checked);
    EXPECT_FALSE(e.optSrc[3]->Enabled);
    // The typed text goes behind the proposed name, which gives the "New-1 verse" checked below.
    QTest::keyClicks(e.NameTxt, " verse");
    EXPECT_FALSE(qvtest::SaveScreenshot(&e, "BokMrkEdtFrm").isEmpty());
    e.OkBtnClick();
  };
  Key(Qt::Key_B);
  // One entry only: the colour chooser is answered by the faked dialogs and doesn't pass through
  // the runner.
  ASSERT_EQ(ModalShown, std::vector<std::string>{"editor::bookmarks::ui::BokMrkEdtFrm"});
  ASSERT_EQ(Current().BookmarkCount, 1);
  EXPECT_EQ(Current().BookmarkList[1].Name, "New-1 verse");
  EXPECT_EQ(Current().BookmarkList[1].PositionTo, 8820);
  EXPECT_EQ(Current().BookmarkList[1].Color, 0xff0000);
  EXPECT_EQ(ui.dialogs.colorTitles, std::vector<std::string>{"Select Color for Bookmark"});
  EXPECT_TRUE(Current().BookmarksChanged);

  // M: the manager; Add opens the editor with typed values, Cancel undoes the add.
  onEdt = [](BokMrkEdtFrm& e) {
    EXPECT_TRUE(e.optSrc[3]->checked);
    EXPECT_TRUE(e.EnterTimeTxt[1]->isEnabled());
    e.EnterTimeTxt[1]->clear();
    QTest::keyClicks(e.EnterTimeTxt[1], "0.5");
    // 0.5 s × 44100 = 22050 samples. The time box keeps what was typed, "0.5", and isn't rewritten
    // as "0.500" in the middle of typing.
    EXPECT_EQ(e.EnterSamplesTxt[1]->text(), "22050");
    EXPECT_EQ(e.EnterTimeTxt[1]->text(), "0.5");
    e.OkBtnClick();
  };
  onMgr = [this](BokMrkFrm& m) {
    EXPECT_EQ(Caption(m), " Manage Bookmarks");
    EXPECT_TRUE(m.btnAdd->isVisible());
    EXPECT_EQ(m.PosiLbl[0]->text(), "4410");
    // (8820 - 4410) / 44100 = 0.100 s.
    EXPECT_EQ(m.PosiLbl[4]->text(), "Duration: 0.100 Sec");
    // The click returns only after the nested editor has been answered and closed, so the new
    // bookmark can be counted on the next line.
    qvtest::ClickSkinned(m.btnAdd);
    EXPECT_EQ(Current().BookmarkCount, 2);
    EXPECT_EQ(m.ListBox1->ItemCount, 2);
    EXPECT_FALSE(qvtest::SaveScreenshot(&m, "BokMrkFrm").isEmpty());
    m.CancelBtnClick();
  };
  Key(Qt::Key_M);
  // The list held 2 bookmarks inside the manager; its Cancel has put back the one from before.
  EXPECT_EQ(Current().BookmarkCount, 1);

  // S: the chooser, OK with the first bookmark selected.
  Current().SelectionStart = Current().SelectionEnd = 0;
  onMgr = [](BokMrkFrm& m) {
    EXPECT_EQ(Caption(m), " Choose a Bookmark");
    EXPECT_FALSE(m.btnAdd->isVisible());
    EXPECT_TRUE(m.SelectRemLbl[1]->isVisible());
    EXPECT_FALSE(qvtest::SaveScreenshot(&m, "BokMrkFrm-choose").isEmpty());
    m.OkBtnClick();
  };
  Key(Qt::Key_S);
  // The selection was set to 0 before the key, so these values can only come from the chosen
  // bookmark.
  EXPECT_EQ(std::pair(Current().SelectionStart, Current().SelectionEnd), std::pair(4410, 8820));
  // The editor from B, the manager from M, the editor opened by its Add, and the chooser from S.
  EXPECT_EQ(ModalShown.size(), 4u);
  Finish();
}

TEST_F(BookmarkWindows, BookmarkedPartsAreSavedEachToItsOwnFileOrJoined) {
  StartWithSong();
  const auto mark = [](const std::string& name, int32_t from, int32_t to) { return qvtest::Mark(name, from, to); };
  // Intro is 1000 samples long. Outro has 4100 and ends on the song's last sample.
  editor::bookmarks::AppendBookmark(Current(), mark("Intro", 1001, 2000));
  editor::bookmarks::AppendBookmark(Current(), mark("Outro", 40001, 44100));
  // Intro and the region from the start to Intro, each to its own file.
  onSav = [](BokMrkSavFrm& f) {
    EXPECT_TRUE(f.FileNmTxt->text().endsWith("/song_Bookmark.wav"));
    EXPECT_EQ(f.FileListView1->ItemCount, 2);
    EXPECT_EQ(f.FileListView2->ItemCount, 2);
    EXPECT_TRUE(f.PrefixLbl[0]->isVisible());
    EXPECT_FALSE(qvtest::SaveScreenshot(&f, "BokMrkSavFrm").isEmpty());
    // Takes all ticks away, so that just the rows named next are saved. Rows count from 0, while
    // BookmarkList counts from 1.
    qvtest::ClickSkinned(f.btnSelect[1]);
    f.Model().TickBookmarkRows({0});
    f.Model().TickRegionRows({0});
    f.OkBtnClick();
  };
  ui.messages.Allow();
  ASSERT_TRUE(RunAction("File_SaveBookmarked_Mnu"));
  EXPECT_EQ(ui.messages.Texts().back(), "2 part files are saved");
  EXPECT_EQ(WavSamples(Path("song_BookmarkIntro.wav")), SongPart(1001, 2000));
  // The region runs up to and including Intro's first sample, so sample 1001 is in both files.
  EXPECT_EQ(WavSamples(Path("song_BookmarkStart_Intro.wav")), SongPart(1, 1001));

  // Joined: the parts in list order, then one silent sample.
  onSav = [](BokMrkSavFrm& f) {
    qvtest::ClickSkinned(f.optSave[1]);
    EXPECT_TRUE(f.FileNmLbl[0]->isVisible());
    f.OkBtnClick();
  };
  // Joining must leave the same file current, so its number is kept to compare afterwards.
  const int32_t shown = CurrentMonkNo;
  ASSERT_TRUE(RunAction("File_SaveBookmarked_Mnu"));
  // The expected file has 1000 + 4100 + 1 = 5101 samples.
  std::vector<int16_t> joined = SongPart(1001, 2000);
  const std::vector<int16_t> outro = SongPart(40001, 44100);
  joined.insert(joined.end(), outro.begin(), outro.end());
  joined.push_back(0);
  EXPECT_EQ(WavSamples(Path("song_Bookmark.wav")), joined);
  EXPECT_EQ(CurrentMonkNo, shown);

  // Names from bookmarks are made safe and unique; nothing ticked saves nothing.
  Current().BookmarkList[1].Name = "../x";
  // Two bookmarks of the same name would otherwise want the same file.
  editor::bookmarks::AppendBookmark(Current(), mark("New-4", 5, 10));
  editor::bookmarks::AppendBookmark(Current(), mark("New-4", 20, 30));
  onSav = [](BokMrkSavFrm& f) { f.OkBtnClick(); };
  ui.messages.Allow();
  ASSERT_TRUE(RunAction("File_SaveBookmarked_Mnu"));
  // No ticks are touched here: OK as the window opens saves the four bookmarks and none of the
  // regions.
  EXPECT_EQ(ui.messages.Texts().back(), "4 part files are saved");
  // The slash becomes an underscore, so the name can't lead out of the song's folder; the dots
  // stay.
  EXPECT_EQ(WavSamples(Path("song_Bookmark.._x.wav")), SongPart(1001, 2000));
  EXPECT_EQ(WavSamples(Path("song_BookmarkNew-4.wav")), SongPart(5, 10));
  EXPECT_EQ(WavSamples(Path("song_BookmarkNew-4_2.wav")), SongPart(20, 30));
  onSav = [](BokMrkSavFrm& f) {
    qvtest::ClickSkinned(f.btnSelect[1]);
    f.OkBtnClick();
  };
  ui.messages.Allow();
  ASSERT_TRUE(RunAction("File_SaveBookmarked_Mnu"));
  EXPECT_EQ(ui.messages.Texts().back(), "No file is saved");
  Finish();
}

}  // namespace
