// Pages opened through openers of the test's own: the verdict comes back to the posting thread
// once the opener ended or the wait is over, and a failure is said with the page's name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "fakes/QueuedCalls.h"
#include "fakes/UiFakes.h"
#include "platform/help/Help.h"
#include "support/TempDir.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

class OpenPageTest : public ::testing::Test {
 protected:
  OpenPageTest() {
    auto queued = std::make_unique<QueuedCalls>();
    posted = queued.get();
    previous_ = platform::ui::Posters::Install(std::move(queued));
  }
  ~OpenPageTest() override { platform::ui::Posters::Install(std::move(previous_)); }

  // An executable shell script of Body in the test's folder.
  std::string Opener(const std::string& name, const std::string& body) {
    const std::string path = dir + "/" + name;
    WriteFile(path, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }
  // Runs the posted calls until Done holds. The bound only keeps a broken build from hanging.
  template <typename Done>
  void RunPostedUntil(Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      posted->RunAll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(done());
  }

  UiFakes ui;
  QueuedCalls* posted = nullptr;
  std::string dir = MakeTempSubdir("openers");

 private:
  std::unique_ptr<platform::ui::CallPoster> previous_;
};

// The opener is handed the page as its one argument; its exit code decides, and one still running
// when the wait ends has taken the page.
TEST_F(OpenPageTest, TheOpenersVerdictDecides) {
  ui.system.openerWaitMs = 300;
  struct Case {
    const char* name;
    std::string opener;
    bool opened;
  } cases[] = {
      {"missing", dir + "/no-such-opener", false},
      {"ends well", Opener("ok", "printf %s \"$1\" > \"$(dirname \"$0\")/handed\"; exit 0"), true},
      {"ends badly", Opener("fails", "exit 3"), false},
      {"killed", Opener("killed", "kill -9 $$"), false},
      {"keeps running", Opener("runs", "exec sleep 3 >/dev/null 2>&1"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.system.opener = c.opener;
    bool answered = false, opened = !c.opened;
    platform::help::OpenPage("https://quilvatone.example/a b", [&](bool o) {
      answered = true;
      opened = o;
    });
    RunPostedUntil([&] { return answered; });
    EXPECT_EQ(opened, c.opened);
  }
  EXPECT_EQ(ReadFile(dir + "/handed"), "https://quilvatone.example/a b");
  EXPECT_TRUE(ui.messages.shown.empty());
}

// The caller gets control back while the opener still runs: the opener here ends (badly) only
// after the caller has gone on, and the failure is then said on the caller's thread.
TEST_F(OpenPageTest, TheCallerGoesOnWhileTheOpenerRunsAndAFailureIsSaid) {
  ui.system.openerWaitMs = 60000;
  const std::string go = dir + "/go";
  ui.system.opener = Opener("waits", "while [ ! -e '" + go + "' ]; do sleep 0.02; done; exit 1");
  platform::help::OpenPageOrSay("/help/QuilvatoneAudioEditor/250.html");
  posted->RunAll();
  EXPECT_TRUE(ui.messages.shown.empty());
  ui.messages.Allow();
  WriteFile(go, "");
  RunPostedUntil([&] { return !ui.messages.shown.empty(); });
  EXPECT_EQ(ui.messages.Texts(),
            std::vector<std::string>{"Could not open the page\r\n/help/QuilvatoneAudioEditor/250.html"});

  ui.system.opener = dir + "/no-such-opener";  // said at once
  ui.messages.Allow();
  platform::help::OpenPageOrSay("https://quilvatone.example/");
  EXPECT_EQ(ui.messages.Texts().back(), "Could not open the page\r\nhttps://quilvatone.example/");
}

}  // namespace
