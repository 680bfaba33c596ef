#pragma once
#include <cstdint>
#include <string>

namespace editor::bookmarks {

// The bookmark commands on the current file (CurrentMonkNo); each does nothing without one.
// Source: 0 the selection, 1 the view, 2 the range played last, 3 entered values.
void AddBookmark(int32_t Source);
// Opens the manager, then redraws the file.
void ManageBookmarks();
// Chooses a bookmark and selects its point or range.
void SelectBookmarkRange();
// "Select with two Bookmarks": does nothing.
void SelectBookmark2();
// Chooses a bookmark and shows it: a range becomes the view, a point keeps the view's length.
void GoToBookmark();
// Mode 0: deletes the bookmarks inside the confirmed selection; 1: one chosen from the list.
void DeleteBookmarks(int32_t Mode);

// Binds the bookmark commands' items: "AddBookmark(0)" to "AddBookmark(3)", "ManageBookmarks",
// "SelectBookmarkRange", "SelectBookmark2", "GoToBookmark", "DeleteBookmarks(0)",
// "DeleteBookmarks(1)" and "File_SaveBookmarked_Mnu" (SaveBookmarkRanges).
void InstallBookmarkCommands();

}  // namespace editor::bookmarks
