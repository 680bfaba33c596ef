#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/slots/BookmarkRec.h"

namespace editor::bookmarks {

// The regions between bookmarks 1 to Count of Items in a file Length samples long: taken in order
// of their start (equal starts keep their list order), a region from the start of the file to the
// first one when it starts after sample 1, from each bookmark to the first later one that starts
// after its end, and from the last one to the end of the file when it ends before it. Region k
// (1-based) runs from the end of bookmark From[k] (-1: the start of the file) to the start of
// bookmark To[k] (-1: the end of the file); element 0 holds nothing.
void BuildRegionTable(const editor::core::BookmarkArray& items, int32_t count, int32_t length,
                      std::vector<int32_t>& from, std::vector<int32_t>& to);

// " Save bookmarked parts": which parts of the current file go to files (ticked bookmarks and
// regions between them), the output name, and one file per part (SaveOpn 0) or all in one file
// (SaveOpn 1). It never changes the bookmark list.
class BokMrkSavModel {
 public:
  static constexpr const char* kCaption = " Save bookmarked parts";
  static constexpr const char* kNoBookmarks = "No bookmarks";
  static constexpr const char* kNoRegions = "No regions (between bookmarks found)";

  bool OkClicked = false;
  std::string FileNmTxt;
  int32_t SaveOpn = 0;
  std::vector<std::string> BokMrkRows, RegionRows;
  std::vector<bool> BokMrkTicks, RegionTicks;
  int32_t RegionNos = 0;
  std::vector<int32_t> RegionsFrom{0}, RegionsTo{0};

  // Fills the name, the rows (every bookmark ticked, no region) and the region table from the
  // current file.
  void UpdateForm();
  // Element i (1..) of Bookmarks: row i ticked (element 0 false); the same for the regions; copies
  // of the region table.
  void GetSelectedParts(std::vector<bool>& ToSaveBookMrks, std::vector<bool>& ToSaveRegions,
                        std::vector<int32_t>& From, std::vector<int32_t>& To, int32_t& Nos) const;
  // The rows ticked in the two lists (0-based rows), exactly those.
  void TickBookmarkRows(const std::vector<int32_t>& rows);
  void TickRegionRows(const std::vector<int32_t>& rows);
  // 0 select all bookmarks, 1 clear them, 2 select all regions, 3 clear them.
  void SelectBtn(int32_t index);
  void ChooseSaveOpn(int32_t index);
  // The save-file dialog for the output name; the chosen filter entry decides the extension.
  void Browse();
  // The name with the extension a filter entry (1 to 6) gives it.
  static std::string WithFilterExtension(const std::string& name, int32_t filter);

  std::function<void()> Changed;

 private:
  void Notify() {
    if (Changed) Changed();
  }
};

// File > "Save Bookmarked Parts": the ticked parts of the current file each to its own file (the
// output name less its extension, then the part's name, then the extension) or joined in one
// file. Names taken from bookmarks are made safe ("/" and control characters become "_") and a
// name used twice in one run gets "_2", "_3"; a part's end is cut to the file's length and a part
// starting after its end or after the file's end is skipped. Reports the files written.
void SaveBookmarkRanges();

}  // namespace editor::bookmarks
