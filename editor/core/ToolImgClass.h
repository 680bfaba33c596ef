#pragma once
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
