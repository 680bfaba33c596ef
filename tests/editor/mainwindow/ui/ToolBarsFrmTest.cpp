// The frame's hidden tool bars, record lock, view and undo commands and Format items, on the real
// frame over real WAV files of the real store.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>
#include <fstream>
#include <set>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/RecordLock.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/mainwindow/ui/PlayerPanel.h"
#include "editor/store/document/FileMemoClass.h"
#include "fakes/RecorderFakes.h"
#include "fakes/ToolImgFakes.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/Screenshot.h"

namespace {

using namespace editor::core;
using editor::mainwindow::ui::MotherFrm;

// Paints each button as a coloured face (a hue per group) where the layout placed it, as the
// picture manager will, so the bars' pictures show what a user of the bars would see.
struct FacePainter : qvtest::RecordingToolImg {
  MotherFrm* frame = nullptr;
  void ShowNormalPicture(int32_t g, int32_t k) override {
    RecordingToolImg::ShowNormalPicture(g, k);
    if (!frame) return;
    const auto& bars = frame->Model().Bars;
    const auto& group = bars.Registry.Group(g);
    const auto& button = group.Buttons[static_cast<size_t>(k - 1)];
    const auto& row = bars.HitRows[static_cast<size_t>(group.Bar)][static_cast<size_t>(button.Row - 1)];
    const auto& span = row.Spans[static_cast<size_t>(button.Span - 1)];
    QPainter p(&frame->ToolBarPics().Picture(group.Bar));
    p.fillRect(QRect(span.Left, row.Top, ButtonPicWidth, ButtonPicHeight), QColor::fromHsv((g * 29) % 360, 150, 220));
    p.fillRect(QRect(span.Left + 6, row.Top + 6, ButtonPicWidth - 12, ButtonPicHeight - 12),
               QColor::fromHsv((g * 29) % 360, 220, 120));
  }
};

class FrameBars : public qvtest::EditorStartTest {
 protected:
  // A 16-bit file of Frames samples per channel at Rate.
  std::string Wav(const std::string& name, int frames, int rate = 22050, int channels = 1) {
    std::vector<int16_t> samples(static_cast<size_t>(frames * channels));
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<int16_t>(std::lround(9000 * std::sin(static_cast<double>(i) * 0.05)));
    std::ofstream(Path(name), std::ios::binary)
        << qvtest::RiffFile({{"fmt ", qvtest::PcmFormatBytes(static_cast<uint16_t>(channels),
                                                             static_cast<uint32_t>(rate), 16)},
                             {"data", qvtest::Pcm16Bytes(samples)}});
    return Path(name);
  }
  // The editor as main starts it, its frame Width pixels wide inside, laid out again.
  void Start(const std::vector<std::string>& args, int width = 1202) {
    ASSERT_TRUE(EditorStartTest::Start(args));
    frame = start->Frame.get();
    frame->SetTwipsPerPixel(15);
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(width, 700);
    QCoreApplication::processEvents();
    ui.timers.FireAll();  // the re-layout after the resize
  }
  static std::string Ini(const std::string& section, const std::string& key) {
    return GetIniValue(section, key, "<missing>");
  }
  void Key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, k, m);
    QCoreApplication::sendEvent(&frame->Editor(), &down);
    QKeyEvent up(QEvent::KeyRelease, k, m);
    QCoreApplication::sendEvent(&frame->Editor(), &up);
  }
  MonkSlot& Shown() { return MonkSlots[static_cast<size_t>(VisibleMonkNo)]; }
  std::pair<int32_t, int32_t> View() { return {Shown().ViewStart, Shown().ViewLength}; }
  editor::mainwindow::MotherModel& Model() { return frame->Model(); }
  std::set<std::string> DisabledItems() {
    std::set<std::string> off;
    for (const auto& [name, item] : Model().Menu)
      if (!item.Enabled) off.insert(name);
    return off;
  }
  MotherFrm* frame = nullptr;
};

TEST_F(FrameBars, TheHiddenBarsAreLaidOutOverTheFramesWidthAndPainted) {
  auto* painter = new FacePainter;
  auto previous = ToolImages::Install(std::unique_ptr<ToolImgClass>(painter));
  Start({"QuilvatoneAudioEditor"});
  painter->frame = frame;
  const auto& bars = Model().Bars;
  ASSERT_EQ(bars.InnerWidthPixels(), 1202);
  ASSERT_EQ(bars.HitRows[1].size(), 1u);
  EXPECT_EQ(bars.HitRows[1][0].Spans.back().Right, 1201);
  // Panel 1 no longer fits after the Tools group: it opens a second row, so bar 1 is two rows
  // high, (26 + 1) × 2 pixels or 810 twips.
  EXPECT_EQ(bars.Panels[1].Left, 2);
  EXPECT_EQ(bars.Panels[1].Top, 28);
  const QImage& top = frame->ToolBarPics().Picture(1);
  EXPECT_EQ(top.width(), 1202);
  EXPECT_EQ(top.height(), 54);
  EXPECT_EQ(bars.BarHeightTwips[1], 810);
  // The frames of the buttons are black; the last one's frame ends on column 1202's edge.
  EXPECT_EQ(top.pixel(1169, 10), qRgb(0, 0, 0));
  EXPECT_EQ(top.pixel(1202 - 1, 1), qRgb(0, 0, 0));
  EXPECT_NE(top.pixel(43, 0), qRgb(0, 0, 0));
  // Every unfolded button of both bars is painted once per layout by the picture manager, inside
  // its frame.
  painter->paints.clear();
  Model().RelayoutToolBars();
  EXPECT_EQ(painter->paints.size(), 9u + 15 + 7 + 3 + 8 + 6 + 11 + 9);
  EXPECT_NE(top.pixel(1170, 2), qRgb(0, 0, 0));
  EXPECT_EQ(top.pixel(1169, 2), qRgb(0, 0, 0));
  EXPECT_FALSE(qvtest::SaveScreenshot(frame->ToolBarsPicture(), "ToolBars-big-1202").isEmpty());

  // A narrower frame re-lays the bars when the re-layout timer ticks; bar 1 takes a second row.
  frame->resize(1201, 700);
  QCoreApplication::processEvents();
  ui.timers.FireAll();
  ASSERT_EQ(bars.HitRows[1].size(), 2u);
  EXPECT_EQ(bars.HitRows[1][1].Top, 29);
  EXPECT_EQ(frame->ToolBarPics().Picture(1).height(), 54);
  Finish();
  ToolImages::Install(std::move(previous));
}

TEST_F(FrameBars, FoldingTheSpeedGroupHidesThePlayerPanelsSpeedLabels) {
  SetIniValue("Setting", "TempoRev", "2");
  Start({"QuilvatoneAudioEditor"});
  // Loading placed both pointers for their speeds: 1.0 in the middle, 2.0 at the end.
  const auto& sliders = Model().Speeds.Sliders;
  EXPECT_EQ(sliders[1].PointerLeft - sliders[1].ScaleLeft, 56);
  EXPECT_EQ(sliders[2].PointerLeft - sliders[2].ScaleLeft, 112);
  // A drag to the left end reads 0.1 into the forward label.
  Model().Speeds.Sliders[1].PointerLeft = sliders[1].ScaleLeft;
  Model().SpeedFromPointer(1);
  EXPECT_EQ(frame->Panel().SpeedDispLbl(1)->text().toStdString(), "10%");
  frame->show();
  EXPECT_TRUE(frame->Panel().SpeedDispLbl(1)->isVisible());
  Model().FoldToolGroup(10);
  EXPECT_FALSE(frame->Panel().SpeedDispLbl(1)->isVisible());
  EXPECT_FALSE(frame->Panel().SpeedDispLbl(2)->isVisible());
  EXPECT_EQ(Ini("ToolButton", "GroupVisible10"), "0");
  Model().FoldToolGroup(10);
  EXPECT_TRUE(frame->Panel().SpeedDispLbl(2)->isVisible());
}

TEST_F(FrameBars, ARecorderLocksTheEditingMenusAndCoversBarOneInGrey) {
  auto* painter = new FacePainter;
  qvtest::ScopedToolImg keep;  // restores the manager afterwards
  ToolImages::Install(std::unique_ptr<ToolImgClass>(painter));
  Start({"QuilvatoneAudioEditor"});
  // Over the recorder set the start-up installs.
  qvtest::ScopedFakeRecorders recorders;
  recorders.fake->forwardLock = true;
  painter->frame = frame;
  Model().RelayoutToolBars();
  const std::set<std::string> before = DisabledItems();
  ASSERT_TRUE(RunAction("Record_Mnu"));
  ASSERT_TRUE(Model().RecordLocked());
  std::set<std::string> locked = DisabledItems();
  std::set<std::string> added;
  for (const auto& n : locked)
    if (!before.count(n)) added.insert(n);
  const auto& table = editor::mainwindow::RecordLockItems();
  EXPECT_EQ(added, (std::set<std::string>(table.begin(), table.end())));
  EXPECT_EQ(table.size(), 11u + 2 + 11 + 3);
  // The cover is bar 1's picture greyed pixel by pixel.
  auto grey = editor::mainwindow::ui::ToPixels(frame->ToolBarPics().Picture(1));
  editor::mainwindow::GreyPicture(grey);
  EXPECT_EQ(Model().HideBtnPic.argb, grey.argb);
  EXPECT_EQ(Model().HideBtnPic.width, 1202);
  for (uint32_t p : Model().HideBtnPic.argb) {
    ASSERT_EQ((p >> 16) & 255, p & 255);
    ASSERT_EQ((p >> 8) & 255, p & 255);
  }
  EXPECT_FALSE(qvtest::SaveScreenshot(frame->ToolBarsPicture(), "ToolBars-locked").isEmpty());

  // Entering again, and a re-layout while locked, renew the cover from bar 1 as it is now.
  Model().EnterRecordMode();
  EXPECT_EQ(DisabledItems(), locked);
  Model().FoldToolGroup(2);
  grey = editor::mainwindow::ui::ToPixels(frame->ToolBarPics().Picture(1));
  editor::mainwindow::GreyPicture(grey);
  EXPECT_EQ(Model().HideBtnPic.argb, grey.argb);
  EXPECT_TRUE(Model().RecordLocked());

  // The cover's click and mouse move.
  ui.messages.Allow();
  Model().HideBtnPicClick();
  EXPECT_EQ(ui.messages.Texts().back(), "These buttons are disabled\r\nClose the recording window to continue");
  Model().HideBtnPicMouseMove();
  EXPECT_EQ(MainWindow().StatusGuidsLbl, "Now these buttons are disabled");

  // Closing the recorder lifts the lock: every item of the table is enabled again.
  Recorders().LeaveRecordMode();
  EXPECT_FALSE(Model().RecordLocked());
  for (const auto& n : table) EXPECT_TRUE(Model().Menu[n].Enabled) << n;
  EXPECT_EQ(recorders.fake->log.back(), "LeaveRecordMode");
}

TEST_F(FrameBars, ViewKeysAndItemsReachTheViewRules) {
  Start({"QuilvatoneAudioEditor", Wav("song.wav", 20000)});
  ASSERT_EQ(Shown().Title, "song.wav");
  const int width = frame->Editor().Wave_Pic(1)->width();
  ASSERT_GT(width, 100);
  Shown().ViewStart = 5000;
  Shown().ViewLength = 1000;
  Key(Qt::Key_Up);  // zoom in
  EXPECT_EQ(View(), std::make_pair(5200, 600));
  Key(Qt::Key_Down);  // zoom out
  EXPECT_EQ(View(), std::make_pair(5000, 1000));
  Key(Qt::Key_F4);  // one sample per pixel
  EXPECT_EQ(View(), std::make_pair(5000, width));
  EXPECT_FALSE(Shown().ViewFitsFile);
  Key(Qt::Key_F5);  // all
  EXPECT_TRUE(Shown().ViewFitsFile);
  EXPECT_EQ(View(), std::make_pair(1, 20000));
  Shown().ViewStart = 100;
  Shown().ViewLength = 50;
  Shown().ViewFitsFile = false;
  ASSERT_TRUE(RunAction("ViewAll_Mnu"));
  EXPECT_EQ(View(), std::make_pair(1, 20000));
  Shown().SelectionStart = 300;
  Shown().SelectionEnd = 700;
  ASSERT_TRUE(RunAction("ViewSelection_Mnu"));
  EXPECT_EQ(View(), std::make_pair(300, 400));
  Shown().RulerPlayStart = 0;
  ui.messages.Allow();
  ASSERT_TRUE(RunAction("ViewCommand(6)"));
  EXPECT_EQ(ui.messages.Texts().back(), "No playing range found");
}

TEST_F(FrameBars, CtrlZUndoesARealEditAndTheUndoItemsAct) {
  Start({"QuilvatoneAudioEditor", Wav("song.wav", 8000)});
  auto& doc = *Shown().FileMemo;
  ASSERT_EQ(doc.WavWaveINos, 8000);
  doc.WaveDataDelete(1, 1, 1000, "Delete", true);
  ASSERT_EQ(doc.WavWaveINos, 7000);
  EXPECT_TRUE(Model().Menu["Undo_Mnu 1"].Enabled);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(doc.WavWaveINos, 8000);
  EXPECT_FALSE(Model().Menu["Undo_Mnu 1"].Enabled);
  ui.messages.Allow();
  ASSERT_TRUE(RunAction("UndoCommand(2)"));
  EXPECT_EQ(ui.messages.Texts().back(), "Nothing to clear");
  // Undo off and on: every file is left without undo history.
  doc.WaveDataDelete(1, 1, 10, "Delete", true);
  ASSERT_GT(doc.UnDoListNo(), 0);
  ASSERT_TRUE(RunAction("UndoCommand(3)"));
  EXPECT_FALSE(Model().Menu["Undo_Mnu 3"].Checked);
  ASSERT_TRUE(RunAction("UndoCommand(3)"));
  EXPECT_TRUE(Model().Menu["Undo_Mnu 3"].Checked);
  EXPECT_EQ(doc.UnDoListNo(), 0);
}

TEST_F(FrameBars, TheFormatItemsAreTheFramesOwnMenuTable) {
  Start({"QuilvatoneAudioEditor", Wav("rare.wav", 4000, 96000, 2)});
  const auto item = [](const std::string& n) { return MainMenuHooks::Get().MenuItem(n); };
  EXPECT_EQ(item("Format_FrQ_Menu 9").Caption, "96000 Hz");
  EXPECT_EQ(item("Format_FrQ_Menu 9").Tag, "96000");
  EXPECT_TRUE(item("Format_FrQ_Menu 9").Checked);
  EXPECT_TRUE(item("Format_FrQ_Menu 9").Visible);
  EXPECT_TRUE(item("Format_Channel_Stereo_Menu").Checked);
  EXPECT_TRUE(item("Interchange_Mnu").Enabled);
  EXPECT_TRUE(item("ChannelMixMnu").Enabled);
  EXPECT_EQ(Model().Menu["Format_FrQ_Menu 9"].Caption, "96000 Hz");
  editor::files::commands::OpenFilePath(Wav("cd.wav", 4000, 44100, 1));
  EXPECT_FALSE(item("Format_FrQ_Menu 9").Visible);
  EXPECT_TRUE(item("Format_FrQ_Menu 2").Checked);
  EXPECT_TRUE(item("Format_Channel_Mono_Menu").Checked);
  EXPECT_FALSE(item("ChannelMixMnu").Enabled);
}

}  // namespace
