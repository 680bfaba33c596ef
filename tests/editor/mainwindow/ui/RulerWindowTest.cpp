// The editing window's time ruler as the program starts it, with real mouse events over a real
// WAV file: a drag marks and plays, the right button's pop-up, the pointer's lines and read-outs.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <fstream>

#include "EditorStart.h"
#include "editor/core/base/Settings.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/base/DisplayTables.h"
#include "editor/core/slots/BookmarkColumnMap.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/core/Neighbours.h"
#include "editor/display/DisplayMod.h"
#include "editor/display/DisplayShared.h"
#include "editor/editwindow/WaveEditorModel.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"
#include "fakes/FakeTimers.h"

namespace {

using namespace editor::core;
using V = std::vector<std::string>;

// Two seconds of a stereo chord at 22,050 Hz.
void WriteChord(const std::string& path) {
  std::vector<int16_t> samples;
  for (int i = 0; i < 44100; ++i) {
    const double t = i / 22050.0;
    samples.push_back(static_cast<int16_t>(std::lrint(12000 * std::sin(2 * M_PI * 330 * t) * std::exp(-t))));
    samples.push_back(static_cast<int16_t>(std::lrint(9000 * std::sin(2 * M_PI * 495 * t))));
  }
  std::ofstream(path, std::ios::binary) << qvtest::RiffFile(
      {{"fmt ", qvtest::PcmFormatBytes(2, 22050, 16)}, {"data", qvtest::Pcm16Bytes(samples)}});
}

// A bookmark appended to Slot's list.
void AddBookmark(MonkSlot& slot, int32_t from, int32_t to, int32_t height, int32_t colour, const std::string& name,
                 const std::string& remark = "") {
  BookmarkRec bm;
  bm.Name = name;
  bm.Remark = remark;
  bm.PositionFrom = from;
  bm.PositionTo = to;
  bm.Height = height;
  bm.Color = colour;
  slot.BookmarkList.push_back(bm);
  slot.BookmarkCount = static_cast<int32_t>(slot.BookmarkList.size()) - 1;
}

// Completes the frequency strip through the window's own timer.
void StripTicks(editor::display::DisplayMod& d) {
  auto& timer = static_cast<qvtest::FakeTimer&>(*d.FreqDispTimer);
  for (int i = 0; i < 6 && timer.Enabled(); ++i) timer.Fire();
}

class RulerWindow : public qvtest::EditorStartTest {
 protected:
  RulerWindow() {
    WriteChord(Path("chord.wav"));
    EXPECT_TRUE(Start({"QuilvatoneAudioEditor", Path("chord.wav")}));
    frame = start->Frame.get();
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(1000, 640);
    QCoreApplication::processEvents();
    Editor().ForcedFormResize();
    Settings().QuickPlay = true;
  }
  editor::editwindow::ui::WaveEditor_Frm& Editor() { return frame->Editor(); }
  MonkSlot& Shown() { return Slot(VisibleMonkNo); }
  int32_t SampleAt(double x) { return editor::editwindow::WaveEditorModel::SampleAt(Shown(), x); }
  // The plays the playback component was asked to start since the last look.
  V Plays() {
    V out;
    for (const auto& call : Dll().Take())
      if (call.Member.rfind("PlayAgain", 0) == 0 || call.Member.rfind("PlayAtPos", 0) == 0) out.push_back(call.Member);
    return out;
  }
  void Move(QWidget* w, double x) { qvtest::SendMouse(w, QEvent::MouseMove, QPointF(x, 8)); }

  editor::mainwindow::ui::MotherFrm* frame = nullptr;
};

TEST_F(RulerWindow, ADragOnTheRulerMarksTheRangeInRedAndPlaysItBackward) {
  QWidget* ruler = Editor().ScalePic();
  ASSERT_TRUE(ruler->isVisible());
  ASSERT_EQ(Shown().Title, "chord.wav");
  // The ruler was used in fewer than six runs: its hint shows.
  EXPECT_EQ(ruler->toolTip().toStdString(), "Click or drag on this scale to play");
  Plays();
  qvtest::SendMouse(ruler, QEvent::MouseButtonPress, QPointF(640, 8), Qt::LeftButton, Qt::LeftButton);
  ui.timers.FireAll();  // the 70 ms wait
  qvtest::SendMouse(ruler, QEvent::MouseMove, QPointF(400, 8), Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(ruler, QEvent::MouseButtonRelease, QPointF(400, 8), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Plays(), V{"PlayAgainRev"});
  EXPECT_EQ(Shown().RulerPlayStart, SampleAt(400));
  EXPECT_EQ(Shown().RulerPlayEnd, SampleAt(640));
  EXPECT_TRUE(RulerUsed);
  EXPECT_TRUE(MainWindow().IsPlayStart);
  // The marked range is drawn on the ruler.
  const QImage picture = ruler->grab().toImage();
  const QRgb inside = picture.pixel(520, 8), outside = picture.pixel(200, 8);
  EXPECT_NE(inside, outside);

  // The pointer over the ruler: lines in both channel pictures, the time and the sample number.
  Move(ruler, 300);
  EXPECT_TRUE(Editor().Display().RulerHover);
  EXPECT_EQ(Editor().Display().ReadOuts.DisplayPosLbl[3].toStdString(), std::to_string(SampleAt(300)));
  EXPECT_EQ(Editor().MouseLineX, 300);
  EXPECT_TRUE(Editor().MouseLineShown[1] && Editor().MouseLineShown[2]);
  EXPECT_EQ(MainWindow().StatusGuidsLbl, editor::editwindow::kRulerStatus);
  EXPECT_FALSE(qvtest::SaveScreenshot(&Editor(), "WaveEditor_Frm-RulerPlay").isEmpty());
  // Leaving it for a channel picture ends the hover.
  Move(Editor().Wave_Pic(1), 300);
  EXPECT_FALSE(Editor().Display().RulerHover);
}

TEST_F(RulerWindow, TheRightButtonOpensThePopupWithTheReplayItemsOfThePress) {
  QWidget* ruler = Editor().ScalePic();
  Shown().RulerPlayStart = SampleAt(200);
  Shown().RulerPlayEnd = SampleAt(600);
  Plays();
  ui.menus.answers = {1};
  qvtest::SendMouse(ruler, QEvent::MouseButtonPress, QPointF(300, 8), Qt::RightButton, Qt::RightButton);
  qvtest::SendMouse(ruler, QEvent::MouseButtonRelease, QPointF(300, 8), Qt::RightButton, Qt::NoButton);
  ASSERT_EQ(ui.menus.shown.size(), 1u);
  EXPECT_EQ(ui.menus.shown[0][1].caption, "Replay from here");
  EXPECT_TRUE(ui.menus.shown[0][1].enabled);
  EXPECT_FALSE(ui.menus.shown[0][2].enabled);
  EXPECT_TRUE(frame->Model().Item("PlayScaleReplayfrom").Enabled);
  EXPECT_FALSE(frame->Model().Item("playscaleReplayupto").Enabled);
  EXPECT_EQ(Shown().RulerPlayStart, SampleAt(300));
  EXPECT_EQ(Plays(), V{"PlayAgain"});
  ui.menus.answers = {-1};
  Shown().RulerPlayStart = SampleAt(450) - 1000;  // a press midway collapses the range
  Shown().RulerPlayEnd = SampleAt(450) + 1000;
  qvtest::SendMouse(ruler, QEvent::MouseButtonPress, QPointF(450, 8), Qt::RightButton, Qt::RightButton);
  EXPECT_FALSE(frame->Model().Item("PlayScaleReplayfrom").Enabled);
  EXPECT_FALSE(frame->Model().Item("playscaleReplayupto").Enabled);
  EXPECT_EQ(Shown().RulerPlayStart, Shown().RulerPlayEnd);
}

TEST_F(RulerWindow, TheStripShowsThePlayMarkAndThePanPointerOverItsGrip) {
  QWidget* strip = Editor().HScrollPic();
  ASSERT_TRUE(strip->isVisible());
  WaveEditor().SetScrollPlayMarkerLeft(100);
  EXPECT_EQ(Editor().ScrollPlayMarkX, 100);
  const QImage marked = strip->grab().toImage();
  EXPECT_EQ(marked.pixel(100, 3) & 0xFFFFFF, static_cast<QRgb>(editor::display::SchemeColor(10)) & 0xFFFFFF);
  WaveEditor().SetScrollPlayMarkerLeft(-2);
  EXPECT_NE(strip->grab().toImage().pixel(100, 3), marked.pixel(100, 3));

  // Zoomed in, the grip covers part of the strip only.
  Shown().ViewStart = 1;
  Shown().ViewLength = 4410;
  Shown().ViewFitsFile = false;
  Editor().Display().RedrawWaveWindow();
  const auto& grip = Editor().Display().ScrollThumbExtent;
  ASSERT_LT(grip[2] + 20, strip->width()) << grip[1] << " " << Shown().ViewLength;
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF((grip[1] + grip[2]) / 2.0, 3));
  EXPECT_EQ(strip->cursor().shape(), Qt::BitmapCursor);
  qvtest::SendMouse(strip, QEvent::MouseMove, QPointF(grip[2] + 10, 3));
  EXPECT_EQ(strip->cursor().shape(), Qt::ArrowCursor);
}

// The bookmark bar in both styles over the chord, and the frequency strip completed by the
// window's timer ticks.
TEST_F(RulerWindow, TheBookmarkBarInBothStylesAndTheFrequencyStripShowInTheWindow) {
  AddBookmark(Shown(), 4000, 16000, 80, 0x3399FF, "Intro", "first part\r\nquiet");
  AddBookmark(Shown(), 9000, 9000, 50, 0x33CC66, "Cue");
  AddBookmark(Shown(), 20000, 36000, 40, 0xCC66FF, "Swell");
  Settings().BmStyle = 1;
  Settings().BmRemarkVis = true;
  auto& d = Editor().Display();
  d.RedrawWaveWindow();
  StripTicks(d);
  EXPECT_EQ(editor::core::BookmarkColumnMapOf().BookmarkColumnMapWidth, d.Wave_Pic[1].Width());
  const double x = (9000 - Shown().ViewStart) * Shown().PixelsPerSample;
  EXPECT_EQ(d.BookmarkAt(x + 1, Shown().BookmarkBandBottom - 2), 2);
  EXPECT_FALSE(d.FreqDispTimer->Enabled());
  EXPECT_FALSE(qvtest::SaveScreenshot(&Editor(), "WaveEditor_Frm-Mountains").isEmpty());

  Settings().BmStyle = 2;
  d.RedrawWaveWindow();
  StripTicks(d);
  EXPECT_EQ(editor::core::BookmarkColumnMapOf().BookmarkColumnMapWidth, 0);
  EXPECT_FALSE(qvtest::SaveScreenshot(&Editor(), "WaveEditor_Frm-Dotted").isEmpty());

  // The strip alone: black until the ticks, then coloured where the chord sounds.
  Settings().BmStyle = 0;
  d.RedrawWaveWindow();
  const QImage before = Editor().Wave_Pic(1)->grab().toImage();
  StripTicks(d);
  const QImage after = Editor().Wave_Pic(1)->grab().toImage();
  int changed = 0;
  for (int px = 1; px < after.width(); ++px) changed += before.pixel(px, 17) != after.pixel(px, 17);
  EXPECT_GT(changed, after.width() / 2);
  EXPECT_FALSE(qvtest::SaveScreenshot(&Editor(), "WaveEditor_Frm-FreqStrip").isEmpty());
}

}  // namespace
