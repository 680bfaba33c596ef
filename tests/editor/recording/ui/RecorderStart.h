#pragma once
// The program as main starts it, with a one-second silent stereo file to record into and a known
// input for SDL's disk driver: twelve seconds of a ramp per channel (InLeft, InRight), interleaved
// 16-bit little-endian stereo at 44100 Hz.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/acm/fixtures/WavFixtures.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace qvtest {

// Makes the offscreen screen 1600 × 1000 pixels, wider than the main window, when the application
// is not made yet (under ctest each test case runs in a process of its own), so that a picture
// shows where a window opens on it. Base class of a fixture, before the program's.
class WideOffscreenScreen {
 public:
  WideOffscreenScreen() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "offscreen" || QCoreApplication::instance()) return;
    const std::string config = MakeTempSubdir("screen") + "/screen.json";
    WriteFile(config, R"({"screens": [{"name": "Wide", "x": 0, "y": 0, "width": 1600, "height": 1000,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
  }
  ~WideOffscreenScreen() { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }
};

inline constexpr int kInputFrames = 12 * 44100;
inline int16_t InLeft(int f) { return static_cast<int16_t>((f * 3) % 30000 - 15000); }
inline int16_t InRight(int f) { return static_cast<int16_t>(12000 - (f * 7) % 24000); }

class RecorderStartTest : public EditorStartTest {
 protected:
  RecorderStartTest() {
    std::vector<int16_t> silence(2 * 44100, 0);
    WriteFile(Path("silence.wav"), RiffFile({{"fmt ", PcmFormatBytes(2, 44100, 16)}, {"data", Pcm16Bytes(silence)}}));
    std::vector<int16_t> in;
    for (int f = 0; f < kInputFrames; ++f) {
      in.push_back(InLeft(f));
      in.push_back(InRight(f));
    }
    WriteFile(Path("input.raw"), Pcm16Bytes(in));
  }
  ~RecorderStartTest() override {
    for (const char* v : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"}) ::unsetenv(v);
  }
  void UseDriver(const char* driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("SDL_DISKAUDIOFILEIN", Path("input.raw").c_str(), 1);
    ::setenv("SDL_DISKAUDIOFILE", Path("output.raw").c_str(), 1);
  }
  // Selects the point At in the current file and presses Record on the player panel.
  void Record(int32_t at) {
    auto& slot = Slot(editor::core::CurrentMonkNo);
    slot.SelectionStart = slot.SelectionEnd = at;
    slot.BothChannelsSelected = true;
    ASSERT_TRUE(editor::core::RunAction("Record_Mnu"));
  }
  // The open recorder window of class Frm (not yet unloaded), or null.
  template <class Frm>
  Frm* OpenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<Frm*>(w); f && !f->Model().Unloaded) return f;
    return nullptr;
  }
  editor::store::FileMemoClass& Doc() { return *Slot(editor::core::CurrentMonkNo).FileMemo; }

  // The main window's places a recorder is opened over: well inside the screen, and so near its
  // bottom-right corner that a window centred over it would leave the screen.
  std::vector<QPoint> MainWindowPlaces() {
    const QRect area = Frame().screen()->availableGeometry();
    return {area.topLeft() + QPoint(30, 20), area.bottomRight() - QPoint(120, 80)};
  }
  // Recorder is centred over the main window where the screen allows, and wholly on the screen.
  void ExpectPlaced(const QWidget& recorder) {
    const QRect area = Frame().screen()->availableGeometry();
    const QRect r = recorder.frameGeometry();
    EXPECT_TRUE(area.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    const QPoint want = Frame().frameGeometry().center() - QPoint(r.width() / 2, r.height() / 2);
    const int x = std::max(area.left(), std::min(want.x(), area.right() + 1 - r.width()));
    const int y = std::max(area.top(), std::min(want.y(), area.bottom() + 1 - r.height()));
    EXPECT_EQ(r.topLeft(), QPoint(x, y));
  }
  // Records from each of MainWindowPlaces: the recorder Frm opens placed, the screen's picture is
  // saved (Name, then Name + "-corner"), and Close closes the window.
  template <class Frm>
  void OpenAtEachPlace(const std::string& name, const std::function<void(Frm&)>& close) {
    int n = 0;
    for (const QPoint& at : MainWindowPlaces()) {
      Frame().move(at);
      Record(1001);
      Frm* f = OpenWindow<Frm>();
      ASSERT_NE(f, nullptr);
      ExpectPlaced(*f);
      SaveScreenPicture(*f, n++ == 0 ? name : name + "-corner");
      close(*f);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_EQ(OpenWindow<Frm>(), nullptr);
    }
  }
  // The screen as the user sees it: the main window and the recorder at their places, each drawn
  // with a frame, saved as the screenshot Name.
  void SaveScreenPicture(QWidget& recorder, const std::string& name) {
    const QRect area = Frame().screen()->geometry();
    QImage screen(area.size(), QImage::Format_RGB32);
    screen.fill(QColor(40, 44, 52));
    QPainter p(&screen);
    for (QWidget* w : {static_cast<QWidget*>(&Frame()), &recorder}) {
      const QRect at = w->frameGeometry().translated(-area.topLeft());
      p.drawPixmap(at.topLeft(), w->grab());
      p.setPen(QPen(QColor(255, 200, 0), 2));
      p.drawRect(at.adjusted(0, 0, -1, -1));
    }
    p.end();
    SaveScreenshot(screen, name);
  }
};

}  // namespace qvtest
