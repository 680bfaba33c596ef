/*
 * Answers a text question by filling a fresh model, running the modal box over it and reading the
 * result back. Installing it hands one such object to TextQuestions, which then owns it.
 */
#include "editor/controls/ui/InputBoxQuestion.h"

#include "editor/controls/InputBoxModel.h"
#include "editor/controls/TextQuestion.h"
#include "editor/controls/ui/InputBoxFrm.h"

namespace editor::controls::ui {

namespace {

class InputBoxQuestion : public TextQuestion {
 public:
  std::optional<std::string> Ask(const std::string& caption, const std::string& prompt,
                                 const std::string& text,
                                 const std::optional<QuestionSlider>& slider) override {
    InputBoxModel model;
    model.Caption = caption;
    model.Prompt = prompt;
    model.Text = text;
    // Decides which box AskInputBox opens; the slider fields are filled only when there is a
    // slider.
    model.HasSlider = slider.has_value();
    if (slider) {
      model.SliderMin = static_cast<decltype(model.SliderMin)>(slider->Min);
      model.SliderMax = static_cast<decltype(model.SliderMax)>(slider->Max);
      model.SliderValue = static_cast<decltype(model.SliderValue)>(slider->Value);
    }
    AskInputBox(model);
    // An empty optional means the question was not answered with OK; an empty string is an answer
    // given with OK.
    if (!model.OkClicked) return std::nullopt;
    return model.Text;
  }
};

}  // namespace

void InstallInputBoxQuestion() { TextQuestions::Install(std::make_unique<InputBoxQuestion>()); }

}  // namespace editor::controls::ui
