/*
 * Carries out the buttons of two tool strips, one for the current bookmark and one for the
 * selection, on the visible file. A bookmark click must pass HasCurrent before Act touches the
 * list; the selection strip hands its work to the play callback, to named commands or to the
 * slot's WavBox. Where Act plays, selects or views a range, it writes the slot first and calls
 * WavBox and the window's callbacks afterwards, so they find the new state.
 */
#include "editor/editwindow/ToolStrips.h"

#include <exception>
#include <utility>

#include "editor/core/CommandActions.h"
#include "editor/core/slots/PlayContext.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"

namespace editor::editwindow {

using editor::core::BookmarkRec;
using editor::core::MonkSlot;

namespace {

MonkSlot* Visible() {
  MonkSlot* s = editor::core::FindMonkSlot(editor::core::VisibleMonkNo);
  return s && !s->SlotFree && s->FileMemo ? s : nullptr;
}

// Calling an empty std::function throws, so an unbound callback is skipped.
template <class F>
void Call(const F& f) {
  if (f) f();
}

}  // namespace

// The second number of an entry is the code Act switches on, which is why it does not run in
// order: 3 edits, 2 views, 1 selects.
const std::array<StripButton, 8>& BookmarkStripModel::Buttons() {
  static const std::array<StripButton, 8> kButtons = {{
      {0, 0, "Play BookMark", "This will play the current bookmark. (You can use 'Spacebar' key to stop)"},
      {30, 3, "Edit Bookmark", "Use this button to edit the current bookmark."},
      {60, 2, "View Bookmark", "This will zoom in to view the range of current bookmark."},
      {90, 1, "Select Bookmark", "This will select the range of current bookmark."},
      {120, 4, "Change color", "Use this button to change the color of the current bookmark."},
      {150, 6, "Make active", "Makes this bookmark as 'Active', to adjust with hotkeys while playing."},
      {180, 5, "Change height", "Use this to change the height of current bookmark."},
      {210, 7, "Delete Bookmark", "This will delete the current bookmark."},
  }};
  return kButtons;
}

// Bookmarks are numbered from 1 and entry 0 of the list is not one of them, so the list must be
// longer than the number. Passing this test is what makes the unchecked indexing in Act and the
// *Visible() in Click valid.
bool BookmarkStripModel::HasCurrent() {
  const MonkSlot* s = Visible();
  return s && s->FileMemo->WavWaveINos != 0 && s->CurrentBookmark >= 1 && s->CurrentBookmark <= s->BookmarkCount &&
         s->CurrentBookmark < static_cast<int32_t>(s->BookmarkList.size());
}

std::pair<int32_t, int32_t> BookmarkStripModel::Range(const BookmarkRec& b, int32_t length) {
  int32_t from = 0, to = 0;
  if (b.Type == 2) {
    from = b.PositionFrom;
    to = b.PositionTo;
  } else if (b.Type == 1) {
    from = b.PositionFrom;
    to = length;
  }
  if (from < 1) from = 1;
  if (to > length) to = length;
  if (to < from) from = 0;
  return {from, to};
}

// A height of 30 marks the third line; one that is no multiple of 10 marks none.
std::vector<std::string> BookmarkStripModel::HeightCaptions(int32_t height) {
  std::vector<std::string> captions;
  for (int32_t k = 1; k <= 10; ++k)
    captions.push_back(std::to_string(k * 10) + (k * 10 == height ? "% <---" : "%"));
  return captions;
}

void BookmarkStripModel::Click(int32_t index) {
  try {
    if (!HasCurrent()) {
      Call(HideSquares);
      return;
    }
    // The ones digit is the button and the tens choose the channel: 3 is edit with channel 1, 10
    // is play with channel 2.
    Act(*Visible(), index % 10, index >= 10 ? 2 : 1);
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, "Bookmark menu error");
  }
}

void BookmarkStripModel::Act(MonkSlot& slot, int32_t button, int32_t channel) {
  auto& list = slot.BookmarkList;
  const int32_t b = slot.CurrentBookmark;
  BookmarkRec& mark = list[static_cast<size_t>(b)];
  const auto& doc = *slot.FileMemo;
  const auto [from, to] = Range(mark, doc.WavWaveINos);
  switch (button) {
    case 0:  // play
      if (from == 0) return;
      slot.RulerPlayStart = from;
      slot.RulerPlayEnd = to;
      // Code 0 covers mono files and a selection of both channels; otherwise the channel taken
      // from the index is used.
      editor::core::PlayContext.PlayChannelCode = doc.WavFmtChannel == 1 || slot.BothChannelsSelected ? 0 : channel;
      if (slot.WavBox) slot.WavBox->RefreshPlayScale();
      if (Play) Play(11, 0);
      return;
    case 1:  // select
      if (from == 0) return;
      slot.SelectionStart = from;
      slot.SelectionEnd = to;
      slot.MouseSubMode = 0;
      slot.MouseMode = 0;
      if (slot.WavBox) {
        slot.WavBox->ResetMousePtrIcon();
        slot.WavBox->SelectPrevNoteValues();
      }
      Call(Redraw);
      return;
    case 2:  // view
      if (from == 0) return;
      slot.ViewFitsFile = false;
      slot.ViewStart = from;
      // Both ends count: 200..299 gives a length of 100.
      slot.ViewLength = to - from + 1;
      if (slot.WavBox) slot.WavBox->ViewPrevNoteValues();
      Call(Redraw);
      return;
    case 3: {  // edit
      // The dialog works on a copy, so a cancelled edit leaves the list as it was.
      BookmarkRec copy = mark;
      Call(HideSquares);
      if (EditBookmarkDialog && EditBookmarkDialog(copy)) {
        list[static_cast<size_t>(b)] = copy;
        slot.BookmarksChanged = true;
        Call(Redraw);
      }
      return;
    }
    case 4: {  // colour; a cancelled chooser changes nothing
      const auto colour = platform::ui::CommonDialogs::Get().ChooseColor(static_cast<uint32_t>(mark.Color),
                                                                         editor::core::kBookmarkColorTitle);
      if (!colour) return;
      mark.Color = static_cast<int32_t>(*colour);
      slot.BookmarksChanged = true;
      Call(Redraw);
      return;
    }
    case 5: {  // height
      const int chosen = ChooseHeight ? ChooseHeight(HeightCaptions(mark.Height)) : -1;
      // Choices count from 0 in the order of HeightCaptions, so 2 sets 30; an unbound chooser
      // gives -1 and ends here.
      if (chosen < 0 || chosen > 9) return;
      mark.Height = (chosen + 1) * 10;
      slot.BookmarksChanged = true;
      Call(HideSquares);
      Call(Redraw);
      return;
    }
    case 6:  // make active: the last entry is the active one
      // A swap leaves the other bookmarks at their numbers; with the current one already last it
      // changes nothing.
      std::swap(list[static_cast<size_t>(b)], list[static_cast<size_t>(slot.BookmarkCount)]);
      Call(HideSquares);
      return;
    case 7:  // delete, without a question
      // From here on mark must not be used, as erasing invalidates it. Deleting 2 of 3 moves entry
      // 3 down to 2 and leaves a count of 2 with a list of 3 entries, entry 0 included.
      list.erase(list.begin() + b);
      slot.BookmarkCount -= 1;
      list.resize(static_cast<size_t>(slot.BookmarkCount) + 1);
      slot.BookmarksChanged = true;
      Call(Redraw);
      Call(HideSquares);
      return;
    default:
      return;
  }
}

const std::array<StripButton, 6>& FlagStripModel::Buttons() {
  static const std::array<StripButton, 6> kButtons = {{
      {0, 0, "Play Selection", "This will play the current selection. (You can use 'Spacebar' key to stop)"},
      {30, 7, "Stop", "This will stop the currently playing audio."},
      {60, 1, "View", "This will zoom in to view the range of current selection."},
      {90, 2, "Add to Bookmark", "Use this button to add the current selection to bookmark."},
      {120, 3, "Enter value", "Use the drop down arrow to adjust the current selection by entering values."},
      {150, 4, "Clear selection", "This will cancel/clear the current selection."},
  }};
  return kButtons;
}

// Only the ones digit counts, so indexes 10 apart act alike; the codes are the second numbers in
// Buttons.
void FlagStripModel::Click(int32_t index) {
  switch (index % 10) {
    case 0:
      if (Play) Play(1, 0);
      return;
    case 7:
      if (Play) Play(2, 0);
      return;
    case 1:
      editor::core::RunAction("ViewCommand(5)");
      return;
    case 2:
      editor::core::RunAction("AddBookmark(0)");
      return;
    case 3:
      // Mode 3 is bound by BindEnterValueActions and opens the start-and-end dialog.
      editor::core::RunAction("EnterSelectionValues(3)");
      return;
    case 4:
      if (MonkSlot* s = Visible(); s && s->WavBox) s->WavBox->ClearSelection();
      return;
    default:
      return;
  }
}

}  // namespace editor::editwindow
