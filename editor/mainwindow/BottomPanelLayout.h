#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "editor/controls/SkinPainter.h"

namespace editor::mainwindow {

// A control's place in the bottom panel, in twips from the panel's top-left corner, stored in
// single precision as the controls keep it.
struct PanelBox {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool operator==(const PanelBox&) const = default;
};

// The main window's bottom panel: where the player and everything around it go for a window W
// twips wide. The control-panel picture stands in the middle; the buttons take their offsets on
// it from the picture store; the read-out boxes and the right fine-scroll strip keep to the right
// edge, the file information, the help line and the progress bar to the left; the band levels
// show only where they clear the control panel. Every run recomputes everything from W.
// User-interface thread only.
class BottomPanelLayout {
 public:
  static constexpr double kPanelHeight = 1710;
  BottomPanelLayout();

  // Size in twips (width, height) of Text in Font as an auto-sized label shows it; the frame
  // measures with the real fonts. Unset: every text measures 0 × 0.
  std::function<std::pair<double, double>(const std::string& text, const editor::controls::FontSpec& font)> MeasureTwips;
  // Called while laying out: the volume slider redraws at the current volume; the tempo slider
  // sets its two percentage captions (SpeedDispCaption) from the tempos.
  std::function<void(int32_t volume)> DrawVolume;
  std::function<void()> UpdateTempoSliderByPer;

  // Captions of the auto-sized labels, and the current volume.
  std::string PlayPosCaption = "Ready";
  std::string PlayStatusCaption = "Play Status";
  std::array<std::string, 3> SpeedDispCaption{"", "1000%", "1000%"};  // 1 forward, 2 reverse
  std::string StatusGuidsCaption = "See tips here";
  int32_t Volume = 0;

  // Lays the panel out for a main window W twips wide (its outer width); H is the panel's height.
  void ArrangeBottomPanel(double W, double H = kPanelHeight);

  // Left edge of the control-panel picture in the panel.
  double PlayerPanelLeft = 0;
  // Where the control-panel picture is painted (at its own size).
  PanelBox PanelPicture;
  std::array<PanelBox, 10> picPlayCtrl{};
  PanelBox PlayPosLbl, picVolSpeaker, picVolume, DispFrqVolPic, picDispPos, picSelViewTbl, PlayStatusLbl;
  PanelBox picTempoBG, tempolbl, forwardlbl, reverselbl;
  std::array<PanelBox, 3> SpeedDispLbl{};  // 1 forward, 2 reverse; 0 unused
  PanelBox picFileInfo, StatusGuidsLbl, ProgressLbl, ProgBarPic;
  PanelBox picNormalGear, picChangeGear, picFineGear;
  std::array<PanelBox, 2> picFineScroll{};  // 0 right (forward), 1 left (backward)

  // Fonts of the labels the layout measures.
  static const editor::controls::FontSpec& PlayPosFont();
  static const editor::controls::FontSpec& PlayStatusFont();
  static const editor::controls::FontSpec& PanelFont();
  // Text colours the layout gives: the play status white, the help line and progress caption
  // RGB(248, 183, 86).
  static constexpr uint32_t kPlayStatusColour = 0xFFFFFF;
  static constexpr uint32_t kGuideColour = (248u << 16) | (183u << 8) | 86u;

 private:
  void Measure(PanelBox& box, const std::string& text, const editor::controls::FontSpec& font) const;
};

}  // namespace editor::mainwindow
