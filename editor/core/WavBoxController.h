#pragma once
#include "editor/store/document/QvWavBoxClass.h"

namespace editor::core {

struct MonkSlot;

// The view controller of one slot: keeps the slot's view and selection histories, drives the
// editing window and the display while its slot is the shown one, moves the play cursor and
// closes the slot. All state it reads and writes lives in the slot (MonkSlots[ThisMonkNo]).
class WavBoxController final : public editor::store::QvWavBoxClass {
 public:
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
};

}  // namespace editor::core
