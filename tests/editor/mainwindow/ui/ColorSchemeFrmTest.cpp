// The colour-scheme chooser as a window: previews painted tick by tick from the generated sample
// picture, a click choosing, OK and Cancel, the first-run look, and the chooser the start-up shows
// on a first run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <set>

#include "EditorStart.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/base/DisplaySettings.h"
#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/Settings.h"
#include "editor/mainwindow/ui/ColorSchemeFrm.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using editor::mainwindow::ColorScheme;
using editor::mainwindow::ColorSchemeModel;
using editor::mainwindow::ui::ColorSchemeFrm;

class Chooser : public ::testing::Test {
 protected:
  // A QApplication must exist before the first widget is made, and the tests build their windows
  // after this.
  Chooser() { qvtest::EnsureQtApp(); }
  // Sends a press without a release, so a scheme has to be chosen on the press itself. sendEvent
  // returns after the event is handled, and the result can be checked at once.
  void Press(QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  }
  qvtest::UiFakes ui;
};

TEST_F(Chooser, TheSamplePictureIsDrawnInTheReferenceColoursOnly) {
  const QImage& master = editor::controls::skins::StoreNamed("ColorSchemeFrm").Picture("MasterPic");
  ASSERT_EQ(master.size(), QSize(180, 120));
  const auto reference = editor::core::ParseColorList(editor::core::ColorSchemeTexts()[0]);
  std::set<QRgb> allowed;
  // The colour numbers hold red in the low byte, then green, then blue: 255 is pure red. qRgb also
  // sets full alpha.
  for (int32_t c : reference) allowed.insert(qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255));
  std::set<QRgb> used;
  for (int y = 0; y < master.height(); ++y)
    for (int x = 0; x < master.width(); ++x) {
      // Forcing the alpha to 255 makes the pixel comparable with the qRgb values, whatever the
      // image format keeps in that byte.
      const QRgb p = master.pixel(x, y) | 0xFF000000u;
      ASSERT_TRUE(allowed.count(p)) << x << "," << y << ": " << std::hex << p;
      used.insert(p);
    }
  // The loop above proves that no other colour occurs; this one proves the reverse, so the two
  // sets are equal.
  for (QRgb c : allowed) EXPECT_TRUE(used.count(c)) << std::hex << c;  // every entry shows somewhere
}

TEST_F(Chooser, PreviewsComeOnePerTickAndAClickChoosesAScheme) {
  ColorSchemeModel model;
  ColorSchemeFrm window(model);
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), " Color Scheme (choose one to use)");
  ASSERT_TRUE(window.btnCancel && window.btnCancel->isVisible());
  EXPECT_EQ(window.ChooseLbl->geometry(), QRect(9, 39, 198, 138));
  // The preview timer is recognised by its interval of 300.
  auto* timer = ui.timers.WithInterval(300);
  ASSERT_NE(timer, nullptr);
  // Tick n paints preview n, counting from 1: the picture is empty before the tick and filled
  // after it. The ninth tick also stops the timer.
  for (int n = 1; n <= 9; ++n) {
    EXPECT_TRUE(window.SchemePic[static_cast<size_t>(n)]->pixmap().isNull()) << n;
    ASSERT_TRUE(timer->Fire());
    EXPECT_FALSE(window.SchemePic[static_cast<size_t>(n)]->pixmap().isNull()) << n;
  }
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(model.PreviewCounter, 9);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  // Preview 5's sample background is scheme 5's fourth colour.
  const QImage five = window.SchemePic[5]->pixmap().toImage();
  const int32_t back = model.Schemes[5][3];
  EXPECT_EQ(five.pixel(2 + 20, 2 + 15) | 0xFF000000u, editor::mainwindow::ColorToPixel(back));
  Press(window.SchemePic[5]);
  EXPECT_EQ(model.Chosen, 5);
  // The marker sits 7 pixels above and to the left of the chosen picture, so it shows around it.
  EXPECT_EQ(window.ChooseLbl->pos(), window.SchemePic[5]->pos() - QPoint(7, 7));
  EXPECT_FALSE(qvtest::SaveScreenshot(&window, "ColorSchemeFrm").isEmpty());
  window.OkBtnClick();
  EXPECT_TRUE(model.OkClicked);
  EXPECT_FALSE(window.isVisible());
  ColorScheme chosen{};
  model.GetColorSchemeChosn(chosen);
  EXPECT_EQ(chosen, model.Schemes[5]);
  // Cancel after OK takes the acceptance back, so OkClicked reflects the last button used.
  window.CancelBtnClick();
  EXPECT_FALSE(model.OkClicked);
}

TEST_F(Chooser, TheFirstRunLookHidesCancelAndMovesOk) {
  ColorSchemeModel model;
  // Set before the window is built, so that its title and buttons can follow it.
  model.FirstTime = true;
  ColorSchemeFrm window(model);
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "Quilvatone Audio Editor - Please choose a color scheme to use");
  EXPECT_FALSE(window.btnCancel->isVisible());
  EXPECT_EQ(window.btnOk->x(), 248);
  // Nine rounds fill the nine previews before the picture is saved.
  for (int n = 1; n <= 9; ++n) ui.timers.FireAll();
  EXPECT_FALSE(qvtest::SaveScreenshot(&window, "ColorSchemeFrm-FirstTime").isEmpty());
  // OK without a click returns scheme 1.
  window.OkBtnClick();
  ColorScheme chosen{};
  model.GetColorSchemeChosn(chosen);
  // Without a click the choice is entry 1 of the texts, not entry 0, which supplies the reference
  // colours of the sample picture.
  EXPECT_EQ(chosen, editor::mainwindow::ParseColorScheme(editor::core::ColorSchemeTexts()[1]));
}

class FirstRun : public qvtest::EditorStartTest {};

TEST_F(FirstRun, TheStartUpShowsTheChooserAndStoresTheChosenColours) {
  // Stands in for the blocking loop of a modal dialog. It acts on the chooser, choosing before OK,
  // and hides whatever dialog it is given so that the start-up can go on.
  platform::ui::SetModalRunner([](QDialog& shown) {
    if (auto* chooser = qobject_cast<ColorSchemeFrm*>(&shown)) {
      chooser->SchemePicClick(3);
      chooser->OkBtnClick();
    }
    shown.hide();
  });
  ASSERT_TRUE(Start());
  const ColorScheme three = editor::mainwindow::ParseColorScheme(editor::core::ColorSchemeTexts()[3]);
  std::string list;
  // Builds the stored form: the numbers joined by commas without spaces, and no comma before the
  // first.
  for (size_t k = 0; k < three.size(); ++k) list += (k ? "," : "") + std::to_string(three[k]);
  EXPECT_EQ(editor::core::GetIniValue("Color", "ColorList", ""), list);
  // DisplayColors counts from 1 and a scheme from 0, so entry 1 holds three[0] and, in the second
  // run, entry 16 holds three[15].
  EXPECT_EQ(editor::core::DisplayColors[1].Color, three[0]);
  Finish();
  // The next run finds its colours stored and asks no more.
  bool asked = false;
  platform::ui::SetModalRunner([&](QDialog& shown) {
    // The flag is kept once set, so a later dialog of another kind cannot hide that the chooser
    // was shown.
    asked = asked || qobject_cast<ColorSchemeFrm*>(&shown) != nullptr;
    shown.hide();
  });
  ASSERT_TRUE(Start());
  EXPECT_FALSE(asked);
  EXPECT_EQ(editor::core::DisplayColors[16].Color, three[15]);
}

}  // namespace
