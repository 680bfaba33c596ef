// The two tab rows on the real main window as the file commands leave them.
#include <gtest/gtest.h>

#include <QPainter>
#include <fstream>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/DropAction.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/ui/FileTabsView.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "support/TempDir.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::core;
using editor::mainwindow::FileFoldTabs;
using editor::mainwindow::FileTabStrip;
using editor::mainwindow::ui::FileTabsView;
using editor::mainwindow::ui::FoldTabsView;

// Builds a mono 16-bit WAV at 22050 Hz in memory. The samples form a ramp that restarts every 100
// frames, so the peak is 99 * 300 = 29700, which still fits int16_t.
std::string Wav(int frames) {
  std::vector<int16_t> s(static_cast<size_t>(frames));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i % 100) * 300);
  return qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(1, 22050, 16)}, {"data", qvtest::Pcm16Bytes(s)}});
}

class FileTabsViewTest : public qvtest::EditorStartTest {
 protected:
  // Returns the full path, so a call can stand directly as a command-line or drop argument.
  std::string Write(const std::string& name, const std::string& bytes) {
    qvtest::WriteFile(Path(name), bytes);
    return Path(name);
  }
};

TEST_F(FileTabsViewTest, FiveFilesScrollFoldAndCut) {
  const std::string first = Write("first.wav", Wav(2000));
  // The assertion ends the test before start->Frame is dereferenced if the program did not come
  // up.
  ASSERT_TRUE(Start({"editor", first}));
  editor::mainwindow::ui::MotherFrm* frame = start->Frame.get();
  // A maximized window would not keep the size set next.
  frame->setWindowState(Qt::WindowNoState);
  frame->resize(1100, 400);
  auto* strip = frame->findChild<FileTabsView*>();
  ASSERT_NE(strip, nullptr);
  strip->setFixedWidth(700);  // narrower than five tabs
  QCoreApplication::processEvents();
  ASSERT_EQ(MonkSlotCount, 1);
  EXPECT_EQ(FileTabStrip.TabCount, 1);
  // Captions and Slots count from 1, in step with Selected.
  EXPECT_EQ(FileTabStrip.Captions[1], "first.wav");

  // The order fixes the tab numbers: first.wav is 1, the long name 3 and fifth.wav 5.
  for (const char* name : {"second.wav", "a-rather-long-recording-name.wav", "fourth.wav", "fifth.wav"})
    EXPECT_EQ(RunDropAction(Write(name, Wav(1000))), 1) << name;
  QCoreApplication::processEvents();
  ASSERT_EQ(FileTabStrip.TabCount, 5);
  EXPECT_EQ(FileTabStrip.Selected, 5);
  EXPECT_TRUE(FileTabStrip.ArrowsShown);
  // A negative offset means the row has moved left to bring tab 5 into view.
  EXPECT_LT(FileTabStrip.ScrollOffset, 0);
  // Tab 3 has the long name, so its caption is cut and ends in two dots.
  EXPECT_EQ(FileTabStrip.Captions[3].substr(FileTabStrip.Captions[3].size() - 2), "..");
  ASSERT_EQ(FileFoldTabs.size(), 5u);
  int folded = 0;
  // Unlike the strip's arrays, this list counts from 0, so back() is the fifth file.
  for (const auto& t : FileFoldTabs) folded += t.Folded ? 1 : 0;
  EXPECT_EQ(folded, 1);
  EXPECT_FALSE(FileFoldTabs.back().Folded);  // the current file

  // Scrolled to the start, the first tab shows again and the left arrow is disabled.
  FileTabStrip.Selected = 2;
  FileTabStrip.ScrollOffset = 0;
  editor::mainwindow::ScrollFileTabs();
  editor::mainwindow::DrawFileTabs();
  EXPECT_TRUE(FileTabStrip.AtStart);

  FoldTabsView fold;
  fold.resize(strip->width(), 18);
  QImage both(strip->width(), strip->height() + 18 + 4, QImage::Format_RGB32);
  both.fill(QColor(10, 10, 10));
  {
    // The block ends the painter before the image is read for the screenshot.
    QPainter p(&both);
    p.drawPixmap(0, 0, fold.grab());
    p.drawPixmap(0, 22, strip->grab());
  }
  EXPECT_FALSE(qvtest::SaveScreenshot(both, "FileTabs").isEmpty());

  // A press on a tab shows its file; on its close button it closes it.
  // The second tab's caption: after the left arrow (16 px), 140 px per tab, offset 0.
  const QPointF onCaption(16 + 140 + 30, 10);
  // x is 16 + 140 + 30 = 186, 30 px into the second tab, which spans 156 to 296.
  qvtest::SendMouse(strip, QEvent::MouseButtonPress, onCaption, Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(strip, QEvent::MouseButtonRelease, onCaption, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(FileTabStrip.Selected, 2);
  const int32_t shown = VisibleMonkNo;
  // Selected was already set to 2 by hand above, so this comparison is what ties the tab to the
  // file on screen.
  EXPECT_EQ(FileTabStrip.Slots[static_cast<size_t>(FileTabStrip.Selected)], shown);

  int32_t next = 0;
  editor::files::commands::CloseCurrentFile(next);
  EXPECT_EQ(FileTabStrip.TabCount, 4);
  // The slot number was copied before the close, so the loop can check that none of the four
  // remaining tabs still refers to the closed file.
  for (int32_t i = 1; i <= FileTabStrip.TabCount; ++i) EXPECT_NE(FileTabStrip.Slots[static_cast<size_t>(i)], shown);
}

}  // namespace
