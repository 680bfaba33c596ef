/*
 * Runs the bookmark list of the current file's slot behind a window that either manages the list
 * or chooses from it (DowhatMode 2). FillUpForm takes a backup and fills Rows; adding, editing,
 * deleting and loading then work on the slot itself and refill, which sorts the list, settles
 * CurrentBookmark and shows that bookmark's properties. Since changes reach the slot at once,
 * ManageOk only has to flag them, while ManageCancel puts the backup back. CurrentBookmark counts
 * from 1, with 0 for none, whereas SelectedRow counts from 0.
 */
#include "editor/bookmarks/BokMrkModel.h"

#include <algorithm>
#include <filesystem>

#include "editor/bookmarks/BokMrkEdtModel.h"
#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/bookmarks/OpenSaveBookClass.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"

namespace editor::bookmarks {

namespace {

using editor::core::MonkSlot;

MonkSlot* CurrentSlot() { return CurrentFileSlot(); }

// Bookmarks stand at BookmarkList[1] to BookmarkList[BookmarkCount], and with a count of 0 no
// number passes. This must hold before CurrentBookmark is used as an index.
bool Valid(const MonkSlot& s) { return s.CurrentBookmark >= 1 && s.CurrentBookmark <= s.BookmarkCount; }

// The current file's slot when one of its bookmarks is chosen; otherwise the user is told
// "Select a bookmark to <Verb>" and there is none.
MonkSlot* ChosenBookmarkSlot(const char* verb) {
  MonkSlot* s = CurrentSlot();
  if (s && Valid(*s)) return s;
  platform::ui::MsgBox(std::string("Select a bookmark to ") + verb);
  return nullptr;
}

std::string Seconds(int32_t position, int32_t rate) {
  return editor::core::FormatFixed(rate > 0 ? static_cast<double>(position) / rate : 0.0, 3);
}

// The file title less its last three characters, then "QvBok": "song.wav" gives "song.QvBok".
std::string ProposedName(const MonkSlot& s) {
  const std::string& t = s.Title;
  // A title of three characters or fewer gives plain "QvBok".
  return (t.size() > 3 ? t.substr(0, t.size() - 3) : std::string()) + "QvBok";
}

}  // namespace

void BokMrkModel::FillUpForm() {
  Caption = DowhatMode == 2 ? kChooseCaption : kManageCaption;
  // Taken before FillBookmarkList sorts the list, so that a cancel brings back the former order as
  // well.
  if (MonkSlot* s = CurrentSlot()) backup_ = editor::core::TakeBookmarkList(*s);
  Visible = true;
  FillBookmarkList();
}

void BokMrkModel::FillBookmarkList() {
  Rows.clear();
  MonkSlot* s = CurrentSlot();
  if (!s) {
    SelectedRow = -1;
    ShowBookmarkProperties();
    return;
  }
  if (s->BookmarkCount > 0) {
    editor::core::SortBookmarks(s->BookmarkList, s->BookmarkCount, s->CurrentBookmark);
    for (int32_t k = 1; k <= s->BookmarkCount; ++k) Rows.push_back(s->BookmarkList[static_cast<size_t>(k)].Name);
  } else {
    Rows.push_back(kNoBookmark);
  }
  // With an empty list the range is 0 to 0, so CurrentBookmark is 0 and SelectedRow -1, which
  // leaves the placeholder row unselected. Otherwise 0 becomes 1 and a number past the end becomes
  // the last.
  s->CurrentBookmark = std::clamp(s->CurrentBookmark, std::min(1, s->BookmarkCount), s->BookmarkCount);
  SelectedRow = s->CurrentBookmark - 1;
  ShowBookmarkProperties();
}

void BokMrkModel::ShowBookmarkProperties() {
  MonkSlot* s = CurrentSlot();
  // While this is set, NameChanged and RemarkChanged write nothing back to the record.
  filling_ = true;
  if (s && Valid(*s)) {
    const auto& b = s->BookmarkList[static_cast<size_t>(s->CurrentBookmark)];
    NameLbl = "Name:";
    RemarkLbl = "Remark:";
    NameTxt = b.Name;
    RemarkTxt = b.Remark;
    PropertiesShown = true;
    const int32_t rate = s->FileMemo ? s->FileMemo->WavFmtFreq : 0;
    PosiLbl[0] = std::to_string(b.PositionFrom);
    PosiLbl[1] = Seconds(b.PositionFrom, rate) + " Sec";
    if (b.Type == 1) {
      PosiLbl[2].clear();
      PosiLbl[3].clear();
      FromToLbl[2].clear();
      FromToLbl[1] = "At:";
      PosiLbl[4] = "(One Position)";
    } else {
      PosiLbl[2] = std::to_string(b.PositionTo);
      PosiLbl[3] = Seconds(b.PositionTo, rate) + " Sec";
      FromToLbl[1] = "From:";
      FromToLbl[2] = "To:";
      // Both ends belong to the range: 1 to 44100 at a rate of 44100 is 44100 samples, shown as
      // 1.000 Sec.
      PosiLbl[4] = "Duration: " + Seconds(b.PositionTo - b.PositionFrom + 1, rate) + " Sec";
    }
    ShapeColor = b.Color;
    const double tpp = TwipsPerPixel > 0 ? TwipsPerPixel : 15;
    // Height 80 gives 540 twips, or 36 pixels at 15 twips each. The bounds are then 4 and 40, so
    // height 100, which works out at 44, is cut to 40.
    const double u = editor::core::RoundHalfEven((b.Height * 6.0 + 60) / tpp);
    ShapeU = static_cast<int32_t>(std::clamp(u, editor::core::RoundHalfEven(60 / tpp), editor::core::RoundHalfEven(600 / tpp)));
  } else {
    if (s) s->CurrentBookmark = 0;
    NameLbl = s && s->BookmarkCount > 0 ? "Select an item in the list," : "Add a bookmark,";
    RemarkLbl = "to see its property here.";
    PropertiesShown = false;
    FromToLbl = {};
    PosiLbl = {};
  }
  filling_ = false;
  Notify();
}

void BokMrkModel::SelectRow(int32_t row) {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  SelectedRow = row;
  // Row 2 is bookmark 3, and a row of -1 is taken as bookmark 1. The placeholder row of an empty
  // list chooses nothing.
  if (s->BookmarkCount > 0) s->CurrentBookmark = std::clamp(row + 1, 1, s->BookmarkCount);
  ShowBookmarkProperties();
}

void BokMrkModel::NameChanged(const std::string& text) {
  NameTxt = text;
  MonkSlot* s = CurrentSlot();
  // Outside manage mode (1), typing changes only the text shown. In it, each change goes straight
  // into the slot's record, and Rows keeps the old name until the next refill.
  if (filling_ || DowhatMode != 1 || !s || !Valid(*s)) return;
  s->BookmarkList[static_cast<size_t>(s->CurrentBookmark)].Name = text;
}

void BokMrkModel::RemarkChanged(const std::string& text) {
  RemarkTxt = text;
  MonkSlot* s = CurrentSlot();
  if (filling_ || DowhatMode != 1 || !s || !Valid(*s)) return;
  s->BookmarkList[static_cast<size_t>(s->CurrentBookmark)].Remark = text;
}

void BokMrkModel::Add() {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  BookmarkRec b;
  // Widened to 64 bits so that adding 1 cannot overflow; with 3 bookmarks the name is "New-4".
  b.Name = "New-" + std::to_string(int64_t{s->BookmarkCount} + 1);
  if (EditBookmarkDialog(3, b)) {
    AppendBookmark(*s, b);
    s->CurrentBookmark = s->BookmarkCount;
  }
  FillBookmarkList();
}

void BokMrkModel::Edit() {
  MonkSlot* s = ChosenBookmarkSlot("edit");
  if (!s) return;
  // The dialog works on a copy, so a cancel leaves the slot's record untouched.
  BookmarkRec copy = s->BookmarkList[static_cast<size_t>(s->CurrentBookmark)];
  if (!EditBookmarkDialog(0, copy)) return;
  s->BookmarkList[static_cast<size_t>(s->CurrentBookmark)] = copy;
  FillBookmarkList();
}

void BokMrkModel::Delete() {
  MonkSlot* s = ChosenBookmarkSlot("delete");
  if (!s) return;
  const int32_t c = s->CurrentBookmark;
  if (!platform::ui::AskYesNo("Delete bookmark " + s->BookmarkList[static_cast<size_t>(c)].Name + " ?")) return;
  RemoveBookmark(*s, c);
  // The number is kept, so the bookmark that followed is chosen next: deleting 2 of 5 keeps 2,
  // deleting 5 of 5 gives 4, and deleting the only one gives 0.
  s->CurrentBookmark = std::clamp(c, std::min(1, s->BookmarkCount), s->BookmarkCount);
  FillBookmarkList();
}

void BokMrkModel::Save() {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  std::optional<std::string> name;
  try {
    platform::ui::FileDialogOptions o;
    o.title = "Choose file name to save bookmark";
    o.filter = "Quilvatone Audio Bookmark files (*.QvBok)|*.qvbok|All files (*.*)|*.*";
    o.defaultExt = "QvBok";
    o.fileName = ProposedName(*s);
    o.overwritePrompt = true;
    name = platform::ui::CommonDialogs::Get().SaveFile(o);
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, "Save Bookmark Error");
    return;
  }
  // No name means the user cancelled, which ends quietly; only an exception brings up the error
  // box.
  if (!name) return;
  OpenSaveBookClass().SaveTimeLine(*name, editor::core::CurrentMonkNo);
}

void BokMrkModel::Load() {
  MonkSlot* s = CurrentSlot();
  if (!s) return;
  std::optional<std::string> name;
  bool exists = false;
  try {
    platform::ui::FileDialogOptions o;
    o.title = "Choose a file to load bookmark";
    o.filter = "Quilvatone Audio Bookmark files (*.QvBok)|*.qvbok;*.bok|All files (*.*)|*.*";
    o.defaultExt = "QvBok";
    o.fileName = ProposedName(*s);
    o.overwritePrompt = false;
    name = platform::ui::CommonDialogs::Get().OpenFile(o);
    if (!name) return;
    std::error_code ec;
    // With an error code passed in, a failing lookup does not throw but reads as false, and so
    // ends in "File Not found".
    exists = std::filesystem::is_regular_file(*name, ec);
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, "Load Bookmark Error");
    return;
  }
  if (!exists) {
    platform::ui::MsgBox("File Not found");
    return;
  }
  OpenSaveBookClass().LoadTimeLine(*name, editor::core::CurrentMonkNo);
  // Rows and the properties still show the list from before the load, so they are rebuilt here.
  FillBookmarkList();
}

void BokMrkModel::ManageOk() {
  if (MonkSlot* s = CurrentSlot()) {
    s->CurrentBookmark = 0;
    // Set on every OK, whether or not a bookmark was altered.
    s->BookmarksChanged = true;
  }
  Visible = false;
}

void BokMrkModel::ManageCancel() {
  // Undoes added, edited, deleted and retyped bookmarks alike, since all of them were written
  // straight to the slot.
  if (MonkSlot* s = CurrentSlot()) editor::core::PutBookmarkList(*s, backup_);
  Visible = false;
}

void BokMrkModel::ChooseOk() {
  // Tells only that the choice was accepted; the choice itself is the slot's CurrentBookmark, and
  // the list is not flagged as changed.
  OkClicked = true;
  Visible = false;
}

void BokMrkModel::ChooseCancel() {
  OkClicked = false;
  Visible = false;
}

}  // namespace editor::bookmarks
