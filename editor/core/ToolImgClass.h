#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/image/Image.h"
#include "platform/service/Service.h"

namespace editor::core {

// A picture box whose own picture a drawing can cover and uncover: the editing window's bookmark
// and flag tool pictures, which brighten under the pointer and darken while pressed.
class ToolPictureBox {
 public:
  virtual ~ToolPictureBox() = default;
  // The box's own picture, without what is drawn over it.
  virtual platform::image::Pixels OwnPicture() const = 0;
  // Covers the box with Drawing (the box's size); ClearDrawing shows its own picture again.
  virtual void Draw(const platform::image::Pixels& drawing) = 0;
  virtual void ClearDrawing() = 0;
};

// The main window's tool-button picture manager: the one object through which the editor changes
// the look of a tool button of the two tool bars. The frame's tool-bar code addresses a button by
// group (1 to 12) and index (1-based; 0 is the group's fold arrow), everyone else by the button's
// name. It is the only writer of a button's disabled flag. The program installs the painting one
// (editor/tabmenu/ui); until then the state-only one below keeps what every button was told.
class ToolImgClass {
 public:
  virtual ~ToolImgClass() = default;
  // Marks the first button named BtnName enabled and repaints it; an unknown name changes nothing.
  virtual void ChangePictureToEnabledByName(const std::string& BtnName) = 0;
  // Marks it disabled (grey; it ignores hover, press and click) and repaints it.
  virtual void ChangePictureToDisabledByName(const std::string& BtnName) = 0;
  // Gives the button named BtnName the switch picture SwitchPicName ("Play Pause", "Play Continue",
  // "Play Loop On", …) until the next switch or size change, and repaints it. Its tool tip stays.
  virtual void ChangePictureByName(const std::string& BtnName, const std::string& SwitchPicName) = 0;
  // The same for the button at (BtnGrpNo, BtnIndex).
  virtual void ChangePictureByIndex(int32_t BtnGrpNo, int32_t BtnIndex, const std::string& SwitchPicName) {
    (void)BtnGrpNo;
    (void)BtnIndex;
    (void)SwitchPicName;
  }
  // Group and index of the last button named BtnName; both stay as passed when no button has it.
  virtual void GetGrpNoAndBtnIndexByName(const std::string& BtnName, int32_t& BtnGrpNo, int32_t& BtnIndex) {
    (void)BtnName;
    (void)BtnGrpNo;
    (void)BtnIndex;
  }
  // Paints button BtnIndex of group BtnGrpNo where the tool-bar layout last placed it: its picture,
  // grey when it is disabled. A folded group paints nothing.
  virtual void ShowNormalPicture(int32_t BtnGrpNo, int32_t BtnIndex) {
    (void)BtnGrpNo;
    (void)BtnIndex;
  }
  // The highlighted (pointer over it) and dimmed (pressed) looks; nothing for a folded group or a
  // disabled button.
  virtual void ShowHiLightPicture(int32_t BtnGrpNo, int32_t BtnIndex) {
    (void)BtnGrpNo;
    (void)BtnIndex;
  }
  virtual void ShowDimmedPicture(int32_t BtnGrpNo, int32_t BtnIndex) {
    (void)BtnGrpNo;
    (void)BtnIndex;
  }
  // The bars' tool tips: group 0 empties both, index 0 puts "Fold/Unfold" on both, a button puts
  // its tool tip on its own bar.
  virtual void ShowToolTip(int32_t BtnGrpNo, int32_t BtnIndex) {
    (void)BtnGrpNo;
    (void)BtnIndex;
  }
  // Brightens or darkens PicOb's own picture in place with the buttons' colour rules; clearing
  // PicOb's drawing restores its normal look.
  virtual void ThisPictureHiLight(ToolPictureBox& PicOb) { (void)PicOb; }
  virtual void ThisPictureDimm(ToolPictureBox& PicOb) { (void)PicOb; }
  // Chooses the picture store: 1 small (24 × 18 pictures, group tabs 20 high), 2 big (32 × 24,
  // tabs 26). A painting manager takes a fresh store (switched pictures fall back to their own)
  // and gives the frame the store's fold arrows and tempo pictures; it paints no button. Another
  // size leaves no store, and the next use of it fails.
  virtual void SetToolButtonSize(int32_t NewSize) {
    ToolButtonSize = NewSize;
    if (NewSize != 1 && NewSize != 2) return;
    const bool small = NewSize == 1;
    ButtonPicWidth = small ? 24 : 32;
    ButtonPicHeight = small ? 18 : 24;
    ButtonPicTabHeight = small ? 20 : 26;
  }
  // The current size and the pixel sizes of its pictures (the big ones until a size is set).
  int32_t ToolButtonSize = 0;
  int32_t ButtonPicWidth = 32;
  int32_t ButtonPicHeight = 24;
  int32_t ButtonPicTabHeight = 26;
  static std::unique_ptr<ToolImgClass> MakeDefault();

 protected:
  // The disabled look of the stored picture in the first scratch picture, into the second.
  virtual void MakeGrayPicture() {}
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
