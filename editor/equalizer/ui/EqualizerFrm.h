#pragma once
#include <QLabel>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/NumericUpDown.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/equalizer/EqualizerEditing.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/equalizer/EqualizerPresetList.h"
#include "editor/equalizer/preview/BandPreview.h"
#include "editor/equalizer/ui/LayerPicture.h"
#include "editor/equalizer/ui/PictureButtons.h"

namespace editor::equalizer::ui {

using editor::controls::ui::ComboBox;
using editor::controls::ui::NumericUpDown;
using editor::controls::ui::userButton;
using editor::controls::ui::UserImgButton;

// The equalizer (900 × 700 pixels, help topic 550) over its model: the curve view picWave
// (850 × 187) where presses and drags set the band nearest to the mouse, the band panel picEQPnl
// (873 × 331) with a slider, a play button and a frequency label per band, the band count box,
// the preset list with Save and Delete, and the strip with Short Preview, OK and Cancel. Both
// views are persistent drawing layers: editing redraws only a window of bands, activation, band
// count changes and presets redraw them whole. The piece for the previews is collected when the
// window is set up.
class EqualizerFrm : public editor::controls::ui::SkinnedDialog, private EqualizerView {
  Q_OBJECT
 public:
  explicit EqualizerFrm(EqualizerModel& model, QWidget* parent = nullptr);
  ~EqualizerFrm() override;

  HelpPicture* picHelp;
  LayerPicture* picWave;
  QWidget* picWavePointer;
  QLabel* Label2;
  NumericUpDown* NumericUpDown1;
  QLabel* lblVal;
  QLabel* Picture1;
  ComboBox* cmbPreset;
  ClickPicture* picSave;
  ClickPicture* picDelete;
  LayerPicture* picEQPnl;
  QWidget* picBtnPnl;
  UserImgButton* btnPreview;
  QLabel* lblTooltip;

  EqualizerEditing& Editing() { return editing_; }
  EqualizerPresetList& Presets() { return presets_; }
  preview::BandPreview& Preview() { return preview_; }

  // The band count box reported Value (its arrows, Enter, its first showing).
  void ApplyBandCountChange();
  // The list's choice, a save and a delete, as their controls run them.
  void PresetChosen();
  void SaveClicked();
  void DeleteClicked();
  void PreviewClicked();
  // Redraws both views whole for the current band count.
  void FullRedraw();

  void OkBtnClick() override;
  void CancelBtnClick() override;

 protected:
  void Activate() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RedrawCurve(int32_t start, int32_t size) override;
  void DrawBandColumn(int32_t band, int32_t state) override;
  void PlaceMarker(float left, float top) override;
  void ShowMarker(bool visible) override;
  void SetReadout(const std::string& text) override;
  void SetTooltip(const std::string& text) override;
  void PlayBandPreview(int32_t band) override;
  void EqualizedStale() override;

  void LayoutBandPanel();
  void ShowPresetList();
  void ShowDeleteState();
  void RefreshAfterPreset(bool refresh);

  EqualizerModel& model_;
  EqualizerEditing editing_;
  EqualizerPresetList presets_;
  preview::BandPreview preview_;
};

}  // namespace editor::equalizer::ui
