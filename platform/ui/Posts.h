#pragma once
#include <functional>
#include <memory>

#include "platform/service/Service.h"

namespace platform::ui {

// Hands calls to the user-interface thread: each posted call runs later on its event loop, in the
// order posted, never concurrently with other code of that thread. Post may be called from any
// thread (a device's notification thread, say).
class CallPoster {
 public:
  virtual ~CallPoster() = default;
  virtual void Post(std::function<void()> call) = 0;
  // Posts to the Qt application's event loop; a call posted with no application is dropped.
  static std::unique_ptr<CallPoster> MakeDefault();
};

using Posters = Service<CallPoster>;

inline void PostCall(std::function<void()> call) { Posters::Get().Post(std::move(call)); }

}  // namespace platform::ui
