#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/slots/BookmarkRec.h"
#include "platform/ui/Clock.h"

namespace editor::bookmarks {

using editor::core::BookmarkRec;

// The bookmark files of open files. A file holds seven header lines (CR LF ended), "Data=", the
// bookmark array as little-endian 32-bit integers, a 32-bit 0 and CR LF "EOF". The older ".bok"
// form (the array alone, without colours and heights) is read, never written. Keeps no state:
// make one per call.
class OpenSaveBookClass {
 public:
  // Writes the bookmarks of slot MnkNo to FileName1 through a file beside it that replaces it only
  // when complete, then removes the ".bok" twin. With no bookmarks FileName1 and its twin are
  // removed. False after the failure message "Error Saving Bookmark File"; the old files stay.
  bool SaveTimeLine(const std::string& FileName1, int32_t MnkNo);
  // Reads a bookmark file of either form into slot MnkNo's list: appended when the list is empty,
  // otherwise as the load question answers (add, replace or nothing). Problems are shown.
  void LoadTimeLine(const std::string& File1, int32_t MnkNo);
};

// The bytes of a bookmark file holding Bookmarks 1 to Count, stamped When.
std::vector<char> BookmarkFileBytes(const std::vector<BookmarkRec>& bookmarks, int32_t count,
                                    const platform::ui::LocalDateTime& when);

// The legacy twin of a bookmark file name ending in "QvBok" (any case): "take.QvBok" gives
// "take.bok"; other names have none ("").
std::string LegacyBookmarkTwin(const std::string& name);

}  // namespace editor::bookmarks
