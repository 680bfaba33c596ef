/*
 * Builds the band pass dialog and connects its controls to the model, the panel editing and the
 * previews. Mouse events on the panel go to editing_, while DrawBandColumn paints from the model's
 * current flags and frequencies. A new band count goes through the model first, then the panel is
 * redrawn and the previews are marked stale. The model must be loaded before the dialog is built,
 * because the constructor reads its band count and draws all columns.
 */
#include "editor/equalizer/ui/BandPassFrm.h"

#include <algorithm>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/equalizer/BandSettings.h"
#include "editor/equalizer/PanelGeometry.h"
#include "editor/equalizer/ui/BandColumns.h"
#include "platform/help/HelpTopics.h"

namespace editor::equalizer::ui {

namespace {

using editor::controls::skins::StoreNamed;

constexpr const char* kStore = "BandPassFrm";



}  // namespace

BandPassFrm::BandPassFrm(BandPassModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, kStore, 13500, 7650, parent), model_(model), editing_(model, *this) {
  HelpContextID = platform::help::kTopicBandPassFrm;
  SetCaption(QStringLiteral("Band Pass/Stop Filter"));
  lbldrag->resize(lbldrag->width() - 30, 49);

  picHelp = new HelpPicture(platform::help::kTopicBandPassFrm, this);
  picHelp->setObjectName("picHelp");
  picHelp->move(842, 3);
  Label2 = AddDialogLabel(this, QStringLiteral("Number Of Bands"), 336, 67, QColor(224, 224, 224), 9.75, true);
  NumericUpDown1 = new editor::controls::ui::NumericUpDown(this);
  NumericUpDown1->setObjectName("NumericUpDown1");
  NumericUpDown1->move(456, 64);
  // A count of 51 to 100 from the settings shows as it is until the first change.
  NumericUpDown1->min = kMinBands;
  // With 80 bands from the settings the limit starts at 80, so the box can hold that count; with
  // 50 or fewer it is kMaxBands.
  NumericUpDown1->max = static_cast<int16_t>(std::max(kMaxBands, model_.BandCount()));
  NumericUpDown1->val = static_cast<int16_t>(model_.BandCount());
  lblStatus = AddDialogLabel(this, QString(), 824, 64, QColor(192, 192, 192), 9.75, false);
  lblStatus->setObjectName("lblStatus");

  picPnl = new LayerPicture(StoreNamed(kStore).Picture("picPnl"), this);
  picPnl->setObjectName("picPnl");
  picPnl->move(21, 107);
  picPnl->Down = [this](double x, double y) { editing_.PanelDown(x, y); };
  picPnl->Move = [this](double x, double y) { editing_.PanelMove(x, y); };
  picPnl->Up = [this] { editing_.PanelUp(); };

  btnPreview = new editor::controls::ui::UserImgButton(this);
  btnPreview->setObjectName("btnPreview");
  btnPreview->setGeometry(248, 410, 113, 26);
  btnPreview->Update(QStringLiteral("Short Preview"), "picEQPreview");
  btnOk = new editor::controls::ui::userButton(this);
  btnOk->setObjectName("btnOk");
  btnOk->setGeometry(384, 410, 81, 26);
  btnOk->Update(QStringLiteral("OK"));
  btnCancel = new editor::controls::ui::userButton(this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setGeometry(480, 410, 81, 26);
  btnCancel->Update(QStringLiteral("Cancel"));
  lblTooltip = AddDialogLabel(this, QString(), 32, 464, QColor(2, 201, 201), 9.75, false);
  lblTooltip->setObjectName("lblTooltip");
  RaiseFrame();
  // Raised after the frame so that the help picture stays on top of it.
  picHelp->raise();

  connect(btnOk, &editor::controls::ui::userButton::Click, this, [this] { OkBtnClick(); });
  connect(btnCancel, &editor::controls::ui::userButton::Click, this, [this] { CancelBtnClick(); });
  connect(btnPreview, &editor::controls::ui::UserImgButton::Click, this, [this] { PreviewClicked(); });
  // Connected after the box got its limits and value, so that filling it cannot run
  // ApplyBandCountChange, which would lower the limit at once.
  connect(NumericUpDown1, &editor::controls::ui::NumericUpDown::ValueChanged, this,
          [this] { ApplyBandCountChange(); });

  preview_.CollectPreviewPiece();
  DrawBandPanel();
}

BandPassFrm::~BandPassFrm() = default;

// The gap depends on the band count, so columns move when it changes; clearing removes those drawn
// at old places.
void BandPassFrm::DrawBandPanel() {
  picPnl->Clear();
  for (int32_t b = 1; b <= model_.BandCount(); ++b) DrawBandColumn(b, 0);
}

// Look 1 is the hover look; whether the band is stopped comes from the model. BandFrequencies must
// be as long as Passed, since the range check covers only the latter. The geometry is built anew
// on each call and so follows the current count.
void BandPassFrm::DrawBandColumn(int32_t band, int32_t look) {
  if (band < 1 || band > model_.BandCount()) return;
  DrawBandPassColumn(picPnl->Surface, BandPanel(model_.BandCount()), band,
                     model_.BandFrequencies[static_cast<size_t>(band - 1)], model_.Stopped(band), look == 1);
  picPnl->update();
}

void BandPassFrm::SetTooltip(const std::string& text) { ShowLabelText(lblTooltip, text); }
void BandPassFrm::SetStatus(const std::string& text) { ShowLabelText(lblStatus, text); }

void BandPassFrm::PlayBandPreview(int32_t band) { preview_.PlayBandPreview(band, model_.BandCount()); }
// Which bands pass affects only the filtered piece; the split bands depend on the count alone and
// stay usable.
void BandPassFrm::EqualizedStale() { preview_.CurveChanged(); }
// The gains are used only when the filtered piece is stale; otherwise the kept result plays again.
void BandPassFrm::PreviewClicked() { preview_.PlayEqualizedPreview(model_.CurveGains()); }

void BandPassFrm::ApplyBandCountChange() {
  // From the first change on, a count above kMaxBands can no longer be chosen.
  NumericUpDown1->max = kMaxBands;
  // A refused or unchanged count ends here and keeps the finished previews.
  if (!model_.SetBandCount(NumericUpDown1->val)) return;
  DrawBandPanel();
  preview_.BandCountChanged();
}

// A batch run offers no short preview, so the button shows only outside it.
void BandPassFrm::Activate() { btnPreview->setVisible(!model_.IsBatchProcess); }

// The model takes over the choice and the preview lets go of its band pieces before the base
// dialog handles the click.
void BandPassFrm::OkBtnClick() {
  model_.Ok();
  preview_.Release();
  SkinnedDialog::OkBtnClick();
}

// Same order as for OK, but the model's Cancel leaves the settings unwritten.
void BandPassFrm::CancelBtnClick() {
  model_.Cancel();
  preview_.Release();
  SkinnedDialog::CancelBtnClick();
}

}  // namespace editor::equalizer::ui
