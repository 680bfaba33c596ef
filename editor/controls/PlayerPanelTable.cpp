// Pictures of the main window's player panel and of the editing window's scroll arrows. The ten
// player buttons are rows named "<name> <index>" as the transport names them ("picPlayCtrl 3",
// "picPlayCtrlO 3" hovered, "picPlayCtrlD 3" held down, "picPlayCtrlDis 3"); the normal rows
// carry each button's place on the control-panel picture.
#include <string>

#include "editor/controls/SkinCatalog.h"

namespace editor::controls {
namespace {

constexpr std::string_view kStore = "Menuresfrm";
constexpr std::string_view kButtons = "Player buttons";

// Buttons 0 to 6 are 36 × 39 pixels side by side from x 4600 twips; 7 to 9 are 34 × 34 from
// 9240 twips, 305 down.
constexpr int kWideCount = 7;

int ButtonLeft(int i) { return i < kWideCount ? 4600 + 540 * i : 9240 + 510 * (i - kWideCount); }
int ButtonTop(int i) { return i < kWideCount ? 120 : 305; }
int ButtonWidth(int i) { return i < kWideCount ? 36 : 34; }
int ButtonHeight(int i) { return i < kWideCount ? 39 : 34; }

// The row names live as long as the table: they are kept in this list.
const std::vector<std::string>& ButtonNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* stem : {"picPlayCtrl ", "picPlayCtrlO ", "picPlayCtrlD ", "picPlayCtrlDis "})
      for (int i = 0; i < 10; ++i) n.push_back(stem + std::to_string(i));
    return n;
  }();
  return names;
}

// The gear buttons' pictures: the normal gear, the coarse gears 0 to 3 (100, 200, 300, 50 %) and
// the fine gears 0 to 4 (100, 110, 70, 80, 90 %).
const std::vector<std::string>& GearNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{"picNormalGear"};
    for (int i = 0; i < 4; ++i) n.push_back("picChangeGear(" + std::to_string(i) + ")");
    for (int i = 0; i < 5; ++i) n.push_back("picFineGear(" + std::to_string(i) + ")");
    return n;
  }();
  return names;
}

}  // namespace

const std::vector<SkinEntry>& PlayerPanelTable() {
  static const std::vector<SkinEntry> table = [] {
    constexpr auto Px = InnerUnit::Pixels;
    std::vector<SkinEntry> t = {
        // The panel's background behind everything (black where the window is wider).
        {"MotherFrm", "PicBottomPanel", "Bottom panel", 1900, 114},
        // The grid of the selection and view table (From, To and Total of either).
        {"MotherFrm", "picSelViewTbl", "Bottom panel", 250, 31},
        // The control-panel picture, 12405 × 1665 twips: the centre column of the panel.
        {kStore, "picPlayCtrlPnl", "Player panel", 827, 111},
        // Button 5's picture while a play is paused.
        {kStore, "picPauseContinue", kButtons, 36, 39},
    };
    const auto& names = ButtonNames();
    for (size_t k = 0; k < names.size(); ++k) {
      const int i = static_cast<int>(k % 10);
      SkinEntry e{kStore, names[k], kButtons, ButtonWidth(i), ButtonHeight(i)};
      if (k < 10) {
        e.leftTwips = ButtonLeft(i);
        e.topTwips = ButtonTop(i);
      }
      t.push_back(e);
    }
    // The read-out boxes take their heights from these: the pointer-position box 425 twips (its
    // picture 28 pixels), the file-information box 540.
    SkinEntry disp{kStore, "picDispPosBG", "Read-out boxes", 267, 28};
    disp.designHeightTwips = 425;
    t.push_back(disp);
    t.push_back({kStore, "picFileInfo", "Read-out boxes", 300, 36});
    // The editing window's view-shift arrows at both ends of its scroll strip, normal and hover.
    for (const char* name : {"picScrollLeftArrow", "picScrollLeftArrowO", "picScrollRightArrow", "picScrollRightArrowO"})
      t.push_back({kStore, name, "Scroll arrows", 18, 19, Px});
    // The fine-scroll strips in the panel's top corners: rows of arrow heads, 0 pointing right
    // (forward), 1 left (backward).
    t.push_back({kStore, "picFineScroll(0)", "Fine scroll", 52, 17});
    t.push_back({kStore, "picFineScroll(1)", "Fine scroll", 52, 17});
    // The tempo slider (2250 × 510 twips) with its forward and reverse pointers, its reset button
    // at the scale's middle, and the three gear buttons with their gears' pictures.
    t.push_back({kStore, "picTempoBG", "Tempo", 150, 34});
    t.push_back({kStore, "picTempoCur1", "Tempo", 11, 12});
    t.push_back({kStore, "picTempoCur2", "Tempo", 11, 12});
    t.push_back({kStore, "picTempoReset", "Tempo", 17, 10});
    t.push_back({kStore, "picTempoResetUp", "Tempo", 17, 10});
    for (const std::string& name : GearNames()) t.push_back({kStore, name, "Gears", 31, 32});
    // The master volume: the slider's knob, the left end and one tile of its filled bar, and the
    // speaker for rising volumes and muted.
    t.push_back({kStore, "picVolumeCur", "Volume", 9, 16});
    t.push_back({kStore, "picVolLeft", "Volume", 4, 16});
    t.push_back({kStore, "picVolCenter", "Volume", 2, 16});
    for (const char* name : {"picVolSpeaker1", "picVolSpeaker2", "picVolSpeaker3", "picVolSpeakerMute"})
      t.push_back({kStore, name, "Volume", 21, 16});
    return t;
  }();
  return table;
}

}  // namespace editor::controls
