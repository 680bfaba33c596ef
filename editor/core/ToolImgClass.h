#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/service/Service.h"

namespace editor::core {

// The main window's tool-button picture manager as the core drives it: buttons and pictures by
// name. The tool bars install the painting one; until they do, the state-only one below keeps
// what every button was told, so the program and the tests can read it.
class ToolImgClass {
 public:
  virtual ~ToolImgClass() = default;
  // Marks the named button enabled, with its normal picture.
  virtual void ChangePictureToEnabledByName(const std::string& BtnName) = 0;
  // Marks the named button disabled: it ignores clicks.
  virtual void ChangePictureToDisabledByName(const std::string& BtnName) = 0;
  // Gives the named button the named switch picture ("Play Pause", "Play Continue").
  virtual void ChangePictureByName(const std::string& BtnName, const std::string& SwitchPicName) = 0;
  // Paints button Index (1-based) of tool group Group (1 to 12) where the tool-bar layout last
  // placed it, dimmed when it is disabled; a folded group paints nothing. The state-only manager
  // paints nothing.
  virtual void ShowNormalPicture(int32_t Group, int32_t Index) {
    (void)Group;
    (void)Index;
  }
  // Chooses the picture set: 1 small (24 × 18 pictures, group tabs 20 high), anything else big
  // (32 × 24, tabs 26). A painting manager also loads the set's pictures.
  virtual void SetToolButtonSize(int32_t size) {
    const bool small = size == 1;
    ButtonPicWidth = small ? 24 : 32;
    ButtonPicHeight = small ? 18 : 24;
    ButtonPicTabHeight = ButtonPicHeight + 2;
  }
  // Pixel sizes of the chosen set (the big one until a set is chosen).
  int32_t ButtonPicWidth = 32;
  int32_t ButtonPicHeight = 24;
  int32_t ButtonPicTabHeight = 26;
  static std::unique_ptr<ToolImgClass> MakeDefault();
};
using ToolImages = platform::ui::Service<ToolImgClass>;
inline ToolImgClass& ToolImg() { return ToolImages::Get(); }

// Keeps each button's enabled state and switch picture, and paints nothing.
class ToolImgState : public ToolImgClass {
 public:
  struct Button {
    bool Enabled = true;
    std::string Picture;  // the switch picture last given; empty for the button's own
    bool operator==(const Button&) const = default;
  };
  void ChangePictureToEnabledByName(const std::string& BtnName) override { buttons_[BtnName].Enabled = true; }
  void ChangePictureToDisabledByName(const std::string& BtnName) override { buttons_[BtnName].Enabled = false; }
  void ChangePictureByName(const std::string& BtnName, const std::string& SwitchPicName) override {
    buttons_[BtnName].Picture = SwitchPicName;
  }
  // A button nobody named yet is enabled with its own picture.
  Button State(const std::string& BtnName) const {
    auto it = buttons_.find(BtnName);
    return it == buttons_.end() ? Button{} : it->second;
  }

 private:
  std::map<std::string, Button> buttons_;
};

inline std::unique_ptr<ToolImgClass> ToolImgClass::MakeDefault() { return std::make_unique<ToolImgState>(); }

}  // namespace editor::core
