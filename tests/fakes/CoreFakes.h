/*
 * Replaces the services that the application core reaches through its hook and presenter
 * interfaces, so tests can run core code without real windows, playback or files. Recording fakes
 * append calls to one shared log, which shows their order across different services. Scripted
 * fakes answer from fields, functions or queues that the test fills beforehand, and fall back to a
 * fixed answer when a queue is empty. CoreFakes builds one of each, installs them, gives tests
 * plain pointers to them and puts the previous services back when it is destroyed. The log and the
 * pointers are therefore usable only while that object lives.
 */
#pragma once
// Header only; link editor_core. Recording or scripted stand-ins for what the application core
// calls in the windows, the display, the transport and the file and bookmark commands.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/Guides.h"
#include "editor/core/Neighbours.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"

namespace qvtest {

// Every call into the fakes below, in order, as "Name" or "Name(args)".
using CallLog = std::vector<std::string>;

// Stands in for the wave editor window. Calls go to the log, except the two marker positions and
// the strip width query, which work on the public fields alone; tests check those by value, not by
// order.
class RecordingWaveEditor : public editor::core::WaveEditorWindow {
 public:
  explicit RecordingWaveEditor(CallLog& log) : log_(log) {}
  std::string caption;
  // Indexes 1 and 2 are used directly, so element 0 only fills the place before them.
  int32_t playLine[3] = {0, 0, 0};  // lefts of lines 1 and 2
  double scrollMarker = 0;
  double stripWidth = 900;
  bool freqTimerOn = true;

  void ShowSlotParts() override { log_.push_back("ShowSlotParts"); }
  void HideSlotParts() override { log_.push_back("HideSlotParts"); }
  void SetCaption(const std::string& c) override {
    // The field keeps the latest caption, while the log keeps each one with its place among the
    // other calls.
    caption = c;
    log_.push_back("SetCaption(" + c + ")");
  }
  void Refresh() override { log_.push_back("Refresh"); }
  void ClearSelectionSub() override { log_.push_back("ClearSelectionSub"); }
  void ResetMousePtrIcon() override { log_.push_back("ResetMousePtrIcon"); }
  void MainMenuSetForSelSingleOrBothChan() override { log_.push_back("MainMenuSetForSelSingleOrBothChan"); }
  void MainMenuSetAllForThisWindow() override { log_.push_back("MainMenuSetAllForThisWindow"); }
  void MainMenuSetForDraw() override { log_.push_back("MainMenuSetForDraw"); }
  void ShowFormatOnStatusBar() override { log_.push_back("ShowFormatOnStatusBar"); }
  void HideMouseLines() override { log_.push_back("HideMouseLines"); }
  void SetPlayLineLeft(int32_t index, int32_t x) override {
    // Other indexes are ignored, which also keeps the write inside the three elements.
    if (index == 1 || index == 2) playLine[index] = x;
  }
  void SetScrollPlayMarkerLeft(double x) override { scrollMarker = x; }
  double ScrollStripWidth() override { return stripWidth; }
  void SetFreqDispTimerEnabled(bool on) override {
    freqTimerOn = on;
    // The state is part of the logged name, so a test can tell switching on from switching off.
    log_.push_back(on ? "FreqDispTimerOn" : "FreqDispTimerOff");
  }

 private:
  // Only a reference is held, so the log must outlive the fake.
  CallLog& log_;
};

class RecordingDisplay : public editor::core::WaveDisplay {
 public:
  explicit RecordingDisplay(CallLog& log) : log_(log) {}
  // ShowBandLevelsAt adds its position and channel here and leaves no entry in the log.
  std::vector<std::pair<int32_t, int32_t>> bandLevelsAt;
  void RedrawWaveWindow() override { log_.push_back("RedrawWaveWindow"); }
  void DrawPlayScale() override { log_.push_back("DrawPlayScale"); }
  void DrawScrollScale() override { log_.push_back("DrawScrollScale"); }
  void ShowSelectionViewInfo(bool drag) override {
    log_.push_back(drag ? "ShowSelectionViewInfo(1)" : "ShowSelectionViewInfo(0)");
  }
  void ShowBandLevelsAt(int32_t pos, int32_t channel) override { bandLevelsAt.emplace_back(pos, channel); }

 private:
  CallLog& log_;
};

// PlayCommand is only logged: it changes neither position nor state. The two queries answer
// whatever the test put into those fields and aren't logged, so polling them doesn't fill the log.
class ScriptedTransport : public editor::core::TransportHook {
 public:
  explicit ScriptedTransport(CallLog& log) : log_(log) {}
  int32_t position = 0;
  int32_t state = 0;
  void PlayCommand(int32_t mode, int32_t arg) override {
    // A call with mode 1 and argument 0 is logged as "PlayCommand(1,0)", without a space after the
    // comma; expected entries must match that exactly.
    log_.push_back("PlayCommand(" + std::to_string(mode) + "," + std::to_string(arg) + ")");
  }
  int32_t PlayCurrentPosition() override { return position; }
  int32_t PlayRunningDx7State() override { return state; }

 private:
  CallLog& log_;
};

// The save command runs SaveAction (by default: a successful save that clears the document's
// changed flag is left to the test; the default only records). SaveTimeLine answers
// saveTimeLineResult.
class ScriptedFileCommands : public editor::core::FileCommandHook {
 public:
  explicit ScriptedFileCommands(CallLog& log) : log_(log) {}
  // mode is passed on by reference, so the action can change the value that the caller of
  // SaveFileCommand sees afterwards.
  std::function<void(int32_t& mode, int32_t monkNo)> saveAction;
  std::function<void(const std::string& path, int32_t monkNo)> loadAction;
  // Set this to false to play a failed save; the call is logged either way.
  bool saveTimeLineResult = true;
  void SaveFileCommand(int32_t& mode, int32_t monkNo) override {
    // Logged before the action runs, so the entry shows the mode as it came in, and calls made by
    // the action are logged after it.
    log_.push_back("SaveFileCommand(" + std::to_string(mode) + "," + std::to_string(monkNo) + ")");
    // Calling an empty std::function throws, so an unset action is skipped and mode stays as it
    // was.
    if (saveAction) saveAction(mode, monkNo);
  }
  void LoadTimeLine(const std::string& path, int32_t monkNo) override {
    log_.push_back("LoadTimeLine(" + path + "," + std::to_string(monkNo) + ")");
    if (loadAction) loadAction(path, monkNo);
  }
  bool SaveTimeLine(const std::string& path, int32_t monkNo) override {
    log_.push_back("SaveTimeLine(" + path + "," + std::to_string(monkNo) + ")");
    return saveTimeLineResult;
  }

 private:
  CallLog& log_;
};

// The program's menu state (the stand-in sets the Format items from the current file), each
// setting of the Format menus recorded.
// Keeps the command menus' state without any window: MainMenuSetForFormat sets the Format items
// from the current slot's document (SetFormatMenus; nothing without a current file).
class FormatMenuStandIn : public editor::core::MainMenuHook {
 public:
  void MainMenuSetForFormat() override {
    const editor::core::MonkSlot* slot = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
    // Without a slot, with a free slot or without a document, Items keeps its earlier contents.
    // The null test has to come first, since the other two read through the pointer.
    if (slot == nullptr || slot->SlotFree || !slot->FileMemo) return;
    editor::core::SetFormatMenus(Items, *slot->FileMemo);
  }
  editor::core::MenuItemState MenuItem(const std::string& name) const override {
    const auto it = Items.find(name);
    // A name not in Items gives a default state. find is used because operator[] would insert the
    // name and isn't allowed in a const method.
    return it == Items.end() ? editor::core::MenuItemState{} : it->second;
  }
  editor::core::MenuItems Items;
};

class RecordingMainMenu : public FormatMenuStandIn {
 public:
  explicit RecordingMainMenu(CallLog& log) : log_(log) {}
  void MainMenuSetForFormat() override {
    log_.push_back("MainMenuSetForFormat");
    // The base method still sets the menu items, so tests can check the resulting state as well as
    // the call.
    FormatMenuStandIn::MainMenuSetForFormat();
  }

 private:
  CallLog& log_;
};

class ScriptedSaveDialog : public editor::core::SaveDialogPresenter {
 public:
  // Answers are used up from the front: with 1 and 2 queued, three questions get 1, 2 and then 0.
  std::deque<int32_t> answers;  // empty: closed (0)
  std::vector<std::string> asked;
  int32_t Ask(const std::string& text) override {
    // The text is recorded before the queue is looked at, so questions that get the default answer
    // count too.
    asked.push_back(text);
    // front and pop_front on an empty deque are undefined, so this return has to come before them.
    if (answers.empty()) return 0;
    const int32_t a = answers.front();
    answers.pop_front();
    return a;
  }
};

// SelConfFrm answered by a script: each showing records the model's caption and visible group,
// then runs the next action (default: Cancel).
class ScriptedSelConf : public editor::core::SelConfPresenter {
 public:
  using Action = std::function<void(editor::core::SelConfModel&)>;
  static Action Choose(int32_t index) {
    // index is copied because the action runs long after Choose has returned. The visible group is
    // read only when the action runs, so one action fits whichever group the model shows then.
    return [index](editor::core::SelConfModel& m) {
      m.OptionClick(m.VisibleGroup(), index);
      m.OkBtnClick();
    };
  }
  static Action Ok() {
    return [](editor::core::SelConfModel& m) { m.OkBtnClick(); };
  }
  static Action Cancel() {
    return [](editor::core::SelConfModel& m) { m.CancelBtnClick(); };
  }
  std::deque<Action> script;
  struct Shown {
    std::string caption, need, avail;
    int32_t group;
  };
  std::vector<Shown> shown;
  void ShowModal(editor::core::SelConfModel& m) override {
    // Recorded before any action, so the entry holds what the window showed on opening and not
    // what the answer changed.
    shown.push_back({m.Caption, m.NeedLbl, m.AvailLbl, m.VisibleGroup()});
    if (script.empty()) {
      // Each showing has to be answered, so an empty script cancels rather than leaving the model
      // undecided.
      m.CancelBtnClick();
      return;
    }
    // The action leaves the queue before it runs. If it leads to another showing, that one takes
    // the next entry and not the same one again.
    Action a = std::move(script.front());
    script.pop_front();
    a(m);
  }
};

// The tip windows answered by a script: each showing records a copy of the model and runs the
// next action (default: OK with nothing changed).
class ScriptedUserGuide : public editor::core::UserGuidePresenter {
 public:
  using Action = std::function<void(editor::core::UserGuideModel&)>;
  static Action Tick(bool iKnow, bool dontShow = false) {
    return [iKnow, dontShow](editor::core::UserGuideModel& m) {
      // A disabled IKnow box can't be ticked by a user, so its value stays as the model had it.
      // The DontShow value is set without such a test.
      if (m.IKnowEnabled) m.IKnowChecked = iKnow;
      m.DontShowChecked = dontShow;
      m.CloseRoutine();
    };
  }
  std::deque<Action> script;
  // Full copies taken before the action runs, so later changes to the model don't show here.
  std::vector<editor::core::UserGuideModel> shown;
  int unloads = 0;  // UnloadWindows calls
  void UnloadWindows() override { ++unloads; }
  void ShowModal(editor::core::UserGuideModel& m) override {
    shown.push_back(m);
    if (script.empty()) {
      m.CloseRoutine();
      return;
    }
    // Taken out before it runs, as in ScriptedSelConf, so a nested showing gets the next action.
    Action a = std::move(script.front());
    script.pop_front();
    a(m);
  }
};

// Installs one of each fake for the lifetime of the object and restores the previous services.
class CoreFakes {
 public:
  CoreFakes()
      : editor(new RecordingWaveEditor(log)),
        display(new RecordingDisplay(log)),
        transport(new ScriptedTransport(log)),
        files(new ScriptedFileCommands(log)),
        menu(new RecordingMainMenu(log)),
        saveDialog(new ScriptedSaveDialog),
        selConf(new ScriptedSelConf),
        guides(new ScriptedUserGuide) {
    using namespace editor::core;
    // The unique_ptr passes ownership of the fake to the registry, and the service installed
    // before comes back to be kept. The plain pointer member only refers to the fake and must not
    // be deleted.
    prevEditor_ = WaveEditorWindows::Install(std::unique_ptr<WaveEditorWindow>(editor));
    prevDisplay_ = WaveDisplays::Install(std::unique_ptr<WaveDisplay>(display));
    prevTransport_ = TransportHooks::Install(std::unique_ptr<TransportHook>(transport));
    prevFiles_ = FileCommandHooks::Install(std::unique_ptr<FileCommandHook>(files));
    prevMenu_ = MainMenuHooks::Install(std::unique_ptr<MainMenuHook>(menu));
    prevSave_ = SaveDialogPresenters::Install(std::unique_ptr<SaveDialogPresenter>(saveDialog));
    prevSelConf_ = SelConfPresenters::Install(std::unique_ptr<SelConfPresenter>(selConf));
    prevGuides_ = UserGuidePresenters::Install(std::unique_ptr<UserGuidePresenter>(guides));
  }
  ~CoreFakes() {
    using namespace editor::core;
    // Installing the previous service hands the fake back, and the discarded result deletes it.
    // This happens in the destructor body, while log still exists. Nested CoreFakes objects must
    // end in reverse order of creation, or an outer one's services would be put back at the wrong
    // time.
    WaveEditorWindows::Install(std::move(prevEditor_));
    WaveDisplays::Install(std::move(prevDisplay_));
    TransportHooks::Install(std::move(prevTransport_));
    FileCommandHooks::Install(std::move(prevFiles_));
    MainMenuHooks::Install(std::move(prevMenu_));
    SaveDialogPresenters::Install(std::move(prevSave_));
    SelConfPresenters::Install(std::move(prevSelConf_));
    UserGuidePresenters::Install(std::move(prevGuides_));
  }
  // The fakes refer to the log inside this object, so a copy could not take them over.
  CoreFakes(const CoreFakes&) = delete;
  CoreFakes& operator=(const CoreFakes&) = delete;

  // Must stay declared before the pointers below: members are initialised in declaration order,
  // and the constructor passes log to several of the fakes.
  CallLog log;
  RecordingWaveEditor* editor;
  RecordingDisplay* display;
  ScriptedTransport* transport;
  ScriptedFileCommands* files;
  RecordingMainMenu* menu;
  ScriptedSaveDialog* saveDialog;
  ScriptedSelConf* selConf;
  ScriptedUserGuide* guides;

 private:
  std::unique_ptr<editor::core::WaveEditorWindow> prevEditor_;
  std::unique_ptr<editor::core::WaveDisplay> prevDisplay_;
  std::unique_ptr<editor::core::TransportHook> prevTransport_;
  std::unique_ptr<editor::core::FileCommandHook> prevFiles_;
  std::unique_ptr<editor::core::MainMenuHook> prevMenu_;
  std::unique_ptr<editor::core::SaveDialogPresenter> prevSave_;
  std::unique_ptr<editor::core::SelConfPresenter> prevSelConf_;
  std::unique_ptr<editor::core::UserGuidePresenter> prevGuides_;
};

}  // namespace qvtest
