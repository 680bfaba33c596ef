/*
 * Implements the main frame's behaviour without drawing it. Commands arrive as named actions, keys
 * or direct calls, look up the current file's slot, change its mode or selection, and ask its
 * waveform box to redraw; with no usable current file most of them do nothing. Menu and
 * tool-button state is kept in maps by name, and the frame is told to repaint through bound
 * callbacks, which are mostly tested for being set before use. Load fills that state from the
 * settings and restores the window, after which Resize tracks the placement for a later save.
 * IsResizing keeps the frame's own geometry changes from re-entering Resize, and PlacementLocked
 * stops tracking and saving.
 */
#include "editor/mainwindow/MotherModel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <random>
#include <filesystem>
#include <sstream>

#include "editor/core/CommandActions.h"
#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/Recorders.h"
#include "editor/core/base/DisplaySettings.h"
#include "editor/core/Neighbours.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"
#include "editor/core/ToolImgClass.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TempFolders.h"
#include "editor/mainwindow/CommandMenus.h"
#include "editor/mainwindow/ViewUndoCommands.h"
#include "platform/ui/Timers.h"

namespace editor::mainwindow {

namespace {

constexpr const char* kTitle = "Quilvatone Audio Editor";
// Five fields whose first is -1, which Restore reads as "nothing stored" and replaces with a
// placement worked out from the screen size.
constexpr const char* kDefaultPlacement = "-1,-1,-1,-1,-1";

// lrint follows the current rounding mode, by default to the nearest whole number with halves to
// even, so 2.5 gives 2 and 3.5 gives 4.
int32_t Nearest(double v) { return static_cast<int32_t>(std::lrint(v)); }

std::string Indexed(const char* name, int i) { return std::string(name) + " " + std::to_string(i); }

// Starts with one empty field, so the result is never empty: "" gives one field, "1,2" gives two,
// and a trailing separator adds an empty last one. Restore relies on the count to recognise a
// malformed entry.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == sep) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// Stream output drops trailing zeros, so 15.0 is written as "15", where std::to_string would give
// "15.000000".
std::string TwipsText(double tpp) {
  std::ostringstream out;
  out << tpp;
  return out.str();
}

}  // namespace

// Rounds down after widening to double. The float nearest 0.7 is slightly below it, so the product
// is about 69.999999 and the text is "69%"; 1.5 is exact and gives "150%".
std::string SpeedText(float tempo) {
  return std::to_string(static_cast<int64_t>(std::floor(static_cast<double>(tempo) * 100.0))) + "%";
}

// Probes the instance.lock file in each sibling folder under the temp base. An empty base, or a
// folder that can't be listed, counts as no other editor.
bool OtherEditorHoldsInstanceLock() {
  namespace fs = std::filesystem;
  const std::string& base = editor::core::TempBaseFolder;
  if (base.empty()) return false;
  std::error_code ec;
  const fs::path own = fs::path(editor::core::InstanceTempFolder).lexically_normal();
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    // This editor's own folder has to be skipped: flock treats a second open of the same file as a
    // rival even within one process, so its own lock would look like another editor's.
    if (!it->is_directory(ec) || it->path().lexically_normal() == own) continue;
    const std::string lock = (it->path() / "instance.lock").string();
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    // The request is shared and non-blocking, so it fails at once while someone holds the file
    // exclusively. When it succeeds, the close that follows gives the lock up again, and a folder
    // left behind with an unheld lock file doesn't count.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    if (held) return true;
  }
  return false;
}

// Sets working defaults that the owner or a test may replace. IsDrawStart is a reference into the
// core's main-window state, so a write through either is seen by both.
MotherModel::MotherModel(FrameGeometry& frame) : IsDrawStart(editor::core::MainWindow().IsDrawStart), frame_(frame) {
  AnotherEditorRunning = OtherEditorHoldsInstanceLock;
  Random = [] {
    static std::mt19937 gen{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
  };
  for (int i = 0; i < 6; ++i) picRightMenuItem[static_cast<size_t>(i)] = Indexed("picRightMenuItem", i);
  // Looks Random up at each call instead of copying it, so a generator injected later also drives
  // the boxes' tips.
  Boxes.Random = [this] { return Random(); };
  // The qualified name is needed: inside this member's lambda a plain ViewCommand would name the
  // std::function itself, which would then call itself without end.
  ViewCommand = [](int32_t code) { editor::mainwindow::ViewCommand(code); };
}

namespace {

using editor::core::MonkSlot;

// The command actions the frame binds, with the arguments they pass.
std::vector<std::pair<std::string, std::function<void(MotherModel&)>>> FrameActions() {
  // One table serves both BindCommands and the destructor, so an action added here is bound and
  // unbound under the same name. The functions take the model as an argument and hold no pointer
  // to it.
  std::vector<std::pair<std::string, std::function<void(MotherModel&)>>> a = {
      {"MainSelectAllCommand", [](MotherModel& m) { m.MainSelectAllCommand(); }},
      {"MainResetCommand", [](MotherModel& m) { m.MainResetCommand(); }},
      {"MainSelectPlayCommand", [](MotherModel& m) { m.MainSelectPlayCommand(); }},
      {"MainSelectViewCommand", [](MotherModel& m) { m.MainSelectViewCommand(); }},
      {"MainSelectPrevCommand", [](MotherModel& m) { m.MainSelectPrevCommand(); }},
      {"Pan_Mnu", [](MotherModel& m) { m.Pan_Mnu_Click(); }},
      {"ViewAll_Mnu", [](MotherModel& m) { m.ViewAll_Mnu_Click(); }},
      {"ViewSelection_Mnu", [](MotherModel& m) { m.ViewSelection_Mnu_Click(); }},
      {"Record_Mnu", [](MotherModel& m) { m.MainRecordCommand(); }},
  };
  // The index is captured by value and is also part of the name, so "Edit_SelectChannel_Mnu(2)"
  // runs MainSelChannelCommand(2).
  for (int i = 0; i <= 2; ++i) {
    a.emplace_back("Edit_SelectChannel_Mnu(" + std::to_string(i) + ")",
                   [i](MotherModel& m) { m.MainSelChannelCommand(i); });
    a.emplace_back("MainSelectMouseCommand(" + std::to_string(i) + ")",
                   [i](MotherModel& m) { m.MainSelectMouseCommand(i); });
  }
  for (int i = 0; i <= 3; ++i)
    a.emplace_back("MainZoomCommand(" + std::to_string(i) + ")", [i](MotherModel& m) { m.MainZoomCommand(i); });
  for (int i = 1; i <= 6; ++i)
    a.emplace_back("ViewCommand(" + std::to_string(i) + ")", [i](MotherModel& m) { m.ViewCommand(i); });
  for (int i = 1; i <= 3; ++i)
    a.emplace_back("UndoCommand(" + std::to_string(i) + ")", [i](MotherModel& m) {
      editor::mainwindow::UndoCommand(i, m.Menu);
      m.Changed();
    });
  return a;
}

// The current file's slot, or null unless the slot exists and has both its FileMemo and its
// WavBox. Commands that start with this test may use the waveform box without checking it again.
MonkSlot* Current() {
  MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return s && s->FileMemo && s->WavBox ? s : nullptr;
}

void Tip(const std::string& text) { editor::core::ShowUserGuide(text, "", false, false); }

// The selection was set by a command: select mode, the pointer, the history, the view.
void SelectionSet(MonkSlot& s) {
  // Callers write SelectionStart and SelectionEnd before calling this, so that the steps below
  // work on the new range.
  s.MouseSubMode = 0;
  s.MouseMode = 0;
  s.WavBox->ResetMousePtrIcon();
  s.WavBox->SelectPrevNoteValues();
  s.WavBox->RefreshView();
}

}  // namespace

// The bound actions and lock callbacks hold a pointer to this model, so they must not outlive it.
// The undo sink and the record lock are cleared only if they are still this model's, which leaves
// one installed since by another model in place.
MotherModel::~MotherModel() {
  if (editor::store::GetUndoMenuSink() == this) editor::store::SetUndoMenuSink(nullptr);
  auto& lock = editor::core::RecordModeLock();
  if (lock.Owner == this) lock = {};
  for (const auto& [name, run] : FrameActions())
    if (editor::core::IsActionBound(name)) editor::core::BindAction(name, nullptr);
  if (popupsBound_) editor::mainwindow::UnbindCommandMenus();
}

void MotherModel::BindCommands() {
  // Each function is copied into its binding because the table is a temporary that is gone once
  // the loop ends.
  for (const auto& [name, run] : FrameActions()) editor::core::BindAction(name, [this, run = run] { run(*this); });
  editor::mainwindow::BindCommandMenus(*this);
  popupsBound_ = true;
  constexpr int32_t kCtrl = 2;
  // Letter keys are given by the code of the capital letter, 65 for A and 90 for Z; a modifier of
  // 0 means the key alone.
  editor::core::BindKey(65, kCtrl, "MainSelectAllCommand");
  editor::core::BindKey(66, kCtrl, "Edit_SelectChannel_Mnu(0)");
  editor::core::BindKey(76, kCtrl, "Edit_SelectChannel_Mnu(1)");
  editor::core::BindKey(82, kCtrl, "Edit_SelectChannel_Mnu(2)");
  editor::core::BindKey(90, 0, "MainZoomCommand(0)");
  editor::core::BindKey(88, 0, "MainZoomCommand(1)");
  editor::store::SetUndoMenuSink(this);
  // The recorders lock and unlock the frame through these while it lives.
  editor::core::RecordModeLock() = {this, [this] { EnterRecordMode(); }, [this] { LeaveRecordMode(); }};
}

// The caption goes to the first undo item only, while both items share one enabled state. The
// empty picture name leaves the tool button's picture name as it is, and group 1 tells the tab
// menu that the undo state changed.
void MotherModel::ShowUndoState(const editor::store::UndoMenuState& state) {
  Item("Undo_Mnu 1").Caption = state.Caption;
  Item("Undo_Mnu 1").Enabled = state.ItemsEnabled;
  Item("Undo_Mnu 2").Enabled = state.ItemsEnabled;
  Item("MainWavUndo").Enabled = state.MainWavUndoEnabled;
  SetTool(editor::store::kUndoToolButton, state.ToolButtonEnabled, false, "");
  Changed();
  MenuStateChanged(1);
}

void MotherModel::MainSelectAllCommand() {
  MonkSlot* s = Current();
  if (!s) return;
  s->WavBox->SelectAllSub();
  // The tip appears on about one call in ten, so that it doesn't follow every use.
  if (Random() < 0.1) Tip("You can also double click on the waveform screen to select all");
}

void MotherModel::MainResetCommand() {
  MonkSlot* s = Current();
  if (!s) return;
  s->WavBox->ClearSelection();
  if (Random() < 0.05) Tip("Instead of this menu, you can also use \"Esc\" key to clear any previous selection.");
}

// Choosing both channels leaves SelectedChannel as it was. An index outside 0 to 2 changes no
// choice but still refreshes the menu and the view.
void MotherModel::MainSelChannelCommand(int32_t index) {
  MonkSlot* s = Current();
  if (!s) return;
  if (index == 0) {
    s->BothChannelsSelected = true;
  } else if (index == 1 || index == 2) {
    s->BothChannelsSelected = false;
    s->SelectedChannel = static_cast<int16_t>(index);
  }
  s->WavBox->MainMenuSetForSelSingleOrBothChan();
  s->WavBox->RefreshView();
}

// Indexes 0 and 1 only arm a mouse mode for later clicks. Indexes 2 and 3 act at once as view
// codes one lower: 2 becomes code 1, one step in, and 3 becomes code 2, one step out.
void MotherModel::MainZoomCommand(int32_t index) {
  MonkSlot* s = Current();
  if (!s) return;
  switch (index) {
    case 0:
      s->MouseMode = 4;
      break;
    case 1:
      s->MouseMode = 6;
      break;
    case 2:
    case 3:
      if (ViewCommand) ViewCommand(index - 1);
      break;
    default:
      break;
  }
}

void MotherModel::MainSaveCommand(int32_t index) {
  const int32_t no = editor::core::CurrentMonkNo;
  if (!Current()) return;
  // The tip is only a reminder that playback tempo isn't part of the saved sound; the save goes on
  // either way.
  if (editor::core::Settings().TempoFor != 1.0f)
    Tip("You adjusted tempo to play with a different speed, that is not a permanent change. To make permanent "
        "change of speed in the file being saved you need to use \"Effects - Change Speed\" Command.");
  int32_t mode = index;
  editor::core::FileCommands().SaveFileCommand(mode, no);
  Changed();  // the file tabs show the new title
}

void MotherModel::MainBookmarkAddCommad(int32_t index) {
  if (Current() && AddBookmark) AddBookmark(index);
}

// Always returns to select mode first, then maps index 0, 1 or 2 to sub-mode 0, 2 or 3. Nothing
// changes while no file is visible.
void MotherModel::MainSelectMouseCommand(int32_t index) {
  MonkSlot* s = Current();
  if (!s || editor::core::VisibleMonkNo == 0) return;
  s->MouseMode = 0;
  if (index == 0) s->MouseSubMode = 0;
  if (index == 1) s->MouseSubMode = 2;
  if (index == 2) s->MouseSubMode = 3;
}

void MotherModel::MainSelectPlayCommand() {
  MonkSlot* s = Current();
  if (!s) return;
  // A start of 0 stands for "no play range", so it must be ruled out before the range is copied
  // over the selection.
  if (s->RulerPlayStart == 0) {
    platform::ui::MsgBox("No play selection exists\r\nMake a selection on the scale to play,\r\nthat can be "
                         "transfered to waveform selection with this command",
                         platform::ui::MsgButtons::Ok);
    return;
  }
  s->SelectionStart = s->RulerPlayStart;
  s->SelectionEnd = s->RulerPlayEnd;
  SelectionSet(*s);
}

void MotherModel::MainSelectViewCommand() {
  MonkSlot* s = Current();
  if (!s) return;
  s->SelectionStart = s->ViewStart;
  // The end is inclusive, hence the minus one: a view starting at 1000 with length 500 selects
  // 1000 to 1499.
  s->SelectionEnd = s->ViewStart + s->ViewLength - 1;
  SelectionSet(*s);
}

void MotherModel::MainSelectPrevCommand() {
  if (MonkSlot* s = Current()) s->WavBox->SelectPrevious();
}

// The frame is hidden or locked only after the recorder's form and driver have been set up, so a
// start that fails on the way leaves the frame visible and usable.
void MotherModel::MainRecordCommand() {
  const bool hide = editor::core::GetIniInt("Record", "HideMainWindow", "0") == 1;
  if (editor::core::CurrentMonkNo == 0) {
    platform::ui::MsgBox("No current window selected to record\r\nMake a new file or open a file to record",
                         platform::ui::MsgButtons::Ok);
    return;
  }
  auto& recorders = editor::core::Recorders();
  const bool current = editor::core::GetDirectXVersion() >= 9;
  editor::core::RecorderWindow& recorder = current ? recorders.RecdDx9_Frm() : recorders.Recd_Frm();
  if (recorder.Visible()) {
    recorder.SetFocus();
    return;
  }
  if (!recorder.InitilizeForm()) {
    // The older recorder stays loaded, hidden; the current one goes.
    if (current) recorder.Unload();
    return;
  }
  // The older recorder's engine choice is its own affair.
  if (!recorder.InitilizeDriver() && current) {
    recorder.Unload();
    return;
  }
  if (hide) {
    frame_.SetFrameVisible(false);
  } else {
    recorders.EnterRecordMode();
  }
  recorder.Show();
}

void MotherModel::ViewAll_Mnu_Click() {
  if (Current() && ViewCommand) ViewCommand(4);
}

void MotherModel::ViewSelection_Mnu_Click() {
  if (Current() && ViewCommand) ViewCommand(5);
}

void MotherModel::Pan_Mnu_Click() {
  MonkSlot* s = Current();
  if (!s) return;
  // A toggle: mode 8 goes back to 0, and every other mode, zoom modes included, becomes 8. The
  // quick-view picture is then set from the resulting mode.
  s->MouseMode = s->MouseMode == 8 ? 0 : 8;
  ShowPanPicture(s->MouseMode == 8);
}

void MotherModel::MainWavPanClick() {
  if (MonkSlot* s = Current()) s->MouseMode = 8;
}

void MotherModel::ViewPreviousClick() {
  if (MonkSlot* s = Current()) s->WavBox->ViewPrevious();
}

// Two menu items show the same setting, so both marks are set together. The setting flips even
// with no file open; only the redraw needs one.
void MotherModel::ShowGridClick() {
  auto& settings = editor::core::Settings();
  settings.GridShowOnScreen = !settings.GridShowOnScreen;
  Item("ShowGridMnu").Checked = settings.GridShowOnScreen;
  Item("View_ShowGrid_Mnu").Checked = settings.GridShowOnScreen;
  if (MonkSlot* s = Current()) s->WavBox->RefreshView();
  if (SelMenu == 3 && DrawMenuItems) DrawMenuItems();
}

void MotherModel::ShowFrequencyGraphClick() {
  auto& settings = editor::core::Settings();
  settings.FrqScaleVisible = !settings.FrqScaleVisible;
  Item("ShowFrequencyGraphMnu").Checked = settings.FrqScaleVisible;
  Item("View_FreqScale_Mnu").Checked = settings.FrqScaleVisible;
  if (SelMenu == 3 && DrawMenuItems) DrawMenuItems();
  if (MonkSlot* s = Current()) s->WavBox->RefreshView();
}

void MotherModel::ChannelItemClick(int32_t index) {
  MainSelChannelCommand(index);
  // Turns the channel index into the tab menu's item number: 1 gives 10, 2 gives 12, and anything
  // else gives 11 for both channels.
  if (SelMenu == 2 && PaintChannelItems) PaintChannelItems(index == 1 ? 10 : index == 2 ? 12 : 11);
}

// The order matters: the dialog may change the settings, the colours are then set again, and the
// file is redrawn last so that it shows them.
void MotherModel::ShowOptionsCommand() {
  if (OptionsDialog) OptionsDialog();
  editor::core::WarnColorClash();
  if (SetObjectColors) SetObjectColors();
  const int32_t no = editor::core::CurrentMonkNo;
  // Checks the slot number against 1 to MonkSlotCount before indexing, and asks only for a used
  // slot with a waveform box, not for the FileMemo that Current() also wants.
  if (no >= 1 && no <= editor::core::MonkSlotCount) {
    MonkSlot& s = editor::core::MonkSlots[static_cast<size_t>(no)];
    if (!s.SlotFree && s.WavBox) s.WavBox->RefreshView();
  }
}

void MotherModel::ShowPanPicture(bool panMode) {
  // The normal name is the one the constructor gave item 5, so leaving pan mode brings back the
  // original picture.
  picRightMenuItem[5] = panMode ? "picMouse" : "picRightMenuItem 5";
  Changed();
}

// Run once the callbacks it uses are bound: AnotherEditorRunning decides how the window is placed
// and GetVolume fills the volume panel. An unset one is skipped.
void MotherModel::Load() {
  using editor::core::Settings;
  const auto& s = Settings();
  Caption = kTitle;
  // Other programs of the suite read the screen's scale from the settings.
  editor::core::SetIniValue("", "TwipsX", TwipsText(frame_.TwipsPerPixelX()));
  editor::core::SetIniValue("", "TwipsY", TwipsText(frame_.TwipsPerPixelY()));
  WindowPosLoadSave(1);
  Item("Undo_Mnu 3").Checked = s.UndoOptionON;
  Item("PopMnu").Visible = false;
  // Pen drawing starts off: only "Draw (with mouse)" is offered.
  Item("Draw_Mnu 1").Enabled = true;
  Item("Draw_Mnu 2").Enabled = false;
  SetTool("Draw with Pencil", true, false, "");
  SetTool("Draw Done", false, false, "");
  // Each of these loops marks the item whose number equals the setting and clears the others, so a
  // group behaves like radio buttons; a value outside the loop's range leaves none marked.
  for (int i = 0; i <= 1; ++i) Item(Indexed("DisplayToggleMnu", i)).Checked = i == s.ShowHhmmss;
  for (int i = 0; i <= 2; ++i) Item(Indexed("Bookmark_Show_Mnu", i)).Checked = i == s.BmStyle;
  Item("Bookmark_ShowRem_Mnu").Enabled = s.BmStyle != 0;
  Item("Bookmark_ShowRem_Mnu").Checked = s.BmRemarkVis;
  Item("View_FreqScale_Mnu").Checked = s.FrqScaleVisible;
  Item("View_ShowGrid_Mnu").Checked = s.GridShowOnScreen;
  for (int i = 1; i <= 2; ++i) Item(Indexed("View_ToolBtnSize_Mnu", i)).Checked = i == s.ToolButtonsUseSize;
  for (int i = 1; i <= 3; ++i) Item(Indexed("EffectNoisSampleMnu", i)).Checked = i == s.NoiseSampleSize;
  SpeedDispLbl[1] = SpeedText(s.TempoFor);
  SpeedDispLbl[2] = SpeedText(s.TempoRev);
  SelMenuItem = -1;
  SetMenuBarColor();
  LoadToolBars();
  // A missing mixer library fails only the volume read-out, never the start.
  try {
    if (GetVolume) GetVolume();
  } catch (...) {
    VolumeControlsVisible = false;
  }
}

void MotherModel::WindowPosLoadSave(int32_t mode) {
  // Restore sets IsResizing while it moves the frame, so the handler has to clear it after an
  // exception; left set, it would make Resize return at once from then on.
  try {
    switch (mode) {
      case 1:
        Restore();
        break;
      case 2: {
        if (PlacementLocked) return;
        // Only left and top are read afresh, since moving the window doesn't go through Resize.
        // State, width and height come from the last tracking call (mode 3).
        if (frame_.WindowState() == FrameGeometry::Normal) {
          const auto g = frame_.Geometry();
          MainWindowPlacement[1] = Nearest(g[0]);
          MainWindowPlacement[2] = Nearest(g[1]);
        }
        std::string text;
        for (size_t i = 0; i < MainWindowPlacement.size(); ++i)
          text += (i ? "," : "") + std::to_string(MainWindowPlacement[i]);
        editor::core::SetIniValue("MainWindow", "Window Size", text);
        break;
      }
      case 3: {
        // A minimized frame is never recorded, so the state kept is the one it had before.
        if (PlacementLocked || frame_.WindowState() == FrameGeometry::Minimized) return;
        MainWindowPlacement[0] = frame_.WindowState();
        // While the frame is maximized only the state changes; the four geometry fields keep the
        // last normal placement for the window to return to.
        if (frame_.WindowState() == FrameGeometry::Normal) {
          const auto g = frame_.Geometry();
          for (size_t i = 0; i < 4; ++i) MainWindowPlacement[i + 1] = Nearest(g[i]);
        }
        break;
      }
      default:
        break;
    }
  } catch (...) {
    // The placement reached so far stays; nothing is written.
    IsResizing = false;
  }
}

void MotherModel::Restore() {
  // A second editor neither reads the first one's live placement nor writes its own: it opens in a
  // normal window of the stored size, moved down and right so that both show.
  const bool second = AnotherEditorRunning && AnotherEditorRunning();
  if (second) PlacementLocked = true;
  const double W = frame_.ScreenWidthTwips(), H = frame_.ScreenHeightTwips();
  const auto fields = Split(editor::core::GetIniValue("MainWindow", "Window Size", kDefaultPlacement), ',');
  auto& p = MainWindowPlacement;
  // A wrong field count or a first field of -1 selects the default: maximized, with a normal
  // window of 90% of the screen inset by 5%. On a screen of 28800 by 16200 twips that is 2, 1440,
  // 810, 25920, 14580.
  if (fields.size() != 5 || Nearest(editor::core::LeadingNumber(fields[0]).value) == -1) {
    p = {2, Nearest(W * 0.05), Nearest(H * 0.05), Nearest(W * 0.9), Nearest(H * 0.9)};
  } else {
    for (size_t i = 0; i < 5; ++i) p[i] = Nearest(editor::core::LeadingNumber(fields[i]).value);
  }
  // Only normal (0) and maximized (2) are accepted, so a stored minimized state opens as a normal
  // window.
  if (p[0] != 0 && p[0] != 2) p[0] = 0;
  // A negative position, or one in the last tenth of the screen, goes back to 0, so a window
  // stored on a larger screen doesn't open out of reach.
  if (p[1] > W * 0.9 || p[1] < 0) p[1] = 0;
  if (p[2] > H * 0.9 || p[2] < 0) p[2] = 0;
  if (p[3] > W || p[3] < kMinFrameWidth) p[3] = 14000;
  // Needed because the fixed replacement width can itself be wider than a small screen: with W at
  // 12000, a stored 20000 becomes 14000 and then 12000. The height is handled the same way.
  if (p[3] > W) p[3] = Nearest(W);
  if (p[4] > H || p[4] < kMinFrameHeight) p[4] = 7440;
  if (p[4] > H) p[4] = Nearest(H);
  if (second) {
    constexpr int32_t kOffset = 480;  // twips: 32 pixels at 96 dots per inch
    // A maximized window would cover the first editor's and hide the offset, so the second one
    // opens in the normal state.
    p[0] = 0;
    // The shift stops where the right edge meets the screen's: with W at 28800, a width of 16800
    // and a stored left of 11800, the shifted 12280 is cut to 12000.
    p[1] = std::max(0, std::min(p[1] + kOffset, Nearest(W) - p[3]));
    p[2] = std::max(0, std::min(p[2] + kOffset, Nearest(H) - p[4]));
  }
  // Resize events raised by the next calls are ignored, so no half-applied placement is tracked.
  // The geometry is set in the normal state and the final state after it, so that a maximized
  // window has this normal placement to return to.
  IsResizing = true;
  frame_.SetWindowState(FrameGeometry::Normal);
  frame_.SetGeometry(p[1], p[2], p[3], p[4]);
  frame_.SetWindowState(static_cast<FrameGeometry::State>(p[0]));
  IsResizing = false;
}

void MotherModel::Resize() {
  // The guard also covers the SetGeometry call below, which may raise another resize while this
  // one is running.
  if (IsResizing || frame_.WindowState() == FrameGeometry::Minimized) return;
  IsResizing = true;
  if (frame_.WindowState() == FrameGeometry::Normal) {
    auto g = frame_.Geometry();
    if (g[3] < kMinFrameHeight || g[2] < kMinFrameWidth)
      frame_.SetGeometry(g[0], g[1], std::max(g[2], kMinFrameWidth), std::max(g[3], kMinFrameHeight));
  }
  // Tracked after the minimum size was enforced, so the enlarged geometry is what gets recorded.
  WindowPosLoadSave(3);
  IsResizing = false;
  // The editing window is re-fitted only when arranging the panels reports true. The tool bars
  // themselves are laid out later, by the timer started next.
  if (Bars.ArrangeDisplayPanels() && ForcedFormResize) ForcedFormResize();
  BtnPosiTimer().SetEnabled(true);
  if (OnLayout) OnLayout();
}

void MotherModel::SetTool(const std::string& name, bool enabled, bool down, const std::string& picture) {
  // Looking a name up creates its entry, so a button needs no registration before its first use.
  ToolButtonState& t = Tool(name);
  t.Enabled = enabled;
  t.Down = down;
  if (!picture.empty()) t.Picture = picture;
  auto& img = editor::core::ToolImg();
  if (enabled) {
    img.ChangePictureToEnabledByName(name);
  } else {
    img.ChangePictureToDisabledByName(name);
  }
  // Comes after the enabled or disabled picture has been chosen, so a picture given by name is the
  // last one applied.
  if (!picture.empty()) img.ChangePictureByName(name, picture);
}

void MotherModel::SetRulerPlayState(bool hasRange) {
  for (const char* name : {"Play Replay", "Play Replay Reverse", "Play Pause", "Play Stop", "Play U - Turn"})
    Item(name).Enabled = hasRange;
  auto& state = editor::core::MainWindow();
  // The picture function takes "disabled" as its second argument, hence the negated flag. The
  // change is announced once, after all five pictures are set.
  for (int i : {4, 0, 5, 6, 9}) state.picPlayCtrl[static_cast<size_t>(i)] = editor::core::PlayCtrlPicture(i, !hasRange);
  state.Changed();
}

int32_t MotherModel::Drop(const std::vector<std::string>& paths) {
  // The empty list must be ruled out before front() is called on it; with no opener bound the drop
  // has no effect either.
  if (paths.empty() || !OpenDroppedFiles) return 0;
  return OpenDroppedFiles(paths.front()) ? 1 : 0;
}

}  // namespace editor::mainwindow
