/*
 * Turns the raw channel files of a stopped take into block lists and inserts them into the
 * document. HandOverTake leads the work: it finds the current slot, rescales the files for an
 * 8-bit document if needed, adopts them and then takes one of two ways. A split take puts its
 * first piece into the current file and each later piece into a new slot. An unsplit take goes in
 * whole, followed by its silences and then its bookmarks; bookmark positions count the silences,
 * so they fit only once those are in.
 */
#include "editor/recording/TakeHandOver.h"

#include <cmath>
#include <memory>

#include "editor/core/SlotProcedures.h"
#include "editor/core/base/DisplayTables.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/effects/algorithms/FormatConversions.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/BlockStore.h"
#include "editor/store/FileCarrBuffClass.h"
#include "editor/store/RecordingAdopter.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/error/ProjectError.h"
#include "platform/system/File.h"

namespace editor::recording {
namespace {

using editor::store::BlkCarrBuffClass;
using List = std::unique_ptr<BlkCarrBuffClass>;

constexpr const char* kUndoName = "Record";

// Throws when there is no current slot or it has no document, so callers can use FileMemo without
// a test.
editor::core::MonkSlot& CurrentSlot() {
  editor::core::MonkSlot* s = editor::core::FindMonkSlot(editor::core::CurrentMonkNo);
  if (!s || !s->FileMemo) throw qv::ProjectError("No current file to insert the recording into", 91);
  return *s;
}

// The channel lists of one take file: one list, or one per piece when split.
std::vector<List> Adopt(const std::string& path, const Take& take) {
  // The carrier makes no file of its own: nothing is written, so a full disk keeps no take out.
  editor::store::FileCarrBuffClass carrier(editor::store::Store(), editor::store::FileCarrBuffClass::Adopting{});
  carrier.FileName1(path);
  std::vector<List> lists;
  if (take.SwitchIfSilentfor) {
    // The leading 0 puts split point k at index k; the count passed on leaves it out.
    std::vector<int32_t> points(1, 0);
    points.insert(points.end(), take.SplitPoints.begin(), take.SplitPoints.end());
    lists = editor::store::FileBufferToBlockSets(carrier, static_cast<int32_t>(take.SplitPoints.size()), points);
  } else {
    lists.push_back(editor::store::FileBufferToBlocks(carrier));
  }
  return lists;
}

int32_t Samples(double seconds, int32_t rate) {
  // Rounds to the nearest sample: 0.5 s at 44100 gives 22050.
  return static_cast<int32_t>(std::nearbyint(seconds * static_cast<double>(rate)));
}

void InsertSilences(const Take& take, editor::store::FileMemoClass& doc) {
  BlkCarrBuffClass left, right;
  // Goes from the last silence to the first, because positions do not count other silences and an
  // insert moves only what lies behind it. With InsertPosition 1 and silences at 100 and 500, the
  // second goes in at 501, then the first at 101.
  for (size_t i = take.SilenceInserts.size(); i-- > 0;) {
    const SilenceInsert& s = take.SilenceInserts[i];
    const int32_t length = Samples(s.Seconds, take.RecordRate);
    if (length < 1) continue;
    // Silence for each channel that may receive the take; an untargeted list is never read.
    left.ReDimSize(length);
    right.ReDimSize(length);
    const auto position = static_cast<int32_t>(take.InsertPosition + s.Position);
    doc.WaveDataInsert(position, take.InsertChannel, &left, &right, kUndoName, i == 0);
  }
}

void AddBookmarks(const Take& take, editor::core::MonkSlot& slot) {
  int32_t i = 0;
  for (const HotBookmark& b : take.HotBookmarks) {
    editor::core::BookmarkRec rec;
    rec.Name = "Recorded-" + std::to_string(++i);
    rec.PositionFrom = static_cast<int32_t>(take.InsertPosition + b.From);
    rec.PositionTo = static_cast<int32_t>(take.InsertPosition + b.To);
    // Equal ends make a point bookmark (1), different ends a range (2).
    rec.Type = b.From == b.To ? 1 : 2;
    rec.Floating = 1;
    rec.Height = 60;
    rec.Color = editor::core::DefaultColor(11);
    // Bookmarks are numbered from 1 with index 0 as filler. Sizing the list to BookmarkCount + 1
    // makes the new record land right behind the last one: with two bookmarks, the third gets
    // index 3.
    slot.BookmarkList.resize(static_cast<size_t>(slot.BookmarkCount) + 1);
    slot.BookmarkList.push_back(rec);
    ++slot.BookmarkCount;
    slot.BookmarksChanged = true;
  }
}

// A piece or channel without a list gives null, which is how the unused channel of a mono take is
// passed on.
BlkCarrBuffClass* At(std::vector<List>& lists, size_t k) { return k < lists.size() ? lists[k].get() : nullptr; }

}  // namespace

void ConvertTakeFileTo8Bits(const std::string& path) {
  if (!editor::core::FileExists(path)) return;
  platform::system::File f = platform::system::File::OpenUpdate(path);
  const int64_t samples = f.Size() / 2;
  // Works in runs of 65536 samples, so memory use does not grow with the take.
  std::vector<int16_t> run(1 << 16);
  for (int64_t at = 0; at < samples;) {
    const auto n = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(run.size()), samples - at));
    f.ReadAt(at * 2, run.data(), static_cast<size_t>(n) * 2);
    editor::effects::ChangeBitsRun(run.data(), n, 16, 8);
    f.WriteAt(at * 2, run.data(), static_cast<size_t>(n) * 2);
    at += n;
  }
  // Close can still report failed writes, so its result decides whether the conversion counts as
  // done.
  if (!f.Close()) throw qv::ProjectError("Disk full", 61);
}

bool HandOverTake(const Take& take) {
  editor::core::MonkSlot& slot = CurrentSlot();
  const bool stereo = take.RecordChannels == 2;
  // Must come before Adopt, since the store uses these same files as its swap files afterwards.
  if (take.RecordBits == 8 && !take.SamplesInDocumentScale) {
    ConvertTakeFileTo8Bits(take.RawFileLeft);
    if (stereo) ConvertTakeFileTo8Bits(take.RawFileRight);
  }
  // A mono document takes the capture's left channel; the right file stays a temp file.
  std::vector<List> left = Adopt(take.RawFileLeft, take), right;
  if (stereo) {
    right = Adopt(take.RawFileRight, take);
  } else if (take.InsertChannel != 1) {
    // A mono take has only the left file; unless the target is channel 1, its list moves to the
    // right-hand argument.
    right = std::move(left);
    left.clear();
  }
  if (take.SwitchIfSilentfor) {
    slot.FileMemo->WaveDataInsert(take.InsertPosition, take.InsertChannel, At(left, 0), At(right, 0), kUndoName, true);
    // Two split points give three pieces: list 0 went into the current file, lists 1 and 2 each
    // get a new slot and start at sample 1.
    for (size_t k = 1; k <= take.SplitPoints.size(); ++k) {
      int32_t no = 0;
      editor::core::NewFileSlot(no, take.RecordRate, take.RecordBits, take.RecordChannels, 1);
      editor::core::CurrentMonkNo = no;
      editor::mainwindow::AddFileTab("<New>");
      editor::core::MonkSlot& piece = *editor::core::FindMonkSlot(no);
      piece.MouseMode = 0;
      piece.MouseSubMode = 0;
      piece.FileMemo->WaveDataInsert(1, take.InsertChannel, At(left, k), At(right, k), kUndoName, true);
    }
    return !take.SilenceInserts.empty() || !take.HotBookmarks.empty();
  }
  editor::store::FileMemoClass& doc = *slot.FileMemo;
  doc.WaveDataInsert(take.InsertPosition, take.InsertChannel, At(left, 0), At(right, 0), kUndoName,
                     take.SilenceInserts.empty());
  InsertSilences(take, doc);
  AddBookmarks(take, slot);
  return false;
}

}  // namespace editor::recording
