#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Timers.h"

// The picture-button behaviour every composer window shares: each registered button shows the
// picture of one state (Normal, Raised, Pressed, PressedOn) from its window's picture store, keyed
// by the button's name and the state word. Only the user-interface thread uses it.
namespace composer::songwindow {

enum ImageButtonStates : int32_t { kNotPainted = 0, kNormal = 1, kRaised = 2, kPressed = 3, kPressedOn = 4 };

// The word of a state in picture keys ("Normal" for every code but 2, 3 and 4).
const char* StateWord(int32_t state);

struct ImgBtnState {
  std::string BtnName;
  int32_t ShownState = kNotPainted;  // the state whose picture the button shows
  int32_t WantedState = kNormal;
};

class ImageButtonFamily {
 public:
  // Puts the picture of Key ("<Name><Word>") into registered button Number (1-based).
  using ShowPicture = std::function<void(int32_t number, const std::string& key)>;
  // ResetOnTick: the ButtonAllOffTimer's tick switches the timer off and lowers every raised
  // button (the song window and the tune window); without it the tick does nothing.
  ImageButtonFamily(ShowPicture show, bool resetOnTick);

  // Registers the buttons afresh in this order, numbered from 1: Normal wanted, nothing shown
  // yet. Paints nothing.
  void InitImageButtons(const std::vector<std::string>& names);
  // The registration number of a button name; 0 when it is not registered.
  int32_t Number(const std::string& name) const;
  int32_t Count() const { return static_cast<int32_t>(states_.size()); }
  const ImgBtnState& State(int32_t number) const { return states_.at(static_cast<size_t>(number - 1)); }
  // Sets a wanted state without painting (the tool buttons latch this way).
  void SetWantedState(int32_t number, int32_t state);

  // Brings every button whose shown state differs from its wanted one up to it, in order.
  void PaintImageButtons();
  // Lowers every raised button, then raises Number unless it is latched; paints; restarts the timer.
  void RaiseImageButton(int32_t number);
  // Lowers every raised button and paints.
  void ResetImageButtons();
  // Sets ImgBtnDown; a button not latched shows Pressed.
  void PressImageButton(int32_t number);
  void LatchImageButton(int32_t number);
  // Clears ImgBtnDown and raises the button.
  void ReleaseImageButton(int32_t number);
  // Raises the button unless a button is held down.
  void HoverImageButton(int32_t number);

  bool ImgBtnDown = false;
  platform::ui::Timer& ButtonAllOffTimer() { return *timer_; }

 private:
  bool Valid(int32_t number) const { return number >= 1 && number <= Count(); }
  ShowPicture show_;
  std::vector<ImgBtnState> states_;
  std::unique_ptr<platform::ui::Timer> timer_;
};

}  // namespace composer::songwindow
