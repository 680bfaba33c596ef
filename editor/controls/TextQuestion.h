#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/service/Service.h"

namespace editor::controls {

// The slider of a number question: its range and where its thumb starts.
struct QuestionSlider {
  double Min = 0;
  double Max = 100;
  double Value = 0;
};

// The one way commands ask the user for a line of text: a modal input box with a title, a prompt
// (may hold CR LF line breaks), the starting text and, for a number, a slider. The answer is the
// text exactly as the user left it after OK, or nothing after Cancel or the close box. The box
// checks nothing; the caller reads and validates the text. The program installs the widget form
// at start-up; tests install a scripted one.
class TextQuestion {
 public:
  virtual ~TextQuestion() = default;
  virtual std::optional<std::string> Ask(const std::string& caption, const std::string& prompt,
                                         const std::string& text,
                                         const std::optional<QuestionSlider>& slider) = 0;
  // Without a window: cancelled.
  static std::unique_ptr<TextQuestion> MakeDefault();
};
using TextQuestions = platform::ui::Service<TextQuestion>;

inline std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                          const std::string& text,
                                          const std::optional<QuestionSlider>& slider = std::nullopt) {
  return TextQuestions::Get().Ask(caption, prompt, text, slider);
}

}  // namespace editor::controls
