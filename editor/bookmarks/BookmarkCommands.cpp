/*
 * Carries out the bookmark commands on the current file and binds them to their action names.
 * Commands that need one bookmark go through ChooseBookmark, which runs the manager in choose mode
 * and returns a 1-based number. Adding and deleting here change the slot's list directly, then set
 * BookmarksChanged and redraw; the other commands change the selection or view, or hand over to a
 * dialog.
 */
#include "editor/bookmarks/BookmarkCommands.h"

#include <optional>

#include "editor/bookmarks/BokMrkEdtModel.h"
#include "editor/bookmarks/BokMrkModel.h"
#include "editor/bookmarks/BokMrkSavModel.h"
#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/core/CommandActions.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::bookmarks {

namespace {

using editor::core::MonkSlot;

MonkSlot* CurrentSlot() { return CurrentFileSlot(); }

void Redraw(MonkSlot& s) {
  if (s.WavBox) s.WavBox->RefreshView();
}

void Fail(const std::string& text, const std::string& title) {
  platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, title);
}

// The manager in choose mode: the chosen bookmark (1..Count), or nothing.
std::optional<int32_t> ChooseBookmark(MonkSlot& s, const std::string& failTitle) {
  // Tested before the manager opens, as an empty list would show only a placeholder row there.
  if (s.BookmarkCount == 0) {
    Fail("No bookmark exists", failTitle);
    return std::nullopt;
  }
  BokMrkModel m;
  // Must be set before FillUpForm, which takes the caption from it.
  m.DowhatMode = 2;
  m.FillUpForm();
  platform::ui::ShowModal(m);
  // Row 0 is bookmark 1. The number counts in the list as the manager left it, which may have
  // sorted it, so callers read the bookmark only afterwards.
  const int32_t k = m.SelectedRow + 1;
  if (m.OkClicked && m.SelectedRow >= 0 && k <= s.BookmarkCount) return k;
  return std::nullopt;
}

}  // namespace

void AddBookmark(int32_t Source) {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  int32_t mode = 0;
  // The dialog's mode numbers differ from the sources: 0, 1, 2 and 3 become 1, 2, 4 and 3. A start
  // of 0 means there is no such range, as samples count from 1.
  switch (Source) {
    case 0:
      if (s->SelectionStart == 0) return Fail("No selection found", "Add BookMark Failed");
      mode = 1;
      break;
    case 1:
      mode = 2;
      break;
    case 2:
      if (s->RulerPlayStart == 0) return Fail("No play selection exists", "Add BookMark Failed");
      mode = 4;
      break;
    case 3:
      mode = 3;
      break;
    default:
      return;
  }
  BookmarkRec b;
  // Widened to 64 bits so that adding 1 can't overflow.
  b.Name = "New-" + std::to_string(int64_t{s->BookmarkCount} + 1);
  // The list is touched only once the dialog is accepted; until then the bookmark exists only in
  // b.
  if (!EditBookmarkDialog(mode, b)) return;
  AppendBookmark(*s, b);
  s->BookmarksChanged = true;
  Redraw(*s);
}

void ManageBookmarks() {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  BokMrkModel m;
  m.DowhatMode = 1;
  m.FillUpForm();
  platform::ui::ShowModal(m);
  // The manager hides itself through one of its buttons; a window closed any other way cancels.
  if (m.Visible) m.ManageCancel();
  Redraw(*s);
}

void SelectBookmarkRange() {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  const auto k = ChooseBookmark(*s, "Select bookmark failed");
  if (!k) return;
  const BookmarkRec& b = s->BookmarkList[static_cast<size_t>(*k)];
  s->SelectionStart = b.PositionFrom;
  // Type 1 is a point, so the selection starts and ends on it; type 2 takes the range's own end.
  // Any other type leaves SelectionEnd alone.
  if (b.Type == 1) s->SelectionEnd = b.PositionFrom;
  else if (b.Type == 2) s->SelectionEnd = b.PositionTo;
  if (s->WavBox) s->WavBox->SelectPrevNoteValues();
  Redraw(*s);
}

void SelectBookmark2() {}

void GoToBookmark() {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  const auto k = ChooseBookmark(*s, "Go to bookmark failed");
  if (!k) return;
  const BookmarkRec& b = s->BookmarkList[static_cast<size_t>(*k)];
  s->ViewStart = b.PositionFrom;
  // Both ends belong to the range: 100 to 199 shows 100 samples.
  if (b.Type == 2) s->ViewLength = b.PositionTo - b.PositionFrom + 1;
  s->ViewFitsFile = false;
  if (s->WavBox) s->WavBox->ViewPrevNoteValues();
  Redraw(*s);
}

void DeleteBookmarks(int32_t Mode) {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  if (s->BookmarkCount == 0) return Fail("No bookmark exists", "Delete bookmark failed");
  if (Mode == 0) {
    int32_t from = 0, to = 0, channel = 0;
    if (!editor::core::ConfirmSelection(from, to, channel, 2, "Delete Bookmarks")) return;
    // Fetched again because the confirmation may have changed which file is current or closed it.
    s = CurrentSlot();
    if (!s) return;
    // Starts with one element, since element 0 of a bookmark list is unused and bookmark 1 must
    // land at index 1.
    editor::core::BookmarkArray kept(1);
    for (int32_t k = 1; k <= s->BookmarkCount; ++k) {
      const BookmarkRec& b = s->BookmarkList[static_cast<size_t>(k)];
      // A range must lie wholly within the selection: with 100 to 500 selected, 400 to 600 is
      // kept.
      const bool inside = (b.Type == 1 && b.PositionFrom >= from && b.PositionFrom <= to) ||
                          (b.Type == 2 && b.PositionFrom >= from && b.PositionFrom <= to && b.PositionTo >= from &&
                           b.PositionTo <= to);
      if (!inside) kept.push_back(b);
    }
    const auto left = static_cast<int32_t>(kept.size()) - 1;
    // Returns before the slot is written, so the list and its changed flag stay as they were.
    if (left == s->BookmarkCount) return Fail("No bookmark found with in the selection", "Delete bookmark failed");
    s->BookmarkList = std::move(kept);
    s->BookmarkCount = left;
    // The old number could now point to another bookmark or past the end.
    s->CurrentBookmark = 0;
    s->BookmarksChanged = true;
    Redraw(*s);
  } else if (Mode == 1) {
    const auto k = ChooseBookmark(*s, "Delete bookmark failed");
    if (!k) return;
    RemoveBookmark(*s, *k);
    s->BookmarksChanged = true;
    Redraw(*s);
  }
}

void InstallBookmarkCommands() {
  using editor::core::BindAction;
  // The index is captured by value, as each action runs long after the loop has ended.
  for (int32_t i = 0; i <= 3; ++i)
    BindAction("AddBookmark(" + std::to_string(i) + ")", [i] { AddBookmark(i); });
  BindAction("ManageBookmarks", [] { ManageBookmarks(); });
  BindAction("SelectBookmarkRange", [] { SelectBookmarkRange(); });
  BindAction("SelectBookmark2", [] { SelectBookmark2(); });
  BindAction("GoToBookmark", [] { GoToBookmark(); });
  BindAction("DeleteBookmarks(0)", [] { DeleteBookmarks(0); });
  BindAction("DeleteBookmarks(1)", [] { DeleteBookmarks(1); });
  BindAction("File_SaveBookmarked_Mnu", [] { SaveBookmarkRanges(); });
}

}  // namespace editor::bookmarks
