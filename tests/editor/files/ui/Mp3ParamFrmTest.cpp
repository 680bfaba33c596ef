/*
 * Tests the question for mp3 bit rate and stereo mode from the stored settings through the real
 * window and back. Ask sets a modal runner and calls AskMp3Params, which opens the installed
 * dialog; the test's own function then works the slider and the list. OK writes both settings and
 * returns the bit rate, while the ways of cancelling must leave them as they were. Positions on
 * the slider stand for entries in a list of rates that depends on the sampling rate.
 */
#include <QtTest>
#include <cmath>

#include "editor/core/base/Settings.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/ui/Mp3ParamFrm.h"
#include "fakes/UiFakes.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::files::OpenSaveClass;
using editor::files::ui::Mp3ParamFrm;

namespace {

std::string Setting(const char* key) { return editor::core::GetIniValue("Mp3", key, "<none>"); }

// Runs AskMp3Params at Rate with the real window; Act works the shown window.
bool Ask(int32_t rate, const std::function<void(Mp3ParamFrm&)>& act, int32_t* bitRate = nullptr) {
  // The cast is unchecked, so no other kind of window may be opened while this runner is set. It
  // is removed again right after the call, as it refers to act.
  platform::ui::SetModalRunner([&](QDialog& shown) { act(static_cast<Mp3ParamFrm&>(shown)); });
  int32_t b = 0, m = 0;
  bool confirmed = false;
  const bool ok = OpenSaveClass().AskMp3Params(rate, false, b, m, confirmed);
  platform::ui::SetModalRunner({});
  if (bitRate) *bitRate = b;
  return ok;
}

QStringList Rows(editor::controls::ui::ListBox* list) {
  QStringList rows;
  for (const std::string& row : list->Logic().Items()) rows << QString::fromStdString(row);
  return rows;
}

// Gives an empty string when the index is outside the rows, such as -1, so a comparison fails
// instead of reading past the list.
QString Selected(editor::controls::ui::ListBox* list) {
  const auto& items = list->Logic().Items();
  const int i = list->SelectIndex;
  return i >= 0 && i < static_cast<int>(items.size()) ? QString::fromStdString(items[i]) : QString();
}

}  // namespace

class Mp3ParamFrmTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ui = std::make_unique<qvtest::UiFakes>();
    editor::files::ui::InstallMp3ParamDialog();
  }
  void cleanup() {
    editor::files::Mp3ParamDialogs::Install(nullptr);
    ui.reset();
  }

  void listFollowsTheRateAndCancelWritesNothing() {
    // A remembered rate that the list lacks gives way to a default: 192 is above the 160 limit at
    // 22050 Hz and becomes 64, and 8 is below the 32 minimum at 32000 Hz and becomes 128. At 25000
    // Hz the remembered 24 is in the list and stays.
    struct Case {
      int32_t freq;
      const char* remembered;
      QString label;
      int32_t first, last;
    } cases[] = {
        {22050, "192", "64kbs", 8, 160},
        {25000, "24", "24kbs", 8, 160},
        {32000, "8", "128kbs", 32, 320},
    };
    for (const Case& c : cases) {
      editor::core::SetIniValue("Mp3", "BitRate", c.remembered);
      // The modes are rows 0 to 4, so 7 has no row and the window shows "Default" instead.
      editor::core::SetIniValue("Mp3", "StereoMode", "7");
      int32_t thumbPositions = 0;
      const bool ok = Ask(c.freq, [&](Mp3ParamFrm& d) {
        QCOMPARE(d.windowTitle(), QString(" Select Mp3 Compressing Parameters"));
        QCOMPARE(d.BitRateLbl->text(), c.label);
        QCOMPARE(Selected(d.ListBox1), QString("Default"));
        thumbPositions = static_cast<int32_t>(editor::files::Mp3ParamModel::BitRatesFor(c.freq).size());
        QCOMPARE(editor::files::Mp3ParamModel::BitRatesFor(c.freq).front(), c.first);
        QCOMPARE(editor::files::Mp3ParamModel::BitRatesFor(c.freq).back(), c.last);
        if (c.freq == 22050) QVERIFY(!qvtest::SaveScreenshot(&d, "Mp3ParamFrm").isEmpty());
        // The middle case leaves by the close box and the others by Cancel; both must answer no.
        qvtest::ClickSkinned(c.freq == 25000 ? static_cast<QWidget*>(d.WinClosebtn1) : d.btnCancel);
        QVERIFY(!d.isVisible());
      });
      QVERIFY(!ok);
      QCOMPARE(thumbPositions, 14);
      // The stored values stay even where the window showed something else, such as 64kbs for the
      // stored 192.
      QCOMPARE(Setting("BitRate"), std::string(c.remembered));
      QCOMPARE(Setting("StereoMode"), std::string("7"));
    }
  }

  void stereoModesAreListed() {
    Ask(44100, [&](Mp3ParamFrm& d) {
      // The order matters because the row's index is what gets stored: "Joint Stereo" is row 2 and
      // is saved as "2".
      QCOMPARE(Rows(d.ListBox1),
               QStringList({"Default", "Stereo", "Joint Stereo", "Forced Joint Stereo", "Mono"}));
      qvtest::ClickSkinned(d.btnCancel);
    });
  }

  void pressRightOfTheThumbStepsAndOkWritesPlainDecimals() {
    editor::core::SetIniValue("Mp3", "BitRate", "128");
    int32_t bitRate = 0;
    const bool ok = Ask(44100, [&](Mp3ParamFrm& d) {
      QCOMPARE(d.BitRateLbl->text(), QString("128kbs"));
      // 128 is at position 8. Positions are 21 pixels apart and the first centre is at 6, so the
      // thumb's centre is at 174 and the press at 214. That is close to position 10 at 216, yet
      // the result is 160, position 9: a press moves one step and does not jump to the pointer.
      const QPointF right(8 * 21 + 6 + 40, d.picSlider->height() / 2.0);
      qvtest::SendMouse(d.picSlider, QEvent::MouseMove, right);
      qvtest::SendMouse(d.picSlider, QEvent::MouseButtonPress, right, Qt::LeftButton, Qt::LeftButton);
      qvtest::SendMouse(d.picSlider, QEvent::MouseButtonRelease, right, Qt::LeftButton, Qt::NoButton);
      QCOMPARE(d.BitRateLbl->text(), QString("160kbs"));
      // A press on the third row of the skinned list (rows 90 twips down, h + 15 apart).
      auto* list = d.ListBox1->List();
      // The pitch is the rounded row height plus 15 twips. With a height of 225 it is 240, so the
      // middle of the third row is 90 + 600 = 690 twips, or 46 pixels at 15 twips a pixel.
      const double pitch = std::nearbyint(d.ListBox1->Logic().RowHeight()) + 15;
      const QPointF row2(30, (90 + 2.5 * pitch) / list->TwipsPerPixel());
      qvtest::SendMouse(list, QEvent::MouseButtonPress, row2, Qt::LeftButton, Qt::LeftButton);
      qvtest::SendMouse(list, QEvent::MouseButtonRelease, row2, Qt::LeftButton, Qt::NoButton);
      QCOMPARE(Selected(d.ListBox1), QString("Joint Stereo"));
      QVERIFY(!d.ListBox1->Logic().Font().bold);
      QCOMPARE(d.ListBox1->Logic().Font().points, 9.0);
      qvtest::ClickSkinned(d.btnOk);
      QVERIFY(!d.isVisible());
    }, &bitRate);
    QVERIFY(ok);
    QCOMPARE(bitRate, 160);
    // Stored as a bare number, without the "kbs" of the label.
    QCOMPARE(Setting("BitRate"), std::string("160"));
    QCOMPARE(Setting("StereoMode"), std::string("2"));
  }

  void draggingTheThumbFollowsThePointer() {
    editor::core::SetIniValue("Mp3", "BitRate", "32");
    int32_t bitRate = 0;
    Ask(44100, [&](Mp3ParamFrm& d) {
      const double y = d.picSlider->height() / 2.0;
      const QPointF thumb(6, y);  // position 0's centre
      qvtest::SendMouse(d.picSlider, QEvent::MouseMove, thumb);
      qvtest::SendMouse(d.picSlider, QEvent::MouseButtonPress, thumb, Qt::LeftButton, Qt::LeftButton);
      // A move has no button of its own but reports the left one as held, which makes it a drag.
      // Four positions to the right is x = 90, and position 4 is 64.
      qvtest::SendMouse(d.picSlider, QEvent::MouseMove, QPointF(6 + 4 * 21, y), Qt::NoButton, Qt::LeftButton);
      QCOMPARE(d.BitRateLbl->text(), QString("64kbs"));
      // Held beyond the strip's end: the last position.
      qvtest::SendMouse(d.picSlider, QEvent::MouseMove, QPointF(d.picSlider->width() + 50, y), Qt::NoButton,
                        Qt::LeftButton);
      // The pointer is 50 pixels outside the strip, and the position stops at the last of the 14.
      QCOMPARE(d.BitRateLbl->text(), QString("320kbs"));
      qvtest::SendMouse(d.picSlider, QEvent::MouseButtonRelease, QPointF(d.picSlider->width() + 50, y),
                        Qt::LeftButton, Qt::NoButton);
      qvtest::ClickSkinned(d.btnOk);
    }, &bitRate);
    // Letting go outside the strip keeps the dragged value, and OK returns it.
    QCOMPARE(bitRate, 320);
  }

 private:
  std::unique_ptr<qvtest::UiFakes> ui;
};

QTEST_MAIN(Mp3ParamFrmTest)
#include "Mp3ParamFrmTest.moc"
