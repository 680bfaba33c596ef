#pragma once
// A running playback component for tests: the real QuilvatoneAudioEditorDll of the build's
// program folder, reached through the editor's proxy, with every MsgBoxOb recorded in order.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

#include "editor/core/PlayDllClassProxy.h"
#include "fakes/UiFakes.h"
#include "support/QtApp.h"

namespace qvtest {

struct MsgBoxObEvent {
  std::string Msg, Ttl;
  bool operator==(const MsgBoxObEvent&) const = default;
};

inline MsgBoxObEvent StatusEvent(const std::string& text) { return {"S2", text}; }

class ComponentSession {
 public:
  ComponentSession() {
    QtApp();
    if (const char* bin = std::getenv("QV_BIN_DIR")) fakes.system.programFolder = bin;
  }
  // Creates the component; OnEvent (when set) runs after each event is recorded.
  editor::core::PlayDllClassProxy& Start() {
    dll = std::make_unique<editor::core::PlayDllClassProxy>(
        [this](std::string& Msg, std::string& Ttl) {
          events.push_back({Msg, Ttl});
          if (OnEvent) OnEvent(Msg, Ttl);
        });
    return *dll;
  }
  // Events recorded so far, and forgets them.
  std::vector<MsgBoxObEvent> Take() { return std::exchange(events, {}); }
  // Runs the event loop until Done holds; false after TimeoutMs (a guard against a hang).
  static bool RunUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done() && std::chrono::steady_clock::now() < until)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
  }
  // Releases the object and checks that the component ends with exit code 0 no sooner than
  // 300 ms later (waiting at most 5 s) and that no event came after the release.
  void ReleaseAndExpectEnd() {
    events.clear();
    const auto released = std::chrono::steady_clock::now();
    dll->Release();
    int code = -1;
    ASSERT_TRUE(dll->WaitComponentExit(5000, &code));
    EXPECT_GE(std::chrono::steady_clock::now() - released, std::chrono::milliseconds(300));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(events.empty()) << "events after the release are dropped";
  }
  bool Saw(const MsgBoxObEvent& e) const {
    for (const auto& x : events)
      if (x == e) return true;
    return false;
  }

  UiFakes fakes;
  std::vector<MsgBoxObEvent> events;
  std::function<void(std::string&, std::string&)> OnEvent;
  std::unique_ptr<editor::core::PlayDllClassProxy> dll;
};

}  // namespace qvtest
