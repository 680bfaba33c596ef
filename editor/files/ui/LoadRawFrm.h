#pragma once
#include <QDialog>
#include <QLabel>
#include <functional>
#include <memory>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/files/LoadRawModel.h"

namespace editor::files::ui {

using editor::controls::ui::ComboBox;
using editor::controls::ui::OptionBtn;
using editor::controls::ui::userButton;

// The window of LoadRawModel: a plain-style fixed-border dialog in the skin's colours whose skinned option buttons and push buttons
// act on the model themselves. A press on an option writes its choice into the model and every
// option shows the model again; OK, Cancel and Other run the model's handlers; the skinned offset
// list writes the chosen index into the model. Escape answers Cancel (an Escape that closes the
// open offset list only closes it); a press on the background closes the open list; closing with
// the close box answers Cancel and unloads the model.
class LoadRawFrm : public QDialog {
  Q_OBJECT
 public:
  explicit LoadRawFrm(LoadRawModel& model, QWidget* parent = nullptr);

  OptionBtn* optFreq[4];       // 11,025, 22,050, 44,100 Hz and the entered rate
  OptionBtn* optChn[3] = {};   // (2) "Stereo", (1) "Mono"; (0) unused
  OptionBtn* optBits[3] = {};  // (2) "16 Bits", (1) " 8 Bits"; (0) unused
  ComboBox* DataOffsetCmb;
  userButton* btnOther;
  userButton* btnOK;
  userButton* btnCancel;
  userButton* btnHelp;

  bool closedByCloseBox() const { return closedByBox_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Escape answers Cancel
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // Every control shows the model's state.
  void ShowModel();
  OptionBtn* NewOption(const QString& caption, int leftTwips, int topTwips,
                       std::function<void()> choose);
  userButton* NewButton(const QString& caption, int leftTwips, int topTwips);

  LoadRawModel& model_;
  bool closedByBox_ = false;
};

// The program's forms of the services: the dialog above, and the number question asked through
// the editor's text question (the skinned input box with a slider).
std::unique_ptr<RawFormatDialog> MakeWidgetRawFormatDialog();
std::unique_ptr<NumberQuestion> MakeWidgetNumberQuestion();

}  // namespace editor::files::ui
