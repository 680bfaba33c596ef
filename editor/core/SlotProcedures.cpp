/*
 * Fills numbered editing slots with silence or with a loaded audio file, and tells whether a slot
 * is still an untouched new file. Both ways of filling reset the same view and selection state,
 * clear the changed flags once the content is in place, and finish through SettleController. A
 * failed load falls back to NewFileSlot on the same slot. Slots live in a table that can move when
 * it grows, so the code finds them again by number after longer calls instead of trusting an old
 * pointer.
 */
#include "editor/core/SlotProcedures.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>

#include "editor/core/Neighbours.h"
#include "editor/core/WavBoxController.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/tags/Id3v1.h"
#include "editor/tags/Id3v2Front.h"
#include "platform/ui/Pointer.h"

namespace editor::core {

using editor::store::FileMemoClass;

namespace {

constexpr const char* kUntitled = "_new";

// Ten seconds at Rate, and at least 10,000 samples.
int32_t DefaultLength(int32_t rate) {
  // Computed in 64 bits so that a huge rate cannot overflow before the cap. A rate of 44100 gives
  // 441000 samples; 800 gives 8000, raised to 10000.
  const int64_t length = std::max<int64_t>(int64_t{rate} * 10, 10000);
  return static_cast<int32_t>(std::min<int64_t>(length, INT32_MAX));
}

// The folder part joined with a file name by one "/".
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string AbsoluteFolder(const std::string& folder) {
  // An empty folder stays empty instead of becoming the current directory, and a failed lookup
  // returns the folder as given.
  if (folder.empty() || folder.front() == '/') return folder;
  std::error_code ec;
  auto abs = std::filesystem::absolute(folder, ec);
  return ec ? folder : abs.string();
}

// Resets that a new file and a loaded file share.
void ResetViewAndSelection(MonkSlot& s) {
  s.SelectedChannel = 0;
  s.PixelsPerSample = s.AmplitudeScale = s.WaveCenterY = s.WaveHeight = 0;
  s.BookmarkBandBottom = s.BookmarkBandHeight = 0;
  s.RulerPlayStart = s.RulerPlayEnd = 0;
  s.BothChannelsSelected = true;
  s.ViewStart = 0;
  s.DrawnWidth = 0;
  s.SelectionStart = s.SelectionEnd = 0;
  s.ViewFitsFile = true;
  s.ViewLength = 0;
  s.ZoomFrom = s.ZoomTo = 0;
  s.MouseSubMode = s.MouseMode = 0;
  s.MouseLineOn = true;
  s.Mp3ParamsConfirmed = false;
  s.SelectionHistoryIndex = s.ViewHistoryIndex = 0;
  s.HasMp3Tag = false;
  s.Mp3FrontTag.clear();
}

void ClearBookmarks(MonkSlot& s) {
  s.BookmarkCount = 0;
  // Element 0 is a placeholder, because bookmarks are numbered from 1; an empty list therefore
  // still has one element.
  s.BookmarkList.assign(1, BookmarkRec{});
}

// The four controller calls that end both procedures.
void SettleController(int32_t monkNo) {
  MonkSlot* s = FindMonkSlot(monkNo);
  if (!s || !s->WavBox) return;
  auto box = s->WavBox;  // the slot table may move while the calls run
  box->SetBoxCaption();
  box->SetMainMenuForThis();
  box->RefreshView();
  box->ViewPrevNoteValues();
}

// Takes the first free slot, or appends one, and gives it a new document and controller.
int32_t TakeSlot() {
  int32_t no = 0;
  const int32_t count = MonkSlotCount;
  for (int32_t i = 1; i <= count; ++i)
    if (MonkSlots[static_cast<size_t>(i)].SlotFree) {
      no = i;
      break;
    }
  if (no == 0) {
    ++MonkSlotCount;
    // One element more than the count, since slot numbers start at 1. Resizing can move the table,
    // so the reference below is taken only afterwards, and references held by callers become
    // invalid.
    MonkSlots.resize(static_cast<size_t>(MonkSlotCount) + 1);
    no = MonkSlotCount;
  }
  MonkSlot& s = MonkSlots[static_cast<size_t>(no)];
  s.SlotFree = false;
  s.FileMemo = std::make_shared<FileMemoClass>();
  auto box = std::make_shared<WavBoxController>();
  s.WavBox = box;
  s.FileMemo->ThisMonkNo = no;
  box->ThisMonkNo = no;
  box->WatchDocument(*s.FileMemo);
  box->InitializeBox();
  s.SlotFree = false;
  return no;
}

// Compares with lower-case extensions. An unknown one answers false, which OpenFileIntoSlot treats
// like a failed load. ProgressShare is set before the loader starts, and only for wav and mp3.
bool LoadByExtension(FileMemoClass& doc, const std::string& path, const std::string& ext) {
  editor::files::OpenSaveClass loader;
  if (ext == "wav") {
    ProgressShare = 0;
    return loader.FileLoadWave(doc, path);
  }
  if (ext == "mp3") {
    ProgressShare = 0.95f;
    return loader.FileLoadMp3(doc, path);
  }
  if (ext == "au") return loader.FileLoadAuSnd(doc, path);
  if (ext == "raw" || ext == "snd") return loader.FileLoadRaw(doc, path);
  return false;
}

}  // namespace

void NewFileSlot(int32_t& MonkNo, int32_t Rate, int32_t Bits, int32_t Channels, int32_t Length) {
  if (MonkNo == 0) MonkNo = TakeSlot();
  MonkSlot* slot = FindMonkSlot(MonkNo);
  // A number without a slot changes nothing.
  if (!slot) return;
  if (!slot->FileMemo || !slot->WavBox) {
    // A slot number whose objects are gone (a closed slot named directly) gets both anew.
    slot->FileMemo = std::make_shared<FileMemoClass>();
    slot->FileMemo->ThisMonkNo = MonkNo;
    auto box = std::make_shared<WavBoxController>();
    slot->WavBox = box;
    box->ThisMonkNo = MonkNo;
    box->WatchDocument(*slot->FileMemo);
    box->InitializeBox();
  }
  slot->SlotFree = false;
  const EditorSettings& defaults = Settings();

  // Counters are raised before use, so a later file gets a higher serial and stamp than an earlier
  // one.
  slot->CreationSerial = ++CreationCounter;
  slot->LastUsedStamp = ++UseCounter;
  slot->TabPosition = 0;
  slot->TabFolded = false;

  auto doc = slot->FileMemo;
  doc->StorageReset();
  doc->WavFmtFreq = Rate ? Rate : defaults.SamplingRate;
  doc->WavFmtBits = Bits ? Bits : defaults.Bits;
  doc->WavFmtChannel = Channels ? Channels : defaults.Channel;
  const int32_t length = Length ? Length : DefaultLength(doc->WavFmtFreq);

  ResetViewAndSelection(*slot);

  editor::store::BlkCarrBuffClass left;
  left.ReDimSize(length);
  std::unique_ptr<editor::store::BlkCarrBuffClass> right;
  // Work channel 0 addresses both channels and needs the right buffer; 1 is used for mono, where
  // the right buffer stays null.
  int32_t workChn = 1;
  if (doc->WavFmtChannel == 2) {
    right = std::make_unique<editor::store::BlkCarrBuffClass>();
    right->ReDimSize(length);
    workChn = 0;
  }
  // Undo is off only around this insert, so the initial silence cannot be undone.
  doc->SwitchUndoOff = true;
  doc->WaveDataInsert(1, workChn, &left, right.get(), "", false);
  doc->SwitchUndoOff = false;

  slot = FindMonkSlot(MonkNo);
  ClearBookmarks(*slot);
  // Must follow ResetViewAndSelection, which set both view fields to 0. The length is read back
  // from the document after the insert.
  slot->ViewLength = doc->WavWaveINos;
  slot->ViewStart = 1;
  slot->Title = kUntitled;
  slot->FullPath = JoinPath(defaults.LastWaveDir, kUntitled);
  // Cleared after the insert, so that the silence does not count as an unsaved change;
  // IsBlankNewFile depends on this.
  doc->DataChanged = false;
  slot->BookmarksChanged = false;

  SettleController(MonkNo);
}

bool OpenFileIntoSlot(const std::string& Folder, const std::string& FileName, int32_t MonkNo) {
  MonkSlot* slot = FindMonkSlot(MonkNo);
  if (!slot || !slot->FileMemo) return false;
  const std::string folder = AbsoluteFolder(Folder);
  // Stored before the load, because after a failure NewFileSlot builds the untitled file's path
  // from it.
  Settings().LastWaveDir = folder;
  const std::string path = JoinPath(folder, FileName);
  const std::string ext = GetFileExtension(path);

  bool loaded = false;
  {
    platform::ui::WaitPointerScope wait;
    auto doc = slot->FileMemo;  // kept alive through the load
    loaded = LoadByExtension(*doc, path, ext);
  }

  slot = FindMonkSlot(MonkNo);
  if (loaded) {
    slot->Title = FileName;
    slot->FullPath = path;
    // Has to come before the tags are read, since it also clears HasMp3Tag and Mp3FrontTag.
    ResetViewAndSelection(*slot);
    if (ext == "mp3") slot->HasMp3Tag = editor::tags::ReadId3v1Tag(path, slot->Mp3Tag);
    slot->Mp3FrontTag = ext == "mp3" ? editor::tags::ReadId3v2Front(path) : std::string();
    ClearBookmarks(*slot);
    slot->CurrentBookmark = 0;

    std::string side = BookmarkSideFileName(path);
    // Falls back to the other side file name by replacing the five letters of "QvBok":
    // "clip.QvBok" becomes "clip.bok".
    if (!FileExists(side) && side.size() >= 5) side = side.substr(0, side.size() - 5) + "bok";
    if (FileExists(side)) FileCommands().LoadTimeLine(side, MonkNo);

    slot = FindMonkSlot(MonkNo);
    // Cleared after the bookmarks are read, so that reading them does not leave the file marked as
    // changed.
    slot->FileMemo->DataChanged = false;
    slot->BookmarksChanged = false;
  } else {
    NewFileSlot(MonkNo, 0, 0, 0, 0);
  }
  SettleController(MonkNo);
  return loaded;
}

// The cheap comparisons come first, and the samples are scanned only when all of them agree with a
// default new file.
bool IsBlankNewFile(int32_t MonkNo) {
  MonkSlot* slot = FindMonkSlot(MonkNo);
  if (!slot || !slot->FileMemo) return false;
  FileMemoClass& doc = *slot->FileMemo;
  const EditorSettings& d = Settings();
  if (doc.WavFmtBits != d.Bits || doc.WavFmtChannel != d.Channel || doc.WavFmtFreq != d.SamplingRate)
    return false;
  if (slot->Title != kUntitled) return false;
  if (doc.DataChanged) return false;
  if (slot->BookmarksChanged) return false;
  if (doc.WavWaveINos != DefaultLength(d.SamplingRate)) return false;
  if (slot->BookmarkCount >= 1) return false;
  // Every sample 0, read without loading anything (silence reads 0 at once).
  constexpr int32_t kChunk = 65536;
  const int32_t workChn = doc.WavFmtChannel == 2 ? 0 : 1;
  std::vector<int16_t> l, r;
  // Reads in blocks, the last one shorter: 441000 samples take six blocks of 65536 and one of
  // 47784.
  for (int32_t from = 1; from <= doc.WavWaveINos; from += kChunk) {
    const int32_t n = std::min(kChunk, doc.WavWaveINos - from + 1);
    l.assign(static_cast<size_t>(n) + 1, 0);
    doc.QuickBuffGet(from, n, workChn, l, r);
    auto nonZero = [](int16_t v) { return v != 0; };
    // Samples start at element 1, so element 0 is skipped; the buffer is one longer than the block
    // for the same reason.
    if (std::any_of(l.begin() + 1, l.end(), nonZero)) return false;
    if (workChn == 0 && r.size() > 1 && std::any_of(r.begin() + 1, r.end(), nonZero)) return false;
  }
  return true;
}

bool IsAudioFileExt(const std::string& Path) {
  const std::string ext = GetFileExtension(Path);
  return ext == "wav" || ext == "mp3" || ext == "raw" || ext == "snd" || ext == "au";
}

std::string BookmarkSideFileName(const std::string& path) {
  // The dot check makes sure that only a real two-letter extension is cut by two characters; other
  // paths lose three, or all they have when shorter.
  const bool au = GetFileExtension(path) == "au" && path.size() >= 3 && path[path.size() - 3] == '.';
  const size_t cut = std::min(path.size(), size_t{au ? 2u : 3u});
  return path.substr(0, path.size() - cut) + "QvBok";
}

void SortBookmarks(BookmarkArray& BookmarkList, int32_t BookmarkCount, int32_t& CurrentBookmark) {
  if (BookmarkCount <= 1) return;
  // Sorting can give a bookmark another number, so the old current number may no longer point to
  // the same one.
  CurrentBookmark = 0;
  // The end of the sorted range is exclusive: three bookmarks give 4, covering elements 1 to 3. It
  // is capped at the list's size in case the count is larger.
  const size_t count = std::min(static_cast<size_t>(BookmarkCount) + 1, BookmarkList.size());
  std::stable_sort(BookmarkList.begin() + 1, BookmarkList.begin() + static_cast<std::ptrdiff_t>(count),
                   [](const BookmarkRec& a, const BookmarkRec& b) { return a.PositionFrom < b.PositionFrom; });
}

}  // namespace editor::core
