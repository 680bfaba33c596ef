/*
 * Works out where each control of the bottom panel goes, in twips, without touching a real window.
 * The constructor gives the boxes their fixed or starting sizes, and ArrangeBottomPanel then
 * measures the labels and sets the positions. Many positions are taken from a neighbour placed a
 * few lines earlier, so the order of the steps matters. The frame supplies text measuring and the
 * volume and tempo redraws as callbacks, and the layout still runs when they are unset.
 */
#include "editor/mainwindow/BottomPanelLayout.h"

#include <cmath>

#include "editor/controls/SkinCatalog.h"
#include "editor/core/MainWindowState.h"

namespace editor::mainwindow {

using editor::controls::FontSpec;
using editor::controls::MenuresfrmEntry;

namespace {

// Sizes the controls are created with (twips).
constexpr float kSpeakerW = 315, kSpeakerH = 240;
constexpr float kVolumeW = 2160, kVolumeH = 240;
constexpr float kTempoW = 2250, kTempoH = 510;
constexpr float kGearW = 465, kGearH = 480;
constexpr float kBandsW = 915, kBandsH = 555;
constexpr float kTableW = 3750, kTableH = 465;
constexpr float kFineW = 780, kFineH = 255;
constexpr float kProgressLblW = 870, kProgressLblH = 195;
constexpr float kProgBarW = 6735, kProgBarH = 255;
// Widths the two drawn boxes start with; their drawing sets them to their text.
constexpr float kFileInfoW = 4500, kDispPosW = 3900;

// Nearest integer, halves to even, then halved with the remainder dropped.
int32_t HalfOfWhole(double v) { return static_cast<int32_t>(std::nearbyint(v)) / 2; }

}  // namespace

// These sizes do not depend on the window. ArrangeBottomPanel reads them but does not set them, so
// they have to be in place before its first run.
BottomPanelLayout::BottomPanelLayout() {
  for (int i = 0; i < 10; ++i) {
    const auto& e = MenuresfrmEntry(editor::core::PlayCtrlPicture(i));
    picPlayCtrl[static_cast<size_t>(i)].Width = static_cast<float>(e.WidthTwips());
    picPlayCtrl[static_cast<size_t>(i)].Height = static_cast<float>(e.HeightTwips());
  }
  picVolSpeaker = {0, 0, kSpeakerW, kSpeakerH};
  picVolume = {0, 0, kVolumeW, kVolumeH};
  picTempoBG = {0, 0, kTempoW, kTempoH};
  // The loop goes over pointers so that the assignment reaches the members themselves and not
  // copies in the list.
  for (PanelBox* g : {&picNormalGear, &picChangeGear, &picFineGear}) *g = {0, 0, kGearW, kGearH};
  // Starts hidden; ArrangeBottomPanel decides on each run whether there is room for it.
  DispFrqVolPic = {0, 0, kBandsW, kBandsH, false};
  picSelViewTbl = {0, 0, kTableW, kTableH};
  for (PanelBox& f : picFineScroll) f = {0, 0, kFineW, kFineH};
  ProgressLbl = {0, 0, kProgressLblW, kProgressLblH};
  ProgBarPic = {0, 0, kProgBarW, kProgBarH};
  picFileInfo.Width = kFileInfoW;
  picDispPos.Width = kDispPosW;
  // The layout places these three captions but leaves their Visible flags alone, so they stay
  // hidden until other code shows them.
  for (PanelBox* l : {&tempolbl, &forwardlbl, &reverselbl}) l->Visible = false;
}

const FontSpec& BottomPanelLayout::PlayPosFont() {
  static const FontSpec f{"Verdana", 14.25, false};
  return f;
}
const FontSpec& BottomPanelLayout::PlayStatusFont() {
  static const FontSpec f{"Verdana", 11.25, true};
  return f;
}
const FontSpec& BottomPanelLayout::PanelFont() {
  static const FontSpec f{"Verdana", 8.25, false};
  return f;
}

// Replaces only the size; position and Visible keep their values.
void BottomPanelLayout::Measure(PanelBox& box, const std::string& text, const FontSpec& font) const {
  const auto [w, h] = MeasureTwips ? MeasureTwips(text, font) : std::pair<double, double>{0, 0};
  box.Width = static_cast<float>(w);
  box.Height = static_cast<float>(h);
}

void BottomPanelLayout::ArrangeBottomPanel(double W, double H) {
  const auto& panelPicture = MenuresfrmEntry("picPlayCtrlPnl");
  const double P = panelPicture.WidthTwips();
  // Measured before anything is placed, because the tempo captions are centred or right-aligned by
  // their own widths.
  Measure(PlayPosLbl, PlayPosCaption, PlayPosFont());
  Measure(PlayStatusLbl, PlayStatusCaption, PlayStatusFont());
  Measure(StatusGuidsLbl, StatusGuidsCaption, PanelFont());
  Measure(tempolbl, "Tempo", PanelFont());
  Measure(forwardlbl, "Forward", PanelFont());
  Measure(reverselbl, "Reverse", PanelFont());
  for (size_t i : {1u, 2u}) Measure(SpeedDispLbl[i], SpeedDispCaption[i], PanelFont());

  // The fine-scroll strips in the top corners.
  picFineScroll[1].Left = 10;
  picFineScroll[1].Top = 0;
  // With W = 15000 the right strip starts at 15000 - 780 - 100 = 14120.
  picFineScroll[0].Left = static_cast<float>(W - picFineScroll[0].Width - 100);
  picFineScroll[0].Top = 0;

  // The control panel in the middle, its buttons at their offsets on it.
  PlayerPanelLeft = W / 2 - P / 2;
  // The top of 25 is added again to each button's offset below; the two must change together or
  // the buttons slide off their places on the picture.
  PanelPicture = {static_cast<float>(PlayerPanelLeft), 25, static_cast<float>(P),
                  static_cast<float>(panelPicture.HeightTwips())};
  for (int i = 0; i < 10; ++i) {
    const auto& e = MenuresfrmEntry(editor::core::PlayCtrlPicture(i));
    auto& b = picPlayCtrl[static_cast<size_t>(i)];
    b.Left = static_cast<float>(e.leftTwips + PlayerPanelLeft);
    b.Top = static_cast<float>(e.topTwips + 25.0);
  }

  PlayPosLbl.Left = static_cast<float>(PlayerPanelLeft + 2500);
  PlayPosLbl.Top = 950;

  picVolSpeaker.Left = static_cast<float>(PlayerPanelLeft + 5300);
  picVolSpeaker.Top = 945;
  // The braces widen the float to double, so the sum is rounded to single precision only once,
  // when stored. The slider starts 315 + 50 = 365 twips right of the speaker's left edge.
  picVolume.Left = static_cast<float>(double{picVolSpeaker.Left} + picVolSpeaker.Width + 50);
  picVolume.Top = picVolSpeaker.Top;
  if (DrawVolume) DrawVolume(Volume);

  // The band levels only where they clear the control panel.
  DispFrqVolPic.Left = static_cast<float>(W - DispFrqVolPic.Width - 400);
  DispFrqVolPic.Top = 340;
  // With W = 12000 the box starts at 12000 - 915 - 400 = 10685, so it shows while the control
  // panel's right edge is at 10185 or less. The cast puts both sides in single precision, so that
  // an exact fit still counts as clear.
  DispFrqVolPic.Visible = static_cast<float>(PlayerPanelLeft + P + 500) <= DispFrqVolPic.Left;

  // The offset is fixed and does not follow the box's width; at the starting width of 3900 it
  // leaves 100 twips to the right edge.
  picDispPos.Left = static_cast<float>(W - 4000);
  picDispPos.Height = static_cast<float>(MenuresfrmEntry("picDispPosBG").HeightTwips());
  // Needs the height set on the line before.
  picDispPos.Top = static_cast<float>(H - picDispPos.Height - 50);

  picSelViewTbl.Top = static_cast<float>(H - picSelViewTbl.Height - 80);
  picSelViewTbl.Left = static_cast<float>(double{picDispPos.Left} - picSelViewTbl.Width - 100);

  // The play status hangs on the last button, so the button loop must have run.
  const PanelBox& last = picPlayCtrl[9];
  PlayStatusLbl.Left = static_cast<float>(double{last.Left} + last.Width + 500);
  PlayStatusLbl.Top = 200;

  picTempoBG.Left = static_cast<float>(PlayerPanelLeft - 1050);
  picTempoBG.Top = 300;

  const double sliderLeft = picTempoBG.Left, sliderTop = picTempoBG.Top;
  // For a caption 555 wide this gives 1125 - 277 = 848 twips right of the slider's left edge.
  tempolbl.Left = static_cast<float>(sliderLeft + HalfOfWhole(picTempoBG.Width) - HalfOfWhole(tempolbl.Width));
  tempolbl.Top = static_cast<float>(sliderTop - tempolbl.Height - 30);
  forwardlbl.Left = static_cast<float>(sliderLeft - forwardlbl.Width - 30);
  forwardlbl.Top = static_cast<float>(sliderTop);
  reverselbl.Left = static_cast<float>(sliderLeft - reverselbl.Width - 30);
  reverselbl.Top = static_cast<float>(sliderTop + 250);

  for (size_t i : {1u, 2u}) SpeedDispLbl[i].Left = static_cast<float>(sliderLeft + picTempoBG.Width + 200);
  SpeedDispLbl[1].Top = forwardlbl.Top;
  SpeedDispLbl[2].Top = reverselbl.Top;

  // The tempo slider sets the percentages, so the labels take their final widths now.
  if (UpdateTempoSliderByPer) UpdateTempoSliderByPer();
  for (size_t i : {1u, 2u}) Measure(SpeedDispLbl[i], SpeedDispCaption[i], PanelFont());

  picFileInfo.Left = 100;
  // Comes to 300 + 510 + 50 = 860 twips from the panel's top.
  picFileInfo.Top = static_cast<float>(sliderTop + picTempoBG.Height + 50);
  picFileInfo.Height = static_cast<float>(MenuresfrmEntry("picFileInfo").HeightTwips());

  StatusGuidsLbl.Top = static_cast<float>(double{picFileInfo.Top} + picFileInfo.Height + 10);
  StatusGuidsLbl.Left = 100;
  // The progress caption takes the same corner as the help line, so the two overlap if both are
  // shown; the layout does not choose between them.
  ProgressLbl.Left = StatusGuidsLbl.Left;
  ProgressLbl.Top = StatusGuidsLbl.Top;
  ProgBarPic.Left = static_cast<float>(double{ProgressLbl.Left} + ProgressLbl.Width + 50);
  ProgBarPic.Top = ProgressLbl.Top;

  // Uses the forward percentage's width as measured after the tempo callback, so the gears must
  // come after that second measuring. From the first gear's left edge the others follow at 465 +
  // 100 = 565 and 565 + 465 + 90 = 1120 twips.
  picNormalGear.Left = static_cast<float>(double{SpeedDispLbl[1].Left} + SpeedDispLbl[1].Width + 200);
  picNormalGear.Top = 300;
  picChangeGear.Left = static_cast<float>(double{picNormalGear.Left} + picNormalGear.Width + 100);
  picChangeGear.Top = 300;
  picFineGear.Left = static_cast<float>(double{picChangeGear.Left} + picChangeGear.Width + 90);
  picFineGear.Top = 300;
}

}  // namespace editor::mainwindow
