/*
 * Keeps a wanted and a shown state for each button and calls the window's callback just for those
 * that differ. The mouse methods change wanted states and then paint, so a repeated hover over a
 * raised button shows no picture again. A latched button stays latched through hovering, pressing
 * and timer ticks until SetWantedState or InitImageButtons changes it.
 */
#include "composer/songwindow/ImageButtonFamily.h"

namespace composer::songwindow {

const char* StateWord(int32_t state) {
  switch (state) {
    case kRaised: return "Raised";
    case kPressed: return "Pressed";
    case kPressedOn: return "PressedOn";
    default: return "Normal";
  }
}

ImageButtonFamily::ImageButtonFamily(ShowPicture show, bool resetOnTick) : show_(std::move(show)) {
  timer_ = platform::ui::NewTimer(5000, nullptr);
  if (resetOnTick) {
    // The handler holds this, so the family must stay at its address while the timer can tick.
    // Switching the timer off first makes each start give one reset.
    timer_->OnTick = [this] {
      timer_->SetEnabled(false);
      ResetImageButtons();
    };
  }
}

void ImageButtonFamily::InitImageButtons(const std::vector<std::string>& names) {
  states_.clear();
  // kNotPainted differs from kNormal, so the first PaintImageButtons shows every button.
  for (const auto& name : names) states_.push_back({name, kNotPainted, kNormal});
}

int32_t ImageButtonFamily::Number(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].BtnName == name) return static_cast<int32_t>(i + 1);
  return 0;
}

void ImageButtonFamily::SetWantedState(int32_t number, int32_t state) {
  if (Valid(number)) states_[static_cast<size_t>(number - 1)].WantedState = state;
}

void ImageButtonFamily::PaintImageButtons() {
  for (size_t i = 0; i < states_.size(); ++i) {
    auto& s = states_[i];
    if (s.ShownState == s.WantedState) continue;
    if (show_) show_(static_cast<int32_t>(i + 1), s.BtnName + StateWord(s.WantedState));
    s.ShownState = s.WantedState;
  }
}

void ImageButtonFamily::RaiseImageButton(int32_t number) {
  // With button 2 raised, hovering over 5 makes 2 Normal and 5 Raised, and one paint shows both.
  // Number 0 just lowers.
  for (auto& s : states_)
    if (s.WantedState == kRaised) s.WantedState = kNormal;
  if (Valid(number) && states_[static_cast<size_t>(number - 1)].WantedState != kPressedOn)
    states_[static_cast<size_t>(number - 1)].WantedState = kRaised;
  PaintImageButtons();
  timer_->SetEnabled(false);
  timer_->SetEnabled(true);
}

void ImageButtonFamily::ResetImageButtons() {
  for (auto& s : states_)
    if (s.WantedState == kRaised) s.WantedState = kNormal;
  PaintImageButtons();
}

void ImageButtonFamily::PressImageButton(int32_t number) {
  ImgBtnDown = true;
  if (Valid(number) && states_[static_cast<size_t>(number - 1)].WantedState != kPressedOn) {
    states_[static_cast<size_t>(number - 1)].WantedState = kPressed;
    PaintImageButtons();
  }
}

void ImageButtonFamily::LatchImageButton(int32_t number) {
  SetWantedState(number, kPressedOn);
  PaintImageButtons();
}

void ImageButtonFamily::ReleaseImageButton(int32_t number) {
  // Cleared first, so that later hovers can raise buttons again.
  ImgBtnDown = false;
  RaiseImageButton(number);
}

void ImageButtonFamily::HoverImageButton(int32_t number) {
  if (!ImgBtnDown) RaiseImageButton(number);
}

}  // namespace composer::songwindow
