#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editor/display/Surface.h"
#include "platform/ui/Timers.h"

namespace editor::core {
struct MonkSlot;
}

namespace editor::display {

// The waveform display of the editing window. It draws the visible slot (VisibleMonkNo) into its
// pictures and keeps the display state that the window's handlers share with it. Pictures and
// markers use index 1 and 2 for the left (or only) and the right channel; element 0 is unused.
// User-interface thread only.
class DisplayMod {
 public:
  DisplayMod();
  ~DisplayMod();
  DisplayMod(const DisplayMod&) = delete;
  DisplayMod& operator=(const DisplayMod&) = delete;

  // --- Pictures of the editing window ---------------------------------------------------------
  std::array<Surface, 3> Wave_Pic;     // channel pictures
  std::array<Surface, 3> WaveBak_Pic;  // their back buffers (never shown)
  Surface ScalePic;                    // the time ruler
  Surface HScrollPic;                  // the overview strip (inside its frame)
  Surface BackGroundProcessPic;        // hidden: holds the background gradient
  int HScrollFramTop = 0;              // top of the strip's frame: the drawing area ends there
  int HScrollFramWidth = 0;
  // The main window's band-level picture (61 × 37 px, the bottom panel's size for it); the
  // display only clears it and draws the bars. The main window shows it after BandLevelsDrawn.
  Surface DispFrqVolPic;
  std::function<void()> BandLevelsDrawn;

  // --- Window objects placed over the pictures ------------------------------------------------
  std::array<Marker, 3> SelectStartLine, SelectEndLine, SelFlagSqrPic, FlagToolBarPic, BookMrkSqrPic, BmToolBarPic;
  bool FlagToolBarOpen = false;  // the selection tool bar shows
  bool FlagSquareShifted = false;  // the flag squares were moved left to fit the tool bar
  std::array<double, 3> FlagSqrSavedLeft{};  // the flag squares' lefts before that move

  ReadOutTexts ReadOuts;

  // --- Shared display state -------------------------------------------------------------------
  std::array<int32_t, 3> ScrollThumbExtent{};  // 0 drag anchor, 1 and 2 the thumb's left and right x
  int32_t SelectionHintCount = 0;              // hints print during the first 15 calls
  bool RulerHover = false;                     // the pointer is over the ruler
  int32_t DragSelStart = 0, DragSelEnd = 0;    // the selection being dragged with the mouse
  std::vector<bool> FreqSliceDone;             // slices of the frequency strip computed (0 to 100)
  int32_t FreqStripWidth = 0;                  // width of the strip's level array
  int32_t BookmarkBarExtent = 0;               // columns the bookmark bar has drawn
  // Ticks every 100 ms while the frequency strip is being completed; the window binds OnTick.
  std::unique_ptr<platform::ui::Timer> FreqDispTimer;
  // Set while the band-level bars were drawn less than one tick of DispDynEqGrpWaitTimer ago;
  // calls in that time draw nothing. The timer's tick stops it and clears the flag.
  bool BandLevelsBusy = false;
  std::unique_ptr<platform::ui::Timer> DispDynEqGrpWaitTimer;

  // What the last calls printed, for the window's accessibility texts and for tests:
  // the ruler's labels with their x, and the hint lines.
  std::vector<std::pair<double, QString>> RulerLabels;
  std::vector<QString> HintLines;
  int32_t GradientRenders = 0;  // times the background gradient was rendered

  // The sizes the editing window gives its pictures for a scale size of Width × Height pixels
  // (the channel pictures at least 250 px wide); no redraw.
  void FitToWindow(int width, int height);

  // --- The display's routines -------------------------------------------------------------------
  // Lays out, fits the view, stores the geometry and draws the visible slot completely.
  void RedrawWaveWindow();
  // The back buffers take the images of the channel pictures.
  void SaveWaveImage();
  void PaintWaveBackground();
  void PaintSelection(int32_t band);  // 1 the amplitude area, 2 the bookmark band
  void DrawGridLines();
  // Seconds of the ruler's first label and of its step.
  void GetScaleStep(float& FirstLabel, float& Step);
  void DrawPlayScale();
  void DrawScrollScale();
  void PlaceSelectionMarkers();
  void PrintSelectionHints();
  void ShowSelectionViewInfo(bool UseDragSelection);
  // The ten band-level bars of the visible file around sample Position of the left (Channel 1)
  // or the right channel, at most once per tick of DispDynEqGrpWaitTimer.
  void ShowBandLevelsAt(int32_t Position, int32_t Channel);

 private:
  editor::core::MonkSlot* Shown() const;
  void Layout(int32_t channels, int avail);
  void DrawWave(editor::core::MonkSlot& slot, int32_t channels);
  void ParkMarkers();
  void Print(Surface& s, const QString& text);
};

// The editor's one display, made on first use.
DisplayMod& WaveDisplay();

}  // namespace editor::display
