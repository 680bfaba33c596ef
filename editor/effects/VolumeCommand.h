#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace editor::effects {

// Multiplies the confirmed selection of the current file by a constant or linearly changing gain:
// mode 0 a typed percentage or "start~end" ramp, 4 fade out, 5 fade in, 11 to 17 the fixed
// 200, 160, 120, 85, 70, 50 and 25 %, 20 and 21 silence. One undo step named after the mode.
void VolumeCommand(int32_t mode);

// The start and end gains of a typed entry: the text split at "~", each of the first two parts
// one whole decimal number (blanks around it allowed) divided by 100 in single precision; one part
// gives a constant gain. Nothing for an entry with a part that is not a number (the caller's error
// path), and the gains as read otherwise (the caller checks their range).
struct VolumeGains {
  float Start = 1;
  float End = 1;
};
std::optional<VolumeGains> ParseVolumeEntry(const std::string& text);

// The typed gain question ("Change Volume", Prompt) offering Remembered: parsed as above, an entry
// that is no number throws the type-mismatch error, gains outside 0..2000 % show "Adjust Volume
// Failed". An accepted entry is written to Remembered and Gains. False when nothing is to change.
bool AskGainEntry(const std::string& prompt, std::string& remembered, VolumeGains& gains);

}  // namespace editor::effects
