#pragma once
#include <memory>

#include "fakes/FakeClock.h"
#include "fakes/FakeSystem.h"
#include "fakes/FakeTimers.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/ScriptedMessages.h"

namespace qvtest {

// Installs every fake for the lifetime of the object and restores the previous services after.
// The fake system's program folder and temp path start as two fresh folders of the test's own
// temp folder. At the end, messages still scripted but never shown fail the test.
class UiFakes {
 public:
  UiFakes();
  ~UiFakes();
  UiFakes(const UiFakes&) = delete;
  UiFakes& operator=(const UiFakes&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;  // first: the references below are set from it

 public:
  FakeSystem& system;
  ScriptedMessages& messages;
  FakeClock& clock;
  FakeRandom& random;
  FakeTimerFactory& timers;
  RecordingPointer& pointer;
  ScriptedMenus& menus;
  ScriptedCommonDialogs& dialogs;
  RecordingProcessEnd& processEnd;
  RecordingNotices& notices;
};

}  // namespace qvtest
