#pragma once
#include <array>
#include <cstdint>

#include "editor/core/MenuItems.h"

namespace editor::editing {

// The Format menu's rates by item index 0..8; 9 is the current rate when it is none of these,
// 10 a typed rate.
inline constexpr const auto& kListedRates = editor::core::kFormatMenuRates;

// Resamples the whole current file to the rate of Format item Index (0..10) so that it keeps its
// duration; one undo step named "<rate> Hz" restores samples and rate. New files then default to
// the new rate.
void ChangeSampleRateCommand(int32_t index);
// Converts the whole current file to 8 bits (index 0) or 16 bits (1); one undo step "<n> bits".
void ChangeBitsCommand(int32_t index);
// Makes the current stereo file mono by the choice of the mono dialog; one undo step "Mono".
void ToMonoCommand();
// Makes the current mono file stereo, the right channel a copy of the left; one undo step "Stereo".
void ToStereoCommand();

// Puts the whole audio of a file chosen in the open dialog on the clipboard without opening it
// in a window; no open file changes.
void CopyFromFileCommand();

// Joins two neighbouring parts of n samples (the selection holds both, is the first or is the
// second, by the lap dialog) by a cross-fade or a sum; the file gets n samples shorter. One undo
// step "Lap - Smooth" or "Lap - Simple".
void LapCommand();

// Binds "Edit_CopyAnother_Mnu", "Edit_Lap_Mnu", "Pop_ChangeSize_Mnu" and the Format menu's items: "Format_Channel_Mono_Menu", "Format_Channel_Stereo_Menu",
// "Format_Bit_Menu(0)" and "(1)", "Format_FrQ_Menu(0)" to "(10)".
void BindFormatCommands();

}  // namespace editor::editing
