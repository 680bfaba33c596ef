#include "platform/mail/Mail.h"

#include <sys/wait.h>

#include <thread>

#include "platform/system/System.h"

namespace platform::mail {

bool SendAttachment(const std::string& subject, const std::string& body, const std::string& attachment, int waitMs) {
  // The real processes, whatever system service the caller has installed.
  const auto system = platform::system::MakeRealSystem();
  const auto pid = system->StartProgram("xdg-email", {"--subject", subject, "--body", body, "--attach", attachment});
  if (!pid) return false;
  const auto result = system->WaitProgram(*pid, waitMs < 0 ? 0 : waitMs);
  if (result.exited) return result.exitCode == 0;
  // Still composing: handed over. Reap it when it ends, so no zombie is left.
  std::thread([p = *pid] {
    int status = 0;
    ::waitpid(p, &status, 0);
  }).detach();
  return true;
}

}  // namespace platform::mail
