#pragma once
#include <QImage>
#include <map>
#include <string>

#include "editor/core/ToolImgClass.h"

namespace editor::mainwindow {
class ToolBars;
struct ToolButtonRec;
}  // namespace editor::mainwindow

namespace editor::tabmenu::ui {

// The painting tool-button picture manager. It keeps the picture store of the current size (a
// copy of the button store's MainImageList, whose pictures the switches replace), paints buttons
// into the frame's bar pictures at the places the layout recorded, sets the bars' tool tips and
// writes the buttons' disabled flags. Every look is computed from the stored picture at each call
// (RGB32 rows through scanLine); nothing is cached. User-interface thread only.
class ToolImgPainter : public editor::core::ToolImgClass {
 public:
  void ChangePictureToEnabledByName(const std::string& BtnName) override;
  void ChangePictureToDisabledByName(const std::string& BtnName) override;
  void ChangePictureByName(const std::string& BtnName, const std::string& SwitchPicName) override;
  void ChangePictureByIndex(int32_t BtnGrpNo, int32_t BtnIndex, const std::string& SwitchPicName) override;
  void GetGrpNoAndBtnIndexByName(const std::string& BtnName, int32_t& BtnGrpNo, int32_t& BtnIndex) override;
  void ShowNormalPicture(int32_t BtnGrpNo, int32_t BtnIndex) override;
  void ShowHiLightPicture(int32_t BtnGrpNo, int32_t BtnIndex) override;
  void ShowDimmedPicture(int32_t BtnGrpNo, int32_t BtnIndex) override;
  void ShowToolTip(int32_t BtnGrpNo, int32_t BtnIndex) override;
  void ThisPictureHiLight(editor::core::ToolPictureBox& PicOb) override;
  void ThisPictureDimm(editor::core::ToolPictureBox& PicOb) override;
  void SetToolButtonSize(int32_t NewSize) override;

  // The picture MainImageList holds under Key now; raises the project error naming the key when
  // there is no such entry, or when no store exists.
  const QImage& MainPicture(const std::string& key) const;
  // The tool tip (tag) of MainImageList's entry Key; raises like MainPicture.
  std::string MainTag(const std::string& key) const;

  // The scratch pictures: the stored picture, the computed look, and a copy of a picture box.
  QImage ButtonProcessPic0, ButtonProcessPic1, ButtonSizeProcessPic;

 protected:
  void MakeGrayPicture() override;

 private:
  enum class Look { Normal, HiLight, Dim };
  // The button at (Group, Index) of the frame's bars, or null.
  editor::mainwindow::ToolButtonRec* Button(int32_t group, int32_t index) const;
  // The first button named Name (groups 1 to 12, buttons in order): its group and index.
  bool FindFirst(const std::string& name, int32_t& group, int32_t& index) const;
  void Paint(int32_t group, int32_t index, Look look);
  void LookOfBox(editor::core::ToolPictureBox& box, bool hiLight);
  void SetEnabled(const std::string& name, bool enabled);
  void RequireStore() const;
  QImage& MainEntry(const std::string& key);

  bool hasStore_ = false;
  std::map<std::string, QImage, std::less<>> main_;  // MainImageList of the current store
  std::map<std::string, QImage, std::less<>> switch_;  // SwitchImageList
};

}  // namespace editor::tabmenu::ui
