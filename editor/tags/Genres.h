#pragma once
#include <cstdint>
#include <string>

namespace editor::tags {

// The name of a version 1 genre number: the 147 named numbers 0 to 147 (123 has no name);
// every other number, 123 and 148 to 255, gives the empty text.
const std::string& GenreName(uint8_t genre);

}  // namespace editor::tags
