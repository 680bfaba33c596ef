#pragma once
#include <memory>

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

template <class Model>
void ShowModal(Model& model) {
  ModalPresenters<Model>::Get().Show(model);
}

}  // namespace platform::ui
