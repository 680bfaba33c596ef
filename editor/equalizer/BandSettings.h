#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::equalizer {

// Gains: −50 removes a band, 7 leaves it practically unchanged, the dialogs hand −50..50.
inline constexpr int32_t kUnityGain = 7;
inline constexpr int32_t kStopGain = -50;
inline constexpr int32_t kMaxGain = 50;
// Band counts: the dialogs' boxes keep 2..50; the settings may hold up to 100.
inline constexpr int32_t kMinBands = 2;
inline constexpr int32_t kMaxBands = 50;
inline constexpr int32_t kMaxStoredBands = 100;
inline constexpr int32_t kFallbackBands = 8;

// Section "Effects": the equalizer's last curve and the band pass or stop choice.
inline constexpr const char* kEffectsSection = "Effects";
inline constexpr const char* kEqualizerKey = "Equalizer";
inline constexpr const char* kBandStopKey = "EqBandStop";
inline constexpr const char* kEqualizerDefault = "8,7,7,7,7,7,7,7,7,";
inline constexpr const char* kBandStopDefault = "8,0,0,0,1,1,0,0,1";

// The centre frequency of each of N bands in Hz, band 1 first: a running value from 20 grows by
// 1000^(1/(N − 1)) per band and is taken down to a multiple of 4; the last band is 20000.
std::vector<int32_t> ComputeBandFrequencies(int32_t n);

// A settings field read as a whole number: its leading number (blanks ignored, none reads 0),
// halves to even.
int32_t ReadWholeField(const std::string& field);
// Text split at every comma; an empty text is one empty field.
std::vector<std::string> SplitFields(const std::string& text);

// The equalizer's key "N,g1,…,gN" as gains, band 1 first: a count outside 2..100 (or none) gives
// 8; missing or unreadable gains read 0, surplus ones are ignored, all are clamped to −50..50.
std::vector<int32_t> ParseEqualizerSetting(const std::string& text);
// Gains as "N,g1,…,gN" without a trailing comma.
std::string FormatEqualizerSetting(const std::vector<int32_t>& gains);

// The band pass key "N,f1,…,fN" as stopped flags, band 1 first: a count outside 2..100 gives 8;
// a band is stopped when its field reads 1 (halves to even), missing fields are passed.
std::vector<bool> ParseBandStopSetting(const std::string& text);
// Stopped flags as "N,f1,…,fN" with 1 for stopped and 0 for passed.
std::string FormatBandStopSetting(const std::vector<bool>& stopped);

// The value read-out of a gain: 2 × g and "%" ("-100%", "14%").
std::string GainReadout(int32_t gain);

}  // namespace editor::equalizer
