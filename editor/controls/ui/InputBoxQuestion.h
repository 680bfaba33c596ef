#pragma once

namespace editor::controls::ui {

// Installs the widget form of the text question: each question is asked over a fresh
// InputBoxModel in the box it needs (InputBoxSliderFrm with a slider, else InputBoxFrm).
void InstallInputBoxQuestion();

}  // namespace editor::controls::ui
