#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "editor/bookmarks/BokMrkModel.h"
#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/SkinnedDialog.h"

namespace editor::bookmarks::ui {

using editor::controls::ui::ListBox;
using editor::controls::ui::UserImgButton;

// The colour oval of the manager's properties (`picShape` with `ColorShape`): an oval in the
// bookmark's colour whose upper half rises U pixels above the picture's lower edge.
class BookmarkShape : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  void Set(bool shown, int32_t color, int32_t u);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool shown_ = false;
  QColor colour_;
  int u_ = 0;
};

// " Manage Bookmarks" / " Choose a Bookmark" (8700 × 5850 twips, help topic 330) over a
// BokMrkModel: the list of the file's bookmarks, the properties panel and, in manage mode, the
// five image buttons; OK, Cancel and Help for both modes.
class BokMrkFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit BokMrkFrm(BokMrkModel& model, QWidget* parent = nullptr);

  ListBox* ListBox1;
  QLineEdit* NameTxt;
  QPlainTextEdit* RemarkTxt;
  QLabel* NameLbl;
  QLabel* RemarkLbl;
  std::array<QLabel*, 3> FromToLbl{};
  std::array<QLabel*, 5> PosiLbl{};
  BookmarkShape* picShape;
  UserImgButton* btnAdd;
  UserImgButton* btnEdit;
  UserImgButton* btnDelete;
  UserImgButton* btnSave;
  UserImgButton* btnLoad;
  std::array<QLabel*, 2> ManageRemLbl{};
  std::array<QLabel*, 2> SelectRemLbl{};

  void OkBtnClick() override;
  void CancelBtnClick() override;

 protected:
  void Activate() override;

 private:
  void ShowModel();
  BokMrkModel& model_;
  bool showing_ = false;
};

// Makes BokMrkFrm the window of the manager and chooser, BokMrkEdtFrm the bookmark editor and
// BokMrkSavFrm the window of saving bookmarked parts.
void InstallBookmarkWindows();

}  // namespace editor::bookmarks::ui
