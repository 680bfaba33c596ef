#pragma once
#include <string>

namespace editor::core {

// The maker's pages and support address. Each is a setting of section "General" ("HomePage",
// "SupportPage", "WhatsNewPage", "CdRipperPage", "SupportMail"); a missing or blank one gives a
// page of the program's help folder (the mail address: a fixed support address).
enum class WebPage { Home, Support, WhatsNew, CdRipper };
// The maker's web address as the files this program writes name it (the "Web Site=" line of
// bookmark files): a fixed text, so a file never carries a path of the machine that wrote it.
inline constexpr const char* WebSiteAddress = "https://www.quilvatone.com";
std::string WebPageAddress(WebPage page);
std::string SupportMailAddress();

}  // namespace editor::core
