// The tutorial opened from the song window's Demo button: a small tutorial written into the
// program's installed folder (pictures, script and narration), and the installed tutorial itself.
// Narration plays through SDL's disk driver; the tutorial's timer is fired by the test.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <filesystem>
#include <string>
#include <vector>

#include "ComposerFixture.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayGlobals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/Std1.h"
#include "composer/engine/WavFile.h"
#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/DemoFrm.h"
#include "composer/songwindow/ui/DialogScript.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/tuneeditors/ui/TuneFrm2.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace composer::engine;
using composer::songwindow::DemoModel;
using composer::songwindow::ui::Demo_frm;
namespace fs = std::filesystem;

// Picture colours: picture n is filled with Shade(n).
QRgb Shade(int n) { return qRgb(40 * n, 255 - 30 * n, 90); }

class DemoTest : public qvtest::ComposerOnDiskTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Window().showNormal();
    Runner = [this](QDialog& d) { dialogs.Run(d); };
  }
  std::string Folder() const { return InstallFolders.Root + "/DemoImages/"; }
  // Replaces the installed tutorial by Script (below "[Section]") and its files.
  void Tutorial(const std::string& script) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    qvtest::WriteFile(Folder() + "QvDemoImages.ini", "[Section]\r\n" + script);
  }
  // A 200 × 150 picture filled with Shade(N), in the format its name says.
  void Picture(const std::string& name, int n) {
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(Shade(n));
    ASSERT_TRUE(img.save(QString::fromStdString(Folder() + name)));
  }
  // A second of 16-bit stereo at 44100 Hz.
  void Narration(const std::string& name, int16_t level = 1000) {
    WaveRec w;
    w.Bits = 16;
    w.Channels = 2;
    w.Rate = 44100;
    w.Count = 44100;
    w.Left.assign(44101, level);
    w.Right = w.Left;
    ASSERT_TRUE(SaveWaveFile(w, Folder() + name));
  }
  // Chooses menu item Item (−1: dismisses the menu) and runs Step in the tutorial.
  void Open(int item, std::function<void(Demo_frm&)> step) {
    ui.menus.answers.push_back(item);
    dialogs.Then([step](QDialog& d) {
      auto* f = dynamic_cast<Demo_frm*>(&d);
      ASSERT_NE(f, nullptr) << d.objectName().toStdString();
      step(*f);
    });
    qvtest::ClickSkinned(Window().Buttons().Button("DemoBtn"));
  }
  static qvtest::FakeTimer& TimerOf(Demo_frm& f) { return dynamic_cast<qvtest::FakeTimer&>(f.Model().DemoTimer()); }
  static void Press(Demo_frm& f, QPointF p) {
    qvtest::SendMouse(f.DemoImages, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  }
  static void Click(Demo_frm& f, QPointF p) {
    Press(f, p);
    qvtest::SendMouse(f.DemoImages, QEvent::MouseButtonRelease, p, Qt::LeftButton);
  }
  static QRgb Shown(Demo_frm& f) { return f.DemoImages->Canvas().pixel(100, 140); }

  qvtest::DialogScript dialogs;
};

// Topic "Choose Tune and Play" of the small tutorial: clicks, a timed click, a run of three drag
// pictures, another action and a missing picture last.
constexpr const char* kChooseTopic =
    "SectionCount=2\r\n"
    "Section1=Choose Tune and Play\r\n"
    "ImageCount1=7\r\n"
    "Image11=Pic1.bmp,10,10,20,20,click,0\r\n"
    "Image12=Pic2.bmp,40,40,30,30,click,1.5\r\n"
    "Image13=Pic3.png,10,10,20,20,drag,2\r\n"
    "Image14=Pic4.bmp,30,10,20,20,drag,2\r\n"
    "Image15=Pic5.bmp,50,10,20,20,drag,2.5\r\n"
    "Image16=Pic6.bmp,10,10,20,20,show,0\r\n"
    "Image17=Missing.bmp,10,10,20,20,click,0\r\n"
    "Section2=record SONG\r\n"
    "ImageCount2=1\r\n"
    "Image21=Pic1.bmp,10,10,20,20,click,3\r\n";

class SmallTutorialTest : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    Tutorial(kChooseTopic);
    for (int n : {1, 2, 4, 5, 6}) Picture("Pic" + std::to_string(n) + ".bmp", n);
    Picture("Pic3.png", 3);
    Narration("Pic1.wav");
    Narration("Pic2.WAV");  // never matches: only ".wav" is removed before comparing
    Narration("Pic3.png.wav");
    Narration("Pic4.wav");
    Narration("Pic5.wav");
    Narration("Pic6.wav");
  }
};

TEST_F(SmallTutorialTest, ClicksInsideTheTargetAdvanceAndNarrationLeavesTheSoundStatusAlone) {
  ASSERT_GT(SoundDeviceState, 0);
  const QString status = Window().SoundStatusLbl->text();
  auto* tunes = dynamic_cast<composer::tuneeditors::ui::TuneFrm2*>(composer::songwindow::ui::Choosers().TuneFrm2());
  ASSERT_NE(tunes, nullptr);
  tunes->BlinkSelectedTimer().SetEnabled(true);
  Open(0, [&](Demo_frm& f) {
    const DemoModel& m = f.Model();
    EXPECT_EQ(f.windowTitle(), "Demo");
    EXPECT_EQ(m.TopicNumber, 1);  // "Choose Tune and play" matches ignoring case
    EXPECT_EQ(m.ImageCount, 7);
    EXPECT_EQ(m.ImageIndex, 0);
    EXPECT_EQ(f.size(), QSize(200, 150));
    EXPECT_EQ(f.DemoImages->geometry(), QRect(0, 0, 200, 150));
    EXPECT_EQ(Shown(f), Shade(1));
    EXPECT_FALSE(f.DemoPopUpLinkLbl->isVisibleTo(&f));
    // The narration plays, but the song window shows nothing of it.
    EXPECT_EQ(m.Narration, "Pic1.wav");
    EXPECT_TRUE(TutorialPlaying);
    EXPECT_NE(PlayState, PlayStopped);
    EXPECT_EQ(Window().SoundStatusLbl->text(), status);
    EXPECT_FALSE(Window().PlayPosTimer().Enabled());
    EXPECT_FALSE(tunes->BlinkSelectedTimer().Enabled());
    // 0 seconds: the picture waits.
    EXPECT_FALSE(TimerOf(f).Fire());
    // On the border or outside the target (10..30 × 10..30) nothing happens.
    for (QPointF p : {QPointF(10, 20), QPointF(30, 20), QPointF(20, 10), QPointF(20, 30), QPointF(5, 5)}) {
      Click(f, p);
      EXPECT_EQ(m.ImageIndex, 0) << p.x() << "," << p.y();
    }
    Click(f, {11, 29});
    EXPECT_EQ(m.ImageIndex, 1);
    EXPECT_EQ(Shown(f), Shade(2));
    // "Pic2.WAV" is not its narration: the click stopped the old one and nothing new plays.
    EXPECT_EQ(m.Narration, "Pic1.wav");
    EXPECT_EQ(PlayState, PlayStopped);
    EXPECT_TRUE(TimerOf(f).Enabled());
    EXPECT_EQ(TimerOf(f).Interval(), 1500);
    // A click inside advances before the seconds have passed.
    Click(f, {55, 55});
    EXPECT_EQ(m.ImageIndex, 2);
    EXPECT_EQ(Shown(f), Shade(3));  // a PNG picture
    EXPECT_EQ(m.Narration, "Pic3.png.wav");
    EXPECT_EQ(Window().SoundStatusLbl->text(), status);
    f.close();
  });
  EXPECT_EQ(modal, (std::vector<std::string>{"Demo_frm"}));
  // Closing the tutorial stops its narration.
  EXPECT_FALSE(TutorialPlaying);
  EXPECT_EQ(PlayState, PlayStopped);
  EXPECT_TRUE(Window().TuneNotFilledTimer().Enabled());
}

TEST_F(SmallTutorialTest, ADragRunAdvancesOnePicturePerMoveInsideEachTarget) {
  Open(0, [&](Demo_frm& f) {
    const DemoModel& m = f.Model();
    Click(f, {20, 20});
    // Picture 2's timer (a "click" picture) enters the drag run with DragStep 0.
    ASSERT_TRUE(TimerOf(f).Fire());
    EXPECT_EQ(m.ImageIndex, 2);
    EXPECT_EQ(m.DragStep, 0);
    EXPECT_EQ(m.Narration, "Pic3.png.wav");
    EXPECT_NE(PlayState, PlayStopped);
    EXPECT_EQ(TimerOf(f).Interval(), 2000);
    // A press outside the target starts no drag.
    Press(f, {35, 20});
    qvtest::SendMouse(f.DemoImages, QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(m.Dragging);
    EXPECT_EQ(m.ImageIndex, 2);
    qvtest::SendMouse(f.DemoImages, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton);
    // The press inside only starts the drag; each move inside the current target advances.
    Press(f, {20, 20});
    EXPECT_TRUE(m.Dragging);
    EXPECT_EQ(m.ImageIndex, 2);
    qvtest::SendMouse(f.DemoImages, QEvent::MouseMove, {22, 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(m.ImageIndex, 3);
    EXPECT_EQ(m.DragStep, 1);
    EXPECT_EQ(m.Narration, "Pic4.wav");  // the second of the run plays its own narration
    qvtest::SendMouse(f.DemoImages, QEvent::MouseMove, {30, 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(m.ImageIndex, 3);  // on the border of picture 4's target
    qvtest::SendMouse(f.DemoImages, QEvent::MouseMove, {40, 20}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(m.ImageIndex, 4);
    EXPECT_EQ(m.DragStep, 2);
    EXPECT_EQ(m.Narration, "Pic4.wav");  // later ones only show their picture
    EXPECT_EQ(Shown(f), Shade(5));
    EXPECT_TRUE(TimerOf(f).Enabled());
    EXPECT_EQ(TimerOf(f).Interval(), 2500);
    qvtest::SendMouse(f.DemoImages, QEvent::MouseButtonRelease, {40, 20}, Qt::LeftButton);
    EXPECT_FALSE(m.Dragging);
    EXPECT_EQ(m.DragStep, 0);
    // Moves without the drag change nothing.
    qvtest::SendMouse(f.DemoImages, QEvent::MouseMove, {60, 20});
    EXPECT_EQ(m.ImageIndex, 4);
    // The child stopped: the timer goes on to picture 6, another action, which narrates and waits.
    ASSERT_TRUE(TimerOf(f).Fire());
    EXPECT_EQ(m.ImageIndex, 5);
    EXPECT_EQ(m.DragStep, 1);
    EXPECT_EQ(m.Narration, "Pic6.wav");
    EXPECT_FALSE(TimerOf(f).Enabled());
    f.close();
  });
}

TEST_F(SmallTutorialTest, TheLastPictureKeepsItsPlaceAndItsLinkOffersTheTopics) {
  Open(0, [&](Demo_frm& f) {
    DemoModel& m = f.Model();
    m.ShowDemoImage(m.ImageIndex = 5);
    EXPECT_FALSE(f.DemoPopUpLinkLbl->isVisibleTo(&f));
    Click(f, {20, 20});
    // The last picture's file is missing: the picture before stays, the link shows.
    EXPECT_EQ(m.ImageIndex, 6);
    EXPECT_EQ(m.Line.File, "Missing.bmp");
    EXPECT_EQ(Shown(f), Shade(6));
    EXPECT_TRUE(f.DemoPopUpLinkLbl->isVisibleTo(&f));
    EXPECT_EQ(f.DemoPopUpLinkLbl->text(), "Click to view other Demo");
    EXPECT_EQ(f.DemoPopUpLinkLbl->pos(), QPoint(336, 32));
    // Past the last picture it behaves as the last picture again.
    Click(f, {20, 20});
    EXPECT_EQ(m.ImageIndex, 7);
    EXPECT_EQ(m.Line.File, "Missing.bmp");
    EXPECT_TRUE(f.DemoPopUpLinkLbl->isVisibleTo(&f));
    // The link's menu: a title no topic has only starts the count again.
    ui.menus.answers = {1};
    qvtest::ClickSkinned(f.DemoPopUpLinkLbl);
    ASSERT_EQ(ui.menus.shown.size(), 2u);
    EXPECT_EQ(ui.menus.shown[1][0].caption, "Choose Tune and Play");
    EXPECT_EQ(ui.menus.shown[1][3].caption, "Record Song");
    EXPECT_EQ(m.TopicNumber, 1);
    EXPECT_EQ(m.ImageIndex, 0);
    EXPECT_EQ(m.DragStep, 1);
    Click(f, {20, 20});  // the last line's target: the next advance shows picture 2
    EXPECT_EQ(m.ImageIndex, 1);
    EXPECT_EQ(Shown(f), Shade(2));
    // "Record Song": a topic of one picture shows the link at once.
    ui.menus.answers = {3};
    m.ShowDemoImage(m.ImageIndex = 6);
    qvtest::ClickSkinned(f.DemoPopUpLinkLbl);
    EXPECT_EQ(m.TopicNumber, 2);
    EXPECT_EQ(m.ImageCount, 1);
    EXPECT_EQ(m.ImageIndex, 0);
    EXPECT_EQ(Shown(f), Shade(1));
    EXPECT_TRUE(f.DemoPopUpLinkLbl->isVisibleTo(&f));
    EXPECT_EQ(TimerOf(f).Interval(), 3000);
    // A dismissed menu changes nothing.
    ui.menus.answers = {-1};
    qvtest::ClickSkinned(f.DemoPopUpLinkLbl);
    EXPECT_EQ(m.TopicNumber, 2);
    f.close();
  });
}

TEST_F(SmallTutorialTest, ADismissedSongWindowMenuOpensTheLastTopicChosen) {
  int32_t topic = -1;
  auto record = [&](Demo_frm& f) {
    topic = f.Model().TopicNumber;
    f.close();
  };
  Open(-1, record);  // nothing chosen yet: the first item
  EXPECT_EQ(topic, 1);
  Open(3, record);
  EXPECT_EQ(topic, 2);
  Open(-1, record);
  EXPECT_EQ(topic, 2);
  EXPECT_EQ(modal, (std::vector<std::string>{"Demo_frm", "Demo_frm", "Demo_frm"}));
}

TEST_F(DemoTest, WithoutAMatchingTopicOrAScriptTheWindowStaysIdle) {
  Tutorial("SectionCount=1\r\nSection1=Something else\r\nImageCount1=1\r\nImage11=a.bmp,0,0,300,300,click,1\r\n");
  Picture("a.bmp", 1);
  const auto idle = [&](Demo_frm& f) {
    EXPECT_EQ(f.Model().TopicNumber, 0);
    EXPECT_FALSE(f.DemoImages->isVisibleTo(&f));
    EXPECT_FALSE(f.DemoPopUpLinkLbl->isVisibleTo(&f));
    EXPECT_FALSE(TimerOf(f).Enabled());
    f.Model().MouseDown(20, 20);
    EXPECT_EQ(f.Model().ImageIndex, 0);
    EXPECT_FALSE(TutorialPlaying);
    // F1 opens the tutorial's help page.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&f, &f1);
    ASSERT_FALSE(ui.system.opened.empty());
    EXPECT_TRUE(ui.system.opened.back().ends_with("/991.html")) << ui.system.opened.back();
    f.close();
  };
  Open(1, idle);
  fs::remove_all(Folder());
  Open(2, idle);
  EXPECT_EQ(modal.size(), 2u);
}

// Advances through every picture of the topic shown, each by a click or a short drag inside its
// target, checking that each picture replaces the one before.
void PlayThrough(Demo_frm& f) {
  const DemoModel& m = f.Model();
  ASSERT_GE(m.ImageCount, 3);
  // Every picture narrates, except the later pictures of a drag run.
  bool narrates = true;
  for (int32_t i = 0; i + 1 < m.ImageCount; ++i) {
    EXPECT_EQ(m.ImageIndex, i);
    EXPECT_EQ(f.size(), f.DemoImages->size());
    EXPECT_FALSE(f.DemoPopUpLinkLbl->isVisibleTo(&f));
    if (narrates) EXPECT_EQ(m.Narration, m.Line.File.substr(0, m.Line.File.size() - 4) + ".wav");
    const QImage before = f.DemoImages->Canvas();
    const QPointF target((m.Line.Left + m.Line.Right) / 2, (m.Line.Top + m.Line.Bottom) / 2);
    const bool drag = m.Line.Action == "drag";
    qvtest::SendMouse(f.DemoImages, QEvent::MouseButtonPress, target, Qt::LeftButton, Qt::LeftButton);
    if (drag) qvtest::SendMouse(f.DemoImages, QEvent::MouseMove, target + QPointF(1, 0), Qt::NoButton, Qt::LeftButton);
    narrates = m.Line.Action != "drag" || m.DragStep <= 1;
    qvtest::SendMouse(f.DemoImages, QEvent::MouseButtonRelease, target, Qt::LeftButton);
    EXPECT_NE(f.DemoImages->Canvas(), before) << m.Line.File << " after picture " << i + 1;
  }
  EXPECT_EQ(m.ImageIndex, m.ImageCount - 1);
  EXPECT_TRUE(f.DemoPopUpLinkLbl->isVisibleTo(&f));
  EXPECT_TRUE(TutorialPlaying);
}

TEST_F(DemoTest, TheInstalledCreateTuneTopicPlaysThroughToItsLastPicture) {
  const std::string script = Folder() + "QvDemoImages.ini";
  ASSERT_TRUE(fs::exists(script));
  Open(1, [&](Demo_frm& f) {
    EXPECT_EQ(GetIniFileValue("Section", "Section" + std::to_string(f.Model().TopicNumber), "", script),
              "Create Tune");
    PlayThrough(f);
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(qvtest::SaveScreenshot(&f, "Demo_frm").isEmpty());
    f.close();
  });
  EXPECT_FALSE(TutorialPlaying);
}

TEST_F(DemoTest, TheOtherInstalledTopicsPlayThroughWithTheirClicksAndDrags) {
  for (int item : {0, 2, 3}) {
    Open(item, [&](Demo_frm& f) {
      EXPECT_GT(f.Model().TopicNumber, 0) << item;
      PlayThrough(f);
      f.close();
    });
  }
  EXPECT_EQ(modal.size(), 3u);
}

}  // namespace
