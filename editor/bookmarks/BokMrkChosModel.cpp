/*
 * Carries out the answers to the add-or-replace question: the option buttons move only the
 * selection, and OK alone turns it into OptionChoosen 1 or 2, which the caller reads once Visible
 * is false.
 */
#include "editor/bookmarks/BokMrkChosModel.h"

namespace editor::bookmarks {

void BokMrkChosModel::AddOpnClick(int32_t index) {
  if (index == 1 || index == 2) selected_ = index;
}

void BokMrkChosModel::OKBtnClick() {
  OptionChoosen = selected_ == 2 ? 2 : 1;
  Visible = false;
}

void BokMrkChosModel::CancelBtnClick() {
  OptionChoosen = 0;
  Visible = false;
}

// Leaves OptionChoosen as it stands, so a fresh model closed this way still reads 0.
void BokMrkChosModel::CloseBoxClick() { Visible = false; }

std::string BokMrkChosModel::LoadMessage(int32_t present, int32_t loaded, int32_t invalid) {
  std::string m = "Currently " + std::to_string(present) + " bookmarks exists. " +
                  std::to_string(loaded) + " new  bookmarks being loaded";
  if (invalid > 0) m += " out of which " + std::to_string(invalid) + " are out of limit or invalid.";
  return m;
}

namespace {
class CancelledChoice final : public BokMrkChosPresenter {
 public:
  // Answers at once, so OptionChoosen is 0.
  void ShowModal(BokMrkChosModel& model) override { model.CancelBtnClick(); }
};
}  // namespace

std::unique_ptr<BokMrkChosPresenter> BokMrkChosPresenter::MakeDefault() {
  return std::make_unique<CancelledChoice>();
}

}  // namespace editor::bookmarks
