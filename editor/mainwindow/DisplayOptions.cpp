/*
 * Carries out the frame menus' display choices: a handler stores the choice in the shared
 * settings, moves the check marks where the menu table is passed in, and brings the views or
 * read-outs up to date. Some choices are written to the ini store at once, others only change the
 * settings here. Commands that need the current file get it through CurrentFile and do nothing
 * without one. The tag editor and help commands sit beside them and leave the display settings
 * alone.
 */
#include "editor/mainwindow/DisplayOptions.h"

#include <algorithm>
#include <cmath>

#include "editor/controls/TextQuestion.h"
#include "editor/core/Neighbours.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/display/DisplayMod.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "editor/tags/ID3Model.h"
#include "editor/tags/Id3v1.h"
#include "editor/tags/Id3v2Front.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Messages.h"

namespace editor::mainwindow {

using editor::core::MenuItemName;
using editor::core::MonkSlot;

int32_t MenuItemHelpContextID = 0;

namespace {

// Null covers three cases: no slot under the current number, a freed slot, and a slot without a
// FileMemo.
MonkSlot* CurrentFile() {
  MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  return s && !s->SlotFree && s->FileMemo ? s : nullptr;
}

// Both ends are included; a Checked value outside From..To clears the whole group.
void CheckOnly(editor::core::MenuItems& menu, const char* item, int32_t from, int32_t to, int32_t checked) {
  for (int32_t i = from; i <= to; ++i) menu[MenuItemName(item, i)].Checked = i == checked;
}

}  // namespace

void RefreshOpenViews() {
  for (int32_t i = 1; i <= editor::core::MonkSlotCount; ++i) {
    MonkSlot& s = editor::core::MonkSlots[static_cast<size_t>(i)];
    if (!s.SlotFree && s.WavBox) s.WavBox->RefreshView();
  }
}

void BookmarkShowClick(editor::core::MenuItems& menu, int32_t index) {
  auto& settings = editor::core::Settings();
  settings.BmStyle = index;
  CheckOnly(menu, "Bookmark_Show_Mnu", 0, 2, index);
  menu["Bookmark_ShowRem_Mnu"].Enabled = index != 0;
  RefreshOpenViews();
}

void BookmarkShowRemClick(editor::core::MenuItems& menu) {
  auto& settings = editor::core::Settings();
  settings.BmRemarkVis = !settings.BmRemarkVis;
  menu["Bookmark_ShowRem_Mnu"].Checked = settings.BmRemarkVis;
  RefreshOpenViews();
}

void DisplayToggleClick(editor::core::MenuItems& menu, int32_t index) {
  // Tested first, so without a file the setting, the marks and the ini value stay unchanged.
  if (!CurrentFile()) return;
  editor::core::Settings().ShowHhmmss = index;
  CheckOnly(menu, "DisplayToggleMnu", 0, 1, index);
  editor::core::Display().ShowSelectionViewInfo(false);
  editor::core::SetIniValue("General", "ShowHhmmss", std::to_string(index));
}

void HeightDisplayToggleClick(int32_t index) {
  auto& settings = editor::core::Settings();
  settings.DisplayYHeightOption = index;
  editor::core::SetIniValue("General", "DisplayYHeightOption", std::to_string(index));
  // The unit is already stored and written, so cancelling the question below still leaves dB
  // chosen, with the old reference.
  if (index != 2) return;
  const std::string current = std::to_string(settings.DisplayYHeightDbVal);
  const std::optional<std::string> answer = editor::controls::AskText(
      "Change DB Height",
      "Please enter maximum DB value as a reference\r\nMinimum " + std::to_string(kDbReferenceMin) + ", Maximum " +
          std::to_string(kDbReferenceMax) + "\r\nNormally you can use 100",
      current,
      editor::controls::QuestionSlider{static_cast<double>(kDbReferenceMin), static_cast<double>(kDbReferenceMax),
                                       static_cast<double>(settings.DisplayYHeightDbVal)});
  const std::string text = answer.value_or("");
  if (text.empty()) return;
  // The limit is applied before the cast, so a huge entry cannot overflow int32_t. 62.5 rounds to
  // 62, 150 becomes 100 and 5 becomes 20.
  const double value = editor::core::RoundHalfEven(editor::core::LeadingNumber(text).value);
  const int32_t ref = static_cast<int32_t>(std::clamp(value, double{kDbReferenceMin}, double{kDbReferenceMax}));
  settings.DisplayYHeightDbVal = ref;
  // Dividing by ln 10 turns a natural logarithm into a base-10 one: a reference of 100 gives about
  // 43.43.
  settings.DbHeightFactor = ref / std::log(10.0);
  editor::core::SetIniValue("General", "DisplayYHeightDbVal", std::to_string(ref));
}

void BookmrkHeightPopClick(int32_t index) {
  MonkSlot* s = CurrentFile();
  if (!s) return;
  auto& display = editor::display::WaveDisplay();
  const int32_t b = s->CurrentBookmark;
  // Bookmarks count from 1, so the list must be longer than the bookmark's number; its size is
  // checked as well as BookmarkCount.
  if (s->FileMemo->WavWaveINos != 0 && b >= 1 && s->BookmarkCount >= b &&
      b < static_cast<int32_t>(s->BookmarkList.size())) {
    s->BookmarkList[static_cast<size_t>(b)].Height = index * 10;
    s->BookmarksChanged = true;
    display.BmToolBarPic[1].Visible = display.BmToolBarPic[2].Visible = false;
    if (s->WavBox) s->WavBox->RefreshView();
  } else {
    display.BookMrkSqrPic[1].Visible = display.BookMrkSqrPic[2].Visible = false;
  }
}

void EffectNoisSampleClick(editor::core::MenuItems& menu, int32_t index) {
  editor::core::Settings().NoiseSampleSize = index;
  CheckOnly(menu, "EffectNoisSampleMnu", 1, 3, index);
}

void ShowFileProperties() {
  const int32_t no = editor::core::CurrentMonkNo;
  MonkSlot* s = CurrentFile();
  if (!s) return;
  const std::string path = s->FullPath;
  if (editor::core::GetFileExtension(path) != "mp3") {
    platform::ui::MsgBox("ID3 tag file properties are added only to mp3 file\r\nSave the file as mp3 and then try this.",
                         platform::ui::MsgButtons::Ok);
    return;
  }
  editor::tags::ShowTagEditor(path);
  // The editor may have written both tags: the slot's copies follow the file, so that the next
  // save as MP3 does not put the tags read at open back over the edit.
  s = editor::core::FindMonkSlot(no);
  // The slot may have been freed or hold another file by now, and then the tags of this path do
  // not belong in it.
  if (!s || s->SlotFree || s->FullPath != path) return;
  editor::core::Id3v1Record tag;
  s->HasMp3Tag = editor::tags::ReadId3v1Tag(path, tag);
  // Without an ID3v1 tag in the file an empty record replaces the old one, so a removed tag does
  // not linger.
  s->Mp3Tag = s->HasMp3Tag ? tag : editor::core::Id3v1Record{};
  s->Mp3FrontTag = editor::tags::ReadId3v2Front(path);
}

void HelpMnuClick(int32_t index) {
  static constexpr int32_t kContexts[] = {100, platform::help::kTopicFaq, platform::help::kTopicFeatures,
                                         platform::help::kTopicLicense};
  if (index >= 0 && index <= 3) MenuItemHelpContextID = kContexts[index];
  // An index outside 0..3 opens the stored context, which is 0 at program start.
  platform::help::ShowHelpTopic(MenuItemHelpContextID);
}

}  // namespace editor::mainwindow
