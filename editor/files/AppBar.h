#pragma once
// Internal: the application's progress bar (`AppProgressBar`) as the loaders and writers use it.
// Every call does nothing while no bar is installed (before start-up made one, and in processes
// without windows).
#include "editor/store/ProgressBarClass.h"

namespace editor::files::appbar {

inline void Show(bool visible) {
  if (auto* bar = editor::store::AppProgressBar()) bar->MakeVisible(visible);
}
inline bool Visible() {
  auto* bar = editor::store::AppProgressBar();
  return bar && bar->MakeVisible();
}
inline void Set(float fraction) {
  if (auto* bar = editor::store::AppProgressBar()) bar->CurrentProgress(fraction);
}
inline float Current() {
  auto* bar = editor::store::AppProgressBar();
  return bar ? bar->CurrentProgress() : 0.0f;
}

}  // namespace editor::files::appbar
