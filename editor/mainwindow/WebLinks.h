#pragma once
#include <cstdint>

namespace editor::mainwindow {

// Opens one of the maker's pages in the web browser: 0 home, 1 support, 3 what's new; other
// numbers open nothing.
void OpenWebPage(int16_t page);
// Asks whether to go to the CD-ripper page (OK and Cancel) and opens it on OK.
void ShowCdRipperLink();
// The mail link of the About box: "mailto:<support address>?subject=<percent-encoded subject>".
void MailSupport();

}  // namespace editor::mainwindow
