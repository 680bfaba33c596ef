/*
 * Builds the lap dialog with two sets of option buttons, one for the selection type and one for
 * the transition. A click stores the index in the model at once and clears the other buttons of
 * its set, while Activate ticks the buttons from the model.
 */
#include "editor/effectdialogs/ui/LapFrm.h"

#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

namespace {

const QColor kText(224, 224, 224);

OptionBtn* NewOption(QWidget* parent, const QString& name, const char* caption, int top) {
  auto* b = new OptionBtn(parent);
  b->setObjectName(name);
  platform::ui::PlaceTwips(b, 480, top, 5640, 330);
  b->Update(QString::fromUtf8(caption));
  return b;
}

}  // namespace

LapFrm::LapFrm(LapModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "LapFrm", 6375, 4725, parent), model_(model) {
  HelpContextID = platform::help::kTopicLapFrm;
  ClearsGuideLine = true;
  SetCaption(QStringLiteral(" Lap (Cut and overlap)"));
  // Set after SetCaption so that the label keeps its own spelling with a capital O; the label is
  // then fitted to the new text.
  lblCaption->setText(QStringLiteral(" Lap (Cut and Overlap)"));
  lblCaption->adjustSize();
  WinClosebtn1->setObjectName("WinClose1");
  AddLabel(QStringLiteral("Current Selection Type:"), 360, 600, kText);
  // Maps rows to option numbers: option 1 stands at 960 twips, option 2 at 1380 and option 0 at
  // 1800. Names, captions and stored values follow the option number, so reordering the rows
  // leaves the model's meaning unchanged.
  constexpr int kShownOrder[3] = {1, 2, 0};
  for (int row = 0; row < 3; ++row) {
    const int i = kShownOrder[row];
    optSelc[i] = NewOption(this, QStringLiteral("optSelc%1").arg(i), LapModel::SelcOpnCaptions[static_cast<size_t>(i)],
                           960 + 420 * row);
    connect(optSelc[i], &OptionBtn::Toggled, this, [this, i] {
      model_.SelcOpn = i;
      SelectOnly(optSelc, 3, i);
    });
  }
  AddLabel(QStringLiteral("Transition style"), 360, 2340, kText);
  for (int i = 0; i < 2; ++i) {
    optTrans[i] = NewOption(this, QStringLiteral("optTrans%1").arg(i), LapModel::TransOpnCaptions[static_cast<size_t>(i)],
                            2700 + 420 * i);
    connect(optTrans[i], &OptionBtn::Toggled, this, [this, i] {
      model_.TransOpn = i;
      SelectOnly(optTrans, 2, i);
    });
  }
  AddOkButton(1080, 3960);
  AddCancelButton(2580, 3960);
  AddHelpButton(4080, 3960);
  RaiseFrame();
}

// The constructor ticks nothing, so the choices appear only through these calls.
void LapFrm::Activate() {
  SelectOnly(optSelc, 3, model_.SelcOpn);
  SelectOnly(optTrans, 2, model_.TransOpn);
}

}  // namespace editor::effectdialogs::ui
