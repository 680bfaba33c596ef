#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "composer/songwindow/ui/ImageButton.h"

// The composer's six notice, question and input windows. Each only shows what its caller put in
// and records which picture button ended it; the caller fills, places, shows (RunModal), reads and
// deletes it. Inside they work in pixels; their own sizes are set in twips.
namespace composer::songwindow::ui {

// The frame the six share: fixed border with a close box, the background colour under the shared
// background picture, white "Comic Sans MS" 12 notes, picture buttons whose raised picture stays
// until another of them is hovered.
class ComposerMessageFrm : public QDialog {
  Q_OBJECT
 public:
  // Name: the window's and its store's name. Width and height in twips (outer size).
  ComposerMessageFrm(const char* name, int widthTwips, int heightTwips, QWidget* parent);
  // 0 when made; written by the picture buttons and by closing the window.
  int32_t ButtonChosen = 0;
  void SetCaption(const std::string& caption);
  void SetWidthTwips(int twips);
  void SetHeightTwips(int twips);
  // A note label at (left, top) twips, sized to its text.
  QLabel* AddNote(const char* name, int leftTwips, int topTwips, const std::string& text);
  // A picture button at (left, top) twips of size w × h twips; Value is what its click answers
  // (negative: it only hides the window).
  ImageButton* AddButton(const char* name, int leftTwips, int topTwips, int wTwips, int hTwips, int32_t value);
  // Registers the buttons in the order added; paints their first pictures.
  void FinishButtons();
  ImageButtonSet& Buttons() { return buttons_; }
  static void SetNote(QLabel* note, const std::string& text);

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override {}  // no window of these handles keys: Escape answers nothing

 private:
  std::string name_;
  ImageButtonSet buttons_;
  std::vector<ImageButton*> added_;
};

class Msg1BtnFrm : public ComposerMessageFrm {
 public:
  explicit Msg1BtnFrm(QWidget* parent = nullptr);
  QLabel* NoteLbl;
  ImageButton* OkBtn;
};

class Msg1Btn2NoteFrm : public ComposerMessageFrm {
 public:
  explicit Msg1Btn2NoteFrm(QWidget* parent = nullptr);
  QLabel* NoteLbl[3] = {};  // 1 and 2
  ImageButton* OkBtn;
};

class MsgYesNoFrm : public ComposerMessageFrm {
 public:
  explicit MsgYesNoFrm(QWidget* parent = nullptr);
  QLabel* NoteLbl[3] = {};
  ImageButton* YesBtn;
  ImageButton* NoBtn;
};

class InputBoxFrm : public ComposerMessageFrm {
 public:
  explicit InputBoxFrm(QWidget* parent = nullptr);
  QLabel* NoteLbl[3] = {};
  QLineEdit* InputTxt;
  ImageButton* OkBtn;
  ImageButton* CancelBtn;
};

class SaveConfirmFrm : public ComposerMessageFrm {
 public:
  explicit SaveConfirmFrm(QWidget* parent = nullptr);
  QLabel* NoteLbl;
  QLabel* SongNameLbl;
  ImageButton* YesBtn;
  ImageButton* NoBtn;
  ImageButton* Cancel_Btn;
};

class Msg3BtnFrm : public ComposerMessageFrm {
 public:
  explicit Msg3BtnFrm(QWidget* parent = nullptr);
  QLabel* NoteLbl;
  ImageButton* StartRecordingBtn;
  ImageButton* ChooseWavFileBtn;
  ImageButton* CancelBtn;
};

}  // namespace composer::songwindow::ui
