#pragma once

namespace editor::controls::ui {

// Installs the widget form of the text question: each question shows an InputBoxFrm modally
// over a fresh InputBoxModel (with its slider only when the question has one).
void InstallInputBoxQuestion();

}  // namespace editor::controls::ui
