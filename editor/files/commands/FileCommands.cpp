/*
 * Carries out the open, new, save and close commands and ties them to menu items, keys, dropped
 * files and the hook that editor::core holds. Opening checks a path first and then loads it
 * through OpenIntoWindow or, for a drop, into a new window. Saving goes through SaveFileBody,
 * which settles the name, and WriteWhole, which picks the writer by extension. Slots count from 1,
 * so a CurrentMonkNo of 0 means no current file. DialogFilterIndex is shared by the open, save and
 * export dialogs. InstallFileCommands has to run before items and keys respond;
 * ReleaseFileCommands takes the hook and the drop action away again.
 */
#include "editor/files/commands/FileCommands.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <memory>

#include "editor/bookmarks/OpenSaveBookClass.h"
#include "editor/core/CommandActions.h"
#include "editor/core/DropAction.h"
#include "editor/core/Neighbours.h"
#include "editor/core/PlaybackHolder.h"
#include "editor/core/RecentFiles.h"
#include "editor/core/SelConfModel.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Progress.h"
#include "editor/core/base/Settings.h"
#include "editor/core/base/TimeText.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/FileNewModel.h"
#include "editor/files/commands/BatchCommands.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/mainwindow/AboutModel.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/mainwindow/WebLinks.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "editor/tags/Id3v1.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::files::commands {

using editor::core::MonkSlot;
using namespace editor::mainwindow;
namespace ui = platform::ui;

// Filter entry, counted from 1, that was in use when a file dialog was last accepted. Cancelling
// leaves it alone. The whole-file save dialog stores it but itself starts at entry 1.
int32_t DialogFilterIndex = 1;
// Start folder for saving a selection. InstallFileCommands seeds it from LastWaveDir, after which
// it follows its own saves and stays apart from that setting.
std::string LastPartDir;

namespace {

constexpr const char* kOpenFilter =
    "Audio files (Wav, Mp3, Au, Raw, Snd)|*.wav;*.Mp3;*.au;*.raw;*.snd;*.cda|Wave files (Wav)|*.Wav|"
    "Mp3 files (Mp3)|*.Mp3|(Sun/Next) Sound Clip (Au)|*.au|Raw Sound file (Raw, Snd)|*.raw;*.snd|"
    "All files (*.*)|*.*";
// Entries 2 to 6 must keep the order of kByEntry in FixSaveExtension, which turns the entry number
// into an extension.
constexpr const char* kSaveFilter =
    "Audio files (Wav, Mp3, Au, Raw, Snd)|*.wav;*.Mp3;*.au;*.raw;*.snd|Wave files (Wav)|*.Wav|"
    "Mp3 files (Mp3)|*.Mp3|(Sun/Next) Sound Clip (Au)|*.au|Raw Sound file (Snd)|*.snd|"
    "Raw Sound file (Raw)|*.raw|All files (*.*)|*.*";
constexpr const char* kMp3Filter = "Mp3 files (Mp3)|*.Mp3|All files (*.*)|*.*";
// SaveSelectedCommand switches on these entry numbers. Unlike in kSaveFilter, entry 5 covers both
// raw and snd, and entry 6 is all files.
constexpr const char* kPartFilter =
    "Audio files (Wav, Mp3, Au, Raw, Snd)|*.wav;*.Mp3;*.au;*.raw;*.snd|Wave files (Wav)|*.Wav|"
    "Mp3 files (Mp3)|*.Mp3|(Sun/Next) Sound Clip (Au)|*.au|Raw Sound file (Raw, Snd)|*.raw;*.snd|"
    "All files (*.*)|*.*";
// Offered as the name when the window's title is "_new"; IsPlaceholderName refuses it if the user
// leaves it in place.
constexpr const char* kPlaceholder = "Type Your File Name Here";
constexpr const char* kUnsupported =
    "Can not open this file type\r\n\r\nIf you know that audio data exists in this file,\r\n"
    "you can rename it to .raw type and try opening it.";

// Works byte by byte, so the length never changes. FixSaveExtension relies on this when it cuts
// ext.size() bytes off the original text.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  // Text of blanks only has no first character to start from, so it must leave before the length
  // is computed.
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Only s is lowered, so tail has to be passed in lower case.
bool EndsWithNoCase(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && Lower(s.substr(s.size() - tail.size())) == tail;
}

// Title (after the last "/") and folder (before it) of a path.
void SplitPath(const std::string& path, std::string& folder, std::string& title) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    folder.clear();
    title = path;
  } else {
    folder = path.substr(0, slash);
    title = path.substr(slash + 1);
    // For "/song.wav" the part before the slash is empty; keeping "/" tells the root folder apart
    // from a path without any folder.
    if (folder.empty()) folder = "/";
  }
}

// Resolves "." and ".." by text without following links. On failure the path comes back as given.
std::string Absolute(const std::string& path) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  return ec ? path : abs.lexically_normal().string();
}

// The extension after the last "." of the last part of a path, lower case; "" without one.
std::string ExtensionOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return Lower(path.substr(dot + 1));
}

// Expects lower case without the dot, the form ExtensionOf returns.
bool IsFiveAudio(const std::string& ext) {
  return ext == "wav" || ext == "mp3" || ext == "au" || ext == "snd" || ext == "raw";
}

// Runs a command body; with the error trap on, an error shows its description under Title.
template <typename F>
void Trapped(const std::string& title, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    // With the trap off the same exception travels on to the caller; the drop action bound in
    // InstallFileCommands catches it there.
    if (!editor::core::ErrorTrapOn) throw;
    ui::Pointers::Get().Set(ui::PointerShape::Default);
    ui::MsgBox(e.what(), ui::MsgButtons::Ok, ui::MsgIcon::None, title);
  }
}

// Without a PlaybackHolder this does nothing, so callers need not test for one.
void ReleasePlaying(bool onlyOriginal) {
  if (editor::core::PlaybackHolder) editor::core::PlaybackHolder->ReleasePlayingFiles(onlyOriginal);
}

void MakeVisible(int32_t no) {
  if (MonkSlot* s = editor::core::FindMonkSlot(no); s && s->WavBox) {
    auto box = s->WavBox;
    box->MakeVisible();
  }
}

void ResetMouse(int32_t no, bool ruler) {
  MonkSlot* s = editor::core::FindMonkSlot(no);
  if (!s) return;
  s->MouseMode = 0;
  s->MouseSubMode = 0;
  // The ruler's play range is cleared only on request; otherwise it survives the reset of the
  // mouse modes.
  if (ruler) s->RulerPlayStart = s->RulerPlayEnd = 0;
}

// The open file whose path is Path, or 0.
int32_t SlotOfPath(const std::string& path) {
  // Both sides go through Absolute, so "/a/../b/x.wav" matches an open "/b/x.wav". The comparison
  // is case-sensitive.
  const std::string wanted = Absolute(path);
  // Slot numbers start at 1, which leaves 0 free to mean "not open" and lets callers use the
  // result as a condition.
  for (int32_t i = 1; i <= editor::core::MonkSlotCount; ++i) {
    const MonkSlot& s = editor::core::MonkSlots[static_cast<size_t>(i)];
    if (!s.SlotFree && s.FileMemo && Absolute(s.FullPath) == wanted) return i;
  }
  return 0;
}

std::string AlreadyOpen(const std::string& title, bool fullStop) {
  return "The file \"" + title + "\" is already open\r\nClose the previous one or Save that with a "
         "different name\r\nand try again" + (fullStop ? "." : "");
}

// The untouched start-up window, when it is the only window: slot 1.
bool BlankWindowExists() {
  return editor::core::MonkSlotCount == 1 && !editor::core::MonkSlots[1].SlotFree &&
         editor::core::IsBlankNewFile(1);
}

// Loads Path (already checked) into the blank window or a new one and shows it with its tabs.
void OpenIntoWindow(const std::string& path) {
  std::string folder, title;
  SplitPath(path, folder, title);
  int32_t no = 0;
  if (BlankWindowExists()) {
    no = 1;
    // The reused window still has its "< New >" tab. It goes here because AddFileTab below adds
    // one under the loaded file's title.
    RemoveFileTab(FileTabStrip.TabCount);
  } else {
    editor::core::NewFileSlot(no, 0, 0, 0, 0);
  }
  // The slot has to be current and its mouse state and ruler range cleared before the file is
  // loaded into it.
  editor::core::CurrentMonkNo = no;
  ResetMouse(no, true);
  editor::core::OpenFileIntoSlot(folder, title, no);
  // Reached only when loading did not throw, so a file that fails to open does not enter the
  // recent list.
  editor::core::UpdateLastFiles(path);
  MakeVisible(no);
  RebuildFileFoldTabs();
  AddFileTab(title);
}

// The extension the save dialog's filter entry gives a typed name.
void FixSaveExtension(int32_t filter, std::string& path, std::string& title) {
  static const char* const kByEntry[] = {"wav", "mp3", "au", "snd", "raw"};
  const std::string ext = ExtensionOf(title);
  // Entries 2 to 6 force one type. With entry 4, "song.mp3" loses "mp3", keeps its dot and becomes
  // "song.au"; with entry 2, "take.txt" is no known audio name and becomes "take.txt.wav".
  if (filter >= 2 && filter <= 6) {
    const std::string want = kByEntry[filter - 2];
    if (IsFiveAudio(ext)) {
      path.resize(path.size() - ext.size());
      title.resize(title.size() - ext.size());
      path += want;
      title += want;
    } else {
      path += "." + want;
      title += "." + want;
    }
  } else if (!IsFiveAudio(ext)) {
    path += ".wav";
    title += ".wav";
  }
}

// Path with everything from the last "." of its last part replaced by ".mp3".
std::string WithMp3Extension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // "/a.b/take" has its only dot in the folder name, so ".mp3" is appended instead of cutting the
  // path there.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".mp3";
  return path.substr(0, dot) + ".mp3";
}

// The base name check of the save dialog: the placeholder or "_new" before the first dot.
bool IsPlaceholderName(const std::string& title) {
  std::string base = title;
  // Titles of up to 4 characters are compared whole. In longer ones the search starts at index 1,
  // so a leading dot does not count: "_New.wav" gives "_New" and is refused.
  if (title.size() > 4) {
    const auto dot = title.find('.', 1);
    if (dot != std::string::npos) base = title.substr(0, dot);
  }
  const std::string lower = Lower(base);
  return lower == Lower(kPlaceholder) || lower == "_new";
}

// Writes the whole document by the path's extension; false when the file is not complete.
bool WriteWhole(MonkSlot& slot, const std::string& path, bool usePrevious) {
  auto doc = slot.FileMemo;
  const std::string ext = ExtensionOf(path);
  OpenSaveClass writer;
  if (ext == "wav") {
    editor::core::ProgressShare = 0;
    return writer.FileWriteWave(*doc, path);
  }
  if (ext == "mp3") {
    editor::core::ProgressShare = 0.5f;
    // The writer gets true only if the caller allowed it and the slot has Mp3ParamsConfirmed set.
    // A save that went through the dialog passes false in either case.
    if (!slot.Mp3ParamsConfirmed) usePrevious = false;
    // Cancelled or failed: the old file stays as it was and nothing counts as saved. An opened
    // MP3 file's version 2 tag (title, pictures, every frame) goes in front of the new audio.
    return writer.FileWriteMp3(*doc, path, usePrevious, slot.Mp3FrontTag) == Mp3Save::Written;
  }
  if (ext == "au") return writer.FileWriteAuSnd(*doc, path);
  if (ext == "raw" || ext == "snd") return writer.FileWriteRaw(*doc, path);
  // Can be reached with a file whose own extension is not one of the five when it is saved without
  // the dialog.
  ui::MsgBox("Files of this type can not be saved:\r\n" + path, ui::MsgButtons::Ok, ui::MsgIcon::None,
             "Save Error");
  return false;
}

// Mode 1 always asks for a name, mode 2 saves as MP3, and mode 0 keeps the current name if it can.
// A cancelled dialog or an incomplete write sets mode to -1. The slot's name and changed flags are
// touched only after a complete write.
void SaveFileBody(int32_t& mode, int32_t monkNo) {
  MonkSlot* slot = editor::core::FindMonkSlot(monkNo);
  if (!slot || !slot->FileMemo) return;
  std::string path = slot->FullPath, title = slot->Title;
  const bool blank = Trimmed(title).empty() || Trimmed(path).empty();
  // A blank name always needs the dialog. A "_new" title or a file no longer on disk needs it too,
  // unless the caller passed -1.
  const bool needDialog =
      blank || (mode != -1 && (Lower(title) == "_new" || !editor::core::FileExists(path)));
  bool usePrevious = true;
  const bool asMp3 = mode == 2;
  // Without the dialog the MP3 takes the current name, so "/a/song.wav" is saved as "/a/song.mp3".
  // With the dialog the loop below does this to the chosen name.
  if (asMp3 && !needDialog) {
    path = WithMp3Extension(path);
    title = WithMp3Extension(title);
  }

  if (mode == 1 || needDialog) {
    usePrevious = false;
    ui::FileDialogOptions o;
    o.initialDir = editor::core::Settings().LastWaveDir;
    const std::string startName = Lower(slot->Title) == "_new" ? kPlaceholder : slot->Title;
    o.fileName = startName;
    // The dialog's own prompt is off because the extension is settled afterwards. A typed "take"
    // may end up as "take.wav", and that is the name to ask about.
    o.overwritePrompt = false;
    for (;;) {
      o.filterIndex = 1;
      o.filter = asMp3 ? kMp3Filter : kSaveFilter;
      o.defaultExt = asMp3 ? "mp3" : "wav";
      o.title = "Choose an audio file name to save";
      int chosen = o.filterIndex;
      auto answer = ui::CommonDialogs::Get().SaveFile(o, &chosen);
      if (!answer) {
        mode = -1;
        return;
      }
      DialogFilterIndex = chosen;
      std::string folder;
      path = *answer;
      SplitPath(path, folder, title);
      // Tested before any extension is added; the dialog then comes back with the starting name.
      if (IsPlaceholderName(title)) {
        ui::MsgBox("Please type a file name to save the file.");
        o.fileName = startName;
        continue;
      }
      if (asMp3) {
        path = WithMp3Extension(path);
        title = WithMp3Extension(title);
      } else {
        FixSaveExtension(chosen, path, title);
      }
      // Kept for the next round, so answering No to replacing a file reopens the dialog with the
      // name just chosen.
      o.fileName = title;
      // Saving over the window's own file needs no question, and neither does a new name.
      if (Absolute(path) == Absolute(slot->FullPath) || !editor::core::FileExists(path)) break;
      const auto a = ui::AskYesNoCancel(path + " already exists.\r\nDo you want to replace it?");
      if (a == ui::MsgAnswer::Yes) break;
      if (a == ui::MsgAnswer::No) continue;
      mode = -1;
      ui::Pointers::Get().Set(ui::PointerShape::Default);
      return;
    }
  }

  std::string folder, name;
  SplitPath(path, folder, name);
  // Set before the write, so the next dialog starts in this folder even if the save then fails.
  editor::core::Settings().LastWaveDir = folder;
  bool written = false;
  {
    ui::WaitPointerScope wait;
    // Playback lets go of its files before the writer starts on the path.
    ReleasePlaying(true);
    slot = editor::core::FindMonkSlot(monkNo);
    written = WriteWhole(*slot, path, usePrevious);
  }
  // Looked up afresh after the write, because the result below is stored in the slot and it must
  // still exist.
  slot = editor::core::FindMonkSlot(monkNo);
  if (!written || !slot) {
    // Nothing counts as saved: the window keeps its changed flag, name and side file.
    mode = -1;
    return;
  }
  slot->FileMemo->DataChanged = false;
  slot->BookmarksChanged = false;
  slot->Title = title;
  slot->FullPath = path;
  if (slot->WavBox) {
    auto box = slot->WavBox;
    // Has to follow the new Title and FullPath so that the caption is refreshed from them.
    box->SetBoxCaption();
  }
  // A file opened with a version 1 trailer keeps it through a save as MP3.
  slot = editor::core::FindMonkSlot(monkNo);
  // Runs after the audio is complete, since a version 1 tag sits in the last 128 bytes of an MP3
  // file.
  if (slot && slot->HasMp3Tag && ExtensionOf(path) == "mp3") editor::tags::WriteId3v1Tag(path, slot->Mp3Tag);
  if (!editor::core::FileCommands().SaveTimeLine(editor::core::BookmarkSideFileName(path), monkNo)) {
    // If the bookmark side file could not be written, the bookmarks count as changed again
    // although the audio is saved.
    if (MonkSlot* s = editor::core::FindMonkSlot(monkNo)) s->BookmarksChanged = true;
  }
  editor::core::UpdateLastFiles(path);
}

}  // namespace

void OpenFileCommand() {
  Trapped("Open Wave Error", [] {
    ui::FileDialogOptions o;
    o.initialDir = editor::core::Settings().LastWaveDir;
    o.filter = kOpenFilter;
    o.filterIndex = DialogFilterIndex;
    o.defaultExt = "wav";
    o.title = "Select an audio/wave file to Open";
    int chosen = o.filterIndex;
    auto answer = ui::CommonDialogs::Get().OpenFile(o, &chosen);
    if (!answer) return;
    DialogFilterIndex = chosen;
    const std::string path = *answer;
    std::string folder, title;
    SplitPath(path, folder, title);
    // Comes before the extension check so that a CD track shows the ripper link and never goes on
    // to loading.
    if (EndsWithNoCase(path, ".cda")) {
      ShowCdRipperLink();
      return;
    }
    if (!editor::core::IsAudioFileExt(path)) {
      ui::MsgBox(kUnsupported);
      return;
    }
    if (SlotOfPath(path)) {
      ui::MsgBox(AlreadyOpen(title, false));
      return;
    }
    OpenIntoWindow(path);
  });
}

// Makes the path absolute first, so the slot and the recent list get a full path even when a
// relative one came in.
void OpenFilePath(const std::string& path) {
  Trapped("Open Wave Error", [&] {
    const std::string full = Absolute(path);
    std::string folder, title;
    SplitPath(full, folder, title);
    if (!editor::core::IsAudioFileExt(full)) {
      ui::MsgBox(kUnsupported);
      return;
    }
    if (SlotOfPath(full)) {
      ui::MsgBox(AlreadyOpen(title, false));
      return;
    }
    OpenIntoWindow(full);
  });
}

void OpenRecentFile(int16_t index) {
  Trapped("Open Wave Error", [index] {
    const std::string path = editor::core::GetIniValue("LastFiles", std::to_string(index), "");
    // An entry may be empty or name a file that has since been moved or deleted, so this is
    // checked before the type and the open windows.
    if (Trimmed(path).empty() || !editor::core::FileExists(path)) {
      ui::MsgBox("File not found");
      return;
    }
    if (!editor::core::IsAudioFileExt(path)) {
      ui::MsgBox(kUnsupported);
      return;
    }
    std::string folder, title;
    SplitPath(path, folder, title);
    if (SlotOfPath(path)) {
      ui::MsgBox(AlreadyOpen(title, true));
      return;
    }
    OpenIntoWindow(path);
  });
}

// Loads a dropped file into a new window, never the blank one. The effect stays 0 unless
// everything succeeded.
void OpenDroppedFiles(const std::string& path, int32_t& effect) {
  effect = 0;
  std::string folder, title;
  SplitPath(path, folder, title);
  // Unsuitable drops are passed over without a message: a path ending in "/" has no title, for
  // example.
  if (title.empty() || !editor::core::FileExists(path) || !editor::core::IsAudioFileExt(title)) return;
  Trapped("Open Wave Error", [&] {
    int32_t no = 0;
    editor::core::NewFileSlot(no, 0, 0, 0, 0);
    editor::core::CurrentMonkNo = no;
    AddFileTab(title);
    ResetMouse(no, false);
    ReleasePlaying(false);
    ResetMouse(no, true);
    editor::core::OpenFileIntoSlot(folder, title, no);
    editor::core::UpdateLastFiles(path);
    MakeVisible(no);
    RebuildFileFoldTabs();
    // Set last, so an error in any earlier step leaves the effect at 0.
    effect = 1;
  });
}

// Creates a window with zero rate, bits, channels and samples. OpenIntoWindow can reuse it while
// it is the only one and still counts as blank.
void NewFileAtStartup() {
  int32_t no = 0;
  editor::core::NewFileSlot(no, 0, 0, 0, 0);
  editor::core::CurrentMonkNo = no;
  ResetMouse(no, false);
  MakeVisible(no);
  RebuildFileFoldTabs();
  AddFileTab("< New >");
}

void NewFileCommand() {
  Trapped("", [] {
    static FileNewModel model;  // kept between uses, as the hidden dialog keeps its state
    const editor::core::EditorSettings& d = editor::core::Settings();
    model.Prepare(d.SamplingRate, d.Channel, d.Bits);
    // The model outlives each use, so an OK from last time must be cleared or a cancel would
    // create a file.
    model.OkClicked = false;
    FileNewDialogs::Get().ShowModal(model);
    if (!model.OkClicked) return;
    // The number at the start of the text is rounded before the range test, so the limits apply to
    // the value actually used.
    const int32_t rate = editor::core::ToInt32HalfEven(editor::core::LeadingNumber(model.UserSampleRateTxt).value);
    if (rate < 1000 || rate > 100000) {
      ui::MsgBox("Sampling rate chosen is invalid\r\n(use value between 1000 to 100000)");
      return;
    }
    const int32_t bits = model.Bits8 ? 8 : 16;
    const int32_t channels = model.Stereo ? 2 : 1;
    const float duration = editor::core::TimeTextToSeconds(model.DurationTxt);
    if (duration < 0.1f || duration > 1200.0f) {
      ui::MsgBox("Use duration between 0.1 to 1200 seconds (20 min)");
      return;
    }
    // Seconds times rate: 1.5 s at 44100 gives 66150. The limits above cap it at 1200 * 100000 =
    // 120000000, which fits an int32_t.
    const int32_t samples = editor::core::ToInt32HalfEven(static_cast<double>(duration) * rate);
    int32_t no = 0;
    editor::core::NewFileSlot(no, rate, bits, channels, samples);
    editor::core::CurrentMonkNo = no;
    ResetMouse(no, false);
    MakeVisible(no);
    RebuildFileFoldTabs();
    AddFileTab("< New >");
  });
}

// Closes the current file if its window agrees, then repairs the current slot and the tabs. On
// success newCurrent receives the slot that is current afterwards, or 0 if that slot is free.
void CloseCurrentFile(int32_t& newCurrent) {
  using editor::core::CurrentMonkNo;
  using editor::core::VisibleMonkNo;
  if (CurrentMonkNo == 0) return;
  // Kept because CurrentMonkNo may differ after the window has closed, and the tab search below
  // needs the old number.
  const int32_t closing = CurrentMonkNo;
  MonkSlot* slot = editor::core::FindMonkSlot(closing);
  if (!slot || !slot->WavBox) return;
  auto box = slot->WavBox;
  int32_t answered = 0;
  // A refusal ends the command with the slot and tabs untouched.
  if (!box->QueryCanUnload(0, answered)) return;

  // The number is checked against the slot range before it is used as an index.
  if (CurrentMonkNo < 1 || CurrentMonkNo > editor::core::MonkSlotCount) {
    CurrentMonkNo = VisibleMonkNo = 0;
  } else {
    newCurrent = CurrentMonkNo;
    if (editor::core::MonkSlots[static_cast<size_t>(CurrentMonkNo)].SlotFree) {
      CurrentMonkNo = VisibleMonkNo = 0;
      newCurrent = 0;
    } else {
      MakeVisible(CurrentMonkNo);
    }
  }
  RebuildFileFoldTabs();
  // The closed file's own entry goes (the selected one when it has none).
  int32_t entry = FileTabStrip.Selected;
  // Finds the tab by slot number, since the closing file's tab need not be the selected one.
  for (int32_t i = 1; i <= FileTabStrip.TabCount; ++i)
    if (FileTabStrip.Slots[static_cast<size_t>(i)] == closing) {
      entry = i;
      break;
    }
  RemoveFileTab(entry);
  ScrollFileTabs();
  DrawFileTabs();
}

void SaveFileCommand(int32_t& Mode, int32_t MonkNo) {
  try {
    SaveFileBody(Mode, MonkNo);
  } catch (const std::exception& e) {
    if (!editor::core::ErrorTrapOn) throw;
    ui::Pointers::Get().Set(ui::PointerShape::Default);
    ui::MsgBox(e.what(), ui::MsgButtons::Ok, ui::MsgIcon::None, "Save Error");
    // A trapped error reports the same value as a cancelled dialog, so callers test for -1 alone.
    Mode = -1;
  }
}

// Mode is a local copy that SaveFileCommand may set to -1. The tab is renamed only if the save
// went through and the window has a real name.
void MainSaveCommand(int32_t mode) {
  const int32_t no = editor::core::CurrentMonkNo;
  if (no == 0) return;
  SaveFileCommand(mode, no);
  MonkSlot* s = editor::core::FindMonkSlot(no);
  if (mode == -1 || !s || Lower(s->Title) == "_new") return;
  RenameFileTab(no, s->Title);
  RebuildFileFoldTabs();
}

void SaveSelectedCommand() {
  Trapped("", [] {
    const int32_t no = editor::core::CurrentMonkNo;
    if (no == 0) return;
    int32_t from = 0, to = 0, channel = 0;
    // Fills in the range and channel that the part writers use; declining ends the command before
    // a file name is asked for.
    if (!editor::core::ConfirmSelection(from, to, channel, 2, "Save Selected")) return;
    ui::FileDialogOptions o;
    o.initialDir = LastPartDir;
    o.filter = kPartFilter;
    o.filterIndex = DialogFilterIndex;  // the entry the shared dialog last showed
    o.defaultExt = "wav";
    o.title = "Select file name to to save selected";
    o.overwritePrompt = false;
    int chosen = o.filterIndex;
    auto answer = ui::CommonDialogs::Get().SaveFile(o, &chosen);
    if (!answer || answer->empty()) return;
    DialogFilterIndex = chosen;
    std::string path = *answer;
    std::string append;
    // The chosen entry decides which extensions are accepted. A missing one is appended, not
    // replaced as in a whole-file save: "clip.mp3" under entry 2 becomes "clip.mp3.wav".
    switch (chosen) {
      case 1:
      case 6:
        if (!editor::core::IsAudioFileExt(path)) append = ".wav";
        break;
      case 2:
        if (!EndsWithNoCase(path, ".wav")) append = ".wav";
        break;
      case 3:
        if (!EndsWithNoCase(path, ".mp3")) append = ".mp3";
        break;
      case 4:
        if (!EndsWithNoCase(path, ".au")) append = ".au";
        break;
      case 5:
        if (!EndsWithNoCase(path, ".raw") && !EndsWithNoCase(path, ".snd")) append = ".snd";
        break;
      default:
        break;
    }
    path += append;
    std::string folder, title;
    SplitPath(path, folder, title);
    LastPartDir = folder;
    ReleasePlaying(true);
    MonkSlot* slot = editor::core::FindMonkSlot(no);
    // Checked after the dialogs have closed and before any writer starts.
    if (!slot || !slot->FileMemo) return;
    auto doc = slot->FileMemo;
    const std::string ext = ExtensionOf(path);
    OpenSaveClass writer;
    ui::WaitPointerScope wait;
    if (ext == "wav") {
      editor::core::ProgressShare = 0;
      writer.FileWriteWavePart(*doc, from, to, channel, path);
    } else if (ext == "mp3") {
      writer.FileWriteMp3Part(*doc, from, to, channel, path);
    } else if (ext == "au") {
      writer.FileWriteAuSndPart(*doc, from, to, channel, path);
    } else if (ext == "raw" || ext == "snd") {
      writer.FileWriteRawPart(*doc, from, to, channel, path);
    }
  });
}

namespace {

// Lets code in editor::core save files and bookmarks through an interface, without depending on
// these commands directly.
class FileCommandsHook final : public editor::core::FileCommandHook {
 public:
  // The commands:: prefix is needed: inside the class the plain name means this method, which
  // would call itself without end.
  void SaveFileCommand(int32_t& Mode, int32_t MonkNo) override { commands::SaveFileCommand(Mode, MonkNo); }
  void LoadTimeLine(const std::string& File1, int32_t MnkNo) override {
    editor::bookmarks::OpenSaveBookClass().LoadTimeLine(File1, MnkNo);
  }
  bool SaveTimeLine(const std::string& FileName1, int32_t MnkNo) override {
    return editor::bookmarks::OpenSaveBookClass().SaveTimeLine(FileName1, MnkNo);
  }
};

// The items and keys the file commands answer.
const char* const kItems[] = {"File_New_Mnu",     "File_Open_Mnu",         "File_Save_Mnu",
                              "File_SaveAs_Mnu",  "File_SaveSelected_Mnu", "File_Close_Mnu",
                              "Help_HomePage_Mnu", "Help_Support_Mnu",     "Help_WhatsNew_Mnu",
                              "Tools_CdRipper_Mnu", "File_ExportWma_Mnu", "MainSaveCommand(2)"};

// Builds names such as "FileLastFilesMnu(3)". Installing and releasing both use it, so the names
// cannot drift apart.
std::string RecentItem(int i) { return "FileLastFilesMnu(" + std::to_string(i) + ")"; }

}  // namespace

// Puts the hook in place first, then binds items, keys and the drop action. Keys are bound to item
// names rather than functions, so a key and its menu item share one action.
void InstallFileCommands() {
  using editor::core::BindAction;
  using editor::core::BindKey;
  editor::core::FileCommandHooks::Install(std::make_unique<FileCommandsHook>());
  LastPartDir = editor::core::Settings().LastWaveDir;
  BindAction("File_New_Mnu", [] { NewFileCommand(); });
  BindAction("File_Open_Mnu", [] { OpenFileCommand(); });
  BindAction("File_Save_Mnu", [] { MainSaveCommand(0); });
  BindAction("File_SaveAs_Mnu", [] { MainSaveCommand(1); });
  BindAction("MainSaveCommand(2)", [] { MainSaveCommand(2); });
  BindAction("File_SaveSelected_Mnu", [] { SaveSelectedCommand(); });
  BindAction("File_ExportWma_Mnu", [] { ExportWmaCommand(); });
  BindAction("File_Close_Mnu", [] {
    int32_t next = 0;
    CloseCurrentFile(next);
  });
  // The index is captured by value, so each item keeps its own number after the loop has ended.
  for (int16_t i = 1; i <= 5; ++i) BindAction(RecentItem(i), [i] { OpenRecentFile(i); });
  BindAction("Help_HomePage_Mnu", [] { OpenWebPage(0); });
  BindAction("Help_Support_Mnu", [] { OpenWebPage(1); });
  BindAction("Help_WhatsNew_Mnu", [] { OpenWebPage(3); });
  BindAction("Tools_CdRipper_Mnu", [] { ShowCdRipperLink(); });
  BindAction("Help_About_Mnu", [] { ShowAboutBox(); });
  BindBatchCommands();
  // The editing window's keys: Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+Shift+W, Ctrl+F4.
  constexpr int32_t kCtrl = 2, kShift = 1;
  BindKey(78, kCtrl, "File_New_Mnu");
  BindKey(79, kCtrl, "File_Open_Mnu");
  BindKey(83, kCtrl, "File_Save_Mnu");
  BindKey(83, kCtrl + kShift, "File_SaveAs_Mnu");
  BindKey(87, kCtrl + kShift, "File_ExportWma_Mnu");
  BindKey(115, kCtrl, "File_Close_Mnu");
  editor::core::BindDropAction([](const std::string& path) {
    int32_t effect = 0;
    // Needed because OpenDroppedFiles lets exceptions through when the error trap is off.
    try {
      OpenDroppedFiles(path, effect);
    } catch (const std::exception&) {
      effect = 0;  // a dropped file that can not be opened is ignored
    }
    return effect;
  });
}

void ReleaseFileCommands() {
  editor::core::FileCommandHooks::Install(nullptr);
  for (const char* item : kItems) editor::core::BindAction(item, nullptr);
  // Covers the same 1 to 5 as the loop in InstallFileCommands; both have to change together if the
  // number of recent files does.
  for (int i = 1; i <= 5; ++i) editor::core::BindAction(RecentItem(i), nullptr);
  ReleaseBatchCommands();
  editor::core::BindDropAction(nullptr);
}

}  // namespace editor::files::commands
