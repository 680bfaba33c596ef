/*
 * Passes a mail request on to a service library found by name. The library is looked up when a
 * mail is sent, so creating the default service does not need it.
 */
#include "composer/engine/MailSong.h"

#include "platform/dynlib/DynLib.h"

namespace composer::engine {

namespace {

using SendFn = int32_t (*)(int32_t window, const char* profile, const char* subject, const char* body,
                           const char* attachment);

class ServiceLibraryMail : public MailService {
 public:
  int32_t Qv0Service02(int64_t window, const std::string& profile, const std::string& subject,
                       const std::string& body, const std::string& attachment) override {
    const auto send = platform::dynlib::LookupAs<SendFn>("QuilvatoneService0", "Qv0Service02");
    // The export takes a 32-bit window handle, so the 64-bit one is narrowed here.
    return send(static_cast<int32_t>(window), profile.c_str(), subject.c_str(), body.c_str(), attachment.c_str());
  }
};

}  // namespace

std::unique_ptr<MailService> MailService::MakeDefault() { return std::make_unique<ServiceLibraryMail>(); }

}  // namespace composer::engine
