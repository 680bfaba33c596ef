#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/store/document/QvWavBoxClass.h"
#include "editor/store/document/UndoClearModel.h"
#include "editor/store/document/UndoMenu.h"

namespace qvtest {

// A view controller that records the calls the document makes on it.
class FakeWavBox : public editor::store::QvWavBoxClass {
 public:
  std::vector<std::string> calls;
  std::function<void()> onCall;  // runs on every call, after it is recorded
  bool queryCanUnloadResult = true;  // what QueryCanUnload answers

  void ClearSelection() override { Record("ClearSelection"); }
  void MainMenuSetForSelSingleOrBothChan() override { Record("MainMenuSetForSelSingleOrBothChan"); }
  void MakeInvisible() override {
    ThisMonkVisible = false;
    Record("MakeInvisible");
  }
  void MakeVisible() override {
    ThisMonkVisible = true;
    Record("MakeVisible");
  }
  void PlayCursorPositioning() override { Record("PlayCursorPositioning"); }
  void SelectAllSub() override { Record("SelectAllSub"); }
  bool QueryCanUnload(int32_t, int32_t& AnsweredState) override {
    AnsweredState = 0;
    Record("QueryCanUnload");
    return queryCanUnloadResult;
  }
  void RefreshPlayScale() override { Record("RefreshPlayScale"); }
  void RefreshScrollScale() override { Record("RefreshScrollScale"); }
  void ResetMousePtrIcon() override { Record("ResetMousePtrIcon"); }
  void SelectPrevious() override { Record("SelectPrevious"); }
  void SetBoxCaption() override { Record("SetBoxCaption"); }
  void SetMainMenuForThis() override { Record("SetMainMenuForThis"); }
  void ShowFormatOnStatusBar() override { Record("ShowFormatOnStatusBar"); }
  void ViewPrevious() override { Record("ViewPrevious"); }
  void SelectPrevNoteValues() override { Record("SelectPrevNoteValues"); }
  void ViewPrevNoteValues() override { Record("ViewPrevNoteValues"); }
  void RefreshView() override { Record("RefreshView"); }
  void InitializeBox() override { Record("InitializeBox"); }

 private:
  void Record(const char* name) {
    calls.push_back(name);
    if (onCall) onCall();
  }
};

// The main window's undo items as one sink: records every state handed to it. Installed for the
// lifetime of the object.
class RecordingUndoMenu : public editor::store::UndoMenuSink {
 public:
  RecordingUndoMenu() : previous_(editor::store::GetUndoMenuSink()) {
    editor::store::SetUndoMenuSink(this);
  }
  ~RecordingUndoMenu() override { editor::store::SetUndoMenuSink(previous_); }
  RecordingUndoMenu(const RecordingUndoMenu&) = delete;
  RecordingUndoMenu& operator=(const RecordingUndoMenu&) = delete;

  std::vector<editor::store::UndoMenuState> states;
  void ShowUndoState(const editor::store::UndoMenuState& state) override { states.push_back(state); }
  const editor::store::UndoMenuState& Last() const { return states.back(); }

 private:
  editor::store::UndoMenuSink* previous_;
};

// UndoClearFrm answered from a script: each showing records the rows it was given and runs the
// next scripted action on the model (click a button, select a row). Showing with nothing scripted
// closes the dialog. Installed for the lifetime of the object.
class ScriptedUndoClear : public editor::store::UndoClearPresenter {
 public:
  using Action = std::function<void(editor::store::UndoClearModel&)>;

  // Clicks ClearBtn Index after selecting Row (-1: none); a click the model refuses (no row for
  // index 2) is followed by the close box, as a user would end it.
  static Action Click(int32_t index, int32_t row = -1) {
    return [index, row](editor::store::UndoClearModel& m) {
      m.SelectedRow = row;
      if (!m.ClearBtnClick(index)) m.CloseBtnClick();
    };
  }
  static Action Close() {
    return [](editor::store::UndoClearModel& m) { m.CloseBtnClick(); };
  }

  void Then(Action action) { script_.push_back(std::move(action)); }

  std::vector<std::vector<editor::store::UndoClearModel::Row>> shownRows;
  int unloads = 0;

  void ShowModal(editor::store::UndoClearModel& model) override {
    shownRows.push_back(model.AvailList);
    if (script_.empty()) {
      model.CloseBtnClick();
      return;
    }
    Action a = std::move(script_.front());
    script_.pop_front();
    a(model);
  }
  void Unload() override { ++unloads; }

 private:
  std::deque<Action> script_;
};

class ScopedUndoClear {
 public:
  ScopedUndoClear() {
    auto d = std::make_unique<ScriptedUndoClear>();
    dialog = d.get();
    previous_ = editor::store::UndoClearDialogs::Install(std::move(d));
  }
  ~ScopedUndoClear() { editor::store::UndoClearDialogs::Install(std::move(previous_)); }
  ScopedUndoClear(const ScopedUndoClear&) = delete;
  ScopedUndoClear& operator=(const ScopedUndoClear&) = delete;
  ScriptedUndoClear* dialog;

 private:
  std::unique_ptr<editor::store::UndoClearPresenter> previous_;
};

}  // namespace qvtest
