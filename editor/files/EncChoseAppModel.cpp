/*
 * Runs the dialog that asks where a command-line encoder is installed. WhichEncoder selects an
 * EncoderProgram record, and that record supplies the settings key, default path, expected names
 * and help topic to the other steps. InitilizeForm loads the stored path into FileNameTxt,
 * BrowseBtnClick or the window changes it, and OkBtnClick writes it back to the settings. Visible
 * turning false marks the end of the dialog, whether the path was stored or not.
 */
#include "editor/files/EncChoseAppModel.h"

#include <algorithm>
#include <cctype>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Settings.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"

namespace editor::files {
namespace {

// Ends the dialog at once with the same effect as CancelBtnClick, so a caller waiting on ShowModal
// goes on with the settings unchanged.
class CancelledDialog final : public EncChoseAppDialog {
 public:
  void ShowModal(EncChoseAppModel& model) override { model.Visible = false; }
};

// Strips spaces and tabs at both ends and keeps inner ones, so paths with spaces survive. Text of
// blanks alone gives "".
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
  // Needed before std::equal, which reads end.size() characters of text without checking its
  // length.
  if (end.size() > text.size()) return false;
  return std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

const EncoderProgram& EncoderProgramOf(int32_t whichEncoder) {
  // The order matters: index 0 is MP3 and index 1 is WMA, as the return below picks them.
  static const EncoderProgram programs[] = {
      {"Mp3", "ExeName", "/usr/bin/lame", "lame", "lamewin32.exe", platform::help::kTopicMp3Encoding},
      {"Wma", "WM8EUTILExe", "", "WM8EUTIL.exe", "wm8eutil_setup.exe", platform::help::kTopicWmaEncoder},
  };
  return programs[whichEncoder == 2 ? 1 : 0];
}

std::unique_ptr<EncChoseAppDialog> EncChoseAppDialog::MakeDefault() {
  return std::make_unique<CancelledDialog>();
}

void EncChoseAppModel::InitilizeForm() {
  const EncoderProgram& p = EncoderProgramOf(WhichEncoder);
  if (WhichEncoder == 2) {
    Caption = " Need a command line Wma encoder";
    RemLbl = "Enter (or browse) the location of the \"Windows Media 8 Encoding Utility (WM8EUTIL.exe)\". "
             "Please see the help if needed.";
  } else {
    Caption = " Need a command line Mp3 encoder";
    RemLbl = "Enter (or browse) the location of the \"mp3 command line encoder\". Please see the help "
             "if needed.";
  }
  FileNameTxt = Trim(editor::core::GetIniValue(p.section, p.key, ""));
  // The default is a suggestion not yet checked for existence; OkBtnClick does that. For WMA it is
  // empty, so the field stays blank.
  if (FileNameTxt.empty()) FileNameTxt = p.defaultPath;
  Visible = true;
}

void EncChoseAppModel::BrowseBtnClick() {
  const EncoderProgram& p = EncoderProgramOf(WhichEncoder);
  const std::string expected = p.expectedName, setup = p.setupName;
  try {
    platform::ui::FileDialogOptions o;
    o.filter = "Application file|*|All files (*.*)|*.*";
    o.title = "Select a command line encoder exe (" + expected + ") file to use";
    auto chosen = platform::ui::CommonDialogs::Get().OpenFile(o);
    if (!chosen) return;
    // The choice is kept even when the name check below complains: the messages only warn, and OK
    // accepts a differently named file that exists.
    FileNameTxt = *chosen;
    if (EndsWithNoCase(*chosen, expected)) return;
    if (EndsWithNoCase(*chosen, setup)) {
      platform::ui::MsgBox("Expected file is " + expected + " (with folder name)\r\n"
                           "The file you choose is " + setup + "\r\n"
                           "that is the downloaded setup file\r\n"
                           "Please run " + setup + ", to setup\r\n"
                           "then you can find " + expected);
    } else {
      platform::ui::MsgBox("Expected file is " + expected + " (with folder name)\r\n"
                           "The file you choose looks like different\r\n"
                           "Please check again");
    }
  } catch (const std::exception& e) {
    platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None,
                         "Select file Error");
  }
}

void EncChoseAppModel::OkBtnClick() {
  // The trimmed path is what gets checked and stored, while FileNameTxt keeps the text as typed
  // and appears so in the message.
  const std::string path = Trim(FileNameTxt);
  if (path.empty() || !editor::core::FileExists(path)) {
    platform::ui::MsgBox("File Not found\r\n" + FileNameTxt);
    return;
  }
  const EncoderProgram& p = EncoderProgramOf(WhichEncoder);
  editor::core::SetIniValue(p.section, p.key, path);
  Visible = false;
}

void EncChoseAppModel::HelpBtnClick() { platform::help::ShowHelpTopic(HelpTopic()); }

}  // namespace editor::files
