// The plain sides of the save question and the DirectX window, and the DirectX event relay.
#include <gtest/gtest.h>

#include <thread>

#include "editor/core/CheckDx7Model.h"
#include "editor/core/DxEventFrm.h"
#include "editor/core/SaveDialogModel.h"
#include "editor/core/base/DisplaySettings.h"
#include "support/QtApp.h"

namespace {

using namespace editor::core;

TEST(SaveDialogModel, AButtonAnswersAndHidesTheCloseBoxLeavesNoAnswer) {
  // The internal title of an untitled file, "_new", is shown to the user as <New>; any other name
  // appears as it is.
  EXPECT_EQ(SaveDialogModel::Question("_new"), "The file <New> is changed.");
  EXPECT_EQ(SaveDialogModel::Question("song.wav"), "The file song.wav is changed.");
  // Each button stores its own number, 1 to 5, so 0 stays free to mean that the window was closed
  // without an answer.
  for (int32_t i = 1; i <= 5; ++i) {
    SaveDialogModel m;
    m.Visible = true;
    m.ReplyBtnClick(i);
    EXPECT_EQ(m.ButtonNoClicked, i);
    EXPECT_FALSE(m.Visible);
  }
  SaveDialogModel closed;
  closed.Visible = true;
  closed.CloseBox();
  EXPECT_EQ(closed.ButtonNoClicked, 0);
  EXPECT_FALSE(closed.Visible);
}

TEST(CheckDx7Model, SaysWhatTheVersionMeans) {
  const std::string first = "This software requires DirectX9 to run.\n";
  const std::string last = "\nPlease install DirectX9 (or higher) before running it";
  const struct {
    int32_t version;
    std::string message;
    bool failed;
  } cases[] = {
      {9, "A higher version of DirectX is found in your PC. So it is fine.", false},
      {8, first + "An earlier version (DirectX8) is found in your PC." + last, true},
      {1, first + "An earlier version (DirectX1) is found in your PC." + last, true},
      {0, first + "There was an error detecting DirectX version in your PC." + last, true},
  };
  // A version above 0 but below 9 is named in the text, while 0 stands for a failed detection and
  // gets its own sentence; both count as failed.
  for (const auto& c : cases) {
    CheckDx7Model m;
    m.Load(c.version);
    EXPECT_EQ(m.Msg1Lbl, c.message) << c.version;
    EXPECT_EQ(m.Dx7Failed, c.failed) << c.version;
    EXPECT_EQ(m.Dx7LinksTxt.rfind("Links to Download DirectX9:\r\n", 0), 0u);
    EXPECT_NE(m.Dx7LinksTxt.find("Note: DirectX9 or higher is needed for of Win98/95/Me/2000"), std::string::npos);
  }
  // The installed version through the set-up query.
  SetDirectXSetupQuery([](uint32_t& v, uint32_t& r) {
    // The version is taken from the low part of the value: 0x40008 ends in 8, so the message must
    // name DirectX8.
    v = 0x40008;
    r = 0;
    return 1;
  });
  CheckDx7Model installed;
  installed.Load();
  // The query is global, so it is taken out as soon as Load has used it; otherwise later tests
  // would get this answer too.
  SetDirectXSetupQuery(nullptr);
  EXPECT_TRUE(installed.Dx7Failed);
  EXPECT_NE(installed.Msg1Lbl.find("(DirectX8)"), std::string::npos);
}

TEST(DxEventFrm, ForwardsTheEventNumberFromADevicesThreadOnTheUiThread) {
  qvtest::QtApp();
  DxEventFrm relay;
  EXPECT_EQ(relay.objectName(), "Dx7 EventFrm");
  std::vector<std::pair<int32_t, std::thread::id>> got;
  QObject receiver;
  QObject::connect(&relay, &DxEventFrm::DxEventForward, &receiver,
                   [&](int32_t id) { got.emplace_back(id, std::this_thread::get_id()); });
  std::thread device([&] { relay.DXCallback(3); });
  device.join();
  // The device thread has already finished here, so an empty list proves that the event was queued
  // and not delivered on that thread. The list needs no lock, because the handler first runs
  // inside processEvents below.
  EXPECT_TRUE(got.empty());
  QCoreApplication::processEvents();
  // This must stop the test on a wrong count, since the next lines index the first entry.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, 3);
  EXPECT_EQ(got[0].second, std::this_thread::get_id());
}

}  // namespace
