#pragma once
#include <string>

namespace composercontent {

// Makes the whole installed tree under Out (emptied first) from the source texts in Resources,
// then reads every file back with the engine's readers. Throws std::runtime_error on the first
// fault, naming it.
void MakeContent(const std::string& resources, const std::string& out);
// Writes the build's stamp file.
void WriteStamp(const std::string& path);

// The fixed time of every installed file: 1 Dec 2010, 12:00:00 local time.
void SetFixedTime(const std::string& path);

}  // namespace composercontent
