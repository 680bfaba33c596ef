#pragma once
#include <string>

namespace composercontent {

// Reads every installed file under Out back with the composer's own readers (and the picture
// reader) and checks what the composer relies on; throws std::runtime_error naming the first file
// that fails.
void VerifyContent(const std::string& out);

}  // namespace composercontent
