#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace editor::editwindow {

// The folder and file chooser: a folder and the audio files in it, each with its own selected
// flag. Linux has no drives, so LastDrive and Drive are "/". The caller sets the caption and the
// folder (SetFolder), shows it modally (platform::ui::ShowModal) and reads OkClicked and the
// selected rows of FileLst. Without a form the chooser is cancelled.
class ChosFldrModel {
 public:
  struct FileRow {
    std::string Name;  // the file's name in FolderLst
    bool Selected = false;
  };

  std::string Caption;
  std::string LastDrive = "/";
  std::string Drive = "/";
  std::string FolderLst;       // the folder shown, an absolute path
  std::vector<FileRow> FileLst;  // the folder's audio files, by name
  bool OkClicked = false;

  // Shows Folder when it is an existing folder, else "/": its audio files (any letter case of
  // wav, mp3, au, snd, raw), every one selected.
  void SetFolder(const std::string& folder);
  // The selected rows as full paths (folder, "/", name), in list order.
  std::vector<std::string> SelectedPaths() const;
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }
};

}  // namespace editor::editwindow
