#pragma once
#include <QLineEdit>
#include <array>

#include "editor/bookmarks/BokMrkSavModel.h"
#include "editor/controls/ui/FileListView.h"
#include "editor/controls/ui/SkinnedDialog.h"

namespace editor::bookmarks::ui {

using editor::controls::ui::FileListView;
using editor::controls::ui::OptionBtn;
using editor::controls::ui::userButton;

// " Save bookmarked parts" (10500 × 8100 twips, help topic 340) over a BokMrkSavModel: the save
// option, the output name with Browse, and the two check lists of bookmarks and regions with their
// Select all and Clear all buttons.
class BokMrkSavFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit BokMrkSavFrm(BokMrkSavModel& model, QWidget* parent = nullptr);
  BokMrkSavModel& Model() { return model_; }

  std::array<OptionBtn*, 2> optSave{};
  QLineEdit* FileNmTxt;
  userButton* btnBrowse;
  FileListView* FileListView1;
  FileListView* FileListView2;
  std::array<userButton*, 4> btnSelect{};
  std::array<QLabel*, 2> PrefixLbl{};
  std::array<QLabel*, 2> FileNmLbl{};

 protected:
  void Activate() override;

 private:
  void ShowModel();
  void RefreshListViews();
  BokMrkSavModel& model_;
};

// Makes BokMrkSavFrm the window SaveBookmarkRanges shows.
void InstallBokMrkSavDialog();

}  // namespace editor::bookmarks::ui
