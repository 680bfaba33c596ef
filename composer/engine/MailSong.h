#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/service/Service.h"

// Sending a file as a mail attachment through the mail service QuilvatoneService0: its export
// Qv0Service02 opens the desktop's mail program with a new message that holds the subject, the
// body and the one attached file and no recipient. The library is bound by name at the first
// call; a missing library or export raises the run-time error of the calling command.
namespace composer::engine {

class MailService {
 public:
  virtual ~MailService() = default;
  // 1 when the message was handed over (sent, or the mail program's window was closed); 0 when
  // it could not be. Texts pass as they are, never through a shell.
  virtual int32_t Qv0Service02(int64_t window, const std::string& profile, const std::string& subject,
                               const std::string& body, const std::string& attachment) = 0;
  // The service library of the program folder.
  static std::unique_ptr<MailService> MakeDefault();
};
using Mail = platform::ui::Service<MailService>;

}  // namespace composer::engine
