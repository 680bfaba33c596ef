/*
 * Checks the proxy through which the editor drives its playback component, a separate process. A
 * ComponentSession starts the component and gathers its messages, which Take returns, while
 * failures arrive as PlayDllError with a number and a text. One group runs the same checks on the
 * real component and on a scripted fake, so the fake cannot drift from what it stands for. The
 * rest cover starting and releasing, errors raised inside the component, and a process that dies
 * or hangs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <memory>
#include <utility>
#include <unistd.h>

#include "fakes/FakePlayDll.h"
#include "playback/ComponentSession.h"
#include "support/TempDir.h"

using editor::core::PlayDllClassProxy;
using editor::core::PlayDllError;
using platform::rpc::Value;
using qvtest::ComponentSession;
using qvtest::FakePlayDll;
using qvtest::MsgBoxObEvent;
using qvtest::StatusEvent;

namespace {

TEST(PlayDllClassProxy, StartsTheComponentFromTheProgramFolderAndReleaseEndsIt) {
  ComponentSession s;
  auto& dll = s.Start();
  const int pid = dll.ComponentPid();
  ASSERT_GT(pid, 0);
  // The exe link under /proc names the program the process really runs, so this shows both that it
  // is a process of its own and that it came from the program folder.
  EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe"),
            std::filesystem::path(s.fakes.system.programFolder) / "QuilvatoneAudioEditorDll");
  s.ReleaseAndExpectEnd();
}

TEST(PlayDllClassProxy, AMissingProgramFailsTheCreationWithTheSystemsText) {
  ComponentSession s;
  s.fakes.system.programFolder = qvtest::MakeTempSubdir("empty-program-folder");
  try {
    s.Start();
    // FAIL returns from the test at once, so reaching this line means that no error was thrown.
    FAIL() << "created";
  } catch (const PlayDllError& e) {
    EXPECT_EQ(e.Number(), 429);
    EXPECT_EQ(e.Description(),
              "No such file or directory: QuilvatoneAudioEditorDll was looked for in " + s.fakes.system.programFolder);
  }
}

TEST(PlayDllClassProxy, PlayAgainBeforeAnyAudioIsNotReady) {
  ComponentSession s;
  s.Start().PlayAgain();
  EXPECT_EQ(s.Take(), (std::vector<MsgBoxObEvent>{StatusEvent("Play Again - Failed"),
                                                  {"Not ready", "Do \"Play New\" first"}}));
  s.dll->PlayAgainRev();
  EXPECT_EQ(s.Take().front(), StatusEvent("Play Again Rev. - Failed"));
}

// The component without a sound driver, as a FakePlayDll tells it.
void ScriptWithoutADriver(FakePlayDll& f) {
  // Shared ownership keeps the flag alive after this function returns, and copies of the handler
  // all see the same value.
  auto bound = std::make_shared<bool>(false);
  f.On("DxObj", [&f, bound](std::vector<Value>& a) {
    // The argument is changed in place, which is how the caller's own window variable comes back
    // as 1.
    int32_t& window = std::get<int32_t>(a[0]);
    if (window >= 1) {
      window = 1;  // the service engine
      *bound = true;
    } else if (std::exchange(*bound, false)) {
      f.RaiseStatus("Stopped");
    }
  });
  const std::pair<const char*, std::vector<const char*>> statuses[] = {
      {"PlayPause", {"Driver is Off"}},
      {"StopPlay", {"Driver is Off"}},
      {"PlayUTurn", {"Driver is Off", "U-Turn Failed"}},
      {"PlayAtPos", {"Driver is Off", "Play at.. failed"}},
      {"PlayContinue", {"Nothing to Continue"}},
      {"ReleaseFiles", {"Driver is Off"}},
  };
  for (const auto& [member, texts] : statuses)
    f.On(member, [&f, texts = texts](std::vector<Value>&) {
      for (const char* t : texts) f.RaiseStatus(t);
    });
}

// Editor-side code is written against playback::PlayDll: the same test runs on the real
// component through the proxy and on a FakePlayDll scripted as the component without a driver.
class WithoutADriver : public ::testing::TestWithParam<bool> {
 protected:
  // Call this once per test. Both variants put their messages into the same session list, so a
  // test can use Take without knowing which one it runs on.
  playback::PlayDll& Dll() {
    if (!GetParam()) return s.Start();
    ScriptWithoutADriver(fake);
    fake.MsgBoxOb = [this](std::string& Msg, std::string& Ttl) { s.events.push_back({Msg, Ttl}); };
    return fake;
  }
  ComponentSession s;
  FakePlayDll fake;
};

TEST_P(WithoutADriver, TheTransportReportsDriverIsOff) {
  auto& dll = Dll();
  int32_t w = 5;
  dll.DxObj(w);
  EXPECT_EQ(w, 1) << "the service engine takes any window";
  w = -3;
  dll.DxObj(w);
  EXPECT_EQ(w, -3) << "a handle below 1 binds nothing and comes back unchanged";
  EXPECT_EQ(s.Take(), std::vector<MsgBoxObEvent>{StatusEvent("Stopped")}) << "the engine let go";
  // Nothing is bound any more, so this call must stay silent; a second "Stopped" would turn up in
  // the first Take of the loop below.
  w = 0;
  dll.DxObj(w);
  EXPECT_EQ(w, 0);
  struct Case {
    const char* what;
    std::function<void()> call;
    std::vector<MsgBoxObEvent> events;
  } cases[] = {
      {"PlayPause", [&] { dll.PlayPause(); }, {StatusEvent("Driver is Off")}},
      {"StopPlay", [&] { dll.StopPlay(); }, {StatusEvent("Driver is Off")}},
      {"PlayUTurn", [&] { dll.PlayUTurn(); },
       {StatusEvent("Driver is Off"), StatusEvent("U-Turn Failed")}},
      {"PlayAtPos", [&] { int32_t p = 10; dll.PlayAtPos(p); },
       {StatusEvent("Driver is Off"), StatusEvent("Play at.. failed")}},
      {"PlayContinue", [&] { dll.PlayContinue(); }, {StatusEvent("Nothing to Continue")}},
      {"ReleaseFiles", [&] { dll.ReleaseFiles(); }, {StatusEvent("Driver is Off")}},
  };
  // Take also empties the list, so each case is compared with its own messages only, in the order
  // they were raised.
  for (const auto& c : cases) {
    c.call();
    EXPECT_EQ(s.Take(), c.events) << c.what;
  }
  EXPECT_EQ(dll.PlayCurrentPosition(), 0);
  EXPECT_EQ(dll.PlayRunningDx7State(), 0);
}

INSTANTIATE_TEST_SUITE_P(PlayDll, WithoutADriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FakePlayDll" : "Component"; });

TEST(PlayDllClassProxy, AnErrorInsideTheComponentComesBackAsATypedError) {
  ComponentSession s;
  auto& dll = s.Start();
  try {
    // NaN is an argument the component refuses; its error crosses the process border and is thrown
    // here with the same number and text.
    dll.PlayTempoFor(std::nanf(""));
    FAIL();
  } catch (const PlayDllError& e) {
    EXPECT_EQ(e.Number(), 5);
    EXPECT_EQ(e.Description(), "Invalid procedure call or argument");
  }
  // An exception here would fail the test, so the plain call shows that one refused argument does
  // not end the component.
  dll.PlayTempoFor(1.5f);  // still serving
}

TEST(PlayDllClassProxy, ALostComponentFailsEveryLaterCall) {
  ComponentSession s;
  auto& dll = s.Start();
  ::kill(dll.ComponentPid(), SIGKILL);
  // Waiting for the exit first makes sure that the calls below meet a dead process and not one
  // still going down.
  ASSERT_TRUE(dll.WaitComponentExit(5000));
  // The second round shows that the loss is lasting and that a repeated call fails in the same way
  // instead of starting a new component.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      dll.PlayRunningDx7State();
      FAIL();
    } catch (const PlayDllError& e) {
      EXPECT_EQ(e.Number(), 462);
    }
  }
}

TEST(PlayDllClassProxy, AComponentThatStopsAnsweringIsEndedAndTheEditorGoesOn) {
  ComponentSession s;
  auto& dll = s.Start();
  EXPECT_EQ(dll.PlayRunningDx7State(), 0);
  dll.SetCallTimeout(300);
  // SIGSTOP leaves the process alive but unable to answer, so only the call timeout can end the
  // wait; the limit was lowered above to keep the test short.
  ASSERT_EQ(::kill(dll.ComponentPid(), SIGSTOP), 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      dll.StopPlay();
      FAIL() << "attempt " << attempt;
    } catch (const PlayDllError& e) {
      EXPECT_EQ(e.Number(), 462);
    }
  }
  // A wait of 0 gives no extra time, so the process must already be gone once the failed calls
  // have returned.
  EXPECT_TRUE(dll.WaitComponentExit(0)) << "the stopped component was ended";
}

}  // namespace
