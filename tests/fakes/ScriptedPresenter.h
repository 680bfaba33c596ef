#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ModalPresenter.h"

namespace qvtest {

// Answers each showing of Model's dialog with the next scripted step (none left: cancelled) and
// keeps a copy of the model as each showing found it. Installed for the life of the object.
template <class Model>
class ScriptedPresenter {
 public:
  struct Fake : platform::ui::ModalPresenter<Model> {
    std::deque<std::function<void(Model&)>> steps;
    std::vector<Model> shown;
    void Show(Model& m) override {
      shown.push_back(m);
      if (steps.empty()) return;
      auto step = std::move(steps.front());
      steps.pop_front();
      step(m);
    }
  };
  ScriptedPresenter() : fake(new Fake) {
    previous_ = platform::ui::ModalPresenters<Model>::Install(std::unique_ptr<platform::ui::ModalPresenter<Model>>(fake));
  }
  ~ScriptedPresenter() { platform::ui::ModalPresenters<Model>::Install(std::move(previous_)); }
  ScriptedPresenter(const ScriptedPresenter&) = delete;
  ScriptedPresenter& operator=(const ScriptedPresenter&) = delete;
  Fake* fake;

 private:
  std::unique_ptr<platform::ui::ModalPresenter<Model>> previous_;
};

}  // namespace qvtest
