#pragma once
#include <string>

namespace qvtest {

// The folder made for this test process ($TMPDIR while it runs); removed at exit.
const std::string& ProcessTempDir();

// A new empty folder inside ProcessTempDir ("name-1", "name-2", …).
std::string MakeTempSubdir(const std::string& name);

// Writes Bytes to Path (made or replaced).
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace qvtest
