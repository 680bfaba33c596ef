#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace editor::files::commands {

// The batch list dialog: the files to process (absolute paths, in the order added; a path
// byte-identical to a listed one is not added again), the output naming and the suffix, the
// folder the add dialogs start in, and OkClicked. Settings section "Batch" (UseSufix, SufixText)
// is read by Load and written by Unload. Shown through platform::ui::ShowModal; without a form
// the dialog is cancelled.
class BatchFileListModel {
 public:
  static constexpr const char* kTitle = "Batch Process File List";
  static constexpr const char* kDefaultSufix = "_New";

  std::string Caption;
  std::vector<std::string> FileListLstView;  // the list's rows
  int32_t OutNameOpn = 1;                    // 0 "Same (Overwrite)", 1 "Make new adding suffix"
  std::string SufixTxt = kDefaultSufix;
  std::string StartFolder;
  bool OkClicked = false;
  bool Hidden = false;  // Continue or Cancel ended the showing
  // Called after the list changed (the form refills its list controls).
  std::function<void()> OnListChange;

  int32_t BatchFileNos() const { return static_cast<int32_t>(FileListLstView.size()); }
  // Row N of the list, numbered from 1 ("" outside the list).
  std::string GetThisFileName(int32_t n) const;
  bool SufixEnabled() const { return OutNameOpn == 1; }

  // An empty list, the naming and suffix from the settings, the start folder LastWaveDir.
  void Load();
  // Writes SufixText and UseSufix (after Continue and Cancel alike).
  void Unload();
  // Option 0 overwrite, 1 suffix.
  void ChooseOutName(int32_t option);
  // A typed suffix: cleaned like a file name; blank becomes "_New". True when cleaning changed
  // the text (the box then shows SufixTxt with the caret at its end).
  bool SetSufixTxt(const std::string& text);
  // Appends Paths (made absolute) in order, skipping those already listed.
  void AddPaths(const std::vector<std::string>& paths);
  // Add: the several-files open dialog. Errors show under "Batch Process Get File List Error".
  void AddFiles();
  // Add Folder: the folder chooser. Errors show under "Error selecting folder".
  void AddFolder();
  // Removes the rows (numbered from 0) given; the others keep their order.
  void Remove(const std::vector<int32_t>& rows);
  void RemoveAll();
  // False (with a message) for an empty list; else OkClicked and the dialog hides.
  bool Continue();
  void Cancel();
  void HelpBtnClick();

 private:
  void Changed() {
    if (OnListChange) OnListChange();
  }
};

// The conversion target dialog: the row of FileTypCmb (one of the four targets), the source
// type shown after "Convert From:", OkClicked and ExtName. Load reads ConvFileType (section
// "Batch"), Unload writes it. Shown through platform::ui::ShowModal; without a form cancelled.
class BatchConvModel {
 public:
  static constexpr const char* kCaption = "Batch process - File type convert";
  static constexpr std::array<const char*, 4> kRows = {"PCM Wave file (Wav)", "Mp3 file (Mp3)",
                                                        "Sun/Next Sound Clip (Au)", "Raw Sound file (Snd)"};
  static constexpr std::array<const char*, 4> kExtensions = {"wav", "mp3", "au", "snd"};

  int32_t FileTypCmb = 0;  // the selected row; -1 none
  std::string FileTypFromLbl;
  bool OkClicked = false;
  std::string ExtName;
  bool Loaded = false;  // kept loaded, with its row, after a Cancel

  // The row from ConvFileType rounded to a whole number; outside 1..3 row 0.
  void Load();
  void Unload();
  void SelectRow(int32_t row);
  // The lower-case extension of the first path, or "Various" when another one differs.
  static std::string SourceTypes(const std::vector<std::string>& paths);
  void Ok();
  void Cancel();
  void HelpBtnClick();
};

}  // namespace editor::files::commands
