/*
 * Lays out a dialog that picks a source and a destination for the left and the right channel. The
 * constructor creates and stacks the widgets, Activate loads rows and choices from the model, and
 * OkBtnClick writes the choices back. Positions and sizes are in twips, 1440 to the inch, so a
 * list of 1815 by 300 takes 121 by 20 pixels at 96 dpi.
 */
#include "editor/effectdialogs/ui/ChnMixFrm.h"

#include "platform/help/HelpTopics.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

namespace {

const QColor kText(192, 192, 192);

ComboBox* NewList(QWidget* parent, const char* name, int left, int top) {
  auto* list = new ComboBox(parent);
  list->setObjectName(name);
  platform::ui::PlaceTwips(list, left, top, 1815, 300);
  return list;
}

// Fills List with Rows texts and shows Chosen.
void Fill(ComboBox* list, const std::vector<const char*>& rows, int32_t chosen) {
  // The lists are filled at each activation, so the old rows go first or they would pile up.
  list->Clear();
  for (const char* row : rows) list->Add(QString::fromUtf8(row));
  list->SelectedIndex = static_cast<int16_t>(chosen);
  list->updateCombo();
}

}  // namespace

ChnMixFrm::ChnMixFrm(ChnMixModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "ChnMixFrm", 5250, 3300, parent), model_(model) {
  HelpContextID = platform::help::kTopicChnMixFrm;
  SetCaption(QStringLiteral(" Channel Mix"));
  lblCaption->setText(QStringLiteral("Channel Mix"));
  lblCaption->adjustSize();
  AddLabel(QStringLiteral("Source Audio:"), 360, 600, kText);
  AddLabel(QStringLiteral("Destination Channel:"), 3150, 600, kText);
  AddLabel(QStringLiteral("Choose a source for Left and Right click OK."), 360, 2160, kText, 9, 4500);
  cmbLeftSrc = NewList(this, "cmbLeftSrc", 360, 1020);
  cmbLeftDesc = NewList(this, "cmbLeftDesc", 3120, 1020);
  cmbRightSrc = NewList(this, "cmbRightSrc", 360, 1590);
  cmbRightDesc = NewList(this, "cmbRightDesc", 3120, 1590);
  cmbRightSrc->IsFixedHeight = true;
  cmbRightSrc->HeightFix = 1340;
  AddOkButton(360, 2760);
  AddCancelButton(1980, 2760);
  AddHelpButton(3600, 2760);
  // The lists open downward over what lies below them: the lower row first, so the upper row's
  // lists cover it.
  cmbRightDesc->raise();
  cmbRightSrc->raise();
  // The upper row ends at 1320 twips and the lower one starts at 1590, so an open upper list
  // reaches over it.
  cmbLeftDesc->raise();
  cmbLeftSrc->raise();
  RaiseFrame();
}

void ChnMixFrm::Activate() {
  std::vector<const char*> sources;
  for (int32_t row = 0; row < ChnMixModel::kRows; ++row) sources.push_back(ChnMixModel::RowText(row));
  Fill(cmbLeftSrc, sources, model_.LeftSrc);
  // Each destination list has a single row, while both source lists offer the same rows.
  Fill(cmbLeftDesc, {ChnMixModel::LeftDescText()}, model_.LeftDesc);
  Fill(cmbRightSrc, sources, model_.RightSrc);
  Fill(cmbRightDesc, {ChnMixModel::RightDescText()}, model_.RightDesc);
}

void ChnMixFrm::OkBtnClick() {
  // Stored before the base call, so that whatever runs when the dialog ends sees the new choices.
  model_.LeftSrc = cmbLeftSrc->SelectedIndex;
  model_.LeftDesc = cmbLeftDesc->SelectedIndex;
  model_.RightSrc = cmbRightSrc->SelectedIndex;
  model_.RightDesc = cmbRightDesc->SelectedIndex;
  SkinnedDialog::OkBtnClick();
}

}  // namespace editor::effectdialogs::ui
