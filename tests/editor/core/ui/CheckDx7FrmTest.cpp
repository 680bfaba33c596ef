// The DirectX window for an earlier version, shown through its installed presenter.
#include <gtest/gtest.h>

#include "editor/core/CheckDx7Model.h"
#include "editor/core/ui/CheckDx7Frm.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "editor/controls/ui/SkinLook.h"
#include "support/QtTestApp.h"
#include "support/Screenshot.h"

namespace {

using editor::core::CheckDx7Model;
using editor::core::ui::CheckDx7Frm;

// Runs the dialog without a user: a replaced modal runner receives the dialog that ShowModal
// builds for the model, reads its texts and clicks OK.
TEST(CheckDx7Frm, ShowsTheMessageForVersion8AndOkHidesIt) {
  qvtest::EnsureQtApp();
  editor::controls::ui::ApplySkinLook();  // the look the start-up gives every window
  // Must come before ShowModal, which finds the dialog for a model through the installed
  // presenter.
  editor::core::ui::InstallCheckDx7Dialog();
  CheckDx7Model m;
  m.Load(8);
  QString title, message, links;
  bool hidden = false;
  platform::ui::SetModalRunner([&](QDialog& shown) {
    // The cast holds because the presenter installed above makes this dialog class for
    // CheckDx7Model.
    auto& d = static_cast<CheckDx7Frm&>(shown);
    // Copied out here so that the checks after ShowModal need not touch the dialog.
    title = d.windowTitle();
    message = d.Msg1Lbl->text();
    links = d.Dx7LinksTxt->toPlainText();
    EXPECT_FALSE(qvtest::SaveScreenshot(&d, "CheckDx7Frm").isEmpty());
    qvtest::ClickSkinned(d.OkBtn);
    hidden = !d.isVisible();
  });
  platform::ui::ShowModal(m);
  // The runner refers to locals of this test and is kept outside it, so it is cleared before they
  // go.
  platform::ui::SetModalRunner({});
  platform::ui::ModalPresenters<CheckDx7Model>::Install(nullptr);
  EXPECT_EQ(title, " DirectX7 or higher is recommended for better Play/Record managemant:");
  EXPECT_EQ(message,
            "This software requires DirectX9 to run.\nAn earlier version (DirectX8) is found in your PC.\n"
            "Please install DirectX9 (or higher) before running it");
  EXPECT_TRUE(links.startsWith("Links to Download DirectX9:\n"));
  EXPECT_TRUE(m.Dx7Failed);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(m.Visible);
}

}  // namespace
