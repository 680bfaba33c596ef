#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The hand-over of a stopped take to the current document: the two channel files the capture
// service wrote are adopted by the block store as swap files (no sample is read or copied, except
// that an 8-bit document's take is first converted in place), inserted at the confirmed point as
// one undo step "Record" with the hot-key silences, followed by the hot-key bookmarks; or, with
// the switch option on, cut at the split points into the current file and new files.
namespace editor::recording {

struct SilenceInsert {
  int64_t Position = 0;  // take samples before it (the silences noted before it not counted)
  float Seconds = 0;
};

struct HotBookmark {
  int64_t From = 0, To = 0;  // take positions that count the silences noted before them
};

struct Take {
  int32_t InsertPosition = 1;  // document sample that receives the take's first sample
  int32_t InsertChannel = 0;   // 0 both, 1 left (or mono), 2 right
  int32_t RecordChannels = 2;
  int32_t RecordRate = 44100;
  int32_t RecordBits = 16;
  // True when the files already hold the document's scale (the older recorder keeps 8-bit takes
  // as −128..127); false for the capture service's 16-bit files, converted for an 8-bit document.
  bool SamplesInDocumentScale = false;
  std::string RawFileLeft, RawFileRight;
  bool SwitchIfSilentfor = false;
  std::vector<int32_t> SplitPoints;  // rising take sample numbers (from 1) where pieces 1.. begin
  std::vector<SilenceInsert> SilenceInserts;
  std::vector<HotBookmark> HotBookmarks;
};

// Puts Take into the current slot (and, when split, into new slots made current in turn; the
// last one stays current). Throws the project error of a failed adoption or insert. True when
// silences or bookmarks were noted but not applied because the take was split.
bool HandOverTake(const Take& take);

// Converts a headerless 16-bit channel file in place to the 8-bit scale the store keeps 8-bit
// documents in (nearest of v / 256, halves to even, 128 held at 127). A missing file is left.
void ConvertTakeFileTo8Bits(const std::string& path);

// The text shown when a split take drops its silences and bookmarks.
inline constexpr const char* kSwitchIgnoresExtras =
    "If 'Switch to new file if silent for' option is 'ON'\r\n'Insert Silence' and 'Insert Bookmark' will be ignored.";

}  // namespace editor::recording
