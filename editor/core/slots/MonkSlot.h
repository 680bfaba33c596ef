#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/slots/BookmarkRec.h"
#include "editor/core/slots/Id3v1Record.h"

namespace editor::store {
class FileMemoClass;
class QvWavBoxClass;
}  // namespace editor::store

namespace editor::core {

// Positions 1 to 50 of a view or selection history ring are used; position 0 stays 0.
constexpr int32_t kHistoryRingSize = 50;
using HistoryRing = std::array<int32_t, kHistoryRingSize + 1>;

// Everything that belongs to one open file. Sample positions count from 1; 0 means none.
struct MonkSlot {
  bool SlotFree = false;  // closed and free for reuse
  std::shared_ptr<editor::store::FileMemoClass> FileMemo;  // none after the slot is closed
  std::shared_ptr<editor::store::QvWavBoxClass> WavBox;    // kept while the slot is free

  int32_t ViewLength = 0;  // samples shown
  int32_t ViewStart = 0;   // first sample shown
  HistoryRing ViewHistoryLength{};
  HistoryRing ViewHistoryStart{};
  int32_t ViewHistoryIndex = 0;  // ring position of the last recorded view; 0 in a new slot
  int32_t DrawnWidth = 0;        // pixels of the first channel picture at the last full redraw
  bool ViewFitsFile = false;     // the view shows the whole file and follows its length

  int32_t SelectionStart = 0;  // 0: no selection
  int32_t SelectionEnd = 0;    // start = end is one point
  HistoryRing SelectionHistoryStart{};
  HistoryRing SelectionHistoryEnd{};
  int32_t SelectionHistoryIndex = 0;

  int32_t ZoomFrom = 0;
  int32_t ZoomTo = 0;
  int32_t RulerPlayStart = 0;  // play range marked on the time ruler; 0 = none
  int32_t RulerPlayEnd = 0;
  bool BothChannelsSelected = false;  // false: the selection covers SelectedChannel only

  // Geometry of the last full redraw: x = (p - ViewStart) * PixelsPerSample,
  // y = WaveCenterY - v * AmplitudeScale.
  double PixelsPerSample = 0;
  double AmplitudeScale = 0;
  double WaveCenterY = 0;
  double WaveHeight = 0;
  double BookmarkBandBottom = 0;
  double BookmarkBandHeight = 0;

  int16_t SelectedChannel = 0;  // 1 left, 2 right; 0 in a new slot
  int32_t MouseSubMode = 0;     // 0 normal, 1 second point, 2 start, 3 end, 7 drawing, 9 edge drag
  int32_t MouseMode = 0;        // 0 selecting, 4/5 zoom points, 6 zoom in, 8 pan
  int32_t PointerShown = 0;
  bool MouseLineOn = false;
  int32_t MouseButton = 0;  // 1 left, 2 right

  bool Mp3ParamsConfirmed = false;
  bool HasMp3Tag = false;
  Id3v1Record Mp3Tag;
  std::string Mp3FrontTag;  // the opened MP3 file's version 2 tag as its bytes; empty when none

  BookmarkArray BookmarkList = BookmarkArray(1);  // elements 1 to BookmarkCount
  int32_t BookmarkCount = 0;
  int32_t CurrentBookmark = 0;  // 0 none; may point past BookmarkCount
  bool BookmarksChanged = false;

  std::string Title;     // file name without folder, "_new" when untitled
  std::string FullPath;  // folder and file name
  int32_t TabPosition = 0;
  bool TabFolded = false;
  int32_t CreationSerial = 0;
  int32_t LastUsedStamp = 0;
};

// The open-file slots, indexed by slot number from 1 to MonkSlotCount; element 0 is never used.
// Slots are never removed. Growing may move the records: address a slot by its number.
extern std::vector<MonkSlot> MonkSlots;
extern int32_t MonkSlotCount;
extern int32_t CurrentMonkNo;  // slot the commands act on; 0 none
extern int32_t VisibleMonkNo;  // slot shown in the editing window; 0 none
extern int32_t PlayingMonkNo;  // slot last started by the transport; 0 none
extern int32_t CreationCounter;
extern int32_t UseCounter;

// The slot numbered No, or null when No is outside 1 to MonkSlotCount.
MonkSlot* FindMonkSlot(int32_t no);
// Back to no slots and every slot number and counter 0; objects of the slots are released.
void ResetMonkSlots();

// The slot's bookmarks as one value, and their replacement by one.
BookmarkList TakeBookmarkList(const MonkSlot& slot);
void PutBookmarkList(MonkSlot& slot, BookmarkList list);

}  // namespace editor::core
