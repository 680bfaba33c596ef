#pragma once
#include <QLabel>

#include "editor/controls/ui/NumericUpDown.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/equalizer/BandPassEditing.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/equalizer/preview/BandPreview.h"
#include "editor/equalizer/ui/LayerPicture.h"
#include "editor/equalizer/ui/PictureButtons.h"

namespace editor::equalizer::ui {

// The band pass or stop filter (900 × 510 pixels, help topic 510) over its model: one column per
// band on the panel picPnl (858 × 285); a click on a band's strip or mark passes or stops it, a
// click on its play strip plays that band of the piece. "Short Preview" plays the piece filtered
// with the current choice. The piece is collected when the window is set up.
class BandPassFrm : public editor::controls::ui::SkinnedDialog, private BandPassView {
  Q_OBJECT
 public:
  explicit BandPassFrm(BandPassModel& model, QWidget* parent = nullptr);
  ~BandPassFrm() override;

  HelpPicture* picHelp;
  QLabel* Label2;
  editor::controls::ui::NumericUpDown* NumericUpDown1;
  QLabel* lblStatus;
  LayerPicture* picPnl;
  editor::controls::ui::UserImgButton* btnPreview;
  QLabel* lblTooltip;

  BandPassEditing& Editing() { return editing_; }
  preview::BandPreview& Preview() { return preview_; }

  void ApplyBandCountChange();
  void PreviewClicked();
  void DrawBandPanel();

  void OkBtnClick() override;
  void CancelBtnClick() override;

 protected:
  void Activate() override;

 private:
  void DrawBandColumn(int32_t band, int32_t look) override;
  void SetTooltip(const std::string& text) override;
  void SetStatus(const std::string& text) override;
  void PlayBandPreview(int32_t band) override;
  void EqualizedStale() override;

  BandPassModel& model_;
  BandPassEditing editing_;
  preview::BandPreview preview_;
};

}  // namespace editor::equalizer::ui
