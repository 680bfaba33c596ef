#pragma once
#include <cstdint>

namespace editor::mainwindow {

// What a page that the browser could not open shows: the Help menu's and the tab menu's items say
// so ("Could not open the page" and its address), the About box's links show nothing.
enum class PageFailure { Said, Unsaid };
// Opens one of the maker's pages in the web browser: 0 home, 1 support, 3 what's new; other
// numbers open nothing. Returns at once; the browser's verdict comes later (platform::help::OpenPage).
void OpenWebPage(int16_t page, PageFailure failure = PageFailure::Said);
// Asks whether to go to the CD-ripper page (OK and Cancel) and opens it on OK; a page that cannot
// be opened is said.
void ShowCdRipperLink();
// The mail link of the About box: "mailto:<support address>?subject=<percent-encoded subject>".
void MailSupport();

}  // namespace editor::mainwindow
