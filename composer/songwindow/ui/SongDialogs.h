#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "composer/songwindow/ui/MessageFrms.h"

// The song list and the two name dialogs of the composer. Each is a modal window its caller
// fills, shows (RunModal), reads and deletes; none of them reads or writes a song itself, except
// the song list's copy, rename, delete and audio export, which act on files at once.
namespace composer::songwindow::ui {

// The song list over the user Songs folder, in open mode (1) or save mode (2).
class SongSelFrm : public ComposerMessageFrm {
  Q_OBJECT
 public:
  explicit SongSelFrm(QWidget* parent = nullptr);
  // Sets the window up for Mode and fills the list.
  void InitilizeThisWindow(int32_t mode);
  int32_t Mode() const { return mode_; }
  bool OKClicked = false;
  std::string NameSelected;
  // The song names shown, in list order (the placeholder entry is none).
  const std::vector<std::string>& SongNames() const { return names_; }

  QLabel* ListTitleLbl;
  QListWidget* SngNmLst;
  QLabel* TextTitleLbl;
  QLabel* SongNmLbl;
  QLineEdit* SongNameTxt;

  // The buttons' commands (their clicks run these).
  void OkClick();
  void CancelClick();
  void HelpClick();
  void CopyClick();
  void RenameClick();
  void DeleteClick();
  // Exports the open song as ".wav" or ".wma".
  void ExportClick(bool wma);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FillList();
  // Selects list entry Index (0-based, clamped to the last); copies its name into the name box.
  void SelectRow(int index);
  // The selected song's name; blank (after the help clue and Message) when there is none.
  std::string Selected(const char* message);
  std::string SongPath(const std::string& name) const;
  int32_t HelpTopic() const;

  int32_t mode_ = 1;
  std::vector<std::string> names_;
};

// The title-and-creator twins: SongTitleFrm for the open song, TuneNameFrm for a tune being
// saved to the collection. NameTxt filters file-name characters (the bar too) as it changes.
class NameFrm : public ComposerMessageFrm {
  Q_OBJECT
 public:
  bool OKClicked = false;
  QLabel* Label1[2] = {};
  QLineEdit* NameTxt;
  QLineEdit* CreatedTxt;
  ImageButton* OkBtn;
  ImageButton* CancelBtn;
  void CancelClick();
  virtual void OkClick() = 0;

 protected:
  struct Design {
    const char* name;
    int widthTwips, heightTwips;
    const char* caption;
    const char* nameCaption;
    int createdWidth, createdHeight, okLeft, cancelLeft, buttonsTop;
    const char* nameClue;
    const char* songClue;
    int32_t helpTopic;
  };
  NameFrm(const Design& d, QWidget* parent);
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::string nameClue_;
  int32_t helpTopic_;
};

class SongTitleFrm : public NameFrm {
  Q_OBJECT
 public:
  explicit SongTitleFrm(QWidget* parent = nullptr);
  // Refuses a blank title and another existing song's name; a case-only change passes.
  void OkClick() override;
};

class TuneNameFrm : public NameFrm {
  Q_OBJECT
 public:
  explicit TuneNameFrm(QWidget* parent = nullptr);
  // Refuses only a blank name.
  void OkClick() override;
};

}  // namespace composer::songwindow::ui
