#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/MainWindowState.h"
#include "editor/core/MenuItems.h"
#include "editor/core/Neighbours.h"
#include "editor/mainwindow/ReadOutBoxes.h"
#include "editor/mainwindow/SpeedPointers.h"
#include "editor/mainwindow/ToolBars.h"
#include "editor/mainwindow/TooltipTimers.h"
#include "editor/store/document/UndoMenu.h"
#include "platform/image/Image.h"

namespace platform::ui {
class Timer;
}

namespace editor::mainwindow {

// The frame as its placement sees it: state and geometry in twips (pixels × 1440 / logical DPI).
class FrameGeometry {
 public:
  virtual ~FrameGeometry() = default;
  enum State { Normal = 0, Minimized = 1, Maximized = 2 };
  virtual double ScreenWidthTwips() const = 0;
  virtual double ScreenHeightTwips() const = 0;
  virtual State WindowState() const = 0;
  virtual void SetWindowState(State s) = 0;
  // Left, top, width, height of the normal-state window.
  virtual std::array<double, 4> Geometry() const = 0;
  virtual void SetGeometry(double left, double top, double width, double height) = 0;
  // Twips per pixel across and down (15 at 96 dots per inch).
  virtual double TwipsPerPixelX() const { return 15; }
  virtual double TwipsPerPixelY() const { return 15; }
  // Hides or shows the frame (hidden while a recorder runs with Record/"HideMainWindow" 1).
  virtual void SetFrameVisible(bool) {}
};

using editor::core::MenuItemState;

// A tool button as the shown file leaves it: enabled, pressed down, the picture given by name
// (empty: unchanged).
struct ToolButtonState {
  bool Enabled = true;
  bool Down = false;
  std::string Picture;
};

// Smallest normal frame, twips.
constexpr double kMinFrameWidth = 16275;
constexpr double kMinFrameHeight = 5000;

// The frame window's plain state, with its tip timers. User-interface thread only.
class MotherModel : public editor::store::UndoMenuSink, public TooltipTimers {
 public:
  explicit MotherModel(FrameGeometry& frame);
  ~MotherModel() override;
  MotherModel(const MotherModel&) = delete;
  MotherModel& operator=(const MotherModel&) = delete;

  // Binds the selection, view and zoom commands below as actions by name, with their keys (Ctrl+A
  // select all, Ctrl+B, Ctrl+L, Ctrl+R the channels, Z and X the zoom modes), and becomes the
  // documents' undo-menu sink; the destructor unbinds them.
  void BindCommands();
  // The undo items ("Undo_Mnu 1" and "Undo_Mnu 2", "MainWavUndo") and the undo tool button.
  void ShowUndoState(const editor::store::UndoMenuState& state) override;

  std::string Caption;
  // State, left, top, width, height in twips: the last normal placement and the state.
  std::array<int32_t, 5> MainWindowPlacement{};
  bool PlacementLocked = false;
  bool IsResizing = false;
  // The two speed read-outs (1 forward, 2 reverse); element 0 unused.
  std::array<std::string, 3> SpeedDispLbl;
  int32_t SelMenuItem = -1;
  int32_t SelMenu = 0;
  // Pen drawing is on (the core's main-window state holds it; the draw command sets it).
  bool& IsDrawStart;
  // The command menus' state by item name.
  std::map<std::string, MenuItemState> Menu;
  MenuItemState& Item(const std::string& name) { return Menu[name]; }
  // Tool buttons by name; SetTool also tells the tool-button picture manager.
  std::map<std::string, ToolButtonState> Tools;
  ToolButtonState& Tool(const std::string& name) { return Tools[name]; }
  void SetTool(const std::string& name, bool enabled, bool down, const std::string& picture);
  // The status bar's format texts of the shown file ("44100Hz", "16bits", "Stereo").
  std::string FormatRate, FormatBits, FormatChannels;
  // The play commands that need a play range on the ruler, and their player pictures.
  void SetRulerPlayState(bool hasRange);
  // A state that the tab menu's group Group shows changed (1 the undo state, 2 the channel
  // choice, 3 the grid and graph, 6 the draw mode): the tab menu repaints it (bound by the frame).
  std::function<void(int32_t group)> OnMenuState;
  void MenuStateChanged(int32_t group) const {
    if (OnMenuState) OnMenuState(group);
  }
  // Something above changed: the frame repaints what shows it.
  std::function<void()> OnChange;
  void Changed() const {
    if (OnChange) OnChange();
  }

  // Whether another editor is running (its instance lock is held); bound at start-up.
  std::function<bool()> AnotherEditorRunning;
  // Reads the output volume into the panel (bound by the mixer's owner). When it fails the
  // speaker and the volume slider are hidden and the frame loads on.
  std::function<void()> GetVolume;
  bool VolumeControlsVisible = true;
  // Opens Path dropped on a window; true when it was opened (the drop's effect is then 1).
  std::function<bool(const std::string& path)> OpenDroppedFiles;
  // Lays the frame's parts out again after a resize (panels, tabs, editing window).
  std::function<void()> OnLayout;

  // The frame's start-up: caption, placement, menu states and speed read-outs from the settings.
  void Load();
  // 1 restore, 2 save, 3 track; others nothing. An error inside ends the call with nothing written.
  void WindowPosLoadSave(int32_t mode);
  // The frame was resized: minimum size, tracking, layout.
  void Resize();
  // --- Selection, view and zoom commands on the current file (CurrentMonkNo) -------------------
  void MainSelectAllCommand();
  void MainResetCommand();
  // 0 both channels, 1 left, 2 right.
  void MainSelChannelCommand(int32_t index);
  // 0 zoom by two corners, 1 zoom at a click, 2 zoom in one step, 3 out one step.
  void MainZoomCommand(int32_t index);
  // 0 save, 1 save as, 2 save as MP3.
  void MainSaveCommand(int32_t index);
  void MainBookmarkAddCommad(int32_t index);
  // 0 select, 1 the next click sets the start, 2 the end.
  void MainSelectMouseCommand(int32_t index);
  void MainSelectPlayCommand();
  void MainSelectViewCommand();
  void MainSelectPrevCommand();
  // Opens the recorder of the installed DirectX version for the current file and hides or locks
  // the frame while it records (Record/"HideMainWindow"); a shown recorder only gets the focus.
  void MainRecordCommand();
  void ViewAll_Mnu_Click();
  void ViewSelection_Mnu_Click();
  void Pan_Mnu_Click();
  // --- The waveform pop-up's own items and the options follow-up -------------------------------
  // "Pan": the current file's mouse mode becomes pan (nothing else changes).
  void MainWavPanClick();
  // "View Previous": the current file's previous view.
  void ViewPreviousClick();
  // "Show Grid" and "Show Frequency Graph": the setting inverted, the item's mark following it,
  // the current file redrawn and the tab menu's items repainted while its View group shows.
  void ShowGridClick();
  void ShowFrequencyGraphClick();
  // "Left" (1), "Right" (2), "Both" (0): the channel command, then the Select group's three
  // channel items painted on the tab menu while it shows that group.
  void ChannelItemClick(int32_t index);
  // The options dialog, then colour clashes, colours and the current file redrawn.
  void ShowOptionsCommand();
  // Bound by the frame: the options dialog shown modally; the windows' colours set again.
  std::function<void()> OptionsDialog;
  std::function<void()> SetObjectColors;
  // Bound by the frame to its tab menu: the items painted again in full (`DrawMenuItems`), and
  // the Select group's channel items painted with item Chosen (10 left, 11 both, 12 right) as the
  // chosen one.
  std::function<void()> DrawMenuItems;
  std::function<void(int32_t chosen)> PaintChannelItems;

  // The quick-view panel's pan item shows the mouse picture while the pan mode is on.
  void ShowPanPicture(bool panMode);
  // Pictures of the quick-view items 0 to 5, by picture-store name.
  std::array<std::string, 6> picRightMenuItem;
  // The quick-view button that shows its hover picture (-1 none) and whether a press armed the
  // next click (QuickViewModel).
  int16_t RightMenuHoverItem = -1;
  bool RightMenuPressArmed = false;

  // One view step (1 in, 2 out, 3 one to one, 4 all, 5 the selection, 6 the play range): the
  // frame's view command, bound as "ViewCommand(<code>)" too; tests may replace it. A bookmark
  // (0 selection, 1 view, 2 last played, 3 entered), bound by the bookmarks' owner.
  std::function<void(int32_t)> ViewCommand;
  std::function<void(int32_t)> AddBookmark;

  // --- The tool bars, the speed pointers and the record lock ------------------------------------
  ToolBars Bars;
  SpeedPointers Speeds;
  // The editing window re-fits itself to the frame (after a bar's height changed).
  std::function<void()> ForcedFormResize;
  // Bar 1's picture as it now looks (bound by the frame; empty without one).
  std::function<platform::image::Pixels()> TopFrameImage;
  // The record lock's cover: bar 1's greyed picture, lying over bar 1 while the lock is in force.
  platform::image::Pixels HideBtnPic;
  bool HideBtnPicVisible = false;
  // The re-layout timer after a resize: 100 ms, one shot (made on first use).
  platform::ui::Timer& BtnPosiTimer();
  // The load handler's share of the bars: picture set, registry, heights and the first layout.
  void LoadToolBars();
  // The re-layout timer's tick: both bars laid out and refreshed.
  void RelayoutToolBars();
  void RefreshToolButtons() { Bars.RefreshToolButtons(Menu); }
  // A click on group G's arrow or panel N's arrow (the whole fold sequence).
  void FoldToolGroup(int32_t g);
  void FoldDisplayPanel(int32_t n);
  // The speed pointers: a pointer placed for its speed, a speed read from a dragged pointer into
  // its label.
  void PlaceSpeedPointer(int32_t slider);
  void SpeedFromPointer(int32_t slider);
  // Locks the frame while a recorder is open: the editing and format items disabled and bar 1
  // covered by its greyed picture (again: the cover renewed from bar 1 as it now is). Leaving
  // enables them all and hides the cover.
  void EnterRecordMode();
  void LeaveRecordMode();
  bool RecordLocked() const { return HideBtnPicVisible; }
  // The cover's click and mouse move.
  void HideBtnPicClick();
  void HideBtnPicMouseMove();
  // A number in [0, 1) for the tips; tests inject their own.
  std::function<double()> Random;
  // The mouse of the player panel's read-out boxes (its tips draw from Random).
  ReadOutBoxes Boxes;

  // The first of the dropped files is tried; the drop's effect, 1 when it was opened, else 0.
  int32_t Drop(const std::vector<std::string>& paths);

  // The frame's close handler (close box, desktop, terminate signal). Refused while the current
  // recorder is shown; otherwise every open file is asked about in slot order (the five-answer
  // dialog while more than one changed file remains). A cancelled question or a failed save sets
  // Cancel to 1 and shows that file; the program runs on. Otherwise Shutdown runs.
  void QueryUnload(int32_t& Cancel);
  // The fixed shutdown: placement saved, tip window unloaded, frame hidden, playback stopped and
  // released, documents released, settings written, swap files and the instance folder removed,
  // help cleared, then the process-end service with exit code 1. Runs once per process.
  void Shutdown();

 private:
  void Restore();
  FrameGeometry& frame_;
  std::unique_ptr<platform::ui::Timer> btnPosiTimer_;
  bool popupsBound_ = false;
};

// The frame's menu table as the commands read it: the Format items follow the current file.
class FrameMenuHook : public editor::core::MainMenuHook {
 public:
  explicit FrameMenuHook(MotherModel& model) : model_(model) {}
  void MainMenuSetForFormat() override;
  editor::core::MenuItemState MenuItem(const std::string& name) const override;

 private:
  MotherModel& model_;
};

// The speed read-out of a tempo factor: "69%" for 0.7, "150%" for 1.5.
std::string SpeedText(float tempo);
// Whether MotherModel::Shutdown has run in this process, and forgetting it (a new run in the same
// process: tests).
bool ShutdownHasRun();
void ResetShutdown();

// Whether an editor other than this one holds the lock of its instance folder under TempBaseFolder.
bool OtherEditorHoldsInstanceLock();

}  // namespace editor::mainwindow
