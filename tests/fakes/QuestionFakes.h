#pragma once
// Header only; link editor_controls. The text question answered from a script.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/TextQuestion.h"

namespace qvtest {

// Each question is recorded and answered with the next scripted answer (nothing: Cancel). With
// nothing scripted it is cancelled. Installed for the lifetime of the object.
class ScriptedTextQuestion : public editor::controls::TextQuestion {
 public:
  struct Asked {
    std::string caption, prompt, text;
    std::optional<editor::controls::QuestionSlider> slider;
  };
  std::vector<Asked> asked;
  std::deque<std::optional<std::string>> answers;

  std::optional<std::string> Ask(const std::string& caption, const std::string& prompt, const std::string& text,
                                 const std::optional<editor::controls::QuestionSlider>& slider) override {
    asked.push_back({caption, prompt, text, slider});
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

class ScopedTextQuestion {
 public:
  ScopedTextQuestion() : fake(new ScriptedTextQuestion) {
    previous_ = editor::controls::TextQuestions::Install(std::unique_ptr<editor::controls::TextQuestion>(fake));
  }
  ~ScopedTextQuestion() { editor::controls::TextQuestions::Install(std::move(previous_)); }
  ScopedTextQuestion(const ScopedTextQuestion&) = delete;
  ScopedTextQuestion& operator=(const ScopedTextQuestion&) = delete;
  ScriptedTextQuestion* fake;

 private:
  std::unique_ptr<editor::controls::TextQuestion> previous_;
};

}  // namespace qvtest
