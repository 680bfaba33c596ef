#pragma once
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/Tab.h"
#include "editor/mainwindow/OptionsModel.h"

namespace editor::mainwindow::ui {

// The options dialog (481 × 343 pixels on its own background): the tabs "Play Sound" (the folder
// for temporary files, quick play on the ruler, hiding the main window while recording) and
// "User Guide" (three guide levels and a sample guide box). OK applies the model
// (UpdateEditings) and hides; Cancel and the close box only hide; Help and F1 open its page.
class OptionsFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit OptionsFrm(OptionsModel& model, QWidget* parent = nullptr);

  OptionsModel& Model() { return model_; }
  editor::controls::ui::Tab* Tab1 = nullptr;
  QWidget* picTabPanel1 = nullptr;
  QWidget* picTabPanel2 = nullptr;
  QLineEdit* TempPathTxt = nullptr;
  editor::controls::ui::CheckBox* ChkQuickPlay = nullptr;
  editor::controls::ui::CheckBox* ChkRecHidMain = nullptr;
  std::array<editor::controls::ui::OptionBtn*, 3> optGuide{};
  QLabel* GuideImg = nullptr;

  void OkBtnClick() override;
  // Shows panel 1 for tab 0, panel 2 for tab 1; other indices change nothing.
  void TabChanged(int index);
  void ChooseGuide(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  OptionsModel& model_;
};

// Opens the options dialog over the current settings (a fresh model and window), modally; OK has
// applied it when this returns.
void ShowOptionsDialog();

}  // namespace editor::mainwindow::ui
