/*
 * Lets the user tick bookmarks and the gaps between them, then writes the ticked stretches of the
 * current file as audio files. SaveBookmarkRanges drives it: UpdateForm fills a model from the
 * current slot, the modal window changes ticks, name and save choice, and GetSelectedParts turns
 * the 0-based rows into 1-based flags. Those become a list of Part values, written one by one
 * through WritePart or put together by SaveJoined. The region table holds bookmark numbers, not
 * positions, so the bookmark list must keep its order from UpdateForm until the parts are built.
 */
#include "editor/bookmarks/BokMrkSavModel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <numeric>
#include <set>

#include "editor/bookmarks/BookmarkListOps.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"

namespace editor::bookmarks {

namespace {

using editor::core::MonkSlot;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// End must be given in lower case, since only the tail of s is lowered before the comparison.
bool EndsWithNoCase(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && Lower(s.substr(s.size() - end.size())) == end;
}

// The lower-case text after the last "." of the file name part of Path; empty without one.
std::string ExtensionOf(const std::string& path) {
  // Cutting the folders off first keeps a dot in a folder name from counting: "/a.b/take" has no
  // extension, "/a.b/take.WAV" gives "wav".
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : Lower(name.substr(dot + 1));
}

// The order of the entries is tied to the case numbers in WithFilterExtension, counted from 1: 2
// is Wav, 3 Mp3, 4 Au, 5 Raw and Snd. Moving an entry means moving its case too.
const char* kPartFilter =
    "Audio files (Wav, Mp3, Au, Raw, Snd)|*.wav;*.Mp3;*.au;*.raw;*.snd|Wave files (Wav)|*.Wav|Mp3 files "
    "(Mp3)|*.Mp3|(Sun/Next) Sound Clip (Au)|*.au|Raw Sound file (Raw, Snd)|*.raw;*.snd|All files (*.*)|*.*";

}  // namespace

// Sorts bookmark numbers instead of the bookmarks, so the list itself keeps its order. With
// bookmarks 1 at 100 to 200, 2 at 150 to 300 and 3 at 400 to 500 in a file of 1000 samples, From
// becomes 0, -1, 1, 2, 3 and To becomes 0, 1, 3, 3, -1: four regions, two of which end at bookmark
// 3.
void BuildRegionTable(const editor::core::BookmarkArray& items, int32_t count, int32_t length,
                      std::vector<int32_t>& from, std::vector<int32_t>& to) {
  // Element 0 is filled even when there are no bookmarks, because UpdateForm takes the number of
  // regions as the size less one.
  from.assign(1, 0);
  to.assign(1, 0);
  if (count <= 0) return;
  std::vector<int32_t> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 1);
  auto at = [&items](int32_t k) -> const editor::core::BookmarkRec& { return items[static_cast<size_t>(k)]; };
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return at(a).PositionFrom < at(b).PositionFrom; });
  // Start positions in the same order as the sorted numbers, so an index found here by binary
  // search is also an index into order.
  std::vector<int32_t> starts(order.size());
  for (size_t i = 0; i < order.size(); ++i) starts[i] = at(order[i]).PositionFrom;
  auto add = [&](int32_t f, int32_t t) {
    from.push_back(f);
    to.push_back(t);
  };
  if (at(order.front()).PositionFrom > 1) add(-1, order.front());
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    // A bookmark that starts exactly on this end is passed over, since upper_bound looks for a
    // greater start; touching bookmarks have no region between them.
    const int32_t end = at(order[i]).PositionTo;
    // The first later one (in start order) that starts after this one's end.
    const auto next = std::upper_bound(starts.begin() + static_cast<std::ptrdiff_t>(i) + 1, starts.end(), end);
    if (next != starts.end()) add(order[i], order[static_cast<size_t>(next - starts.begin())]);
  }
  if (at(order.back()).PositionTo < length) add(order.back(), -1);
}

void BokMrkSavModel::UpdateForm() {
  MonkSlot* s = CurrentFileSlot();
  if (!s) return;
  const std::string& title = s->Title;
  const std::string& path = s->FullPath;
  // The title is cut from the end of the path and "Bookmark" put in its place: "/a/_new" proposes
  // "/a/Bookmark".
  if (Lower(title) == "_new") {
    FileNmTxt = path.substr(0, path.size() >= title.size() ? path.size() - title.size() : 0) + "Bookmark";
  } else {
    // The extension comes back in lower case but with its length unchanged, so the cut is right:
    // "/a/take.MP3" proposes "/a/take_Bookmark.mp3".
    const std::string ext = ExtensionOf(path);
    FileNmTxt = ext.empty() ? path + "_Bookmark" : path.substr(0, path.size() - ext.size() - 1) + "_Bookmark." + ext;
  }
  BokMrkRows.clear();
  BokMrkTicks.clear();
  for (int32_t k = 1; k <= s->BookmarkCount; ++k) {
    BokMrkRows.push_back(s->BookmarkList[static_cast<size_t>(k)].Name);
    BokMrkTicks.push_back(true);
  }
  // The placeholder row gets a tick entry as well, so rows and ticks stay equally long; it is
  // false, and GetSelectedParts stops at BookmarkCount, so it can't become a part.
  if (BokMrkRows.empty()) {
    BokMrkRows.push_back(kNoBookmarks);
    BokMrkTicks.push_back(false);
  }
  const int32_t length = s->FileMemo ? s->FileMemo->WavWaveINos : 0;
  BuildRegionTable(s->BookmarkList, s->BookmarkCount, length, RegionsFrom, RegionsTo);
  RegionNos = static_cast<int32_t>(RegionsFrom.size()) - 1;
  RegionRows.clear();
  // The number -1 means the start of the file in one table and its end in the other, so the caller
  // passes the word to show for it.
  auto name = [s](int32_t k, const char* end) {
    return k == -1 ? std::string(end) : s->BookmarkList[static_cast<size_t>(k)].Name;
  };
  for (int32_t k = 1; k <= RegionNos; ++k)
    RegionRows.push_back(name(RegionsFrom[static_cast<size_t>(k)], "Start") + " --> " +
                         name(RegionsTo[static_cast<size_t>(k)], "End"));
  if (RegionRows.empty()) RegionRows.push_back(kNoRegions);
  RegionTicks.assign(RegionRows.size(), false);
  Notify();
}

void BokMrkSavModel::GetSelectedParts(std::vector<bool>& ToSaveBookMrks, std::vector<bool>& ToSaveRegions,
                                      std::vector<int32_t>& From, std::vector<int32_t>& To, int32_t& Nos) const {
  const MonkSlot* s = CurrentFileSlot();
  const int32_t count = s ? s->BookmarkCount : 0;
  // One element more than there are bookmarks, so that flags are indexed by bookmark number and
  // row 0 lands in element 1.
  ToSaveBookMrks.assign(static_cast<size_t>(count) + 1, false);
  // Bounded by both the present count and the ticks: bookmarks without a row stay false, and rows
  // without a bookmark are ignored.
  for (int32_t i = 1; i <= count && i <= static_cast<int32_t>(BokMrkTicks.size()); ++i)
    ToSaveBookMrks[static_cast<size_t>(i)] = BokMrkTicks[static_cast<size_t>(i - 1)];
  ToSaveRegions.assign(static_cast<size_t>(RegionNos) + 1, false);
  for (int32_t k = 1; k <= RegionNos && k <= static_cast<int32_t>(RegionTicks.size()); ++k)
    ToSaveRegions[static_cast<size_t>(k)] = RegionTicks[static_cast<size_t>(k - 1)];
  From = RegionsFrom;
  To = RegionsTo;
  Nos = RegionNos;
}

namespace {
// Clears first, so the given rows replace the earlier ticks instead of adding to them. Rows
// outside the list are skipped.
void TickRows(std::vector<bool>& ticks, const std::vector<int32_t>& rows) {
  std::fill(ticks.begin(), ticks.end(), false);
  for (int32_t r : rows)
    if (r >= 0 && r < static_cast<int32_t>(ticks.size())) ticks[static_cast<size_t>(r)] = true;
}
}  // namespace

void BokMrkSavModel::TickBookmarkRows(const std::vector<int32_t>& rows) { TickRows(BokMrkTicks, rows); }
void BokMrkSavModel::TickRegionRows(const std::vector<int32_t>& rows) { TickRows(RegionTicks, rows); }

void BokMrkSavModel::SelectBtn(int32_t index) {
  const MonkSlot* s = CurrentFileSlot();
  // Selecting all is refused on an empty list because the only row is then the placeholder.
  // Clearing needs no such test.
  if (index == 0 && s && s->BookmarkCount > 0) std::fill(BokMrkTicks.begin(), BokMrkTicks.end(), true);
  if (index == 1) std::fill(BokMrkTicks.begin(), BokMrkTicks.end(), false);
  if (index == 2 && RegionNos > 0) std::fill(RegionTicks.begin(), RegionTicks.end(), true);
  if (index == 3) std::fill(RegionTicks.begin(), RegionTicks.end(), false);
  Notify();
}

void BokMrkSavModel::ChooseSaveOpn(int32_t index) {
  // Every index other than 1 falls back to one file per part.
  SaveOpn = index == 1 ? 1 : 0;
  Notify();
}

// An extension is added, never exchanged: "take.mp3" with entry 2 becomes "take.mp3.wav". Entry 5
// accepts either of its two extensions and adds ".snd" when neither is there; entries 1 and 6
// leave a name alone when IsAudioFileExt accepts it.
std::string BokMrkSavModel::WithFilterExtension(const std::string& name, int32_t filter) {
  switch (filter) {
    case 2: return EndsWithNoCase(name, ".wav") ? name : name + ".wav";
    case 3: return EndsWithNoCase(name, ".mp3") ? name : name + ".mp3";
    case 4: return EndsWithNoCase(name, ".au") ? name : name + ".au";
    case 5: return EndsWithNoCase(name, ".raw") || EndsWithNoCase(name, ".snd") ? name : name + ".snd";
    default: return editor::core::IsAudioFileExt(name) ? name : name + ".wav";
  }
}

void BokMrkSavModel::Browse() {
  try {
    platform::ui::FileDialogOptions o;
    o.initialDir = editor::core::Settings().LastWaveDir;
    o.filter = kPartFilter;
    o.defaultExt = "wav";
    o.fileName = FileNmTxt;
    o.title = "Select a wave file name as a prefix name to save";
    // With one file per part this name is only a prefix and no file is written under it, and
    // SaveJoined puts its own question before overwriting.
    o.overwritePrompt = false;
    int chosen = o.filterIndex;
    const auto answer = platform::ui::CommonDialogs::Get().SaveFile(o, &chosen);
    // A cancelled dialog leaves FileNmTxt as it was.
    if (!answer || answer->empty()) return;
    FileNmTxt = WithFilterExtension(*answer, chosen);
    Notify();
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what());
  }
}

namespace {

// A part name from a bookmark: "/" and control characters become "_".
std::string SafeName(const std::string& name) {
  std::string out = name;
  // The cast matters: where char is signed, bytes from 128 up would be negative, count as less
  // than 32, and turn every non-ASCII letter into underscores.
  for (char& c : out)
    if (c == '/' || static_cast<unsigned char>(c) < 32 || c == 127) c = '_';
  return out;
}

struct Part {
  // Sample positions counted from 1. SaveBookmarkRanges only makes parts with 1 <= from <= to <=
  // the file's length.
  int32_t from = 0, to = 0;
  std::string name;  // its own file's name part
};

// The extension of the path alone picks the format. One that is not listed writes nothing and
// returns false, which keeps the part out of the reported count.
bool WritePart(editor::files::OpenSaveClass& writer, editor::store::FileMemoClass& doc, const Part& p, int32_t channel,
               const std::string& path) {
  const std::string ext = ExtensionOf(path);
  if (ext == "wav") return writer.FileWriteWavePart(doc, p.from, p.to, channel, path);
  if (ext == "mp3") return writer.FileWriteMp3Part(doc, p.from, p.to, channel, path);
  if (ext == "au") return writer.FileWriteAuSndPart(doc, p.from, p.to, channel, path);
  if (ext == "raw" || ext == "snd") return writer.FileWriteRawPart(doc, p.from, p.to, channel, path);
  return false;
}

bool WriteWhole(editor::files::OpenSaveClass& writer, editor::store::FileMemoClass& doc, const std::string& path) {
  const std::string ext = ExtensionOf(path);
  if (ext == "wav") return writer.FileWriteWave(doc, path);
  if (ext == "mp3") return writer.FileWriteMp3(doc, path, false) == editor::files::Mp3Save::Written;
  if (ext == "au") return writer.FileWriteAuSnd(doc, path);
  if (ext == "raw" || ext == "snd") return writer.FileWriteRaw(doc, path);
  return false;
}

// Joins the parts by way of a new working file: each part is copied to its end, the result is
// written as a whole, and the working file is closed again. The working file takes its frequency,
// bits and channel settings from the source document.
void SaveJoined(MonkSlot& slot, int32_t current, const std::vector<Part>& parts, int32_t channel,
                const std::string& name) {
  auto doc = slot.FileMemo;
  int32_t work = 0;
  editor::core::NewFileSlot(work, doc->WavFmtFreq, doc->WavFmtBits, doc->WavFmtChannel, 1);
  MonkSlot* w = editor::core::FindMonkSlot(work);
  if (!w || !w->FileMemo) return;
  auto workDoc = w->FileMemo;
  for (const Part& p : parts) {
    // A part of a single sample, such as a point bookmark, adds nothing to the joined file, though
    // it passes the checks in SaveBookmarkRanges.
    if (p.from >= p.to) continue;
    std::unique_ptr<editor::store::BlkCarrBuffClass> left, right;
    doc->WaveCollectData(p.from, p.to, channel, left, right);
    workDoc->SwitchUndoOff = true;
    // Inserting at the present length appends, which keeps the parts in list order. Channel 0
    // stands for both channels, so only then is the right buffer handed over.
    workDoc->WaveDataInsert(workDoc->WavWaveINos, channel == 0 ? 0 : 1, left.get(),
                            channel == 0 ? right.get() : nullptr, "", true);
    workDoc->SwitchUndoOff = false;
  }
  // Without parts nothing is asked or written, but the steps below must still run to close the
  // working file.
  bool write = !parts.empty();
  std::error_code ec;
  // Any answer but Yes keeps the existing file. If the check itself fails, exists returns false
  // through ec and the write goes ahead without the question.
  if (write && std::filesystem::exists(name, ec) &&
      platform::ui::AskYesNoCancel("This file already exists,\r\n" + name + "\r\nDo you wish to overwrite?") !=
          platform::ui::MsgAnswer::Yes)
    write = false;
  if (write) {
    editor::files::OpenSaveClass writer;
    WriteWhole(writer, *workDoc, name);
  }
  // Cleared before QueryCanUnload, so that the working file is not taken for one with unsaved
  // changes.
  workDoc->DataChanged = false;
  int32_t answered = 0;
  const bool closed = w->WavBox && w->WavBox->QueryCanUnload(0, answered);
  // The user's file is made current again whether or not the working file could be closed; its
  // window is brought up only after a successful close.
  editor::core::CurrentMonkNo = current;
  if (closed)
    if (MonkSlot* c = editor::core::FindMonkSlot(current); c && c->WavBox) c->WavBox->MakeVisible();
}

}  // namespace

void SaveBookmarkRanges() {
  MonkSlot* s = CurrentFileSlot();
  if (!s) return;
  // The number is kept, not just the pointer, because the slot is looked up again after the dialog
  // and the release of playing files.
  const int32_t current = editor::core::CurrentMonkNo;
  if (s->BookmarkCount == 0) {
    platform::ui::MsgBox("No bookmark found\r\nPlease add few bookmarks before using this command");
    return;
  }
  BokMrkSavModel m;
  m.UpdateForm();
  platform::ui::ShowModal(m);
  if (!m.OkClicked) return;
  std::vector<bool> marks, regions;
  std::vector<int32_t> from, to;
  int32_t nos = 0;
  m.GetSelectedParts(marks, regions, from, to, nos);
  std::string name = m.FileNmTxt;
  // A name of spaces alone ends up empty: the first search gives npos and erases everything, then
  // npos + 1 wraps to 0 for the second erase. The test for an empty name below catches it.
  name.erase(0, name.find_first_not_of(' '));
  name.erase(name.find_last_not_of(' ') + 1);
  const bool each = m.SaveOpn == 0;
  if (name.empty()) {
    platform::ui::MsgBox("File name not found");
    return;
  }
  if (!editor::core::IsAudioFileExt(name)) name += ".wav";
  // Only the length of the extension matters for the cut: "/a/Take.WAV" splits into "/a/Take" and
  // ".wav". Part files therefore get a lower-case extension, while a joined file keeps the name as
  // typed.
  const std::string ext = "." + ExtensionOf(name);
  const std::string head = name.substr(0, name.size() - ext.size());
  if (editor::core::PlaybackHolder) editor::core::PlaybackHolder->ReleasePlayingFiles(true);
  s = editor::core::FindMonkSlot(current);
  if (!s || !s->FileMemo) return;
  auto doc = s->FileMemo;
  // Two-channel files are written with channel 0, meaning both; any other file uses channel 1.
  const int32_t channel = doc->WavFmtChannel == 2 ? 0 : 1;
  const int32_t length = doc->WavWaveINos;

  // The ticked parts in list order: bookmarks, then regions. An end past the file is cut to it;
  // a part that starts after its end or after the file's end is left out.
  std::vector<Part> parts;
  auto mark = [s](int32_t k) -> const editor::core::BookmarkRec& { return s->BookmarkList[static_cast<size_t>(k)]; };
  // The end is cut before the comparison. In a file of 1000 samples, 900 to 1200 becomes 900 to
  // 1000, while 1100 to 1200 becomes 1100 to 1000 and is dropped.
  auto add = [&](int32_t a, int32_t b, std::string partName) {
    b = std::min(b, length);
    if (a > b || a > length || a < 1) return;
    parts.push_back({a, b, std::move(partName)});
  };
  for (int32_t k = 1; k < static_cast<int32_t>(marks.size()); ++k)
    if (marks[static_cast<size_t>(k)]) add(mark(k).PositionFrom, mark(k).PositionTo, SafeName(mark(k).Name));
  for (int32_t k = 1; k <= nos; ++k) {
    if (!regions[static_cast<size_t>(k)]) continue;
    const int32_t f = from[static_cast<size_t>(k)], t = to[static_cast<size_t>(k)];
    const std::string fromName = f == -1 ? "Start" : SafeName(mark(f).Name);
    const std::string toName = t == -1 ? "End" : SafeName(mark(t).Name);
    // A region shares its border samples with its neighbours: between A at 100 to 200 and B at 400
    // to 500 it is "A_B", 200 to 400. Before A comes "Start_A", 1 to 100.
    add(f == -1 ? 1 : mark(f).PositionTo, t == -1 ? length : mark(t).PositionFrom, fromName + "_" + toName);
  }

  if (!each) {
    SaveJoined(*s, current, parts, channel, name);
    return;
  }
  editor::files::OpenSaveClass writer;
  std::set<std::string> used;
  int32_t written = 0;
  for (const Part& p : parts) {
    std::string path = head + p.name + ext;
    // Compares with the paths of this run only. With head "/a/take", two bookmarks named "Verse"
    // give "/a/takeVerse.wav" and "/a/takeVerse_2.wav"; a path stays taken even if its write
    // fails.
    for (int n = 2; used.count(path); ++n) path = head + p.name + "_" + std::to_string(n) + ext;
    used.insert(path);
    if (WritePart(writer, *doc, p, channel, path)) ++written;
  }
  platform::ui::MsgBox(written == 1   ? "One file saved"
                       : written == 0 ? "No file is saved"
                                      : std::to_string(written) + " part files are saved");
}

}  // namespace editor::bookmarks
