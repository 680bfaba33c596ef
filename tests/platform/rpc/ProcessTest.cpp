/*
 * Starts a real server program and drives it through LocalServerClient: calls, events, errors,
 * timeouts and the server's end. Call returns a vector with the function's result first and the
 * by-reference arguments after it, and failures arrive as RpcError with a number and a text.
 * Events reach the handler made in Start, either while a Call waits for its reply or from the Qt
 * event loop between calls. That handler records each event in notes before it runs the test's own
 * handler.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <thread>

#include "support/QtApp.h"
#include "TestInterface.h"
#include "platform/rpc/Client.h"
#include "platform/rpc/RpcError.h"

using namespace platform::rpc;
using namespace rpctest;

namespace {

struct Note {
  std::string text;
  int32_t n;
};

class RpcProcess : public ::testing::Test {
 protected:
  // Qt's event loop and timers need an application object, so it has to exist before a test starts
  // a client.
  void SetUp() override { qvtest::QtApp(); }

  // The handler captures this fixture, so the client must not outlive it; the tests keep it in a
  // local variable. An event is recorded before onNote runs: a handler finds its own event already
  // counted, and notes keeps the number as it was sent even if onNote changes it.
  std::unique_ptr<LocalServerClient> Start(std::function<void(std::vector<Value>&)> onNote = {}) {
    return std::make_unique<LocalServerClient>(
        RPC_TEST_SERVER, TestInterface(), [this, onNote](uint16_t ev, std::vector<Value>& a) {
          ASSERT_EQ(ev, kNote);
          notes.push_back({std::get<std::string>(a[0]), std::get<int32_t>(a[1])});
          if (onNote) onNote(a);
        });
  }

  static int32_t Long(const Value& v) { return std::get<int32_t>(v); }

  // Runs the event loop until Done holds, for at most 10 s (a safeguard against a hang, not a
  // measure of anything).
  static bool RunUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Asked once more, because the last round of events may have met the condition just as the
    // time ran out.
    return done();
  }

  std::vector<Note> notes;
};

TEST_F(RpcProcess, ByReferenceArgumentsComeBackWithTheResult) {
  auto c = Start();
  auto r = c->Call(kEcho, {int32_t{41}, 1.25f, true, std::string("path/ä"),
                           std::vector<int32_t>{1, 2, 3}});
  // One result and five arguments. Each argument comes back altered (41 to 42, 1.25 to 2.5, the
  // array reversed), so values merely echoed by the client would not pass.
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(Long(r[0]), 7);
  EXPECT_EQ(Long(r[1]), 42);
  EXPECT_EQ(std::get<float>(r[2]), 2.5f);
  EXPECT_EQ(std::get<bool>(r[3]), false);
  EXPECT_EQ(std::get<std::string>(r[4]), "path/ä!");
  EXPECT_EQ(std::get<std::vector<int32_t>>(r[5]), (std::vector<int32_t>{3, 2, 1}));
  // A large answer (4 MB) passes whole.
  auto big = c->Call(kBig, {int32_t{1 << 20}});
  const auto& arr = std::get<std::vector<int32_t>>(big[0]);
  ASSERT_EQ(arr.size(), size_t{1} << 20);
  EXPECT_EQ(arr.back(), (1 << 20) - 1);
}

TEST_F(RpcProcess, ArgumentsOfTheWrongTypesAreRefusedBeforeSending) {
  auto c = Start();
  try {
    c->Call(kRaiseEvents, {std::string("3")});
    FAIL();
  } catch (const RpcError& e) {
    EXPECT_EQ(e.Number(), kErrTypeMismatch);
  }
  // The next call still gets its proper answer, so the refused one left nothing on the connection.
  EXPECT_EQ(Long(c->Call(kCounter, {})[0]), 0);
}

TEST_F(RpcProcess, AnotherIdentityFailsTheCreation) {
  struct Case {
    const char* what;
    std::function<void(Identity&)> change;
    const char* text;
  } cases[] = {
      {"class", [](Identity& i) { i.classId[1] = '0'; }, "Class not registered"},
      {"interface", [](Identity& i) { i.interfaceId[1] = '0'; }, "No such interface supported"},
      {"event interface", [](Identity& i) { i.eventInterfaceId[1] = '0'; },
       "No such interface supported"},
      {"version", [](Identity& i) { i.versionMinor = 1; }, "Library not registered"},
  };
  for (const auto& c : cases) {
    // A new copy for each case, so only one field differs from what the server expects.
    auto iface = TestInterface();
    c.change(iface.identity);
    try {
      LocalServerClient client(RPC_TEST_SERVER, iface, {});
      ADD_FAILURE() << c.what << ": created";
    } catch (const RpcError& e) {
      EXPECT_EQ(e.Number(), kErrCannotCreate) << c.what;
      // The number is the same for each mismatch; only the text tells which part of the identity
      // was refused.
      EXPECT_EQ(e.Description(), c.text) << c.what;
    }
  }
}

TEST_F(RpcProcess, ProgramsThatCannotServeFailTheCreationWithTheSystemsText) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    const char* text;
  } cases[] = {
      {"/nonexistent/QuilvatoneAudioEditorDll", {},
       "No such file or directory: QuilvatoneAudioEditorDll was looked for in /nonexistent"},
      {"/bin/true", {}, "Server execution failed"},                // ends without answering
      {RPC_TEST_SERVER, {"--silent"}, "Server execution failed"},  // never answers
  };
  for (const auto& c : cases) {
    try {
      // The server started with --silent stays alive and connected, so the constructor has to give
      // up on its own instead of waiting for a closed connection.
      LocalServerClient client(c.program, TestInterface(), {}, c.args, 200);
      ADD_FAILURE() << c.program << ": created";
    } catch (const RpcError& e) {
      EXPECT_EQ(e.Number(), kErrCannotCreate) << c.program;
      EXPECT_EQ(e.Description(), c.text) << c.program;
    }
  }
}

TEST_F(RpcProcess, ErrorFramesCarryNumberAndTextAndTheObjectStaysUsable) {
  auto c = Start();
  try {
    c->Call(kFail, {int32_t{1234}, std::string("Stop Play error")});
    FAIL();
  } catch (const RpcError& e) {
    EXPECT_EQ(e.Number(), 1234);
    EXPECT_EQ(e.Description(), "Stop Play error");
  }
  // Element 1 is the by-reference number, raised from 1 to 2 by a server that has just reported an
  // error.
  EXPECT_EQ(Long(c->Call(kEcho, {int32_t{1}, 0.f, false, std::string(), std::vector<int32_t>{}})[1]),
            2);
}

TEST_F(RpcProcess, EventsDuringACallAreDeliveredInOrderAndMayCallBack) {
  // The handler calls back while the server waits for its acknowledgement; the server's timer
  // keeps ticking meanwhile, and the handler's change to the by-reference number reaches it.
  LocalServerClient* self = nullptr;
  int nested = 0;
  auto h = [&](std::vector<Value>& a) {
    const int32_t first = Long(self->Call(kCounter, {})[0]);
    int32_t now = first;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Loops until the server's counter moves. The deadline turns a server that stands still while
    // it waits into a failed check instead of a hang.
    while (now == first && std::chrono::steady_clock::now() < until) {
      now = Long(self->Call(kCounter, {})[0]);
      ++nested;
    }
    EXPECT_GT(now, first) << "the server's timer stopped while it waited";
    a[1] = Long(a[1]) * 10;
  };
  auto c = Start(h);
  // The handler has to exist before the client does, so it reaches the client through this
  // pointer, which must be set before the first call that can raise an event.
  self = c.get();
  // Ticking has to start before the events are raised, or the counter would never move and the
  // handler would loop until its deadline.
  c->Call(kStartTicking, {});
  auto r = c->Call(kRaiseEvents, {int32_t{3}});
  // The handler multiplies each number by ten, and the server adds up what it gets back: 10 + 20 +
  // 30.
  EXPECT_EQ(Long(r[0]), 60);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].text, "note 1");
  EXPECT_EQ(notes[2].text, "note 3");
  EXPECT_GT(nested, 0);
}

TEST_F(RpcProcess, EventsRaisedBetweenCallsArriveThroughTheEventLoop) {
  auto c = Start();
  c->Call(kTimerEvents, {int32_t{3}});
  // No call is in progress here, so the events can only arrive while RunUntil turns the event
  // loop.
  ASSERT_TRUE(RunUntil([&] { return notes.size() >= 3; }));
  EXPECT_EQ(notes[0].text, "tick 1");
  EXPECT_EQ(notes[1].text, "tick 2");
  EXPECT_EQ(notes[2].text, "tick 3");
}

TEST_F(RpcProcess, AHandlerShowingABoxWhileATimerPollsNeitherDeadlocksNorLosesEvents) {
  // The "box" is a nested event loop that ends after the polling timer has called five times.
  LocalServerClient* self = nullptr;
  int polls = 0;
  auto box = [&](std::vector<Value>&) {
    // Only the first event opens the box. Those that arrive while it is open return at once, so
    // boxes never stack up.
    if (notes.size() != 1) return;
    QEventLoop modal;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      self->Call(kCounter, {});
      if (++polls == 5) modal.quit();
    });
    poll.start();
    modal.exec();
  };
  auto c = Start(box);
  self = c.get();
  c->Call(kTimerEvents, {int32_t{4}});
  ASSERT_TRUE(RunUntil([&] { return notes.size() >= 4; }));
  EXPECT_EQ(polls, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(notes[i].text, "tick " + std::to_string(i + 1));
}

TEST_F(RpcProcess, ALostServerFailsThisAndEveryLaterCall) {
  auto c = Start();
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      // The first attempt loses the server in the middle of a call, the second starts with the
      // connection already gone; both must report the same error.
      c->Call(attempt == 0 ? kDie : kCounter, {});
      FAIL() << "attempt " << attempt;
    } catch (const RpcError& e) {
      EXPECT_EQ(e.Number(), kErrServerUnavailable);
    }
  }
  EXPECT_FALSE(c->Connected());
  int code = 0;
  EXPECT_TRUE(c->WaitServerExit(5000, &code));
  // Exit code 3 shows that the server ended itself on kDie and was not killed by the client.
  EXPECT_EQ(code, 3);
}

TEST_F(RpcProcess, AServerThatStopsAnsweringIsEndedAndEveryLaterCallFails) {
  struct Case {
    const char* what;
    uint16_t member;
    std::vector<Value> args;
  } cases[] = {
      {"a reply it never sends", kCounter, {}},
      // 16 MB: more than the socket holds, so the call stalls while it is being sent.
      {"a call it never takes", kEcho,
       {int32_t{1}, 1.0f, true, std::string("x"), std::vector<int32_t>(4 << 20, 1)}},
  };
  for (const auto& k : cases) {
    auto c = Start();
    // A call that succeeds first shows that the server is up and the handshake done, so the
    // failure below comes from the stop alone.
    ASSERT_EQ(Long(c->Call(kCounter, {})[0]), 0) << k.what;
    c->SetCallTimeout(200);
    // A stopped process keeps its socket open, so the client sees no closed connection and can
    // only notice by its timeout.
    ASSERT_EQ(::kill(c->ServerPid(), SIGSTOP), 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        c->Call(attempt == 0 ? k.member : uint16_t{kCounter}, attempt == 0 ? k.args : std::vector<Value>{});
        FAIL() << k.what << ", attempt " << attempt;
      } catch (const RpcError& e) {
        EXPECT_EQ(e.Number(), kErrServerUnavailable) << k.what;
      }
    }
    EXPECT_FALSE(c->Connected()) << k.what;
    // A wait of 0 leaves no time for the server to go: it must already be gone when the failed
    // call returns.
    EXPECT_TRUE(c->WaitServerExit(0)) << k.what << ": the stopped server was ended and reaped";
  }
}

TEST_F(RpcProcess, TimeInTheCallersOwnEventHandlerIsNotTheServersSilence) {
  // The handler takes longer than the timeout; the server answers at once when it returns.
  auto c = Start([](std::vector<Value>&) { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); });
  // The handler sleeps 1,500 ms against a limit of 1,000, so a clock that kept running during the
  // handler would end a healthy server.
  c->SetCallTimeout(1000);
  EXPECT_EQ(Long(c->Call(kRaiseEvents, {int32_t{1}})[0]), 1);
  EXPECT_TRUE(c->Connected());
  EXPECT_EQ(notes.size(), 1u);
}

TEST_F(RpcProcess, ReleaseEndsTheServer) {
  auto c = Start();
  c->Release();
  // Starts at -1 so that the 0 below must come from the server's exit.
  int code = -1;
  EXPECT_TRUE(c->WaitServerExit(5000, &code));
  EXPECT_EQ(code, 0);
  try {
    c->Call(kCounter, {});
    FAIL();
  } catch (const RpcError& e) {
    EXPECT_EQ(e.Number(), kErrServerUnavailable);
  }
}

}  // namespace
