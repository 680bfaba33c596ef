// The main window's own picture store. Hover pictures end in "O", pressed ones in "D"; the tool
// buttons and the tab menu add their rows here.
#include "editor/controls/SkinCatalog.h"

namespace editor::controls {

const std::vector<SkinEntry>& MenuresfrmTable() {
  static const std::vector<SkinEntry> table = {
      // The progress bar: left cap, repeated tile, right cap (boxes of 45 × 255 twips).
      {"Menuresfrm", "picProgressLeft", "Progress", 3, 17},
      {"Menuresfrm", "picProgressMiddle", "Progress", 3, 17},
      {"Menuresfrm", "picProgressRight", "Progress", 3, 17},
      // The editing window's time ruler: caps and tile of its background, normal and hover.
      {"Menuresfrm", "picTimelineLeft", "Time ruler", 5, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picTimelineLeftO", "Time ruler", 5, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picTimelineMiddle", "Time ruler", 5, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picTimelineMiddleO", "Time ruler", 5, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picTimelineRight", "Time ruler", 5, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picTimelineRightO", "Time ruler", 5, 21, InnerUnit::Pixels},
      // The mark of a one-point ruler play range, and the caps and tile of a range.
      {"Menuresfrm", "picTimlinePlay", "Time ruler", 13, 14, InnerUnit::Pixels},
      {"Menuresfrm", "picTimlinePlayO", "Time ruler", 13, 14, InnerUnit::Pixels},
      {"Menuresfrm", "picPlaySelLeft", "Time ruler", 2, 15, InnerUnit::Pixels},
      {"Menuresfrm", "picPlaySelMiddle", "Time ruler", 2, 15, InnerUnit::Pixels},
      {"Menuresfrm", "picPlaySelRight", "Time ruler", 2, 15, InnerUnit::Pixels},
      // Texture OR-ed over the selected part of the editing window's scroll strip.
      {"Menuresfrm", "picScrollWaveSel", "Scroll strip", 1900, 13, InnerUnit::Pixels},
  };
  return table;
}

const std::vector<SkinEntry>& ControlPicturesTable() {
  static const std::vector<SkinEntry> table = {
      // The file-tab strip: close buttons of a tab and of the selected tab, and its scroll arrows
      // (normal, pressed, disabled).
      {"Menuresfrm", "picFileClose", "File tabs", 13, 13, InnerUnit::Pixels},
      {"Menuresfrm", "picFileCloseSel", "File tabs", 13, 13, InnerUnit::Pixels},
      {"Menuresfrm", "picLeftArrow", "File tabs", 16, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picLeftArrowD", "File tabs", 16, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picLeftArrowDis", "File tabs", 16, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picRightArrow", "File tabs", 16, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picRightArrowD", "File tabs", 16, 21, InnerUnit::Pixels},
      {"Menuresfrm", "picRightArrowDis", "File tabs", 16, 21, InnerUnit::Pixels},
      // The main window's tab pictures, the edges of the fold-tab row and the About background.
      {"MotherFrm", "picTab", "File tabs", 140, 21, InnerUnit::Pixels},
      {"MotherFrm", "picSelTab", "File tabs", 140, 21, InnerUnit::Pixels},
      {"MotherFrm", "FileFrameImg0", "File tabs", 8, 18, InnerUnit::Pixels},
      {"MotherFrm", "FileFrameImg1", "File tabs", 8, 18, InnerUnit::Pixels},
      {"MotherFrm", "AboutPic", "About", 520, 510, InnerUnit::Pixels},
      // The current recording window's background (its whole client area).
      {"RecdDx9_Frm", "Picture", "Window", 742, 620, InnerUnit::Pixels},
      // Behind the recording window's capture-chunk arrow: five steps 21 pixels apart from pixel 6.
      {"RecdDx9_Frm", "picCaptureBuff", "Capture picker", 97, 21, InnerUnit::Pixels},
      // The recording window's dialogs: the hot keys and the three scheduled presets' pop-ups.
      {"RecdOpnFrm", "Picture", "Window", 330, 387, InnerUnit::Pixels},
      {"RecPopup1", "Picture", "Window", 350, 191, InnerUnit::Pixels},
      {"RecPopUp2", "Picture", "Window", 350, 175, InnerUnit::Pixels},
      {"RecPopup3", "Picture", "Window", 350, 175, InnerUnit::Pixels},
      // The new-file dialog's background.
      {"FileNewFrm", "Picture", "Window", 360, 300, InnerUnit::Pixels},
      // The batch dialogs' backgrounds: the file list and the conversion target.
      {"BatchFileListFrm", "Picture", "Window", 520, 410, InnerUnit::Pixels},
      {"BatchConvFrm", "Picture", "Window", 400, 190, InnerUnit::Pixels},
      // Background of the main window's band-level bars (its top-left 61 × 37 pixels show).
      {"MotherFrm", "DispFrqVolBG", "Bottom panel", 69, 54, InnerUnit::Pixels},
      // Background of the main window's progress picture (wider than the picture box; clipped).
      {"MotherFrm", "ProgBarPic", "Bottom panel", 537, 17, InnerUnit::Pixels},
      // Panel behind the arrows and the text box of the numeric up-down.
      {"NumericUpDown", "picPnl", "NumericUpDown", 75, 22, InnerUnit::Pixels},
      // The selection-confirmation dialog: its background and the panel of each situation.
      {"SelConfFrm", "Picture", "Window", 450, 310, InnerUnit::Pixels},
      {"SelConfFrm", "picOneZero", "Option panels", 410, 130, InnerUnit::Pixels},
      {"SelConfFrm", "picOneTwo", "Option panels", 410, 130, InnerUnit::Pixels},
      {"SelConfFrm", "picTwoZero", "Option panels", 410, 130, InnerUnit::Pixels},
      {"SelConfFrm", "picTwoOne", "Option panels", 410, 130, InnerUnit::Pixels},
      {"SelConfFrm", "picThreeZero", "Option panels", 410, 130, InnerUnit::Pixels},
      // The MP3 parameter dialog: its background and the strip under the bit-rate thumb.
      {"Mp3ParamFrm", "Picture", "Window", 420, 260, InnerUnit::Pixels},
      {"Mp3ParamFrm", "picSlider", "Strip", 290, 21, InnerUnit::Pixels},
      // The WMA export's profile window.
      {"WmaProfileFrm", "Picture", "Window", 400, 190, InnerUnit::Pixels},
      // The arrows of the scroll strip of the list box and the combo box's list (240 × 210 twips).
      {"ListBox", "picUpScroll", "Scroll arrows", 16, 14, InnerUnit::Pixels},
      {"ListBox", "picDownScroll", "Scroll arrows", 16, 14, InnerUnit::Pixels},
      // The file list view's four bar arrows and the box in the corner between its two bars.
      {"FileListView", "picUpScroll", "Scroll arrows", 18, 18, InnerUnit::Pixels},
      {"FileListView", "picDownScroll", "Scroll arrows", 18, 18, InnerUnit::Pixels},
      {"FileListView", "picLeftScroll", "Scroll arrows", 18, 18, InnerUnit::Pixels},
      {"FileListView", "picRightScroll", "Scroll arrows", 18, 18, InnerUnit::Pixels},
      {"FileListView", "picScrollBox", "Scroll arrows", 18, 18, InnerUnit::Pixels},
      // Backgrounds of the two input boxes: frame, title strip and panel.
      {"InputBoxFrm", "Picture", "Window", 425, 190, InnerUnit::Pixels},
      {"InputBoxSliderFrm", "Picture", "Window", 400, 190, InnerUnit::Pixels},
      // Backgrounds of the effect dialogs.
      {"EchoFrm", "Picture", "Window", 700, 590, InnerUnit::Pixels},
      {"ReverbFrm", "Picture", "Window", 485, 340, InnerUnit::Pixels},
      {"DynCompFrm", "Picture", "Window", 485, 410, InnerUnit::Pixels},
      {"EntTimeStretchFrm", "Picture", "Window", 400, 300, InnerUnit::Pixels},
      {"EntPitchShiftFrm", "Picture", "Window", 294, 190, InnerUnit::Pixels},
      {"DelSilenFrm", "Picture", "Window", 485, 440, InnerUnit::Pixels},
      {"InstSilenFrm", "Picture", "Window", 425, 340, InnerUnit::Pixels},
      {"LapFrm", "Picture", "Window", 425, 315, InnerUnit::Pixels},
      {"ChnMixFrm", "Picture", "Window", 350, 220, InnerUnit::Pixels},
      {"EntStrchFrm", "Picture", "Window", 310, 200, InnerUnit::Pixels},
      {"EntFrqFrm", "Picture", "Window", 294, 190, InnerUnit::Pixels},
      // The equalizer: its background, the curve view (with its hand pointer), the hover marker, the
      // band panel, the backdrop of the preset row and the Save picture; the band pass dialog's
      // background and band panel.
      {"EqualizerFrm", "Picture", "Window", 900, 700, InnerUnit::Pixels},
      {"EqualizerFrm", "picWave", "Equalizer", 850, 187, InnerUnit::Pixels, true, 7, 7},
      {"EqualizerFrm", "picWavePointer", "Equalizer", 16, 16, InnerUnit::Pixels},
      {"EqualizerFrm", "picEQPnl", "Equalizer", 873, 331, InnerUnit::Pixels},
      {"EqualizerFrm", "Picture1", "Equalizer", 256, 33, InnerUnit::Pixels},
      {"EqualizerFrm", "picSave", "Equalizer", 22, 22, InnerUnit::Pixels},
      {"BandPassFrm", "Picture", "Window", 900, 510, InnerUnit::Pixels},
      {"BandPassFrm", "picPnl", "Equalizer", 858, 285, InnerUnit::Pixels},
      // The editing window's tool strips: the bookmark strip's eight buttons and the selection
      // flag strip's six (by their index in the left strip), and the folded squares.
      {"ToolStrips", "picBmTool0", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picBmTool1", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picBmTool2", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picBmTool3", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picBmTool4", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picBmTool5", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picBmTool6", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picBmTool7", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picFlagTool0", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picFlagTool7", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picFlagTool1", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picFlagTool2", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picFlagTool3", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picFlagTool4", "Tool strips", 30, 30, InnerUnit::Pixels},
      {"ToolStrips", "picBmSquare", "Tool strips", 14, 14, InnerUnit::Pixels},
      {"ToolStrips", "picFlagSquare", "Tool strips", 14, 14, InnerUnit::Pixels},
      // The quick-view panel: its background, its six buttons in three looks, the pan mouse.
      {"QuickView", "picRightMenu", "Quick view", 181, 129, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItem 0", "Quick view", 58, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItem 1", "Quick view", 54, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItem 2", "Quick view", 53, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItem 3", "Quick view", 54, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItem 4", "Quick view", 58, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItem 5", "Quick view", 53, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemO 0", "Quick view", 58, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemO 1", "Quick view", 54, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemO 2", "Quick view", 53, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemO 3", "Quick view", 54, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemO 4", "Quick view", 58, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemO 5", "Quick view", 53, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemD 0", "Quick view", 58, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemD 1", "Quick view", 54, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemD 2", "Quick view", 53, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemD 3", "Quick view", 54, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemD 4", "Quick view", 58, 49, InnerUnit::Pixels},
      {"QuickView", "picRightMenuItemD 5", "Quick view", 53, 49, InnerUnit::Pixels},
      {"QuickView", "picMouse", "Quick view", 53, 49, InnerUnit::Pixels},
      {"QuickView", "picMouseUp", "Quick view", 53, 49, InnerUnit::Pixels},
      {"QuickView", "picMouseDown", "Quick view", 53, 49, InnerUnit::Pixels},
      // The value dialogs of the editing window.
      {"EntDurFrm", "Picture", "Window", 400, 200, InnerUnit::Pixels},
      {"EntStEndFrm", "Picture", "Window", 530, 220, InnerUnit::Pixels},
      // The bookmark editor's and manager's backgrounds.
      {"BokMrkEdtFrm", "Picture", "Window", 500, 470, InnerUnit::Pixels},
      {"BokMrkFrm", "Picture", "Window", 580, 390, InnerUnit::Pixels},
      {"BokMrkSavFrm", "Picture", "Window", 700, 540, InnerUnit::Pixels},
      // The tag editor's background.
      {"ID3Frm", "Picture", "Window", 520, 720, InnerUnit::Pixels},
      // Backgrounds of the two tip windows.
      {"UserGuideFrm", "Picture", "Window", 425, 180, InnerUnit::Pixels},
      {"UserGuideFrmImg", "Picture", "Window", 391, 320, InnerUnit::Pixels},
      // The colour-scheme chooser: its background and the sample display its previews recolour,
      // drawn in the reference colours only.
      {"ColorSchemeFrm", "Picture", "Window", 616, 530, InnerUnit::Pixels},
      {"ColorSchemeFrm", "MasterPic", "Colour schemes", 180, 120, InnerUnit::Pixels},
      // The options dialog's background and the sample guide box on its "User Guide" tab.
      {"OptionsFrm", "Picture", "Window", 481, 343, InnerUnit::Pixels},
      {"OptionsFrm", "GuideImg", "Options", 200, 64, InnerUnit::Pixels},
      // The volume controls window's background.
      {"MixerVolFrm", "Picture", "Window", 500, 180, InnerUnit::Pixels},
  };
  return table;
}

}  // namespace editor::controls
