#pragma once
#include <memory>

#include "platform/service/Service.h"

namespace platform::ui {

// Ends the program with an exit code once the current event handler returns. The default ends
// the Qt application's event loop with Code (the program's main returns it); with no application
// running it only remembers the code. Tests install a recording fake.
class ProcessEnder {
 public:
  virtual ~ProcessEnder() = default;
  virtual void End(int code) = 0;
  static std::unique_ptr<ProcessEnder> MakeDefault();
};

using ProcessEnds = Service<ProcessEnder>;

inline void EndProcess(int code) { ProcessEnds::Get().End(code); }

}  // namespace platform::ui
