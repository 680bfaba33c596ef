// The player panel's tempo slider, gears, speaker and volume slider on the frame the start-up
// makes, driven by real mouse events, over the real mixer library on the fake mixer; and the
// options dialog as a window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QtTest/QTest>
#include <filesystem>

#include "EditorStart.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/mainwindow/ui/MotherFrm.h"
#include "editor/mainwindow/ui/OptionsFrm.h"
#include "editor/mainwindow/ui/PlayerPanel.h"
#include "fakes/FakeMixer.h"
#include "fakes/QuestionFakes.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using namespace editor::core;
using editor::mainwindow::ui::BottomPanelView;
using editor::mainwindow::ui::MotherFrm;
using editor::mainwindow::ui::OptionsFrm;

qvtest::FakeMixerState Master(int32_t volume) {
  qvtest::FakeMixerState s;
  s.playback.push_back({"Master", volume, 0});
  return s;
}

class PanelControls : public qvtest::EditorStartTest {
 protected:
  // The mixer library Library (a path) in the program folder, then the start-up.
  void Start(const std::string& library = std::string(QV_BIN_DIR) + "/QuilvatoneService6.so") {
    if (!library.empty())
      fs::copy_file(library, ui.system.programFolder + "/QuilvatoneService6.so", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(EditorStartTest::Start());
    frame = start->Frame.get();
    frame->SetTwipsPerPixel(15);
    frame->setWindowState(Qt::WindowNoState);
    frame->resize(1085, 640);
    QCoreApplication::processEvents();
    frame->ArrangeBottomPanel(16275);
    Dll().Take();
  }
  BottomPanelView& Panel() { return frame->Panel(); }
  // A left press and release at pixel (X, Y) of W.
  static void Click(QWidget* w, double x, double y) {
    qvtest::SendMouse(w, QEvent::MouseMove, QPointF(x, y));
    qvtest::SendMouse(w, QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton);
    qvtest::SendMouse(w, QEvent::MouseButtonRelease, QPointF(x, y), Qt::LeftButton, Qt::NoButton);
  }
  MotherFrm* frame = nullptr;
};

TEST_F(PanelControls, TheSliderTheGearsAndTheLabelsSetTheTemposAndTheFactorsThePlayerGets) {
  qvtest::ScopedFakeMixer mixer(Master(45875));
  Start();
  Settings().TempoFor = 0.7f;
  frame->ArrangeBottomPanel(16275);
  BottomPanelView& panel = Panel();
  // After the layout the labels show the percent text.
  EXPECT_EQ(panel.SpeedDispLbl(1)->text(), "70%");
  QWidget* slider = panel.picTempoBG();
  ASSERT_TRUE(slider->isVisible());
  EXPECT_EQ(slider->size(), QSize(150, 34));
  EXPECT_EQ(slider->pos(), QPoint(std::lround(panel.Layout().picTempoBG.Left / 15), 20));
  // A press one pixel inside the left end of the forward row, then the middle of the reverse row.
  Click(slider, 6, 6);
  EXPECT_FLOAT_EQ(Settings().TempoFor, 0.1f);
  EXPECT_EQ(panel.SpeedDispLbl(1)->text(), "10%");
  Click(slider, 75, 28);
  EXPECT_FLOAT_EQ(Settings().TempoRev, 1.0f);
  // A drag from the forward pointer to three quarters.
  qvtest::SendMouse(slider, QEvent::MouseButtonPress, QPointF(6, 6), Qt::LeftButton, Qt::LeftButton);
  qvtest::SendMouse(slider, QEvent::MouseMove, QPointF(5.5 + 139 * 0.75, 80), Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(slider, QEvent::MouseButtonRelease, QPointF(5.5 + 139 * 0.75, 80), Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(Settings().TempoFor, 1.5f, 0.01f);

  // The gears: coarse twice (3), fine once from a coarse gear (1.1), coarse resumes 3.
  Click(panel.Gear(1), 15, 15);
  Click(panel.Gear(1), 15, 15);
  EXPECT_EQ(GearFactor, 3.0f);
  EXPECT_EQ(panel.Gear(1)->Showing(), "picChangeGear(2)");
  Click(panel.Gear(2), 15, 15);
  EXPECT_EQ(GearFactor, 1.1f);
  EXPECT_EQ(panel.Gear(2)->Showing(), "picFineGear(1)");
  EXPECT_EQ(panel.Gear(1)->Showing(), "picChangeGear(0)");
  // The typed tempo through the label's click.
  {
    qvtest::ScopedTextQuestion question;
    question.fake->answers.push_back(std::string("250"));
    Click(panel.SpeedDispLbl(2), 3, 3);
    ASSERT_EQ(question.fake->asked.size(), 1u);
    EXPECT_EQ(question.fake->asked[0].prompt, "Enter the new value for play Reverse");
    EXPECT_FLOAT_EQ(Settings().TempoRev, 2.0f);
    EXPECT_EQ(panel.SpeedDispLbl(2)->text(), "200%");
  }
  // The next transport command hands tempo × gear.
  Dll().Take();
  Settings().TempoFor = 2.0f;
  GearFactor = 3.0f;
  Transport().PlayCommand(3, 0);
  Settings().TempoFor = 0.1f;
  GearFactor = 0.5f;
  Transport().PlayCommand(3, 0);
  std::vector<double> factors;
  for (const auto& c : Dll().Take())
    if (c.Member == "PlayTempoFor") factors.push_back(std::get<float>(c.Args[0]));
  ASSERT_EQ(factors.size(), 2u);
  EXPECT_FLOAT_EQ(static_cast<float>(factors[0]), 6.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(factors[1]), 0.05f);

  // The look: non-default tempos, a gear on, volume 70.
  Settings().TempoFor = 1.5f;
  Settings().TempoRev = 0.855f;
  GearFactor = 1.0f;
  Click(panel.Gear(2), 15, 15);
  frame->ArrangeBottomPanel(16275);
  EXPECT_EQ(panel.SpeedDispLbl(2)->text(), "85.5%");
  EXPECT_EQ(panel.Volume().Volume, 70);
  EXPECT_FALSE(qvtest::SaveScreenshot(frame->PicBottomPanel(), "PicBottomPanel-tempo").isEmpty());
  GearFactor = 1.0f;
}

TEST_F(PanelControls, TheSpeakerMutesAndTheSliderSetsTheMasterVolume) {
  qvtest::ScopedFakeMixer mixer(Master(45875));
  Start();
  BottomPanelView& panel = Panel();
  ASSERT_TRUE(frame->Model().VolumeControlsVisible);
  ASSERT_TRUE(panel.picVolume()->isVisible());
  EXPECT_EQ(panel.Volume().Volume, 70);
  EXPECT_EQ(panel.picVolSpeaker()->Showing(), "picVolSpeaker3");
  Click(panel.picVolSpeaker(), 10, 8);
  EXPECT_EQ(mixer.Read().playback[0].volume, 0);
  EXPECT_EQ(panel.picVolSpeaker()->Showing(), "picVolSpeakerMute");
  EXPECT_FALSE(qvtest::SaveScreenshot(frame->PicBottomPanel(), "PicBottomPanel-mute").isEmpty());
  Click(panel.picVolSpeaker(), 10, 8);
  EXPECT_EQ(mixer.Read().playback[0].volume, 45874);
  EXPECT_EQ(panel.picVolSpeaker()->Showing(), "picVolSpeaker3");
  // A press at the slider's left end, then a drag past its right end.
  QWidget* slider = panel.picVolume();
  qvtest::SendMouse(slider, QEvent::MouseButtonPress, QPointF(2, 8), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(panel.Volume().Volume, 0);
  qvtest::SendMouse(slider, QEvent::MouseMove, QPointF(400, 8), Qt::NoButton, Qt::LeftButton);
  qvtest::SendMouse(slider, QEvent::MouseButtonRelease, QPointF(400, 8), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(panel.Volume().Volume, 100);
  EXPECT_EQ(mixer.Read().playback[0].volume, 65535);
  // Keys pressed on the tempo slider and the fine gear reach the editing window's keys.
  for (QWidget* w : {static_cast<QWidget*>(panel.picTempoBG()), static_cast<QWidget*>(panel.Gear(2))}) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    EXPECT_TRUE(panel.eventFilter(w, &key));
  }
}

// The volume controls are hidden, and the frame still loads, when the mixer cannot be read: no
// library, a library without its listing export, and a mixer that answers 0 (no such card).
TEST_F(PanelControls, AMixerThatCannotBeReadHidesTheVolumeControlsAndTheFrameLoads) {
  const struct {
    std::string library;
    bool missingCard;
  } rows[] = {{"", false}, {std::string(QV_NO_LISTING_MIXER), false}, {std::string(QV_BIN_DIR) + "/QuilvatoneService6.so", true}};
  for (const auto& r : rows) {
    qvtest::ScopedFakeMixer mixer(Master(45875));
    if (r.missingCard) {
      ::unsetenv("QV_MIXER_FAKE");
      ::setenv("QV_MIXER_CARD", "hw:QvNoSuchCard", 1);
    }
    fs::remove(ui.system.programFolder + "/QuilvatoneService6.so");
    Start(r.library);
    EXPECT_FALSE(frame->Model().VolumeControlsVisible) << r.library;
    EXPECT_FALSE(Panel().picVolume()->isVisible()) << r.library;
    EXPECT_FALSE(Panel().picVolSpeaker()->isVisible()) << r.library;
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(Panel().picTempoBG()->isVisible());
    Finish();
  }
}

TEST_F(PanelControls, TheMenuItemsRunTheLabelClicksAndTheVolumeWindow) {
  qvtest::ScopedFakeMixer mixer(Master(45875));
  Start();
  qvtest::ScopedTextQuestion question;
  question.fake->answers.push_back(std::string("150"));
  EXPECT_TRUE(RunAction("SoundTmpoMnu(1)"));
  EXPECT_FLOAT_EQ(Settings().TempoFor, 1.5f);
  EXPECT_EQ(Panel().SpeedDispLbl(1)->text(), "150%");
  EXPECT_TRUE(RunAction("SoundTmpoMnu(2)"));
  EXPECT_EQ(question.fake->asked.back().prompt, "Enter the new value for play Reverse");
  // "Volume Control" shows the volume controls window the start-up installed; "Recording Source"
  // shows nothing.
  ModalShown.clear();
  EXPECT_TRUE(RunAction("SoundVolMnu(1)"));
  EXPECT_EQ(ModalShown, std::vector<std::string>{"editor::recording::ui::MixerVolFrm"});
  EXPECT_TRUE(RunAction("SoundVolMnu(2)"));
  EXPECT_EQ(ModalShown.size(), 1u);
}

// --- The options dialog ---------------------------------------------------------------------------

class OptionsWindow : public qvtest::EditorStartTest {
 protected:
  OptionsWindow() { EXPECT_TRUE(Start()); }
};

TEST_F(OptionsWindow, ShowsItsTwoTabsAndOkAppliesTheChoices) {
  Settings().ShowNewUserGuide = true;
  Settings().QuickPlay = false;
  editor::mainwindow::OptionsModel model;
  model.Load();
  OptionsFrm window(model);
  window.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.size(), QSize(481, 343));
  EXPECT_EQ(window.lblCaption->text(), "Options");
  EXPECT_EQ(window.TempPathTxt->text().toStdString(), TempBaseFolder);
  EXPECT_TRUE(window.picTabPanel1->isVisible());
  EXPECT_FALSE(window.picTabPanel2->isVisible());
  EXPECT_EQ(window.ChkQuickPlay->Caption(), "Quick play on clicking or selecting on scale");
  EXPECT_FALSE(qvtest::SaveScreenshot(&window, "OptionsFrm").isEmpty());
  qvtest::ClickSkinned(window.ChkQuickPlay);
  EXPECT_TRUE(model.QuickPlay);

  // The second tab: "I am normal" chosen; a click on the new-user level leaves it the only one.
  qvtest::SendMouse(window.Tab1, QEvent::MouseButtonPress, QPointF(window.Tab1->width() * 0.75, 10), Qt::LeftButton,
                    Qt::LeftButton);
  qvtest::SendMouse(window.Tab1, QEvent::MouseButtonRelease, QPointF(window.Tab1->width() * 0.75, 10), Qt::LeftButton,
                    Qt::NoButton);
  EXPECT_FALSE(window.picTabPanel1->isVisible());
  EXPECT_TRUE(window.picTabPanel2->isVisible());
  EXPECT_TRUE(window.optGuide[1]->checked);
  qvtest::ClickSkinned(window.optGuide[2]);
  EXPECT_FALSE(window.optGuide[1]->checked);
  EXPECT_TRUE(window.optGuide[2]->checked);
  EXPECT_EQ(model.GuideLevel, 2);
  EXPECT_FALSE(qvtest::SaveScreenshot(&window, "OptionsFrm-guide").isEmpty());
  // The sample guide box.
  const size_t before = Guides->shown.size();
  qvtest::SendMouse(window.GuideImg, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(Guides->shown.size(), before + 1);
  EXPECT_EQ(Guides->shown.back().GuideLbl, editor::mainwindow::OptionsModel::kGuideSample);

  qvtest::ClickSkinned(window.btnOk);
  EXPECT_TRUE(model.OkClicked);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(GetIniValue("Setting", "QuickPlay", ""), "1");
  EXPECT_TRUE(Settings().ShowNewUserGuide);
}

TEST_F(OptionsWindow, CancelAfterEditingWritesNothing) {
  const std::string other = Path("other");
  fs::create_directories(other);
  editor::mainwindow::OptionsModel model;
  model.Load();
  OptionsFrm window(model);
  window.show();
  window.TempPathTxt->setFocus();
  window.TempPathTxt->selectAll();
  QTest::keyClicks(window.TempPathTxt, QString::fromStdString(other));
  EXPECT_TRUE(model.TempPathChanged);
  qvtest::ClickSkinned(window.ChkRecHidMain);
  qvtest::ClickSkinned(window.btnCancel);
  EXPECT_FALSE(model.OkClicked);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(GetIniValue("", "TmpDir0", "<none>"), "<none>");
  EXPECT_EQ(GetIniValue("Record", "HideMainWindow", "<none>"), "<none>");
}

// The start-up's frame opens the dialog through ShowOptionsDialog: it shows modally over it.
TEST_F(OptionsWindow, ShowOptionsDialogShowsTheDialogOverTheProgram) {
  ModalShown.clear();
  editor::mainwindow::ui::ShowOptionsDialog();
  EXPECT_EQ(ModalShown, std::vector<std::string>{"editor::mainwindow::ui::OptionsFrm"});
}

}  // namespace
