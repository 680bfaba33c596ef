#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace editor::core {

// Start-up's reading of the display tables (DisplayTables.h) from the settings file, the
// colour-clash warnings and the system records written at every start.

// The colour-scheme chooser offered on the first run: the 16 colours of the chosen scheme, or
// nothing when it was closed without OK. Without a chooser installed the first run takes the
// default colours.
using ColorSchemeChooser = std::function<std::optional<std::array<int32_t, 16>>()>;
void SetColorSchemeChooser(ColorSchemeChooser chooser);

// Names and identifiers of DisplayColors, then WaveFormDrawStyle and the colours from section
// Color. The first run (no stored style) writes style 3, offers the chooser and writes the list.
void LoadColorScheme();
// A list of 16 comma-separated colours (entry k at index k - 1): each part's leading number to the
// nearest whole number (an empty or non-numeric part 0, missing parts empty, extra parts dropped);
// a value below 0 or above 16777215 gives the entry's default colour.
std::array<int32_t, 16> ParseColorList(const std::string& text);
// One message for each pair of colours that would hide a part of the display.
void WarnColorClash();
// The 36 ruler steps, and RulerHintOn while the ruler was used in fewer than six runs.
void InitRulerSteps();

// The DirectX set-up query: fills Version (0x40000 + major) and Revision and returns non-zero
// on success; throws when the query cannot be made. Replaceable for tests (nullptr restores the
// stand-in, which reports the major number of Debug/"DirectXVersion", "9" by default).
using DirectXSetupQuery = std::function<int32_t(uint32_t& version, uint32_t& revision)>;
void SetDirectXSetupQuery(DirectXSetupQuery query);
int32_t DirectXSetupGetVersion(uint32_t& version, uint32_t& revision);
// The installed DirectX major number; 0 when it cannot be found.
int32_t GetDirectXVersion();
// Writes General/"OSVersion" and General/"DirectXInstalled".
void RecordSystemInfo();

}  // namespace editor::core
