#pragma once
#include <optional>
#include <string>

namespace platform::ini {

// Reads Key of Section in the settings file at Path. Section and key names match after trimming,
// ignoring ASCII letter case; the first matching section and key win. The value is trimmed and one
// pair of surrounding double or single quotes is removed. Lines beginning with ";" are comments;
// a lone LF, a lone CR and CR LF each end a line. Returns nothing when the file, section or key is
// missing, or the file cannot be read. The file is read anew on every call.
std::optional<std::string> ReadKey(const std::string& path, const std::string& section,
                                   const std::string& key);

// GetPrivateProfileString-style read: the value, or Default when missing.
std::string GetString(const std::string& path, const std::string& section,
                      const std::string& key, const std::string& defaultValue);

// Writes Value under Key in Section. The first matching key line is replaced; every other line of
// the file is kept byte for byte; a missing key is appended to its section, a missing section to
// the file, a missing file is created; new lines take the file's own line end. A value that reading
// would trim or unquote is written in double quotes. The new contents replace the file only when
// complete (platform::system::ReplacingWriter), so a failed write leaves it unchanged.
// Refuses (returns false, file unchanged) a key or value containing CR or LF, a key beginning with
// ";" or "[" or containing "=", a section containing "]" or a line break, an empty key, and a file
// that exists but cannot be read. A write that returns true always reads back.
bool WriteKey(const std::string& path, const std::string& section, const std::string& key,
              const std::string& value);

// Removes every line of Key in Section (the first matching section). True when the file now has
// no such key; false (file unchanged) when it exists but cannot be read.
bool DeleteKey(const std::string& path, const std::string& section, const std::string& key);

// Removes the first matching section with all its lines; false when the file cannot be read or
// written.
bool DeleteSection(const std::string& path, const std::string& section);

}  // namespace platform::ini
