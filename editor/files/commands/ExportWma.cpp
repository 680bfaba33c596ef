// File > "Export to Wma" and Ctrl+Shift+W: the current file as a WMA file beside it.
#include <cctype>
#include <exception>
#include <string>

#include "editor/core/PlaybackHolder.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/base/ErrorTrap.h"
#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/files/OpenSaveClass.h"
#include "editor/files/commands/FileCommands.h"
#include "editor/store/document/FileMemoClass.h"
#include "platform/system/File.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pointer.h"

namespace editor::files::commands {
namespace {

namespace ui = platform::ui;

constexpr const char* kFormatMessage =
    "Only these formats are supported for exporting to Wma, using wma8 utility\r\n"
    "44100Hz, 32000Hz, 22050Hz, 16000Hz, 8000Hz,\r\n"
    "48000Hz (stereo only) and 11025Hz (mono only)\r\n"
    "Please change the format to one of these and try again.";

// Mono is 1 and stereo 2. 44100 passes with either, 11025 only as mono and 48000 only as stereo.
// The list must agree with kFormatMessage, which tells the user the same limits.
bool Exportable(int32_t channels, int32_t rate) {
  switch (rate) {
    case 8000: case 16000: case 22050: case 32000: case 44100: return channels == 1 || channels == 2;
    case 11025: return channels == 1;
    case 48000: return channels == 2;
    default: return false;
  }
}

bool HasWmaExtension(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  // A dot before the last slash belongs to a folder, so "/a.wma/take" has no extension here.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string ext = path.substr(dot + 1);
  // The cast to unsigned char is required, since tolower is undefined for negative values other
  // than EOF.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == "wma";
}

// The window's path with everything from the last "." of its file name replaced by ".wma"; empty
// when the window has no file or its file name holds no "." (a dot in a folder's name never
// counts, so the proposal stays in the file's own folder).
std::string ProposedName(const std::string& path) {
  if (path.find_first_not_of(' ') == std::string::npos || !platform::system::RegularFileExists(path)) return "";
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(0, dot) + ".wma";
}

}  // namespace

// Checks the document's format before asking for a name, so an unsupported rate never reaches the
// dialog. The export leaves the slot's own path and title alone.
void ExportWmaCommand() {
  try {
    const int32_t no = editor::core::CurrentMonkNo;
    if (no == 0) return;
    editor::core::MonkSlot* slot = editor::core::FindMonkSlot(no);
    if (!slot || !slot->FileMemo) return;
    auto doc = slot->FileMemo;
    if (!Exportable(doc->WavFmtChannel, doc->WavFmtFreq)) {
      ui::MsgBox(kFormatMessage);
      return;
    }
    ui::FileDialogOptions o;
    o.initialDir = editor::core::Settings().LastWaveDir;
    o.filter = "Windows media audio files (Wma)|*.Wma|All files (*.*)|*.*";
    // DialogFilterIndex is shared with the open and save dialogs, whose filters have more entries.
    // A 4 left by one of them would point past the two entries here, so it becomes 1.
    o.filterIndex = DialogFilterIndex >= 1 && DialogFilterIndex <= 2 ? DialogFilterIndex : 1;
    o.defaultExt = "wma";
    o.fileName = ProposedName(slot->FullPath);
    o.title = "Choose a Windows media file name to export to";
    o.overwritePrompt = true;
    int chosen = o.filterIndex;
    auto answer = ui::CommonDialogs::Get().SaveFile(o, &chosen);
    if (!answer || answer->empty()) return;
    // Stored only once a name was given; a cancelled dialog leaves the shared entry as it was.
    DialogFilterIndex = chosen;
    std::string path = *answer;
    // Appends rather than replaces: a chosen "take.mp3" is written as "take.mp3.wma", and
    // "take.WMA" stays as typed.
    if (!HasWmaExtension(path)) path += ".wma";
    // Playback has to let go of its files before the writer starts; without a PlaybackHolder there
    // is nothing to release.
    if (editor::core::PlaybackHolder) editor::core::PlaybackHolder->ReleasePlayingFiles(true);
    OpenSaveClass().FileWriteWma(*doc, path, false);
    ui::Pointers::Get().Set(ui::PointerShape::Default);
  } catch (const std::exception& e) {
    // With the trap off the same exception goes on to the caller and no message is shown here.
    if (!editor::core::ErrorTrapOn) throw;
    ui::Pointers::Get().Set(ui::PointerShape::Default);
    ui::MsgBox(e.what(), ui::MsgButtons::Ok, ui::MsgIcon::None, "Export to Wma Error");
  }
}

}  // namespace editor::files::commands
