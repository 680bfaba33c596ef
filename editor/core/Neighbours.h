#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "editor/core/MenuItems.h"
#include "platform/service/Service.h"

// What the slot procedures, the view controller and the selection confirmation call in the
// windows, the display, the transport and the file and bookmark commands. Each is a replaceable
// process-wide service: the subsystem that provides it installs its own at start-up; until then
// the default does what the program needs without it (mostly nothing).
namespace editor::core {

// The single wave editing window, as far as the view controller drives it. Channel pictures,
// time ruler, scroll strip and bottom frame are the window's parts; x positions are pixels of
// the picture a line lies on, and -2 puts a play line just outside it.
class WaveEditorWindow {
 public:
  virtual ~WaveEditorWindow() = default;
  // Shows the window with channel picture 1, the time ruler, the scroll strip's frame and the
  // bottom frame (channel picture 2 follows the redraw's layout).
  virtual void ShowSlotParts() = 0;
  // Hides both channel pictures, the time ruler, the scroll strip's frame and the bottom frame.
  virtual void HideSlotParts() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void Refresh() = 0;
  virtual void ClearSelectionSub() = 0;
  virtual void ResetMousePtrIcon() = 0;
  virtual void MainMenuSetForSelSingleOrBothChan() = 0;
  virtual void MainMenuSetAllForThisWindow() = 0;
  // The draw menu items and tool buttons show whether the shown file is in pen drawing.
  virtual void MainMenuSetForDraw() = 0;
  virtual void ShowFormatOnStatusBar() = 0;
  // Hides both mouse-position lines.
  virtual void HideMouseLines() = 0;
  // Left of the play-position line of channel picture Index (1 or 2).
  virtual void SetPlayLineLeft(int32_t index, int32_t x) = 0;
  // Left of the play marker in the scroll strip, and the strip's width (pixels).
  virtual void SetScrollPlayMarkerLeft(double x) = 0;
  virtual double ScrollStripWidth() = 0;
  virtual void SetFreqDispTimerEnabled(bool on) = 0;
  // Without the window: nothing is shown, the strip is 0 wide.
  static std::unique_ptr<WaveEditorWindow> MakeDefault();
};
using WaveEditorWindows = platform::ui::Service<WaveEditorWindow>;
inline WaveEditorWindow& WaveEditor() { return WaveEditorWindows::Get(); }

// The display routines of the visible slot.
class WaveDisplay {
 public:
  virtual ~WaveDisplay() = default;
  virtual void RedrawWaveWindow() = 0;
  virtual void DrawPlayScale() = 0;
  virtual void DrawScrollScale() = 0;
  virtual void ShowSelectionViewInfo(bool UseDragSelection) = 0;
  virtual void ShowBandLevelsAt(int32_t position, int32_t channel) = 0;
  // Without a display: nothing is drawn.
  static std::unique_ptr<WaveDisplay> MakeDefault();
};
using WaveDisplays = platform::ui::Service<WaveDisplay>;
inline WaveDisplay& Display() { return WaveDisplays::Get(); }

// The transport dispatcher and the two reads of the playback component the play cursor needs.
class TransportHook {
 public:
  virtual ~TransportHook() = default;
  virtual void PlayCommand(int32_t Mode, int32_t Arg) = 0;
  virtual int32_t PlayCurrentPosition() = 0;
  virtual int32_t PlayRunningDx7State() = 0;
  // Without a transport: nothing plays, the state is 0 (stopped).
  static std::unique_ptr<TransportHook> MakeDefault();
};
using TransportHooks = platform::ui::Service<TransportHook>;
inline TransportHook& Transport() { return TransportHooks::Get(); }

// The file commands' save of a slot and the bookmark files of a slot.
class FileCommandHook {
 public:
  virtual ~FileCommandHook() = default;
  // Mode 1 always asks for the name; Mode becomes -1 when the save dialog was cancelled. A
  // failed write shows its message and leaves Mode as it was.
  virtual void SaveFileCommand(int32_t& Mode, int32_t MonkNo) = 0;
  // Reads a bookmark file into the slot's list (shows its own messages).
  virtual void LoadTimeLine(const std::string& File1, int32_t MnkNo) = 0;
  // Writes the slot's bookmarks; false when the file could not be written.
  virtual bool SaveTimeLine(const std::string& FileName1, int32_t MnkNo) = 0;
  // Without the file commands: saving says so and fails; bookmark files are neither read nor
  // written (a save reports failure, so nothing is lost silently).
  static std::unique_ptr<FileCommandHook> MakeDefault();
};
using FileCommandHooks = platform::ui::Service<FileCommandHook>;
inline FileCommandHook& FileCommands() { return FileCommandHooks::Get(); }

// The main window's Format menus for the visible slot, and the state of its command menus that
// the commands read (the format commands return early on an item that carries its check mark).
class MainMenuHook {
 public:
  virtual ~MainMenuHook() = default;
  virtual void MainMenuSetForFormat() = 0;
  // The item Name ("Format_Bit_Menu 0", see MenuItemName); an item never set is unchecked,
  // enabled and visible, without caption or tag.
  virtual MenuItemState MenuItem(const std::string& name) const = 0;
  // Until the frame installs its menu table: nothing to set, every item as never set.
  static std::unique_ptr<MainMenuHook> MakeDefault();
};
using MainMenuHooks = platform::ui::Service<MainMenuHook>;

// The save question for several files: shows FileRemLbl and answers the button clicked:
// 1 "Yes", 2 "Yes to All", 3 "No", 4 "No to all", 5 "Cancel", 0 closed otherwise.
class SaveDialogPresenter {
 public:
  virtual ~SaveDialogPresenter() = default;
  virtual int32_t Ask(const std::string& FileRemLbl) = 0;
  static std::unique_ptr<SaveDialogPresenter> MakeDefault();  // closed: 0
};
using SaveDialogPresenters = platform::ui::Service<SaveDialogPresenter>;

}  // namespace editor::core
