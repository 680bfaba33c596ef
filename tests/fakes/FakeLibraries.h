#pragma once
// Header only, no test framework: what the fake service libraries (serviceN/) share. The library
// side hands its call log out as text; the test side copies a fake into a program folder and
// reads such texts back.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace qvtest {

// Library side: copies at most Size bytes of Text to Buffer (when not null); answers Text's length.
inline int32_t CopyOutText(const std::string& text, char* buffer, int32_t size) {
  if (buffer && size > 0) std::memcpy(buffer, text.data(), std::min(text.size(), static_cast<size_t>(size)));
  return static_cast<int32_t>(text.size());
}

// Library side: Lines, each ended by LF.
inline std::string JoinLines(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

// Test side: copies the built fake Library to Folder/Name.so.
inline void CopyFakeLibrary(const std::string& library, const std::string& folder, const std::string& name) {
  std::filesystem::copy_file(library, folder + "/" + name + ".so",
                             std::filesystem::copy_options::overwrite_existing);
}

// Test side: the text an export of the CopyOutText kind hands out.
inline std::string ReadFakeText(int32_t (*get)(char*, int32_t)) {
  std::string text(static_cast<size_t>(get(nullptr, 0)), '\0');
  get(text.data(), static_cast<int32_t>(text.size()));
  return text;
}

// Test side: the lines of a JoinLines text.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace qvtest
