#pragma once
#include <cstdint>

namespace editor::store {

// The view controller of one open-file slot. Its members forward to the editing window only
// while its slot is the shown one, so any code may call any slot's controller. Members in the
// order of the controller's interface; the application core provides the concrete class.
class QvWavBoxClass {
 public:
  virtual ~QvWavBoxClass() = default;

  int32_t ThisMonkNo = 0;        // the slot this controller belongs to
  bool ThisMonkVisible = false;  // the slot is shown in the editing window

  // No selection; mouse modes back to selecting; redrawn while shown. Not noted in the history.
  virtual void ClearSelection() = 0;
  // Checks the channel-selection items for this file (while shown).
  virtual void MainMenuSetForSelSingleOrBothChan() = 0;
  // Marks the slot as not shown.
  virtual void MakeInvisible() = 0;
  // Makes the slot the shown and current one and draws it; every other slot becomes not shown.
  virtual void MakeVisible() = 0;
  // One tick of the play cursor while this slot plays and is shown.
  virtual void PlayCursorPositioning() = 0;
  // Selects the whole file and notes the selection.
  virtual void SelectAllSub() = 0;
  // Closes the slot, asking about changed audio or bookmarks as QuestionState says (0 message
  // box, 1 save dialog for several files, 2 save, 3 don't save). True when the slot was closed;
  // AnsweredState receives the save dialog's button (0 when it was not shown).
  virtual bool QueryCanUnload(int32_t QuestionState, int32_t& AnsweredState) = 0;
  // Redraw the time ruler / the scroll strip (while shown).
  virtual void RefreshPlayScale() = 0;
  virtual void RefreshScrollScale() = 0;
  // The editing window's pointer for this file's mouse mode (while shown).
  virtual void ResetMousePtrIcon() = 0;
  // Steps back in the selection history.
  virtual void SelectPrevious() = 0;
  // The editing window's caption: "New" for an untitled file, else the title (while shown).
  virtual void SetBoxCaption() = 0;
  // Sets every menu and tool item of the main window for this file (while shown).
  virtual void SetMainMenuForThis() = 0;
  // Shows this file's format on the status bar (while shown).
  virtual void ShowFormatOnStatusBar() = 0;
  // Steps back in the view history.
  virtual void ViewPrevious() = 0;
  // Notes the current selection / view in its history ring.
  virtual void SelectPrevNoteValues() = 0;
  virtual void ViewPrevNoteValues() = 0;
  // Redraws the wave view (while shown).
  virtual void RefreshView() = 0;
  // Called once after the controller is made.
  virtual void InitializeBox() = 0;
};

}  // namespace editor::store
