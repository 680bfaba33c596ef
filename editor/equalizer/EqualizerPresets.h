#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace editor::equalizer {

// The nine built-in curves at the head of the preset list (names with their leading blank).
// " Default" keeps the band count and sets every gain to 0; the others bring their own count.
struct EqPreset {
  const char* Name;
  std::vector<int32_t> Gains;  // band 1 first; empty for " Default"
};
const std::vector<EqPreset>& EqPresets();
inline constexpr int32_t kBuiltInPresetCount = 9;

// The ten named sets of section "EffectsEq", keys "EqSet1" … "EqSet10": "name,N,g1,…,gN" when
// used, "-" (or absent) when free. An empty value is neither free nor used.
inline constexpr const char* kNamedSetSection = "EffectsEq";
inline constexpr int32_t kNamedSetSlots = 10;
std::string NamedSetKey(int32_t slot);
std::string ReadNamedSet(int32_t slot);  // whole value, "-" when absent
void WriteNamedSet(int32_t slot, const std::string& value);

// The used slots in slot order with their names (the text before the first comma).
struct SavedSet {
  int32_t Slot = 0;
  std::string Name;
};
std::vector<SavedSet> ReadSavedSets();
// The first slot that reads "-", or 0 when all ten are taken or unusable.
int32_t FirstFreeSlot();

// A slot's curve: nothing when the value cannot be used (fewer than two fields, a count outside
// 2..50, fewer gains than the count says). Gains are not clamped.
enum class SetReading { Free, Unusable, BadCount, Curve };
SetReading ReadSetCurve(const std::string& value, std::vector<int32_t>& gains);

// A name may hold ASCII letters and digits, blanks, hyphens and underscores.
bool IsValidSetName(const std::string& name);
// "name,N,g1,…,gN".
std::string FormatNamedSet(const std::string& name, const std::vector<int32_t>& gains);

// The messages and the question of saving.
inline constexpr const char* kSetsFullMessage = "You can add only 10 sets.\r\nDelete some to add more.";
inline constexpr const char* kBadNameMessage =
    "Please enter the setting name with only letters (a~z) and numbers (0~9)";
inline constexpr const char* kNameTakenMessage = "Name already exists.Please enter different Name";
inline constexpr const char* kSaveTitle = "Save Equalizer settings";
inline constexpr const char* kSavePrompt = "Enter a name for this setting";

}  // namespace editor::equalizer
