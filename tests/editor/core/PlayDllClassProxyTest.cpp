#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <unistd.h>

#include "playback/ComponentSession.h"
#include "support/TempDir.h"

using editor::core::PlayDllClassProxy;
using editor::core::PlayDllError;
using qvtest::ComponentSession;
using qvtest::MsgBoxObEvent;
using qvtest::StatusEvent;

namespace {

TEST(PlayDllClassProxy, StartsTheComponentFromTheProgramFolderAndReleaseEndsIt) {
  ComponentSession s;
  auto& dll = s.Start();
  const int pid = dll.ComponentPid();
  ASSERT_GT(pid, 0);
  EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe"),
            std::filesystem::path(s.fakes.system.programFolder) / "QuilvatoneAudioEditorDll");
  s.ReleaseAndExpectEnd();
}

TEST(PlayDllClassProxy, AMissingProgramFailsTheCreationWithTheSystemsText) {
  ComponentSession s;
  s.fakes.system.programFolder = qvtest::MakeTempSubdir("empty-program-folder");
  try {
    s.Start();
    FAIL() << "created";
  } catch (const PlayDllError& e) {
    EXPECT_EQ(e.Number(), 429);
    EXPECT_EQ(e.Description(), "No such file or directory");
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

TEST(PlayDllClassProxy, WithoutADriverTheTransportReportsDriverIsOff) {
  ComponentSession s;
  auto& dll = s.Start();
  int32_t w = 5;
  dll.DxObj(w);
  EXPECT_EQ(w, 1) << "the service engine takes any window";
  w = -3;
  dll.DxObj(w);
  EXPECT_EQ(w, -3) << "a handle below 1 binds nothing and comes back unchanged";
  EXPECT_EQ(s.Take(), std::vector<MsgBoxObEvent>{StatusEvent("Stopped")}) << "the engine let go";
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
  for (const auto& c : cases) {
    c.call();
    EXPECT_EQ(s.Take(), c.events) << c.what;
  }
  EXPECT_EQ(dll.PlayCurrentPosition(), 0);
  EXPECT_EQ(dll.PlayRunningDx7State(), 0);
}

TEST(PlayDllClassProxy, AnErrorInsideTheComponentComesBackAsATypedError) {
  ComponentSession s;
  auto& dll = s.Start();
  try {
    dll.PlayTempoFor(std::nanf(""));
    FAIL();
  } catch (const PlayDllError& e) {
    EXPECT_EQ(e.Number(), 5);
    EXPECT_EQ(e.Description(), "Invalid procedure call or argument");
  }
  dll.PlayTempoFor(1.5f);  // still serving
}

TEST(PlayDllClassProxy, ALostComponentFailsEveryLaterCall) {
  ComponentSession s;
  auto& dll = s.Start();
  ::kill(dll.ComponentPid(), SIGKILL);
  ASSERT_TRUE(dll.WaitComponentExit(5000));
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
  dll.SetCallTimeout(300);
  EXPECT_EQ(dll.PlayRunningDx7State(), 0);
  ASSERT_EQ(::kill(dll.ComponentPid(), SIGSTOP), 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      dll.StopPlay();
      FAIL() << "attempt " << attempt;
    } catch (const PlayDllError& e) {
      EXPECT_EQ(e.Number(), 462);
    }
  }
  EXPECT_TRUE(dll.WaitComponentExit(0)) << "the stopped component was ended";
}

}  // namespace
