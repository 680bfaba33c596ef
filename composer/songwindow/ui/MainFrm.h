#pragma once
#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "composer/songwindow/GridDrawing.h"
#include "composer/songwindow/GridPainting.h"
#include "composer/songwindow/SongWindowLayout.h"
#include "composer/songwindow/WindowPlacement.h"
#include "composer/songwindow/ui/ImageButton.h"
#include "composer/songwindow/ui/Surfaces.h"
#include "platform/ui/Timers.h"

// The composer's song window: the open song as a grid of tracks and slots with its title column,
// the command and tool panel above, the help-clue strip below. Closing it ends the program.
namespace composer::songwindow::ui {

class MainFrm : public QWidget {
  Q_OBJECT
 public:
  // Loads the window (hidden): its panels, buttons, timers and placement. ScreenTwips: the
  // screen's size in twips (null: the primary screen's).
  explicit MainFrm(const QSizeF* screenTwips = nullptr);
  ~MainFrm() override;

  // Public operations.
  void DrawTrackOne(int32_t track);
  void DrawTrackTop();
  void DrawTracksAll();
  void UpdateSongTitle();
  void UpdateTempoSliderValue();
  // True to go on (saved or may be dropped); false when the user cancelled or the save failed.
  bool AskSaveChanges();
  void HideTrackHoverButtons();
  // The play markers: both hidden and the sound status "Done"; or the marker moved to the slot
  // being played (PlayPosition of PlayStartSlot at PlayTempo).
  void HidePlayMarkers();
  void MovePlayMarker();
  void SetHelpClue(const std::string& text);
  void ShowProgressPic(bool visible);
  // The close sequence ran: the program is ending.
  bool Closed() const { return closed_; }

  // The grid's tool: 1 brush, 2 eraser, 3 play tool.
  int32_t GridTool = 1;
  int32_t FirstVisibleTrack = 0;
  int32_t FirstVisibleSlot = 0;
  int32_t VisibleRows = 0;
  bool LocatorShown = false;
  bool HoverButtonsShown = false;
  bool WindowLoading = false;
  // The Open command was used in this run: tune-less tracks blink no more.
  bool OpenCommandUsed = false;
  GridPainter Painter;

  // Controls other parts reach.
  PicturePanel* MainTitlePic;
  PicturePanel* ButtonPanelTop;
  PicturePanel* ControlFramePic;
  PicturePanel* ButtonPanelBottom;
  DrawingSurface* TrackTitlePic;
  PicturePanel* TrackTitlePicRight;
  PicturePanel* TrackFramePic;
  DrawingSurface* TrackPic;
  QScrollBar* TrackVScroll;
  QScrollBar* TrackHScroll;
  PicturePanel* Corner3Pic;
  PicturePanel* StatusFramePic;
  PicturePanel* Corner4Pic;
  PicturePanel* ProgressPic;
  QLabel* ProgressLbl;
  QLabel* StatusLbl;
  QLabel* SoundStatusLbl;
  QLabel* Label5;
  QLabel* TrackMouPosLbl;
  QLabel* TrackTopLbl;
  QLabel* SngTitleLbl;
  QLabel* SngCreateLbl;
  QLabel* TempoLbl;
  QLabel* SngDurLbl;
  QWidget* TrackLocatShp;
  PicturePanel* PlayPosImg[2];
  QLabel* TempoSliderImg;
  QLabel* TempoPrtImg;
  ImageButton* TrackTuneBtn;
  ImageButtonSet& Buttons() { return *buttons_; }
  platform::ui::Timer& PlayPosTimer() { return *playPosTimer_; }
  platform::ui::Timer& TuneNotFilledTimer() { return *tuneNotFilledTimer_; }
  platform::ui::Timer& TrackTitlePlayTimer() { return *trackTitlePlayTimer_; }
  // The grid's view now.
  GridView View() const;
  // The last full drawing's scroll ranges and add-button places (tests read them).
  const GridDrawing& LastDrawing() const { return lastDrawing_; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent* e) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void MakePanels();
  void MakeButtons();
  void PlaceControlPanel();
  void Load(const QSizeF& screenTwips);
  void LayOut();
  void StatusFrameResized();
  void TrackFrameResized();
  void RunDrawing(const GridDrawing& drawing);
  void OnGridPress(Qt::MouseButton button, QPointF pos);
  void OnGridMove(QPointF pos);
  void ChooseTool(int32_t tool);
  void PlayPosTick();
  void ScrollTo();
  bool CloseSequence();

  std::unique_ptr<ImageButtonSet> buttons_;
  std::unique_ptr<platform::ui::Timer> playPosTimer_, tuneNotFilledTimer_, trackTitlePlayTimer_;
  GridDrawing lastDrawing_;
  QCursor gridToolIcon_;
  // The place and size the settings gave, in twips, and the pixels they became: a close that
  // finds the window where it was put writes the twips back unchanged.
  Placement placed_;
  QRect placedPixels_;
  QObject* clueFilter_ = nullptr;  // gives the panel's labels their help clues
  bool closed_ = false;
  bool scrolling_ = false;
};

}  // namespace composer::songwindow::ui
