#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace editor::editwindow {

// The folder chooser: a drive (on Linux a mount point), a folder of it with its sub-folders, a
// file-type filter and the matching files of the folder, every one taken (the file list only
// shows them). The caller sets the caption and, when its remembered folder exists, the folder
// (SetFolder); shows it modally (platform::ui::ShowModal) and reads OkClicked and SelectedPaths.
// One chooser lives for the run (TheChosFldr), so a next showing starts with the last drive,
// folder and filter. Without a form the chooser is cancelled.
class ChosFldrModel {
 public:
  struct FileRow {
    std::string Name;  // the file's name in FolderLst
    bool Selected = true;
  };
  // The filter items, in the list's order, and their patterns ("*.wav;*.Mp3;*.au", …): the
  // extensions compared without regard to letter case.
  static constexpr int kFilters = 4;
  static const char* FilterText(int item);

  std::string Caption;
  std::string LastDrive = "/";  // the last drive that could be opened
  std::string ThisDrive = "/";  // the drive just chosen
  std::string Drive = "/";      // the drive list's current drive
  std::string FolderLst = "/";  // the folder shown, an absolute path
  std::vector<std::string> SubFolders;  // the folder's sub-folders, by name
  std::vector<FileRow> FileLst;         // the folder's matching files, by name
  int32_t FileTypeCmb = 0;
  bool OkClicked = false;

  // The drives (mount points that hold files) of the system; tests replace it.
  std::function<std::vector<std::string>()> ListDrives = MountPoints;
  static std::vector<std::string> MountPoints();

  // Shows Folder when it is an existing folder, else the drive's root; its drive becomes current.
  void SetFolder(const std::string& folder);
  // Opens the sub-folder Name of the folder shown ("..": its parent).
  void OpenSubFolder(const std::string& name);
  // A drive chosen: its root is shown and LastDrive follows; a drive that cannot be listed is
  // refused silently and the drive list returns to LastDrive. False when refused.
  bool ChooseDrive(const std::string& drive);
  // A filter item chosen (0..3): the files are read again, every one selected.
  void ChooseFilter(int32_t item);
  // Reads the folder shown again (the files vanish with a vanished folder).
  void Refresh();
  // "4 files selected", "No files selected".
  std::string CountText() const;
  // The selected rows as full paths (folder, "/", name), in list order.
  std::vector<std::string> SelectedPaths() const;
  void Ok() { OkClicked = true; }
  void Cancel() { OkClicked = false; }

 private:
  std::string DriveOf(const std::string& folder) const;
};

// The chooser of the run.
ChosFldrModel& TheChosFldr();

}  // namespace editor::editwindow
