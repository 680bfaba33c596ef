#include "platform/ui/ProcessEnd.h"

#include <QCoreApplication>

namespace platform::ui {
namespace {

class EventLoopEnder final : public ProcessEnder {
 public:
  void End(int code) override {
    // exit() leaves every running loop of the thread, a modal dialog's included.
    if (QCoreApplication::instance()) QCoreApplication::exit(code);
  }
};

}  // namespace

std::unique_ptr<ProcessEnder> ProcessEnder::MakeDefault() { return std::make_unique<EventLoopEnder>(); }

}  // namespace platform::ui
