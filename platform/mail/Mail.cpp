#include "platform/mail/Mail.h"

#include "platform/system/System.h"

namespace platform::mail {

bool SendAttachment(const std::string& subject, const std::string& body, const std::string& attachment, int waitMs) {
  // The real processes, whatever system service the caller has installed.
  const auto pid = platform::system::MakeRealSystem()->StartProgram(
      "xdg-email", {"--subject", subject, "--body", body, "--attach", attachment});
  return pid && platform::system::AwaitHandOver(*pid, waitMs);
}

}  // namespace platform::mail
