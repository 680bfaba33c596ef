#pragma once

namespace editor::equalizer::ui {

// Makes the skinned equalizer and band pass windows the presenters of their models.
void InstallEqualizerWindows();

}  // namespace editor::equalizer::ui
