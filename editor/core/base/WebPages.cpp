/*
 * Resolves the program's web pages and support address, letting a setting override a built-in
 * fallback each time one is asked for.
 */
#include "editor/core/base/WebPages.h"

#include "editor/core/base/Settings.h"
#include "platform/system/System.h"

namespace editor::core {

namespace {

std::string SettingOr(const char* key, const std::string& fallback) {
  // The empty default makes a missing key and a blank value take the same path to the fallback. A
  // value with other characters is returned untrimmed.
  std::string v = GetIniValue("General", key, "");
  const auto first = v.find_first_not_of(" \t");
  return first == std::string::npos ? fallback : v;
}

std::string HelpPage(const char* file) {
  return "file://" + platform::system::ProgramFolder() + "/help/QuilvatoneAudioEditor/" + file;
}

}  // namespace

std::string WebPageAddress(WebPage page) {
  switch (page) {
    case WebPage::Home:
      return SettingOr("HomePage", HelpPage("home.html"));
    case WebPage::Support:
      return SettingOr("SupportPage", HelpPage("support.html"));
    case WebPage::WhatsNew:
      return SettingOr("WhatsNewPage", HelpPage("whatsnew.html"));
    case WebPage::CdRipper:
      return SettingOr("CdRipperPage", HelpPage("cdripper.html"));
  }
  // Reached only by a value outside the four enumerators.
  return HelpPage("index.html");
}

std::string SupportMailAddress() { return SettingOr("SupportMail", "support@quilvatone.example"); }

}  // namespace editor::core
