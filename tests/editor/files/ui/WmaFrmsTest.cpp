/*
 * Drives two WMA windows through the calls that open them, with a modal runner in place of the
 * user: it receives the window about to be shown, works its controls and returns, and the test
 * then checks the answer. The parameter window is reached through AskWmaParams, the profile window
 * through WmaProfileModel and its presenter. Before each test the fakes and dialogs are set up
 * again and the model is reset, because the model is one instance for the whole process. Within a
 * test, the settings and the chosen row carry over from one showing to the next.
 */
#include <QtTest>

#include "editor/core/base/Settings.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/WmaModels.h"
#include "editor/files/ui/WmaFrms.h"
#include "fakes/UiFakes.h"
#include "platform/help/Help.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "editor/controls/ui/SkinLook.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

using editor::files::OpenSaveClass;
using editor::files::WmaProfileModel;
using editor::files::ui::WmaParamFrm;
using editor::files::ui::WmaProfileFrm;

namespace {

// Runs AskWmaParams with the real window; Act works the shown window.
bool Ask(int32_t rate, int32_t channels, const std::function<void(WmaParamFrm&)>& act, int32_t* out = nullptr) {
  // The cast is unchecked, so AskWmaParams must open this very window type. The runner refers to
  // act by reference, which is why it is cleared before returning.
  platform::ui::SetModalRunner([&](QDialog& shown) { act(static_cast<WmaParamFrm&>(shown)); });
  int32_t b = 0;
  const bool ok = OpenSaveClass().AskWmaParams(rate, channels, b);
  platform::ui::SetModalRunner({});
  if (out) *out = b;
  return ok;
}

// Shows the run's profile window through its presenter; Act works it.
bool AskProfile(const std::function<void(WmaProfileFrm&)>& act) {
  platform::ui::SetModalRunner([&](QDialog& shown) { act(static_cast<WmaProfileFrm&>(shown)); });
  auto& m = WmaProfileModel::Instance();
  m.Show();
  editor::files::WmaProfileDialogs::Get().ShowModal(m);
  platform::ui::SetModalRunner({});
  return m.Ok_Clicked;
}

}  // namespace

class WmaFrmsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    ui = std::make_unique<qvtest::UiFakes>();
    editor::controls::ui::ApplySkinLook();  // the look the start-up gives every window
    editor::files::ui::InstallWmaDialogs();
    // Without this reset, a row or OK flag left by one test would reach the next.
    WmaProfileModel::Instance() = WmaProfileModel{};
  }
  void cleanup() {
    editor::files::ui::ReleaseWmaDialogs();
    ui.reset();
  }

  void paramWindowOffersTheTableAndRemembers() {
    // At 11025 Hz in stereo the list is empty, yet the window still opens and Cancel gives false.
    QVERIFY(!Ask(11025, 2, [](WmaParamFrm& d) {
      QCOMPARE(d.BitRateList->count(), 0);
      QCOMPARE(d.CurFreqLbl->text(), QString("Current Sampling rate: 11025"));
      d.CancelBtn->click();
    }));
    // A stored 100000 still leaves row 0 selected, which is 192000; OK returns that rate and
    // writes it over the stored one.
    editor::core::SetIniValue("Wma", "BitRate", "100000");
    int32_t rate = 0;
    QVERIFY(Ask(44100, 2, [](WmaParamFrm& d) {
      QCOMPARE(d.windowTitle(), QString(" Select Wma Compressing Parameters"));
      QCOMPARE(d.BitRateList->count(), 8);
      QCOMPARE(d.BitRateList->currentRow(), 0);
      QCOMPARE(d.BitRateList->item(0)->data(Qt::UserRole).toInt(), 192000);
      QCOMPARE(d.CurChnLbl->text(), QString("Current Channel: Stereo"));
      QVERIFY(!qvtest::SaveScreenshot(&d, "WmaParamFrm").isEmpty());
      d.OkBtn->click();
    }, &rate));
    QCOMPARE(rate, 192000);
    QCOMPARE(editor::core::GetIniValue("Wma", "BitRate", ""), std::string("192000"));
    // Moving to row 3 and cancelling must leave the stored 192000 alone.
    QVERIFY(!Ask(44100, 2, [](WmaParamFrm& d) {
      d.BitRateList->setCurrentRow(3);
      d.CancelBtn->click();
    }));
    QCOMPARE(editor::core::GetIniValue("Wma", "BitRate", ""), std::string("192000"));
  }

  void profileWindowKeepsItsRowAndEveryWayOutSetsTheFlag() {
    platform::help::HelpFileSet();
    QVERIFY(AskProfile([](WmaProfileFrm& d) {
      QCOMPARE(int(d.ProfileList->SelectIndex), 3);
      QCOMPARE(d.Label1->text(), QString("Select a Profile"));
      QVERIFY(!qvtest::SaveScreenshot(&d, "WmaProfileFrm").isEmpty());
      // The row is set on the model, not through the list; the next showing must come up with row
      // 5.
      WmaProfileModel::Instance().ListClick(5);
      qvtest::ClickSkinned(d.btnHelp);
      qvtest::ClickSkinned(d.btnOK);
    }));
    QCOMPARE(ui->system.opened, std::vector<std::string>{platform::help::HelpFolder() + "/930.html"});
    WmaProfileFrm* first = nullptr;
    QVERIFY(!AskProfile([&](WmaProfileFrm& d) {
      first = &d;
      QCOMPARE(int(d.ProfileList->SelectIndex), 5);
      qvtest::ClickSkinned(d.btnCancel);
    }));
    QVERIFY(!AskProfile([&](WmaProfileFrm& d) {
      QCOMPARE(&d, first);  // the same window, kept hidden between exports
      qvtest::ClickSkinned(d.WinClosebtn1);
      QVERIFY(d.isHidden());
    }));
    // OK after two refusals gives true again, and the row has survived both of them.
    QVERIFY(AskProfile([](WmaProfileFrm& d) { qvtest::ClickSkinned(d.btnOK); }));
    QCOMPARE(WmaProfileModel::Instance().selectedRow, 5);
    platform::help::HelpFileClear();
  }

 private:
  std::unique_ptr<qvtest::UiFakes> ui;
};

QTEST_MAIN(WmaFrmsTest)
#include "WmaFrmsTest.moc"
