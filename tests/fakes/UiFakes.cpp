/*
 * Replaces the platform's services with test doubles on construction and puts the earlier ones
 * back on destruction. Each install hands the double over to its service holder, which owns it
 * from then on, and returns the service it displaced, which waits in Saved. UiFakes itself keeps
 * plain references to the doubles, so they must not be used once the destructor has begun
 * restoring.
 */
#include "fakes/UiFakes.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace qvtest {

using namespace platform::ui;

struct UiFakes::Saved {
  std::unique_ptr<platform::system::System> system;
  std::unique_ptr<MessagePresenter> messages;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Random> random;
  std::unique_ptr<TimerFactory> timers;
  std::unique_ptr<PointerService> pointer;
  std::unique_ptr<PopupMenuService> menus;
  std::unique_ptr<CommonDialogService> dialogs;
  std::unique_ptr<ProcessEnder> processEnd;
  std::unique_ptr<NoticePresenter> notices;
};

namespace {

FakeSystem& InstallSystem(std::unique_ptr<platform::system::System>& old) {
  auto s = std::make_unique<FakeSystem>();
  // Both folders are set before the install, so nothing can ask the installed system for them
  // while they are unset.
  s->programFolder = MakeTempSubdir("program");
  s->tempPath = MakeTempSubdir("systemp");
  FakeSystem& ref = *s;
  old = platform::system::Install(std::move(s));
  return ref;
}

// Fake appears only in the return type and cannot be deduced, so callers name both types; Base
// picks the service holder.
template <typename Base, typename Fake>
Fake& InstallFake(std::unique_ptr<Base>& old) {
  auto f = std::make_unique<Fake>();
  // Taken before the move below, which leaves f null.
  Fake& ref = *f;
  old = Service<Base>::Install(std::move(f));
  return ref;
}

}  // namespace

UiFakes::UiFakes()
    : saved_(std::make_unique<Saved>()),
      system(InstallSystem(saved_->system)),
      messages(InstallFake<MessagePresenter, ScriptedMessages>(saved_->messages)),
      clock(InstallFake<Clock, FakeClock>(saved_->clock)),
      random(InstallFake<Random, FakeRandom>(saved_->random)),
      timers(InstallFake<TimerFactory, FakeTimerFactory>(saved_->timers)),
      pointer(InstallFake<PointerService, RecordingPointer>(saved_->pointer)),
      menus(InstallFake<PopupMenuService, ScriptedMenus>(saved_->menus)),
      dialogs(InstallFake<CommonDialogService, ScriptedCommonDialogs>(saved_->dialogs)),
      processEnd(InstallFake<ProcessEnder, RecordingProcessEnd>(saved_->processEnd)),
      notices(InstallFake<NoticePresenter, RecordingNotices>(saved_->notices)) {}

UiFakes::~UiFakes() {
  // Checked first, while the double behind messages is still installed. EXPECT only records the
  // failure, so the restores below still run.
  EXPECT_EQ(messages.Pending(), 0u) << "scripted message answers were never used";
  platform::system::Install(std::move(saved_->system));
  Messages::Install(std::move(saved_->messages));
  Clocks::Install(std::move(saved_->clock));
  Randoms::Install(std::move(saved_->random));
  Timers::Install(std::move(saved_->timers));
  Pointers::Install(std::move(saved_->pointer));
  PopupMenus::Install(std::move(saved_->menus));
  CommonDialogs::Install(std::move(saved_->dialogs));
  ProcessEnds::Install(std::move(saved_->processEnd));
  Notices::Install(std::move(saved_->notices));
}

}  // namespace qvtest
