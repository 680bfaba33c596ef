#pragma once
// Paths as 16-bit code arrays. A Linux path is bytes: valid UTF-8 travels as UTF-16, and each
// byte that is not valid UTF-8 travels as the code U+DC00 + byte, so every path comes back
// byte-exactly.
#include <cstdint>
#include <string>

namespace platform::wma {

std::u16string PathToWide(const std::string& bytes);
std::string WideToPath(const char16_t* codes, size_t length);

}  // namespace platform::wma
