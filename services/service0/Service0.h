#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// QuilvatoneService0: removing a folder tree, and handing a file to the user's mail program. The
// same interface as the library's exports, in C++ for tests that run it in-process. No state is
// kept between calls and no message is shown or logged.
namespace services::service0 {

// Removes the folder whose path is the first Length bytes of Path (up to a NUL) with everything
// below it; 1 when the folder itself is gone at the end, else 0 (a missing folder, a Length of 0
// or less, a null Path). The walk works inside each opened folder, so no entry's path is limited in
// length; a symbolic link is removed as a link and never followed, and a Path that is itself a link
// is not a folder. The first entry that cannot be removed stops the walk: it and everything not yet
// reached stay, and so do the folders above it. A folder that ProtectedFolder refuses, judged by
// its resolved path, is left whole and answers 0.
int32_t Qv0Service01(const char* path, int32_t length);

// Whether Folder must never be removed: the file system's root, a folder directly under it, one
// of Homes, or a folder holding one of Homes. Folder and Homes are resolved absolute paths (no
// ".", "..", links or trailing "/"); empty Homes are skipped. Pure: nothing on disk is read.
bool ProtectedFolder(const std::string& folder, const std::vector<std::string>& homes);

// The same with the removal of one entry replaced (tests): Unlink(folder fd, name, flags) as
// unlinkat answers it, 0 on success.
using UnlinkAt = std::function<int(int dirFd, const char* name, int flags)>;
int32_t RemoveFolderTree(const char* path, int32_t length, const UnlinkAt& unlink);

// Opens the user's mail program with a new message of Subject and Body with Attachment attached
// and no recipient. Window and Reserved are not read. 1 when the message was handed over (the mail
// program ended well or is still open when the wait ends), 0 when it could not be (no mail program
// launcher, a failure it reports, a missing attachment) or a text is null.
int32_t Qv0Service02(int32_t window, const char* reserved, const char* subject, const char* body,
                     const char* attachment);
// The same with the wait for the mail program in milliseconds (tests shorten it).
int32_t SendMailWaiting(const char* subject, const char* body, const char* attachment, int waitMs);

}  // namespace services::service0
