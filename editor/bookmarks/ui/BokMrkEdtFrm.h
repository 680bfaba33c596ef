#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "editor/bookmarks/BokMrkEdtModel.h"
#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/SkinnedDialog.h"

namespace editor::bookmarks::ui {

using editor::controls::ui::ComboBox;
using editor::controls::ui::OptionBtn;

// A picture button of the editor (play, stop): its normal, hover and pressed pictures of the skin
// ("picBookmrkPlay", "…Up", "…Down"); a click on it runs Clicked.
class BookmarkPictureButton : public QWidget {
  Q_OBJECT
 public:
  BookmarkPictureButton(const char* stem, QWidget* parent);
  // 1 normal, 2 hover, 3 pressed.
  int State() const { return state_; }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent*) override;

 private:
  void SetState(int state);
  std::string stem_;
  int state_ = 1;
};

// " Edit Bookmark" / " Add New Bookmark" (7500 × 7050 twips, help topic 310) over a BokMrkEdtModel:
// name and remark, the colour swatch and height list, the type, positioning and source options,
// the four position boxes, play and stop.
class BokMrkEdtFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit BokMrkEdtFrm(BokMrkEdtModel& model, QWidget* parent = nullptr);

  QLineEdit* NameTxt;
  QPlainTextEdit* RemarkTxt;
  QLabel* picColor;
  ComboBox* cmbHeight;
  std::array<OptionBtn*, 3> optType{};
  std::array<OptionBtn*, 3> optPos{};
  std::array<OptionBtn*, 5> optSrc{};
  std::array<QLineEdit*, 3> EnterSamplesTxt{};
  std::array<QLineEdit*, 3> EnterTimeTxt{};
  BookmarkPictureButton* picPlay;
  BookmarkPictureButton* picStop;

 protected:
  void Activate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the model's values in the controls (never the box being typed in).
  void ShowModel();
  void ShowOptions();
  BokMrkEdtModel& model_;
  QLineEdit* typing_ = nullptr;
};

// A multi-line remark box in the skin's value colours, child of Parent.
QPlainTextEdit* NewRemarkBox(QWidget* parent);

// Makes BokMrkEdtFrm the window EditBookmarkDialog shows.
void InstallBokMrkEdtDialog();

}  // namespace editor::bookmarks::ui
