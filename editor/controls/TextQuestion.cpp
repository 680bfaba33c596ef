/*
 * Answers each question of the default service with no text, so a caller without an installed form
 * takes the same path as after Cancel.
 */
#include "editor/controls/TextQuestion.h"

namespace editor::controls {

namespace {
class CancelledQuestion : public TextQuestion {
 public:
  std::optional<std::string> Ask(const std::string&, const std::string&, const std::string&,
                                 const std::optional<QuestionSlider>&) override {
    return std::nullopt;
  }
};
}  // namespace

std::unique_ptr<TextQuestion> TextQuestion::MakeDefault() { return std::make_unique<CancelledQuestion>(); }

}  // namespace editor::controls
