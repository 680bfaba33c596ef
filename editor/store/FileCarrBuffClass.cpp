/*
 * Keeps a long run of 16-bit samples in a temp file and gives access to it through one window in
 * memory. Single samples and arrays are served from the window when Covers says they lie inside
 * it; otherwise MovePointer writes a changed window back and loads another. WaveINos is the length
 * that bounds positions and window loads, so a put beyond it grows the file first. Write-back and
 * resizing reach the file through OpenOwnFile, which makes a new one after a release.
 */
#include "editor/store/FileCarrBuffClass.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "editor/core/base/FileRoutines.h"
#include "editor/store/BlockStore.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Clock.h"

namespace editor::store {
namespace {
// A number as the message shows it: a blank before it when not negative, else its minus sign.
std::string Shown(int64_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }
}  // namespace

FileCarrBuffClass::FileCarrBuffClass() : FileCarrBuffClass(editor::store::Store()) {}

// The delegated constructor has finished before the body runs, so if CreateTempFile throws, the
// destructor still runs and deletes a file already made.
FileCarrBuffClass::FileCarrBuffClass(BlockStore& store) : FileCarrBuffClass(store, Adopting{}) {
  FileNameUseItNotCopy = false;
  CreateTempFile();
}

FileCarrBuffClass::FileCarrBuffClass(BlockStore& store, Adopting) : FileNameUseItNotCopy(true), store_(store) {
  // A budget of 10,000,050 gives 500,002.5, which rounds to 500,002 and then down to 500,000. A
  // budget of 4,000,000 gives 200,000, so the minimum applies.
  const double r = std::nearbyint(static_cast<double>(store.MemoryBudget()) / 20.0);
  buffLength_ = std::max(262144, static_cast<int32_t>(4.0 * std::floor(r / 4.0)));
}

// A changed window is not written back here, as an owned file is deleted anyway.
FileCarrBuffClass::~FileCarrBuffClass() {
  if (ownsFile_ && !fileName_.empty()) DeleteFileQuiet(fileName_);
}

void FileCarrBuffClass::DeleteFileQuiet(const std::string& path) { editor::core::DeleteFileSafe(path); }

void FileCarrBuffClass::OutOfLimit(const std::string& numbers) {
  store_.Message("Out of limit - Error" + (numbers.empty() ? std::string() : "\r\n" + numbers));
}

std::string FileCarrBuffClass::FreeTempName() const {
  // The count is raised before the first test: at 3,600 seconds the first name tried is
  // tm3601.tmp. The name is only found free, not reserved.
  double n = std::nearbyint(platform::ui::SecondsSinceMidnight());
  std::string name;
  do {
    n += 1;
    name = store_.InstanceFolder() + "/tm" + std::to_string(static_cast<int64_t>(n)) + ".tmp";
  } while (std::filesystem::exists(std::filesystem::path(name)));
  return name;
}

void FileCarrBuffClass::CreateTempFile() {
  fileName_ = FreeTempName();
  ownsFile_ = false;
  // At length 0 the file is made at once with one zero sample, so the length becomes 1. With any
  // other length only the name is set, and MakeOwnFile creates the file later.
  if (WaveINos == 0) {
    File f = File::OpenWrite(fileName_);
    // Owned as soon as it is open, so a failing write below still leaves it to the destructor to
    // delete.
    ownsFile_ = true;
    const int16_t zero = 0;
    WriteInt16At(f, 1, &zero, 1);
    WaveINos = 1;
  }
}

void FileCarrBuffClass::MakeOwnFile() {
  if (ownsFile_ && !fileName_.empty()) return;
  // The name chosen at the release may have been taken since (the store names its swap files
  // the same way): a file of that name is someone else's.
  if (fileName_.empty() || editor::core::FileExists(fileName_)) fileName_ = FreeTempName();
  File f = File::OpenWrite(fileName_);
  ownsFile_ = true;
  if (WaveINos > 0) WriteZerosAt(f, 1, 2 * static_cast<int64_t>(WaveINos));
}

File FileCarrBuffClass::OpenOwnFile() {
  MakeOwnFile();
  // MakeOwnFile returns early for a file already owned, so one that has since disappeared is
  // caught here instead of being replaced by an empty one.
  if (!platform::system::RegularFileExists(fileName_))
    throw qv::ProjectError("File not found: " + fileName_, 53);
  return File::OpenUpdate(fileName_);
}

bool FileCarrBuffClass::Covers(int64_t first, int64_t last) const {
  // A window with start 100 and length 50 holds positions 101 to 150. The start is never negative,
  // so position 0 is never covered and callers treat it separately.
  return windowStart_ < first && last <= static_cast<int64_t>(windowStart_) + windowLength_;
}

void FileCarrBuffClass::FlushWindow() {
  if (!windowDirty_) return;
  File f = OpenOwnFile();
  // The samples a failed write-back already put in the file are not written again.
  size_t written = 0;
  try {
    // With start 100 and 20 samples already written, the next is sample 121, at byte 241 counted
    // from 1.
    WriteInt16At(f, 2 * (static_cast<int64_t>(windowStart_) + windowWritten_) + 1,
                 windowSamples_.data() + 1 + windowWritten_, static_cast<size_t>(windowLength_ - windowWritten_),
                 &written);
  } catch (const qv::ProjectError&) {
    // Added up, so that several failed attempts in a row each go on where the last one stopped.
    windowWritten_ += static_cast<int32_t>(written);
    throw;
  }
  windowDirty_ = false;
  windowWritten_ = 0;
}

void FileCarrBuffClass::MovePointer(int32_t NewZeroPtr, int32_t NewRange) {
  if (NewZeroPtr < 0) {
    OutOfLimit();
    return;
  }
  if (fileName_.empty()) CreateTempFile();
  // Must come before the start changes, because the write-back works out its file position from
  // windowStart_. If it throws, the old window stays in place and still dirty.
  FlushWindow();
  windowStart_ = NewZeroPtr;
  if (NewRange > 0) buffLength_ = NewRange;
  // The window ends with the buffer: of 1,000 samples, a start of 900 loads 100, and a start of
  // 1,000 or more loads none and leaves the file unread.
  const int32_t length = static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(WaveINos) - windowStart_, 0, buffLength_));
  std::vector<int16_t> window(static_cast<size_t>(length) + 1, 0);
  if (length > 0) {
    MakeOwnFile();
    const File f = File::OpenRead(fileName_);
    ReadInt16At(f, 2 * static_cast<int64_t>(windowStart_) + 1, window.data() + 1, static_cast<size_t>(length));
  }
  windowSamples_ = std::move(window);
  windowLength_ = length;
  windowDirty_ = false;
  windowWritten_ = 0;
}

int16_t FileCarrBuffClass::WaveLR(int32_t WavPos) {
  if (!Covers(WavPos, WavPos)) {
    if (WavPos == 0) return sampleZero_;
    if (WavPos < 1 || WavPos > WaveINos) {
      OutOfLimit();
      return 0;
    }
    // The wanted position becomes the first in the window, so reading forwards seldom reloads,
    // while stepping backwards past the start reloads for each sample.
    MovePointer(WavPos - 1, 0);
    if (!Covers(WavPos, WavPos)) return 0;
  }
  return windowSamples_[static_cast<size_t>(WavPos - windowStart_)];
}

void FileCarrBuffClass::WaveLR(int32_t WavPos, int16_t NewVal) {
  if (!Covers(WavPos, WavPos)) {
    if (WavPos == 0) {
      sampleZero_ = NewVal;
      return;
    }
    if (WavPos < 1 || WavPos > WaveINos) {
      OutOfLimit();
      return;
    }
    MovePointer(WavPos - 1, 0);
    if (!Covers(WavPos, WavPos)) return;
  }
  windowSamples_[static_cast<size_t>(WavPos - windowStart_)] = NewVal;
  windowDirty_ = true;
  // The changed sample may lie in the part already written, so the next write-back must start from
  // the window's beginning.
  windowWritten_ = 0;
}

void FileCarrBuffClass::BuffPut(int32_t WavPos, const std::vector<int16_t>& PutData) {
  // Element 0 is not counted or copied; an array with nothing beyond it is ignored.
  const int64_t n = static_cast<int64_t>(PutData.size()) - 1;
  if (n < 1) return;
  const int64_t last = static_cast<int64_t>(WavPos) + n - 1;
  if (WavPos < 1 || n > buffLength_ || last > std::numeric_limits<int32_t>::max()) {
    OutOfLimit(Shown(n) + Shown(buffLength_) + Shown(WavPos));
    return;
  }
  // Growing comes first because MovePointer loads no further than WaveINos. Putting 1,000 samples
  // at position 2,001 of a 2,000-sample buffer makes it 3,000 long, then loads 2,001 to 3,000.
  if (last > WaveINos) ReDimSize(static_cast<int32_t>(last), false);
  if (!Covers(WavPos, last)) MovePointer(WavPos - 1, 0);
  if (windowLength_ < n || !Covers(WavPos, last)) {
    OutOfLimit();
    return;
  }
  std::copy(PutData.begin() + 1, PutData.end(), windowSamples_.begin() + (WavPos - windowStart_));
  windowDirty_ = true;
  windowWritten_ = 0;
}

int32_t FileCarrBuffClass::KeepWrittenSamples(int32_t Limit) {
  if (WaveINos < 1) return WaveINos;
  int64_t kept = WaveINos;
  if (windowDirty_) {
    // With a window start of 5,000, 200 samples already written and 50 more fitting now, 5,250 are
    // kept, or 5,100 if that is the Limit.
    kept = static_cast<int64_t>(windowStart_) + windowWritten_;
    try {
      File f = OpenOwnFile();
      kept += static_cast<int64_t>(WriteInt16AtMost(f, 2 * kept + 1, windowSamples_.data() + 1 + windowWritten_,
                                                    static_cast<size_t>(windowLength_ - windowWritten_)));
    } catch (const qv::ProjectError&) {
      // The file cannot be opened: it holds what was written before.
    }
    // Cleared before the cut, since ReDimSize may move the window and would otherwise try the
    // failed write again.
    windowDirty_ = false;
    windowWritten_ = 0;
  }
  const auto size = static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(kept, Limit), 1, WaveINos));
  ReDimSize(size, false);
  return size;
}

void FileCarrBuffClass::BuffGet(int32_t WavPos, std::vector<int16_t>& GetData) {
  // The caller's array size sets how many samples are read. Element 0 is left alone, and an
  // out-of-limit request leaves the array unchanged.
  const int64_t n = static_cast<int64_t>(GetData.size()) - 1;
  if (n < 1) return;
  const int64_t last = static_cast<int64_t>(WavPos) + n - 1;
  if (WavPos >= 1 && n <= buffLength_ && last <= WaveINos) {
    if (!Covers(WavPos, last)) MovePointer(WavPos - 1, 0);
    if (windowLength_ >= n && Covers(WavPos, last)) {
      const auto from = windowSamples_.begin() + (WavPos - windowStart_);
      std::copy(from, from + n, GetData.begin() + 1);
      return;
    }
  }
  OutOfLimit();
}

void FileCarrBuffClass::ReDimSize(int32_t NewSz, bool DoInitilize) {
  if (NewSz < 0)
    throw qv::ProjectError("A recording buffer can not have a negative size (" + std::to_string(NewSz) + ")", 5);
  if (fileName_.empty()) CreateTempFile();
  if (NewSz > WaveINos) {
    File f = OpenOwnFile();
    if (DoInitilize) {
      // Written in pieces of at most one window: growing from 10 to 25 samples with a window of 6
      // writes 6, 6 and 3.
      for (int64_t first = static_cast<int64_t>(WaveINos) + 1; first <= NewSz; first += buffLength_) {
        const int64_t count = std::min<int64_t>(buffLength_, NewSz - first + 1);
        WriteZerosAt(f, 2 * (first - 1) + 1, 2 * count);
      }
    } else {
      const int16_t zero = 0;
      // Writing just the last sample stretches the file: for 1,000 samples it goes to byte 1,999,
      // counted from 1.
      WriteInt16At(f, 2 * (static_cast<int64_t>(NewSz) - 1) + 1, &zero, 1);
    }
  } else {
    if (NewSz < static_cast<int64_t>(windowStart_) + windowLength_) MovePointer(0, 0);
    // Called for its effect: it makes a file if none is owned and throws if the owned one has
    // gone, before the cut by name.
    OpenOwnFile();
    editor::core::SetFileLength(fileName_, 2 * static_cast<int64_t>(NewSz));
  }
  // Set last, so an error above leaves the old length in force.
  WaveINos = NewSz;
}

void FileCarrBuffClass::BuffLength(int32_t NewVal) {
  if (NewVal < 1)
    throw qv::ProjectError("A recording window must hold at least one sample (" + std::to_string(NewVal) + ")", 5);
  // Written back before the size changes, so a failed write leaves the old window size.
  FlushWindow();
  buffLength_ = NewVal;
  MovePointer(0, 0);
}

std::string FileCarrBuffClass::FileName1() {
  FlushWindow();
  return fileName_;
}

void FileCarrBuffClass::FileName1(const std::string& NewName) {
  // The own file goes first; named again, it is kept (adopted) or deleted once copied.
  const std::string old = ownsFile_ ? fileName_ : std::string();
  const bool same = !old.empty() && NewName == old;
  if (!old.empty() && !same) DeleteFileQuiet(old);
  fileName_.clear();
  ownsFile_ = false;
  // The length must be 0 before CreateTempFile runs, or it would choose a name without making the
  // file.
  WaveINos = 0;
  windowStart_ = 0;
  windowLength_ = 0;
  windowSamples_.assign(1, 0);
  windowDirty_ = false;
  windowWritten_ = 0;
  const bool exists = editor::core::FileExists(NewName);
  if (FileNameUseItNotCopy) {
    // With nothing to adopt, the buffer stays at length 0 without a file name.
    if (!exists) return;
    fileName_ = NewName;
    ownsFile_ = true;
  } else {
    CreateTempFile();
    if (!exists) return;
    std::error_code ec;
    std::filesystem::copy_file(NewName, fileName_, std::filesystem::copy_options::overwrite_existing, ec);
    if (same) DeleteFileQuiet(old);
    if (ec) throw qv::ProjectError("Path/File access error: can not copy " + NewName + " (" + ec.message() + ")", 75);
  }
  const File f = File::OpenRead(fileName_);
  // An odd last byte is ignored: 2,001 bytes give 1,000 samples.
  WaveINos = static_cast<int32_t>(std::min<int64_t>(f.Size() / 2, std::numeric_limits<int32_t>::max()));
  windowDirty_ = false;
  MovePointer(0, 0);
}

void FileCarrBuffClass::FileRelease() {
  // Comes before the name is dropped, so the new owner gets every sample; if it throws, the object
  // still owns the file.
  FlushWindow();
  fileName_.clear();
  ownsFile_ = false;
  CreateTempFile();
}

}  // namespace editor::store
