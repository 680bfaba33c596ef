#include "editor/program/ui/CommandLine.h"

#include <filesystem>

#include "editor/core/RecentFiles.h"
#include "editor/core/SlotProcedures.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/error/ProjectError.h"
#include "platform/ui/Notices.h"

namespace editor::program {
namespace {

namespace fs = std::filesystem;

std::string TrimBlanks(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& Args) {
  std::string out;
  for (size_t i = 1; i < Args.size(); ++i) {
    if (i > 1) out += ' ';
    out += Args[i];
  }
  return out;
}

std::string CommandLinePath(const std::string& CommandLine) {
  std::string text = TrimBlanks(CommandLine);
  if (!text.empty() && text[0] == '"') {
    text[0] = ' ';
    if (text.size() > 1 && text.back() == '"') {
      text.back() = ' ';
    } else {
      const auto q = text.find('"');
      if (q == std::string::npos || q == 0) return "";
      text.resize(q);
    }
  }
  // A file is looked for by its name without the blanks the quotes left.
  if ((text.empty() || text[0] != '"') && !IsFile(TrimBlanks(text))) {
    const auto b = text.find(' ');
    if (b == std::string::npos || b == 0) return "";
    text.resize(b);
  }
  return TrimBlanks(text);
}

void OpenCommandLineFile(const std::string& CommandLine) {
  try {
    const std::string path = CommandLinePath(CommandLine);
    if (IsFile(path)) {
      const auto slash = path.rfind('/');
      const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
      const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
      if (!name.empty() && editor::core::IsAudioFileExt(name)) {
        // Slot 1 holds the blank first file; the file replaces it there.
        editor::core::CurrentMonkNo = 1;
        // A file that fails to load has said why and left a blank file in slot 1: it keeps the
        // name "< New >" and stays out of the recent files, so no save can go over the file.
        const bool opened = editor::core::OpenFileIntoSlot(folder, name, 1);
        if (opened) editor::core::UpdateLastFiles(path);
        if (editor::core::MonkSlot* slot = editor::core::FindMonkSlot(1); slot && slot->WavBox)
          slot->WavBox->MakeVisible();
        editor::mainwindow::RebuildFileFoldTabs();
        if (opened) editor::mainwindow::RenameFileTab(1, name);
        return;
      }
    }
    platform::ui::ShowNotice("Command line string is not a wave file name to open\r\n" + CommandLine);
  } catch (const qv::ProjectError& e) {
    platform::ui::ShowNotice(e.Description());
  } catch (const std::exception& e) {
    platform::ui::ShowNotice(e.what());
  }
}

}  // namespace editor::program
