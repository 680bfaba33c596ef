/*
 * Saves a slot's bookmarks to a file and loads them back, from the current layout or an older one.
 * The current layout is a text header of CR LF lines ending in "Data=", then 32-bit integers,
 * lowest byte first, the first of which tells the last index. SaveTimeLine gets these bytes from
 * BookmarkFileBytes. LoadTimeLine picks ReadCurrent or ReadLegacy by the File Version line; both
 * read through IntArray, which throws on data that do not fit, and the result is then added to the
 * slot's list or replaces it.
 */
#include "editor/bookmarks/OpenSaveBookClass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/bookmarks/BokMrkChosModel.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/PackedString.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/base/WebPages.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/File.h"
#include "platform/ui/Messages.h"

namespace editor::bookmarks {

using editor::core::MonkSlot;
using editor::core::ProjectError;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kDamaged = "The bookmark data are damaged or incomplete";

void Show(const std::string& text, const std::string& title) {
  platform::ui::MsgBox(text, platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, title);
}

bool EndsWithNoCase(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                std::tolower(static_cast<unsigned char>(b)); });
}

// Position just after CR LF Key "=" (letter case ignored), or npos.
size_t FindKey(const std::string& text, const std::string& key) {
  // The leading CR LF ties the key to the start of a line, so the same word inside a value is not
  // found. The very first line can't match.
  std::string wanted = std::string(kCrLf) + key + "=";
  std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const size_t n = wanted.size();
  if (text.size() < n) return std::string::npos;
  for (size_t i = 0; i + n <= text.size(); ++i) {
    size_t j = 0;
    while (j < n && std::tolower(static_cast<unsigned char>(text[i + j])) == wanted[j]) ++j;
    // For "Data" this is the offset of the first byte of the integer block.
    if (j == n) return i + n;
  }
  return std::string::npos;
}

// The value of a header line: from after "=" to the next CR LF; Default when either is missing.
std::string ReadHeaderValue(const std::string& text, const std::string& key, const std::string& dflt) {
  const size_t at = FindKey(text, key);
  if (at == std::string::npos) return dflt;
  const size_t end = text.find(kCrLf, at);
  if (end == std::string::npos) return dflt;
  return text.substr(at, end - at);
}

// The integers of a bookmark array read from the file at byte Offset: element [0] tells the last
// index; only the elements that both [0] and the file's bytes hold exist. Every read is checked
// against that end, so no count or length from the file sizes anything.
class IntArray {
 public:
  IntArray(const std::string& bytes, size_t offset) {
    // Whole integers left in the file; an offset at or past the end gives 0 instead of wrapping
    // round. The copying is done with memcpy because the block may start at any byte, not just a
    // multiple of 4.
    const size_t available = offset < bytes.size() ? (bytes.size() - offset) / 4 : 0;
    int32_t n = 0;
    if (available >= 1) std::memcpy(&n, bytes.data() + offset, 4);
    // Refused before the cast to size_t, which would turn a negative index into a huge one.
    if (n < 0) throw ProjectError(kDamaged);
    const size_t wanted = static_cast<size_t>(n) + 1;
    // A first element of 9 asks for 10 integers; if only 24 bytes remain, 6 are held and reading
    // further throws in At.
    const size_t held = std::min(wanted, available);
    values_.resize(held);
    if (held) std::memcpy(values_.data(), bytes.data() + offset, held * 4);
    // Elements past the end of the file read as 0: only [0] may be beyond it.
    if (held == 0) values_.assign(1, 0);
  }
  size_t Size() const { return values_.size(); }
  int32_t At(size_t i) const {
    if (i >= values_.size()) throw ProjectError(kDamaged);
    return values_[i];
  }
  // Elements left from I on.
  size_t Left(size_t i) const { return i < values_.size() ? values_.size() - i : 0; }
  // A packed string block at I; I moves past it.
  std::string Text(size_t& i) const {
    // A block is its last index, the character count, then the text packed four characters to an
    // integer. A last index of 3 therefore leaves room for 8 characters, and 1 is the smallest, an
    // empty text. Both numbers are checked before the block is copied, so i moves only past a
    // block that is whole.
    const int32_t last = At(i);
    if (last < 1 || static_cast<size_t>(last) >= Left(i)) throw ProjectError(kDamaged);
    const int32_t chars = At(i + 1);
    if (chars < 0 || int64_t{chars} > int64_t{last - 1} * 4) throw ProjectError(kDamaged);
    std::vector<int32_t> block(values_.begin() + static_cast<std::ptrdiff_t>(i),
                               values_.begin() + static_cast<std::ptrdiff_t>(i + last + 1));
    i += static_cast<size_t>(last) + 1;
    return editor::core::OutsideTextToUtf8(editor::core::LongArrayToText(block));
  }
  // The count at I, refused when that many records of at least PerRecord elements cannot fit.
  int32_t Count(size_t i, size_t perRecord) const {
    const int32_t count = At(i);
    // Dividing the room left avoids the overflow that multiplying the count could cause: 85
    // elements left at 10 per record allow at most 8 records. Callers can then reserve memory by
    // the count.
    if (count < 0 || static_cast<size_t>(count) > Left(i + 1) / perRecord) throw ProjectError(kDamaged);
    return count;
  }

 private:
  std::vector<int32_t> values_;
};

std::vector<BookmarkRec> ReadCurrent(const std::string& bytes) {
  const size_t data = FindKey(bytes, "Data");
  if (data == std::string::npos) {
    Show("Filed to find Data", "Error Loading Bookmark File");
    return {};
  }
  try {
    IntArray a(bytes, data);
    constexpr size_t kSmallest = 2 + 2 + 6;  // two empty texts and six numbers
    // Element 0 is the last index and element 1 the count, so the records begin at 2.
    const int32_t count = a.Count(1, kSmallest);
    std::vector<BookmarkRec> out;
    out.reserve(static_cast<size_t>(count));
    size_t i = 2;
    for (int32_t k = 0; k < count; ++k) {
      BookmarkRec b;
      // The order of these reads must match the order in which BookmarkFileBytes appends the
      // fields.
      b.Name = a.Text(i);
      b.Remark = a.Text(i);
      b.Color = a.At(i);
      b.Height = a.At(i + 1);
      b.Floating = a.At(i + 2);
      b.PositionFrom = a.At(i + 3);
      b.PositionTo = a.At(i + 4);
      b.Type = a.At(i + 5);
      i += 6;
      out.push_back(std::move(b));
    }
    return out;
  } catch (const std::exception& e) {
    Show(e.what(), "Error Loading Bookmark File");
    // Records read before the error are dropped with it, so a damaged file gives no bookmarks at
    // all.
    return {};
  }
}

// One of the six colours or heights, the first and last drawn half as often.
int32_t Pick(const int32_t (&table)[6]) {
  const float r = platform::ui::Rnd() * 5.0f;
  // Rounding is what makes the ends rarer: index 0 gets only 0 to 0.5, while index 1 gets 0.5 to
  // 1.5.
  const int idx = std::clamp(static_cast<int>(std::nearbyint(r)), 0, 5);
  return table[idx];
}

std::vector<BookmarkRec> ReadLegacy(const std::string& path, const std::string& bytes) {
  if (!EndsWithNoCase(path, ".bok")) return {};
  static const int32_t kColors[6] = {255, 65280, 16711680, 128 * 256 + 128 * 65536, 65535, 16711935};
  static const int32_t kHeights[6] = {30, 40, 50, 60, 70, 80};
  try {
    // This layout has no text header: the integers start at the first byte of the file.
    IntArray a(bytes, 0);
    size_t i = 1;
    // The text is thrown away; the call is needed to move i to the count behind it.
    a.Text(i);  // the title
    constexpr size_t kSmallest = 4 + 2 + 2;
    const int32_t count = a.Count(i, kSmallest);
    ++i;
    std::vector<BookmarkRec> out;
    out.reserve(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
      BookmarkRec b;
      // Here the four numbers come before the two texts, the reverse of the current layout, and
      // any Floating value but 1 is read as 0.
      b.Floating = a.At(i) == 1 ? 1 : 0;
      b.PositionFrom = a.At(i + 1);
      b.PositionTo = a.At(i + 2);
      b.Type = a.At(i + 3);
      i += 4;
      b.Name = a.Text(i);
      b.Remark = a.Text(i);
      // The old records hold no colour or height, so both are drawn from the tables, and loading
      // the same file again can give others.
      b.Color = Pick(kColors);
      b.Height = Pick(kHeights);
      out.push_back(std::move(b));
    }
    return out;
  } catch (const std::exception& e) {
    Show(e.what(), "Load Bookmark Error");
    return {};
  }
}

void AppendInts(std::vector<int32_t>& a, const std::vector<int32_t>& more) {
  a.insert(a.end(), more.begin(), more.end());
}

}  // namespace

std::string LegacyBookmarkTwin(const std::string& name) {
  if (!EndsWithNoCase(name, "QvBok")) return "";
  // Cuts the five letters but keeps the dot: "song.QvBok" becomes "song.bok".
  return name.substr(0, name.size() - 5) + "bok";
}

std::vector<char> BookmarkFileBytes(const std::vector<BookmarkRec>& bookmarks, int32_t count,
                                    const platform::ui::LocalDateTime& when) {
  std::string head = "QvBok\r\n";
  head += "File Description=Quilvatone Audio Bookmark file\r\n";
  head += "Saved By=Quilvatone Wave Editor\r\n";
  head += "Version=May2011\r\n";
  head += std::string("Web Site=") + editor::core::WebSiteAddress + "\r\n";
  head += "File Version=1\r\n";
  head += "Time=" + editor::core::DateTimeStampText(when) + "\r\n";
  head += "Data=";

  // The leading 0 holds the place of the last index, which is known only when all records are in.
  std::vector<int32_t> a{0, count};
  for (int32_t k = 1; k <= count; ++k) {
    const BookmarkRec& b = bookmarks[static_cast<size_t>(k)];
    AppendInts(a, editor::core::TextToLongArray(b.Name));
    AppendInts(a, editor::core::TextToLongArray(b.Remark));
    AppendInts(a, {b.Color, b.Height, b.Floating, b.PositionFrom, b.PositionTo, b.Type});
  }
  // ReadCurrent stops after the last record and does not read these elements, but they do count in
  // the last index.
  AppendInts(a, {2, 1, 32, 2, 1, 32});
  a.resize(a.size() + 2 + 2 * static_cast<size_t>(count), 0);
  // Must be set before the end mark is added, which the index leaves out. Without bookmarks there
  // are 2 + 6 + 2 = 10 elements, so it becomes 9.
  a[0] = static_cast<int32_t>(a.size() - 1);
  a.push_back(0);  // the end mark

  std::vector<char> out(head.begin(), head.end());
  const size_t at = out.size();
  out.resize(at + a.size() * 4);
  for (size_t i = 0; i < a.size(); ++i) {
    // Unsigned, so negative numbers shift cleanly; the bytes come out lowest first on any machine,
    // 258 as 2, 1, 0, 0.
    const uint32_t v = static_cast<uint32_t>(a[i]);
    for (int b = 0; b < 4; ++b) out[at + i * 4 + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
  }
  for (char c : std::string("\r\nEOF")) out.push_back(c);
  return out;
}

bool OpenSaveBookClass::SaveTimeLine(const std::string& FileName1, int32_t MnkNo) {
  MonkSlot* slot = editor::core::FindMonkSlot(MnkNo);
  if (!slot) return false;
  const std::string twin = LegacyBookmarkTwin(FileName1);
  try {
    // An empty list is saved by removing the files, so that old bookmarks do not come back at the
    // next load.
    if (slot->BookmarkCount < 1) {
      for (const std::string& f : {FileName1, twin})
        if (!f.empty() && !editor::core::DeleteFileSafe(f))
          throw ProjectError("Can not remove the file " + f);
      return true;
    }
    const std::vector<char> bytes =
        BookmarkFileBytes(slot->BookmarkList, slot->BookmarkCount, platform::ui::LocalNow());
    platform::system::ReplacingWriter writer(FileName1);
    writer.WriteAt(0, bytes.data(), bytes.size());
    writer.Commit();
    // The old-layout twin goes only after the new file is committed, so a failed write leaves it
    // in place. If the removal fails, the result is false though the new file is already written.
    if (!twin.empty() && !editor::core::DeleteFileSafe(twin))
      throw ProjectError("Can not remove the file " + twin);
    return true;
  } catch (const std::exception& e) {
    Show(e.what(), "Error Saving Bookmark File");
    return false;
  }
}

void OpenSaveBookClass::LoadTimeLine(const std::string& File1, int32_t MnkNo) {
  std::vector<BookmarkRec> loaded;
  try {
    // A missing file is no error: nothing is shown and loaded stays empty.
    if (editor::core::FileExists(File1)) {
      platform::system::InFile in(File1);
      std::string bytes(static_cast<size_t>(std::max<int64_t>(in.Length(), 0)), '\0');
      if (!bytes.empty()) in.ReadExactly(0, bytes.data(), bytes.size());
      in.Close();
      // A file without this line gets -1, which sends it to ReadLegacy.
      const std::string text = ReadHeaderValue(bytes, "File Version", "-1");
      const float version = static_cast<float>(editor::core::LeadingNumber(text).value);
      bool later = false;
      if (version == -1.0f) {
        loaded = ReadLegacy(File1, bytes);
      } else if (version == 1.0f) {
        // Versions below 1 other than -1 match no branch, leave loaded empty and end in the
        // general failure message.
        loaded = ReadCurrent(bytes);
      } else if (version > 1.0f) {
        later = true;
        Show("This Bookmark File is a later version\r\n(" + File1 +
                 ")\r\nGet the latest version software to use this file",
             "Failed to Load Bookmark File");
      }
      // Also follows a reader's own message, as every failed read returns an empty list; a later
      // version has already been reported.
      if (!later && loaded.empty()) Show("Failed Loading Bookmark", "");
    }
  } catch (const std::exception& e) {
    Show(e.what(), "Error Opening Bookmark File");
    loaded.clear();
  }

  MonkSlot* slot = editor::core::FindMonkSlot(MnkNo);
  if (!slot) return;
  const int32_t length = slot->FileMemo ? slot->FileMemo->WavWaveINos : 0;
  int32_t invalid = 0;
  for (BookmarkRec& b : loaded) {
    // In a file of 1000 samples, 900 to 1200 counts as invalid. The number is only told in the
    // question below; such bookmarks are still loaded.
    if (!(b.PositionFrom > 0 && b.PositionFrom <= b.PositionTo && b.PositionTo <= length)) ++invalid;
    // The stored type is overridden, so that type and positions always agree after loading.
    b.Type = b.PositionFrom == b.PositionTo ? 1 : 2;
  }

  // With no bookmarks in the slot there is nothing to ask, and the loaded ones are simply
  // appended.
  int32_t choice = 1;
  if (slot->BookmarkCount != 0) {
    BokMrkChosModel question;
    question.MsgLbl = BokMrkChosModel::LoadMessage(slot->BookmarkCount,
                                                   static_cast<int32_t>(loaded.size()), invalid);
    question.Visible = true;
    BokMrkChosPresenters::Get().ShowModal(question);
    choice = question.OptionChoosen;
    // Looked up again, since the slot may have gone while the question was open.
    slot = editor::core::FindMonkSlot(MnkNo);
    if (!slot) return;
  }
  // 1 adds to the present list and 2 replaces it; any other choice leaves the slot untouched.
  if (choice == 1) {
    for (const BookmarkRec& b : loaded) AppendBookmark(*slot, b);
  } else if (choice == 2) {
    editor::core::BookmarkList list;
    for (const BookmarkRec& b : loaded) list.Items.push_back(b);
    list.Count = static_cast<int32_t>(loaded.size());
    list.Current = 0;
    // After a replacement the slot holds just what the file holds, so there is nothing new to
    // save.
    list.Changed = false;
    editor::core::PutBookmarkList(*slot, std::move(list));
  }
}

}  // namespace editor::bookmarks
