#include "platform/ui/Posts.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform::ui {
namespace {

class QtCallPoster final : public CallPoster {
 public:
  void Post(std::function<void()> call) override {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // Queued even when the caller is already on the application's thread, so the call never runs
    // inside Post. Calls still pending when the application object is destroyed are dropped.
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
  }
};

}  // namespace

std::unique_ptr<CallPoster> CallPoster::MakeDefault() { return std::make_unique<QtCallPoster>(); }

}  // namespace platform::ui
