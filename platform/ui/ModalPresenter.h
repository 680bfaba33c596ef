#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "platform/service/Service.h"

namespace platform::ui {

// Shows the dialog of Model modally: the form fills itself from the model, writes the user's
// answers into it and returns when the dialog is hidden. The default, used until the program
// installs its form (and in processes without windows), shows nothing: the model stays as the
// caller left it, which reads as cancelled. Tests install scripted presenters.
template <class Model>
class ModalPresenter {
 public:
  virtual ~ModalPresenter() = default;
  virtual void Show(Model&) {}
  static std::unique_ptr<ModalPresenter> MakeDefault() { return std::make_unique<ModalPresenter>(); }
};
template <class Model>
using ModalPresenters = Service<ModalPresenter<Model>>;

// A presenter that answers every showing with one function (scripted runs, benchmarks).
template <class Model>
class FunctionPresenter final : public ModalPresenter<Model> {
 public:
  explicit FunctionPresenter(std::function<void(Model&)> answer) : answer_(std::move(answer)) {}
  void Show(Model& m) override { answer_(m); }

 private:
  std::function<void(Model&)> answer_;
};

// Installs a presenter that answers Model's dialog with Answer from now on; returns the one it replaced.
template <class Model>
std::unique_ptr<ModalPresenter<Model>> AnswerModal(std::function<void(Model&)> answer) {
  return ModalPresenters<Model>::Install(std::make_unique<FunctionPresenter<Model>>(std::move(answer)));
}

template <class Model>
void ShowModal(Model& model) {
  ModalPresenters<Model>::Get().Show(model);
}

}  // namespace platform::ui
