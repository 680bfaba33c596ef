#pragma once
#include <cstdint>
#include <string>

namespace editor::core {

// True when Path names a regular file. Wildcards ("*", "?") in the last part match any regular
// file of that folder. A blank Path is false; folders are never found.
bool FileExists(const std::string& path);
// True when no file of that name is left: an empty or missing Path is true at once; otherwise the
// file is deleted and the result says whether it is gone. Never throws.
bool DeleteFileSafe(const std::string& path);
// Sets an existing file's length to Length bytes (cut or zero-extended); a missing file or a
// negative length leaves everything unchanged. Nothing is reported.
void SetFileLength(const std::string& path, int64_t length);
// The lower-case extension of the last part of Path ("…/song.WAV" gives "wav"); a last part
// without a dot gives the whole part in lower case; a blank Path or last part gives "".
std::string GetFileExtension(const std::string& path);
// Name without / \ : * ? < > | " and without bytes below 32 or above 126.
std::string MakeValidFileName(const std::string& name);
// Always "C": kept for callers that build drive-relative texts.
std::string GetWindowsDrive();
// Opens a file, folder or web address with the desktop's default handler; an error is shown. The
// handler's own verdict is not awaited: a target it cannot open shows nothing.
void ShellOpen(const std::string& target);

}  // namespace editor::core
