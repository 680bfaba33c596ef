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
  int32_t FreqStripWidth = 0;                  // upper column bound of FreqStripLevels; 0 none
  int32_t BookmarkBarExtent = 0;               // columns the bookmark bar has drawn
  // The strip's level of band 1..5 at column 0..FreqStripWidth of channel 1..2: 0 silent, 1 and
  // more full colour; columns not computed hold 0.
  std::vector<float> FreqStripLevels;
  float StripLevel(int32_t column, int32_t band, int32_t channel) const;  // 0 outside the array
  float& StripLevelAt(int32_t column, int32_t band, int32_t channel);    // within the array
  int32_t BookmarkHintCount = 0;  // bookmark bar calls in this run, counted up to 40
  std::vector<QString> BookmarkHints;  // the hint lines the last call printed, from row BookmarkHintTop
  int BookmarkHintTop = 0;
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
  // The frequency strip: the analysis of the columns From, From + Step, … up to DrawnWidth, and
  // the painting of groups of GroupWidth columns from From, group starts Step apart.
  void ComputeFreqStrip(int32_t FromColumn, int32_t Ignored, int32_t ColumnStep);
  void DrawFreqStrip(int32_t FromColumn, int32_t GroupWidth, int32_t ColumnStep);
  // One tick of FreqDispTimer: nothing while a mouse button is held on a channel picture; ticks
  // 1 to 5 analyse the column sets 0, 20, 40, 60, 80 (every 100th column each), the next one
  // paints the strip, stops the timer and keeps the pictures as their back buffers (true then).
  bool FreqStripTick(bool mouseButtonHeld);
  // The visible slot's bookmarks over the channel pictures as mountains (BmStyle 1, filling the
  // editor's column map, editor::core::BookmarkColumnMapOf) or dotted outlines (2, the map left
  // empty), and the usage hints on the 31st to 40th call of a run.
  void DrawBookmarkBar();
  // The bookmark under (X, Y) of a channel picture: inside the bookmark band, through the column
  // map (the last drawn first); 0 for none.
  int32_t BookmarkAt(double x, double y) const;

 private:
  editor::core::MonkSlot* Shown() const;
  void Layout(int32_t channels, int avail);
  void DrawBandLevels(editor::core::MonkSlot& slot, int32_t Position, int32_t Channel);
  void DrawWave(editor::core::MonkSlot& slot, int32_t channels);
  void ParkMarkers();
  void Print(Surface& s, const QString& text);
};

// The editor's one display, made on first use.
DisplayMod& WaveDisplay();

}  // namespace editor::display
