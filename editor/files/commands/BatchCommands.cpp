/*
 * Runs one operation over a list of files. A list dialog supplies the paths and a suffix, a second
 * dialog supplies the target type, the percentages or the filter curve, and a shared loop then
 * takes the files through the work one at a time, passing a slot number between the steps.
 * Processing collects a document's channels, computes new buffers and writes them back, reporting
 * failure as false. The rename changes only the slot's title and path, so it has to come before
 * the save. A guard object in each command restores the main window once the list has been
 * accepted.
 */
#include "editor/files/commands/BatchCommands.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/Neighbours.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Progress.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/effectdialogs/EntStrchModel.h"
#include "editor/effects/StretchCommand.h"
#include "editor/effects/algorithms/BandCascade.h"
#include "editor/effects/algorithms/Resample.h"
#include "editor/equalizer/BandGainCurve.h"
#include "editor/equalizer/EqualizerModel.h"
#include "editor/files/commands/BatchModels.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/store/BlkCarrBuffClass.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/Pointer.h"

namespace editor::files::commands {

using editor::core::CurrentMonkNo;
using editor::core::MonkSlot;
using editor::store::BlkCarrBuffClass;

namespace {

// The bar colour of the batch operations: RGB(0, 128, 128).
constexpr int32_t kBatchBarColor = 0x808000;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of non-ASCII names become where char is signed.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Accepts a number whose slot is missing or already free, so it can be asked about CurrentMonkNo
// after a batch has closed windows.
bool InUse(int32_t no) {
  const MonkSlot* s = editor::core::FindMonkSlot(no);
  return s && !s->SlotFree && s->FileMemo;
}

void SetMainCaption(const std::string& caption) {
  editor::core::MainWindow().Caption = caption;
  editor::core::MainWindow().Changed();
}

void ShowSlot(int32_t no) {
  if (MonkSlot* s = editor::core::FindMonkSlot(no); s && s->WavBox) {
    auto box = s->WavBox;
    box->MakeVisible();
  }
}

// Closes a window the batch opened; it asks only when the document still counts as changed.
void CloseWindow(int32_t no) {
  MonkSlot* s = editor::core::FindMonkSlot(no);
  if (!s || s->SlotFree || !s->WavBox) return;
  auto box = s->WavBox;
  // The answer is not examined: the batch goes on to the next file whether or not the window
  // closed.
  int32_t answered = 0;
  box->QueryCanUnload(0, answered);
}

// The last part of a path replaced by Name.
std::string WithLastPart(const std::string& path, const std::string& name) {
  // Example: "/a/b.wav" with "c.wav" has its last slash at 2, so "/a/" is kept and the result is
  // "/a/c.wav". A path without a slash is replaced entirely.
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

std::string LastPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Restores the main window on every way out of a batch: fold tabs, caption, progress bar.
class BatchEnd {
 public:
  BatchEnd() = default;
  // Not copyable, since each copy would restore the main window again when it ended.
  BatchEnd(const BatchEnd&) = delete;
  BatchEnd& operator=(const BatchEnd&) = delete;
  ~BatchEnd() {
    // Destructors are noexcept by default, so an exception from the tab rebuild would end the
    // program if it left this one.
    try {
      editor::mainwindow::RebuildFileFoldTabs();
    } catch (...) {  // the caption and the bar are restored all the same
    }
    SetMainCaption(platform::ui::ProgramTitle());
    if (auto* bar = editor::core::AppProgressBar()) bar->MakeVisible(false);
  }
};

// The result of file I of Files (after the new extension and the suffix) is another file of the
// list: writing it would replace that file's audio.
bool ResultNamesAnotherFile(const std::vector<std::string>& files, size_t i, const std::string& extension,
                            const std::string& suffix) {
  // Must build the name as the renames in ProcessEachFile do, with the same helpers in the same
  // order, or the check would test a name that is not the one saved. Example: with suffix "_1",
  // "/a/x.wav" gives "/a/x_1.wav"; if that path is also in the list, the first file is skipped.
  std::string name = LastPart(files[i]);
  if (!extension.empty()) name = NameWithExtension(name, extension);
  if (!suffix.empty()) name = NameWithSuffix(name, suffix);
  const std::string result = WithLastPart(files[i], name);
  // A file's own entry is left out, so saving over the source itself is allowed. A path listed
  // twice with no suffix or extension matches its twin, and both entries are skipped.
  for (size_t j = 0; j < files.size(); ++j)
    if (j != i && files[j] == result) return true;
  return false;
}

using Operation = std::function<bool(int32_t slot)>;

// The loop all three commands share: open, process, rename, save silently, close.
void ProcessEachFile(const std::vector<std::string>& files, const std::string& suffix, const std::string& extension,
                     const Operation& operation) {
  const size_t n = files.size();
  for (size_t i = 0; i < n; ++i) {
    // Set before the checks below, so skipped files count too and the number stays the position in
    // the list.
    SetMainCaption(platform::ui::ProgramTitle() + " <Batch Processing file " + std::to_string(i + 1) + "/" +
                   std::to_string(n) + ">");
    if (ResultNamesAnotherFile(files, i, extension, suffix)) continue;
    int32_t slot = 0;
    if (!OpenFileForBatch(files[i], slot)) continue;
    editor::mainwindow::RebuildFileFoldTabs();
    CurrentMonkNo = slot;
    // A null operation (type conversion) goes straight to the rename, where the new extension is
    // the whole change. A failed operation skips the rename as well, so the window keeps the
    // source's name.
    if (operation && !operation(slot)) continue;  // left open, unsaved
    // Extension first, then suffix: for "take" with "ogg" and "-1.5" this gives "take.ogg", then
    // "take-1.5.ogg". The other way round, the suffix's dot would be taken for the extension's and
    // the result would be "take-1.ogg".
    SetFileNameExtension(slot, extension);
    AddFileNameSuffix(slot, suffix);
    int32_t mode = -1;
    SaveFileCommand(mode, slot);
    CloseWindow(slot);
  }
}

// The whole document of Slot through Work (the right channel null for a mono document), written
// back by Write.
template <typename Work, typename Write>
bool ProcessWholeDocument(int32_t slot, Work&& work, Write&& write) {
  MonkSlot* s = editor::core::FindMonkSlot(slot);
  if (!s || !s->FileMemo) return false;
  auto doc = s->FileMemo;
  auto& pointer = platform::ui::Pointers::Get();
  try {
    const int32_t length = doc->WavWaveINos;
    // Selector 1 collects the single channel of a mono document, 0 both channels; the same value
    // goes to Write, so the result returns to the channels it came from.
    const int32_t selector = doc->WavFmtChannel == 1 ? 1 : 0;
    pointer.Set(platform::ui::PointerShape::Wait);
    std::unique_ptr<BlkCarrBuffClass> left, right, outLeft, outRight;
    doc->WaveCollectData(1, length, selector, left, right);
    // Each channel's share of the bar: two stereo passes of 0.5 add up to 1, as does the one mono
    // pass.
    const float share = selector == 0 ? 0.5f : 1.0f;
    editor::core::ProgressDisplay progress(kBatchBarColor);
    work(*doc, *left, selector == 0 ? right.get() : nullptr, outLeft, outRight, share, progress);
    // Reached only when the new buffers are complete, so an error while computing them leaves the
    // document's samples as they were. For mono the right result is null.
    write(*doc, length, selector, outLeft.get(), outRight.get());
    pointer.Set(platform::ui::PointerShape::Default);
    return true;
  } catch (const std::exception&) {
    // The wait pointer has to be reset here too, because the exception skipped the reset above.
    // The error's text is dropped; callers learn only that the work failed.
    pointer.Set(platform::ui::PointerShape::Default);
    return false;
  }
}

}  // namespace

// Pass a bare file name, not a path: in "/a.b/c" the last dot belongs to the folder, and the
// result would be cut there. "a.b.wav" with "ogg" has its last dot at 3 and becomes "a.b.ogg".
std::string NameWithExtension(const std::string& name, const std::string& extension) {
  if (extension.empty()) return name;
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos) return name + "." + extension;
  return name.substr(0, dot + 1) + extension;
}

std::string NameWithSuffix(const std::string& name, const std::string& suffix) {
  if (suffix.empty()) return name;
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos) return name + suffix;
  // The dot stays with the second part: "song.wav" with "_new" splits at 4 into "song" and ".wav"
  // and gives "song_new.wav".
  return name.substr(0, dot) + suffix + name.substr(dot);
}

void SetFileNameExtension(int32_t slot, const std::string& extension) {
  MonkSlot* s = editor::core::FindMonkSlot(slot);
  if (!s || extension.empty()) return;
  s->Title = NameWithExtension(s->Title, extension);
  // The path takes its last part from the new title instead of being renamed by itself, so title
  // and path end in the same name.
  s->FullPath = WithLastPart(s->FullPath, s->Title);
}

// Works on the title as it stands, so after SetFileNameExtension it builds on the new extension.
void AddFileNameSuffix(int32_t slot, const std::string& suffix) {
  MonkSlot* s = editor::core::FindMonkSlot(slot);
  if (!s || suffix.empty()) return;
  s->Title = NameWithSuffix(s->Title, suffix);
  s->FullPath = WithLastPart(s->FullPath, s->Title);
}

bool BatchGetFileList(const std::string& operation, std::vector<std::string>& files, int32_t& count,
                      std::string& suffix) {
  files.clear();
  count = 0;
  suffix.clear();
  try {
    // The untouched start-up window, when it is the only one in use, goes first.
    int32_t inUse = 0, only = 0;
    for (int32_t i = 1; i <= editor::core::MonkSlotCount; ++i)
      if (InUse(i)) {
        ++inUse;
        // Holds the highest slot in use, which identifies the window only when the count is
        // exactly 1.
        only = i;
      }
    if (inUse == 1 && editor::core::IsBlankNewFile(only)) {
      CurrentMonkNo = only;
      int32_t next = 0;
      CloseCurrentFile(next);
    }
    BatchFileListModel list;
    list.Load();
    list.Caption = "Batch process file list - [" + operation + "]";
    platform::ui::ShowModal(list);
    // Confirming an empty list counts as a cancel.
    const bool go = list.OkClicked && list.BatchFileNos() > 0;
    if (go) {
      count = list.BatchFileNos();
      // The dialog numbers its files from 1, the vector from 0: name 1 becomes files[0].
      for (int32_t i = 1; i <= count; ++i) files.push_back(list.GetThisFileName(i));
      if (list.OutNameOpn != 0) {
        suffix = list.SufixTxt;
        // An empty or blank entry gets the default, because an empty suffix means "keep the name"
        // to the renames and would lead to saving over the source.
        if (suffix.find_first_not_of(" \t") == std::string::npos) suffix = BatchFileListModel::kDefaultSufix;
      }
    }
    list.Unload();
    return go;
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         "Batch Process Get File List Error");
    // An error may come after some paths were added, so the partial list is dropped.
    files.clear();
    count = 0;
    return false;
  }
}

bool OpenFileForBatch(const std::string& path, int32_t& slot) {
  slot = 0;
  if (path.find_first_not_of(" \t") == std::string::npos) return false;
  if (!editor::core::FileExists(path)) return false;
  // A path shorter than four characters is used whole, since size() - 4 would wrap around and
  // substr would throw. "/m/TRACK.RAW" gives ".raw" and is refused below.
  const std::string tail = Lower(path.size() >= 4 ? path.substr(path.size() - 4) : path);
  if (tail == ".cda" || tail == ".raw" || !editor::core::IsAudioFileExt(path)) return false;
  const auto slash = path.find_last_of('/');
  const std::string title = slash == std::string::npos ? path : path.substr(slash + 1);
  // A bare name gets ".", a file in the root "/"; without the second case "/a.wav" would give an
  // empty folder. "/m/a.wav" gives "/m".
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  try {
    // Slot stays 0 until this call sets it, which is how the handler below knows whether there is
    // a window to close.
    editor::core::NewFileSlot(slot, 0, 0, 0, 0);
    CurrentMonkNo = slot;
    MonkSlot& s = editor::core::MonkSlots[static_cast<size_t>(slot)];
    s.MouseMode = 0;
    s.MouseSubMode = 0;
    s.RulerPlayStart = s.RulerPlayEnd = 0;
    if (!editor::core::OpenFileIntoSlot(folder, title, slot)) {
      // Nothing was loaded: the blank window goes, so nothing is saved for this file.
      CloseWindow(slot);
      slot = 0;
      return false;
    }
    ShowSlot(slot);
    editor::mainwindow::RebuildFileFoldTabs();
    return true;
  } catch (const std::exception&) {
    if (slot != 0) {
      // The window holds nothing of the user's: it closes without a question.
      if (MonkSlot* s = editor::core::FindMonkSlot(slot); s && s->FileMemo) {
        s->FileMemo->DataChanged = false;
        s->BookmarksChanged = false;
      }
      try {
        CloseWindow(slot);
      } catch (const std::exception&) {  // already failing: the window may stay
      }
    }
    slot = 0;
    return false;
  }
}

bool StretchWholeFile(int32_t slot, double startPercent, double endPercent) {
  return ProcessWholeDocument(
      slot,
      [&](editor::store::FileMemoClass& doc, BlkCarrBuffClass& left, BlkCarrBuffClass* right,
          std::unique_ptr<BlkCarrBuffClass>& outLeft, std::unique_ptr<BlkCarrBuffClass>& outRight, float share,
          editor::core::ProgressDisplay& progress) {
        // Checked before any resampling, because lengths are held in 32 bits. ProcessWholeDocument
        // catches the exception, so it shows up as a false result and the file stays open,
        // unsaved.
        if (editor::effects::ResampledLengthBound(left.WaveINos, startPercent, endPercent) > INT32_MAX)
          throw std::length_error("The result would be longer than a channel can hold.");
        editor::effects::ResampleBuffer(left, doc.WavFmtBits, startPercent, endPercent, outLeft, share, &progress);
        if (right)
          editor::effects::ResampleBuffer(*right, doc.WavFmtBits, startPercent, endPercent, outRight, share, &progress);
      },
      [](editor::store::FileMemoClass& doc, int32_t length, int32_t selector, BlkCarrBuffClass* left,
         BlkCarrBuffClass* right) {
        // The length passed is that of the source range being replaced, not of the resampled
        // buffers.
        editor::effects::StretchWriteBack(doc, 1, length, selector, left, right, false, "Stretch/Shrink");
      });
}

// The curve is captured by reference, which is enough because both lambdas finish before this
// function returns.
bool ApplyFilterToWindow(int16_t mode, int32_t slot, const editor::equalizer::BandGainCurve& curve) {
  const std::string name = mode == 1 ? "Band Pass Filter" : "Equalize";
  return ProcessWholeDocument(
      slot,
      [&](editor::store::FileMemoClass& doc, BlkCarrBuffClass& left, BlkCarrBuffClass* right,
          std::unique_ptr<BlkCarrBuffClass>& outLeft, std::unique_ptr<BlkCarrBuffClass>& outRight, float share,
          editor::core::ProgressDisplay&) {
        // Both channels at once: their pieces are computed side by side.
        if (right)
          editor::effects::EqualizeBuffers(left, *right, doc.WavFmtFreq, doc.WavFmtBits, curve, outLeft, outRight,
                                           share);
        else
          editor::effects::EqualizeBuffer(left, doc.WavFmtFreq, doc.WavFmtBits, curve, outLeft, share);
      },
      [&](editor::store::FileMemoClass& doc, int32_t, int32_t selector, BlkCarrBuffClass* left, BlkCarrBuffClass* right) {
        doc.WaveDataReplace(1, selector, left, right, name, true);
      });
}

void BatchConvertFileType() {
  std::vector<std::string> files;
  int32_t count = 0;
  std::string suffix;
  if (!BatchGetFileList("Convert File Type", files, count, suffix)) return;
  static BatchConvModel conv;  // stays loaded, with its row, after a Cancel
  {
    // The inner block ends the guard before the tabs are drawn below, so its restoring comes first
    // and the final state is set by the code after it.
    BatchEnd end;
    if (!conv.Loaded) conv.Load();
    // The dialog model is static, so a confirmation from an earlier run would otherwise still be
    // set.
    conv.OkClicked = false;
    conv.FileTypFromLbl = BatchConvModel::SourceTypes(files);
    platform::ui::ShowModal(conv);
    if (conv.OkClicked) {
      // Copied before the unload, as the loop needs it after the dialog is gone.
      const std::string extension = conv.ExtName;
      conv.Unload();
      ProcessEachFile(files, suffix, extension, nullptr);
    }
  }
  if (editor::mainwindow::FileTabStrip.TabCount == 0) return;
  editor::mainwindow::DrawFileTabs();
  // Also reached after a cancel. The current number may belong to a window the batch has closed,
  // so it is tested before it is used as an index.
  if (InUse(CurrentMonkNo)) {
    // Raising the counter first gives this window a higher stamp than those taken from it before,
    // making it the most recently used.
    editor::core::MonkSlots[static_cast<size_t>(CurrentMonkNo)].LastUsedStamp = ++editor::core::UseCounter;
    ShowSlot(CurrentMonkNo);
    editor::mainwindow::RebuildFileFoldTabs();
    editor::core::Transport().PlayCommand(0, 0);
  }
}

void BatchStretchShrink() {
  std::vector<std::string> files;
  int32_t count = 0;
  std::string suffix;
  if (!BatchGetFileList("Stretch/Shrink", files, count, suffix)) return;
  // Created before the dialog, so the return on a cancel restores the main window as well.
  BatchEnd end;
  editor::effectdialogs::EntStrchModel ask;
  ask.Caption = "Enter Percentage to Stretch/Shrink";
  ask.EnterValTxt[1] = ask.EnterValTxt[2] = "150";
  ask.HelpContextID = 590;
  ask.MoveAudioShown = false;
  ask.SetUseTwo(false);
  double start = 0, finish = 0;
  // An invalid entry shows the dialog again with the typed values still in it; the only ways out
  // are a valid entry and a cancel.
  for (;;) {
    ask.OkClicked = false;
    platform::ui::ShowModal(ask);
    if (!ask.OkClicked) return;
    start = editor::core::LeadingNumber(ask.EnterValTxt[1]).value;
    // With one value, start and end are equal and the percentage is constant over the file; the
    // second field is ignored.
    finish = ask.UseTwoChk ? editor::core::LeadingNumber(ask.EnterValTxt[2]).value : start;
    if (editor::effects::StretchEntryValid(start, finish)) break;
    platform::ui::MsgBox("Invalid Entry");
  }
  ProcessEachFile(files, suffix, "", [&](int32_t slot) { return StretchWholeFile(slot, start, finish); });
  // A current number outside the slot range is replaced by the lowest slot in use, if there is
  // one.
  if (CurrentMonkNo < 1 || CurrentMonkNo > editor::core::MonkSlotCount) {
    for (int32_t i = 1; i <= editor::core::MonkSlotCount; ++i)
      if (InUse(i)) {
        CurrentMonkNo = i;
        ShowSlot(i);
        break;
      }
  } else if (InUse(CurrentMonkNo)) {
    ShowSlot(CurrentMonkNo);
  }
}

void BatchEqualize(int16_t mode) {
  std::vector<std::string> files;
  int32_t count = 0;
  std::string suffix;
  if (!BatchGetFileList(mode == 1 ? "Band Pass Filter" : "Equalize", files, count, suffix)) return;
  BatchEnd end;
  auto& shared = editor::equalizer::SharedBandGainCurve();
  // The dialog hands its result over through this shared curve. Bands left from earlier use would
  // make a cancel look like a confirmed curve in the test below.
  shared.Clear();
  if (mode == 1) {
    editor::equalizer::BandPassModel ask;
    ask.Load();
    ask.IsBatchProcess = true;
    platform::ui::ShowModal(ask);
  } else {
    editor::equalizer::EqualizerModel ask;
    ask.SetWorkingMode(0, true);
    ask.IsBatchProcess = true;
    platform::ui::ShowModal(ask);
  }
  if (shared.BandCount < 2) return;  // cancelled
  // A copy, so that every file gets the same curve even if the shared one changes during the
  // batch.
  const editor::equalizer::BandGainCurve curve = shared;
  ProcessEachFile(files, suffix, "", [&](int32_t slot) { return ApplyFilterToWindow(mode, slot, curve); });
}

namespace {
// BindBatchCommands picks entries by position, so the order matters. The digit in the last two
// names is the mode passed to BatchEqualize.
const char* const kBatchItems[] = {"BatchConvertFileType", "BatchStretchShrink", "BatchEqualize 0", "BatchEqualize 1"};
}

void BindBatchCommands() {
  // An error outside the procedures that trap their own reaches the action's handler, which shows
  // it under the program's title.
  editor::core::BindAction(kBatchItems[0], [] { BatchConvertFileType(); });
  editor::core::BindAction(kBatchItems[1], [] { BatchStretchShrink(); });
  editor::core::BindAction(kBatchItems[2], [] { BatchEqualize(0); });
  editor::core::BindAction(kBatchItems[3], [] { BatchEqualize(1); });
}

void ReleaseBatchCommands() {
  // Runs over the whole table, so an entry added there is released without a change here.
  for (const char* item : kBatchItems) editor::core::BindAction(item, nullptr);
}

}  // namespace editor::files::commands
