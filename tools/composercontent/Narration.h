#pragma once
#include <string>

namespace composercontent {

// Speaks Text with espeak-ng (started with an argument list, no shell) into a WAV file, reads its
// PCM with the engine's reader and writes it again at Path through the engine's writer (44-byte
// header), cut to its first 60 seconds. Throws std::runtime_error naming espeak-ng when it is
// missing or fails, or naming the file when the sound does not read back.
void WriteNarration(const std::string& text, const std::string& path, const std::string& workFolder);

}  // namespace composercontent
