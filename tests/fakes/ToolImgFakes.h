#pragma once
// Header only; link editor_core. The tool-button picture manager recorded call by call.
#include <string>
#include <vector>

#include "editor/core/ToolImgClass.h"

namespace qvtest {

// Keeps each button's state like the program's state-only manager, and logs every call in order
// as "Enable(<button>)", "Disable(<button>)", "Picture(<button>,<picture>)",
// "PictureAt(<group>,<index>,<picture>)", "ToolTip(<group>,<index>)", "HiLightBox" or "DimBox";
// the tool bars' paints go to their own log as "Paint(<group>,<index>)", "HiLight(<group>,<index>)"
// or "Dim(<group>,<index>)".
class RecordingToolImg : public editor::core::ToolImgState {
 public:
  std::vector<std::string> calls;
  void ChangePictureToEnabledByName(const std::string& b) override {
    calls.push_back("Enable(" + b + ")");
    ToolImgState::ChangePictureToEnabledByName(b);
  }
  void ChangePictureToDisabledByName(const std::string& b) override {
    calls.push_back("Disable(" + b + ")");
    ToolImgState::ChangePictureToDisabledByName(b);
  }
  void ChangePictureByName(const std::string& b, const std::string& p) override {
    calls.push_back("Picture(" + b + "," + p + ")");
    ToolImgState::ChangePictureByName(b, p);
  }
  std::vector<std::string> paints;
  void ShowNormalPicture(int32_t g, int32_t i) override { paints.push_back("Paint(" + At(g, i) + ")"); }
  void ShowHiLightPicture(int32_t g, int32_t i) override { paints.push_back("HiLight(" + At(g, i) + ")"); }
  void ShowDimmedPicture(int32_t g, int32_t i) override { paints.push_back("Dim(" + At(g, i) + ")"); }
  void ChangePictureByIndex(int32_t g, int32_t i, const std::string& p) override {
    calls.push_back("PictureAt(" + At(g, i) + "," + p + ")");
  }
  void ShowToolTip(int32_t g, int32_t i) override { calls.push_back("ToolTip(" + At(g, i) + ")"); }
  void ThisPictureHiLight(editor::core::ToolPictureBox&) override { calls.push_back("HiLightBox"); }
  void ThisPictureDimm(editor::core::ToolPictureBox&) override { calls.push_back("DimBox"); }

 private:
  static std::string At(int32_t g, int32_t i) { return std::to_string(g) + "," + std::to_string(i); }
};

// Installs a RecordingToolImg for its lifetime and restores the previous manager.
class ScopedToolImg {
 public:
  ScopedToolImg() {
    auto r = std::make_unique<RecordingToolImg>();
    fake = r.get();
    previous_ = editor::core::ToolImages::Install(std::move(r));
  }
  ~ScopedToolImg() { editor::core::ToolImages::Install(std::move(previous_)); }
  ScopedToolImg(const ScopedToolImg&) = delete;
  ScopedToolImg& operator=(const ScopedToolImg&) = delete;
  RecordingToolImg* fake;

 private:
  std::unique_ptr<editor::core::ToolImgClass> previous_;
};

}  // namespace qvtest
