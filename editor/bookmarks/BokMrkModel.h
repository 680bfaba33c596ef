#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/slots/BookmarkRec.h"

namespace editor::bookmarks {

// The bookmark manager over the current file's bookmark list: mode 1 manages (properties, add,
// edit, delete, rename and remark in place, save and load; OK keeps every change, Cancel and the
// close box put the list back as FillUpForm found it), mode 2 chooses one bookmark for a command
// (OkClicked and SelectedRow tell the choice). It has no list of its own: every change goes to the
// file's list at once. User-interface thread only.
class BokMrkModel {
 public:
  static constexpr const char* kManageCaption = " Manage Bookmarks";
  static constexpr const char* kChooseCaption = " Choose a Bookmark";
  static constexpr const char* kNoBookmark = "No bookmark exists";

  bool OkClicked = false;   // choose mode: OK
  int32_t DowhatMode = 1;   // 1 manage, 2 choose
  std::string Caption;
  bool Visible = false;     // cleared when a closing button hides the dialog
  // The list (BookMarkLst): one row per bookmark, row r is bookmark r + 1; -1 none selected.
  std::vector<std::string> Rows;
  int32_t SelectedRow = -1;
  // The properties panel.
  std::string NameLbl, RemarkLbl, NameTxt, RemarkTxt;
  bool PropertiesShown = false;  // NameTxt, RemarkTxt and the colour oval
  std::array<std::string, 3> FromToLbl;  // [1] "From:" / "At:", [2] "To:"
  std::array<std::string, 5> PosiLbl;    // [0] From, [1] From seconds, [2] To, [3] To seconds, [4] the line
  int32_t ShapeColor = 0;
  int32_t ShapeU = 0;  // the oval rises U pixels above the picture's lower edge
  double TwipsPerPixel = 15;

  // Takes the backup of the file's list, sets the caption for DowhatMode and refills.
  void FillUpForm();
  // Sorts the file's list, lists its names (or "No bookmark exists"), selects Current (clamped
  // to 1..Count) and shows its properties.
  void FillBookmarkList();
  void ShowBookmarkProperties();
  // A press on row Row of the list.
  void SelectRow(int32_t row);
  // Typed into the name or remark box (manage mode): stored in the current bookmark at once.
  void NameChanged(const std::string& text);
  void RemarkChanged(const std::string& text);
  void Add();
  void Edit();
  void Delete();
  void Save();
  void Load();
  void ManageOk();
  void ManageCancel();
  void ChooseOk();
  void ChooseCancel();
  // The close box: the Cancel of the mode shown.
  void CloseBox() { DowhatMode == 1 ? ManageCancel() : ChooseCancel(); }

  // Called after a change the window must show.
  std::function<void()> Changed;

 private:
  void Notify() {
    if (Changed) Changed();
  }
  editor::core::BookmarkList backup_;
  bool filling_ = false;
};

}  // namespace editor::bookmarks
