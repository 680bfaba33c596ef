#pragma once
#include <optional>
#include <string>

namespace platform::ini {

// Reads Key of Section in the settings file at Path. Section and key names match after trimming,
// ignoring ASCII letter case; the first matching section and key win. The value is trimmed and one
// pair of surrounding double or single quotes is removed. Lines beginning with ";" are comments;
// LF and CR LF line ends are read. Returns nothing when the file, section or key is missing.
// The file is read anew on every call.
std::optional<std::string> ReadKey(const std::string& path, const std::string& section,
                                   const std::string& key);

// GetPrivateProfileString-style read: the value, or Default when missing.
std::string GetString(const std::string& path, const std::string& section,
                      const std::string& key, const std::string& defaultValue);

// Writes Value under Key in Section. The first matching key line is replaced; every other line of
// the file is kept byte for byte; a missing key is appended to its section, a missing section to
// the file, a missing file is created. The new contents go to a temporary file in the same folder
// that is renamed over the old one, so a failed write leaves the file unchanged.
// Refuses (returns false, file unchanged) a key or value containing CR or LF, a section containing
// "]" or a line break, and an empty key.
bool WriteKey(const std::string& path, const std::string& section, const std::string& key,
              const std::string& value);

// Removes every line of Key in Section (the first matching section). True when the file now has
// no such key.
bool DeleteKey(const std::string& path, const std::string& section, const std::string& key);

// Removes the first matching section with all its lines.
bool DeleteSection(const std::string& path, const std::string& section);

}  // namespace platform::ini
