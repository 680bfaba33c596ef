#pragma once
#include <memory>

#include "editor/store/document/QvWavBoxClass.h"

namespace editor::store {
class FileMemoClass;
}
namespace platform::ui {
class Timer;
}

namespace editor::core {

struct MonkSlot;

// The view controller of one slot: keeps the slot's view and selection histories, drives the
// editing window and the display while its slot is the shown one, moves the play cursor and
// closes the slot. All state it reads and writes lives in the slot (MonkSlots[ThisMonkNo]).
//
// It is the one listener of its document's change notices: while the slot is shown a notice asks
// for one redraw on the next turn of the event loop (however many notices come first); an
// explicit RefreshView before then draws at once and drops the request; a hidden slot draws
// nothing.
class WavBoxController final : public editor::store::QvWavBoxClass {
 public:
  WavBoxController();
  ~WavBoxController() override;
  // Listens to Document's change notices (the slot's document, made with the controller).
  void WatchDocument(editor::store::FileMemoClass& document);
  // Whether a redraw asked for by a notice is still to come.
  bool RedrawPending() const;

  void ClearSelection() override;
  void MainMenuSetForSelSingleOrBothChan() override;
  void MakeInvisible() override;
  void MakeVisible() override;
  void PlayCursorPositioning() override;
  void SelectAllSub() override;
  bool QueryCanUnload(int32_t QuestionState, int32_t& AnsweredState) override;
  void RefreshPlayScale() override;
  void RefreshScrollScale() override;
  void ResetMousePtrIcon() override;
  void SelectPrevious() override;
  void SetBoxCaption() override;
  void SetMainMenuForThis() override;
  void ShowFormatOnStatusBar() override;
  void ViewPrevious() override;
  void SelectPrevNoteValues() override;
  void ViewPrevNoteValues() override;
  void RefreshView() override;
  void InitializeBox() override {}

 private:
  MonkSlot* Slot() const;
  // Whether the user agrees to close; saves first when asked to. False: keep the slot.
  bool SaveChangedAudio(int32_t questionState, int32_t& answeredState);
  bool SaveChangedBookmarks(int32_t questionState);
  void ChooseNewCurrentSlot();
  void DocumentChanged();
  void PendingRedrawTick();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // seen by the document's listener
  std::unique_ptr<platform::ui::Timer> redraw_;                 // one-shot, 0 ms
};

}  // namespace editor::core
