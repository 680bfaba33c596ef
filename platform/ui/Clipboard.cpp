/*
 * Keeps the clipboard's text in one string inside the service object: GetText returns a copy of
 * what SetText last stored, or nothing after Clear.
 */
#include "platform/ui/Clipboard.h"

namespace platform::ui {
namespace {

class ProcessClipboard final : public ClipboardService {
 public:
  std::string GetText() override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  void Clear() override { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace

std::unique_ptr<ClipboardService> ClipboardService::MakeDefault() {
  return std::make_unique<ProcessClipboard>();
}

}  // namespace platform::ui
