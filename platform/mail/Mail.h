#pragma once
#include <string>

// Handing a file to the user's mail program: the desktop's "xdg-email" opens a new message with a
// subject, a body and one attached file, and no recipient (the user chooses it there). The only
// code that runs xdg-email; its arguments go as a list, never through a shell.
namespace platform::mail {

// How long SendAttachment waits for xdg-email by default.
inline constexpr int kDefaultWaitMs = 5000;

// Runs "xdg-email --subject Subject --body Body --attach Attachment" (found on PATH) and waits at
// most WaitMs for it. True when it ended with exit code 0, or is still running when the wait
// ends (the message was handed over; the program is reaped in the background). False when it
// cannot be started or ends with another code (a missing attachment is xdg-email's own failure).
// A cancelled message cannot be told from a sent one.
bool SendAttachment(const std::string& subject, const std::string& body, const std::string& attachment,
                    int waitMs = kDefaultWaitMs);

}  // namespace platform::mail
