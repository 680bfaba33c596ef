#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/FileListView.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/files/commands/BatchModels.h"

namespace editor::files::commands::ui {

using editor::controls::ui::ComboBox;
using editor::controls::ui::FileListView;
using editor::controls::ui::OptionBtn;
using editor::controls::ui::UserImgButton;
using editor::controls::ui::userButton;
using editor::controls::ui::WinClosebtn;

// The batch file list: a skinned dialog on the shared frame, bound to a BatchFileListModel. The four image
// buttons add files, add a folder's files, remove the selected rows and empty the list; the two
// options choose overwriting or a suffix (the suffix box is enabled only for the latter);
// Continue, Cancel, the close box and Escape answer; Help and F1 open its page. Every answer
// only hides it; the title strip drags it.
class BatchFileListFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit BatchFileListFrm(BatchFileListModel& model, QWidget* parent = nullptr);
  ~BatchFileListFrm() override;

  QLabel* TitleLbl;  // the frame's caption
  QLabel* CaptionLbl;
  FileListView* FileListView1;
  UserImgButton* btnAddFile;
  UserImgButton* btnAddFolder;
  UserImgButton* btnRemoveFile;
  UserImgButton* btnRemoveAllFile;
  OptionBtn* optOutName[2];
  QLineEdit* SufixTxt;

  // Refills the list from the model.
  void RefreshBatchFileList();

 protected:
  void OkBtnClick() override;
  void CancelBtnClick() override;
  void HelpBtnClick() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowNaming();
  UserImgButton* NewImageButton(const QString& caption, const char* icon, int y);

  bool frameOk_ = false;
  BatchFileListModel& model_;
};

// The conversion target: a skinned dialog on the shared frame, bound to a BatchConvModel, the source type
// after "Convert From:" and the four targets in the skinned combo box. OK, Cancel, the close box
// and Escape answer; Help and F1 open its page; a press on the dialog closes the open list.
class BatchConvFrm : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  explicit BatchConvFrm(BatchConvModel& model, QWidget* parent = nullptr);

  QLabel* TitleLbl;  // the frame's caption
  QLabel* FileTypFromLbl;
  WinClosebtn* WinClose1;  // the frame's close box
  ComboBox* ComboBox1;

 protected:
  void OkBtnClick() override;
  void CancelBtnClick() override;
  void HelpBtnClick() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool frameOk_ = false;
  BatchConvModel& model_;
};

// Makes the two dialogs (and the folder chooser's stand-in) the batch commands' presenters.
void InstallBatchWindows();

}  // namespace editor::files::commands::ui
