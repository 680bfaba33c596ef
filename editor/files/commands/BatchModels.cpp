/*
 * Backs two batch dialogs: one gathers the files and the output naming, the other picks the type
 * to convert to. Load comes first, then the edits, then Continue, Ok or Cancel, and Unload last,
 * with the "Batch" settings section carrying the choices over to the next Load. AddFiles and
 * AddFolder both hand their results to AddPaths, so absolute paths and duplicates are dealt with
 * in one place. Each method here that alters the rows ends with Changed, which lets an attached
 * form refill its list. OkClicked tells acceptance from cancelling.
 */
#include "editor/files/commands/BatchModels.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "editor/core/base/FileRoutines.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"
#include "editor/editwindow/ChosFldrModel.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/Pointer.h"

namespace editor::files::commands {

namespace {

constexpr const char* kSection = "Batch";
constexpr const char* kAddFilter =
    "Audio files (Wav, Mp3, Au)|*.wav;*.Mp3;*.au|Wave files (Wav)|*.Wav|Mp3 files (Mp3)|*.Mp3|"
    "(Sun/Next) Sound Clip (Au)|*.au";

// Normalises by text alone, so "/a/./b/../c.wav" becomes "/a/c.wav"; if no absolute path can be
// formed, the input comes back unchanged.
std::string Absolute(const std::string& path) {
  std::error_code ec;
  const auto abs = std::filesystem::absolute(path, ec);
  return ec ? path : abs.lexically_normal().string();
}

// The blank test runs on the cleaned text, so a suffix that cleaning reduces to nothing or to
// spaces also falls back to the default.
std::string CleanSufix(const std::string& text) {
  const std::string cleaned = editor::core::MakeValidFileName(text);
  return cleaned.find_first_not_of(' ') == std::string::npos ? BatchFileListModel::kDefaultSufix : cleaned;
}

template <typename F>
void ShowingErrors(const std::string& title, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    platform::ui::Pointers::Get().Set(platform::ui::PointerShape::Default);
    platform::ui::MsgBox(e.what(), platform::ui::MsgButtons::Ok, platform::ui::MsgIcon::None, title);
  }
}

}  // namespace

// For a list of 3 rows, 1 gives the first and 3 the last, while 0 and 4 give "".
std::string BatchFileListModel::GetThisFileName(int32_t n) const {
  if (n < 1 || n > BatchFileNos()) return "";
  return FileListLstView[static_cast<size_t>(n - 1)];
}

void BatchFileListModel::Load() {
  FileListLstView.clear();
  OkClicked = false;
  Hidden = false;
  // A missing key counts as "1"; any stored text other than "1" selects overwriting.
  OutNameOpn = editor::core::GetIniValue(kSection, "UseSufix", "1") == "1" ? 1 : 0;
  SufixTxt = CleanSufix(editor::core::GetIniValue(kSection, "SufixText", kDefaultSufix));
  StartFolder = editor::core::Settings().LastWaveDir;
  Changed();
}

// The rows are not stored, which is why Load starts from an empty list.
void BatchFileListModel::Unload() {
  editor::core::SetIniValue(kSection, "SufixText", SufixTxt);
  editor::core::SetIniValue(kSection, "UseSufix", OutNameOpn == 1 ? "1" : "0");
}

// Folds any non-zero option to 1, so OutNameOpn stays 0 or 1.
void BatchFileListModel::ChooseOutName(int32_t option) { OutNameOpn = option == 0 ? 0 : 1; }

bool BatchFileListModel::SetSufixTxt(const std::string& text) {
  SufixTxt = CleanSufix(text);
  return SufixTxt != text;
}

void BatchFileListModel::AddPaths(const std::vector<std::string>& paths) {
  for (const std::string& p : paths) {
    const std::string path = Absolute(p);
    // Searches the list as it grows, so a path repeated within the same call is dropped too.
    if (std::find(FileListLstView.begin(), FileListLstView.end(), path) == FileListLstView.end())
      FileListLstView.push_back(path);
  }
  Changed();
}

void BatchFileListModel::AddFiles() {
  ShowingErrors("Batch Process Get File List Error", [this] {
    platform::ui::FileDialogOptions o;
    o.initialDir = StartFolder;
    o.filter = kAddFilter;
    o.filterIndex = 1;
    o.defaultExt = "wav";
    o.title = "Select multiple audio files to open for batch processing";
    const auto chosen = platform::ui::CommonDialogs::Get().OpenFiles(o);
    if (!chosen || chosen->empty()) return;
    // The folder of the first chosen file becomes the start of the next Add or Add Folder:
    // "/music/a.wav" gives "/music".
    StartFolder = std::filesystem::path(Absolute(chosen->front())).parent_path().string();
    AddPaths(*chosen);
  });
}

void BatchFileListModel::AddFolder() {
  ShowingErrors("Error selecting folder", [this] {
    // One chooser for the run: it opens where it was left unless the list remembers a folder.
    editor::editwindow::ChosFldrModel& chooser = editor::editwindow::TheChosFldr();
    chooser.Caption = " Choose a folder that contains audio files (*.wav)";
    chooser.LastDrive = chooser.Drive;
    std::error_code ec;
    if (!StartFolder.empty() && std::filesystem::is_directory(StartFolder, ec))
      chooser.SetFolder(StartFolder);
    else
      chooser.Refresh();
    // The chooser is shared between uses, so an OK left from an earlier showing must be cleared or
    // a cancel would pass for a choice.
    chooser.OkClicked = false;
    platform::ui::ShowModal(chooser);
    if (!chooser.OkClicked) return;
    platform::ui::WaitPointerScope wait;
    AddPaths(chooser.SelectedPaths());
  });
}

// Rows refer to the numbering before the call. Building a new list keeps them valid throughout:
// rows 0 and 2 of A, B, C leave B. Repeated or outside numbers do no harm.
void BatchFileListModel::Remove(const std::vector<int32_t>& rows) {
  std::vector<std::string> kept;
  for (size_t i = 0; i < FileListLstView.size(); ++i)
    if (std::find(rows.begin(), rows.end(), static_cast<int32_t>(i)) == rows.end()) kept.push_back(FileListLstView[i]);
  FileListLstView = std::move(kept);
  Changed();
}

void BatchFileListModel::RemoveAll() {
  FileListLstView.clear();
  Changed();
}

bool BatchFileListModel::Continue() {
  if (FileListLstView.empty()) {
    platform::ui::MsgBox("No file selected for batch processing!");
    return false;
  }
  OkClicked = true;
  Hidden = true;
  return true;
}

void BatchFileListModel::Cancel() {
  OkClicked = false;
  Hidden = true;
}

void BatchFileListModel::HelpBtnClick() { platform::help::ShowHelpTopic(platform::help::kTopicBatchFileListFrm); }

void BatchConvModel::Load() {
  const std::string stored = editor::core::GetIniValue("Batch", "ConvFileType", "0");
  // Stored "2" gives row 2, while a value that rounds to 4 or -1 gives row 0.
  const int32_t row = editor::core::ToInt32HalfEven(editor::core::LeadingNumber(stored).value);
  FileTypCmb = row >= 1 && row <= 3 ? row : 0;
  Loaded = true;
}

void BatchConvModel::Unload() {
  editor::core::SetIniValue("Batch", "ConvFileType", std::to_string(FileTypCmb));
  Loaded = false;
}

void BatchConvModel::SelectRow(int32_t row) { FileTypCmb = row >= 0 && row < 4 ? row : -1; }

std::string BatchConvModel::SourceTypes(const std::vector<std::string>& paths) {
  if (paths.empty()) return "";
  const std::string first = editor::core::GetFileExtension(paths.front());
  for (const std::string& p : paths)
    if (editor::core::GetFileExtension(p) != first) return "Various";
  return first;
}

void BatchConvModel::Ok() {
  OkClicked = true;
  // With no row selected (-1) ExtName is empty although OkClicked is true; the range check also
  // keeps -1 from being cast to a huge index.
  ExtName = FileTypCmb >= 0 && FileTypCmb < 4 ? kExtensions[static_cast<size_t>(FileTypCmb)] : "";
}

void BatchConvModel::Cancel() {
  OkClicked = false;
  // Drops the extension an earlier Ok may have left; the selected row stays.
  ExtName.clear();
}

void BatchConvModel::HelpBtnClick() { platform::help::ShowHelpTopic(platform::help::kTopicBatchConvFrm); }

}  // namespace editor::files::commands
