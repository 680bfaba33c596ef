#pragma once
#include <string>

namespace composercontent {

// Speaks Text with espeak-ng (started with an argument list, no shell) into a WAV file, reads its
// PCM with the engine's reader and writes it again at Path through the engine's writer (44-byte
// header), cut to its first 60 seconds. The same text gives the same bytes on every machine and
// on every run: espeak-ng runs with a voice that draws no random noise, and with its home, temporary
// and sound-server folders in WorkFolder/speech (made and removed here), so it writes nothing into
// the user's home or the system's temporary folder. Throws std::runtime_error naming espeak-ng when
// it is missing or fails, or naming the file when the sound does not read back.
void WriteNarration(const std::string& text, const std::string& path, const std::string& workFolder);

}  // namespace composercontent
