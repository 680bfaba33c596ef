#pragma once
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace platform::ui {

// The desktop's clipboard as plain text. Any program may have put the text there: callers treat
// it as outside input.
class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // The clipboard's text; empty when it holds none.
  virtual std::string GetText() = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void Clear() = 0;
  // Without a window system: a clipboard of this process only.
  static std::unique_ptr<ClipboardService> MakeDefault();
};
using Clipboards = Service<ClipboardService>;

}  // namespace platform::ui
