#pragma once
#include <QDialog>
#include <QLabel>
#include <QPoint>
#include <cstdint>
#include <optional>

#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/TwoStateButtons.h"

class QLineEdit;

namespace editor::controls::ui {

// The one frame of the editor's skinned modal dialogs: a frameless tool window drawn on its
// background picture ("Picture" of the dialog's picture store, at full size), the title
// lblCaption (150, 60 twips; white Arial 11.25 pt bold), the drag handle lbldrag over the title
// strip up to the close box (375 twips high), and the close box WinClosebtn1 (405 × 300 twips at
// the top right, 45 below the top edge), which acts as Cancel. A dialog adds its own controls and
// the buttons it has (AddOkButton, AddCancelButton, AddHelpButton).
//
// OK sets the flag the dialog was made over and hides the window; Cancel, Escape and the close
// box clear it and hide. Help and F1 open the dialog's help topic; the dialog stays open. The
// dialog never unloads itself and checks no values: its caller does.
//
// Activate() runs each time the dialog is shown and again whenever it becomes the active window
// after another window was active. A press on the background closes every open skinned list
// (ComboBox::HideList). With ClearsGuideLine, moving the mouse over the background (or over a
// control passed to ClearGuideLineOver) clears the main window's guide line.
class SkinnedDialog : public QDialog {
  Q_OBJECT
 public:
  QLabel* lblCaption;
  QLabel* lbldrag;
  WinClosebtn* WinClosebtn1;
  userButton* btnOk = nullptr;
  userButton* btnCancel = nullptr;
  userButton* btnHelp = nullptr;

  bool& OkClicked;
  int32_t HelpContextID = 0;

  // Runs the handlers of the buttons (also what the skinned buttons and keys run).
  virtual void OkBtnClick();
  virtual void CancelBtnClick();
  virtual void HelpBtnClick();

  // Where the dialog opens, in pixels of the screen; centred on its owner when none.
  void OpenAt(QPoint topLeft) { openAt_ = topLeft; }

 protected:
  // Store: the picture store of the background; the window's size in twips. OkFlag is the flag
  // its caller reads (the model's OkClicked). Parent: the owner (null: the program's main window).
  SkinnedDialog(bool& okFlag, const char* store, int widthTwips, int heightTwips, QWidget* parent);
  // The same, the size that of the background picture.
  SkinnedDialog(bool& okFlag, const char* store, QWidget* parent);

  void SetCaption(const QString& caption);
  // The skinned buttons of the frame at (Left, Top) twips, 1275 × 375 as a rule.
  userButton* AddOkButton(int leftTwips, int topTwips, int widthTwips = 1275, int heightTwips = 375);
  userButton* AddCancelButton(int leftTwips, int topTwips, int widthTwips = 1275, int heightTwips = 375);
  userButton* AddHelpButton(int leftTwips, int topTwips, int widthTwips = 1275, int heightTwips = 375);
  // A transparent label in Arial Points at (Left, Top) twips in Colour; word-wrapped to
  // WrapWidth twips when given, else sized to its text.
  QLabel* AddLabel(const QString& text, int leftTwips, int topTwips, QColor colour, double points = 9,
                   int wrapWidthTwips = 0);
  // A value box at (Left, Top) twips in the skin's value colours (RGB(97, 97, 97) behind
  // RGB(204, 204, 204)).
  QLineEdit* AddValueBox(int leftTwips, int topTwips, int widthTwips = 735, int heightTwips = 315);
  // Moving the mouse over W clears the guide line too.
  void ClearGuideLineOver(QWidget* w);
  // A column of the frame's buttons (those of Which: 'o' OK, 'c' Cancel, 'h' Help, in that
  // order), Width × Height pixels, Gap pixels apart downwards from (Left, Top) pixels.
  void AddButtonColumn(const char* which, int left, int top, int width = 100, int height = 25, int gap = 32);
  // Keeps the close box and the drag handle above the dialog's own controls; call after adding them.
  void RaiseFrame();
  // For a window without a close box: the box goes and the drag handle spans the whole top strip.
  void DropCloseBox();

  // Keeps an option group exclusive: Group[Index] checked, the others clear, all repainted.
  static void SelectOnly(OptionBtn* const* group, int count, int index);

  virtual void Activate() {}

  bool ClearsGuideLine = false;
  // Return and Enter answer OK (on dialogs whose OK button exists); off, they do nothing.
  bool EnterAnswersOk = true;
  // F1 opens the dialog's help (HelpBtnClick); off, F1 is no key of the dialog.
  bool F1OpensHelp = true;

  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  userButton* AddButton(const char* name, const QString& caption, int left, int top, int width, int height);
  void HideLists();
  const char* store_;
  std::optional<QPoint> openAt_;
  bool deactivated_ = false;
};

// Gives a plain-style dialog (title bar, border, standard controls) the skin's look: a dark
// window with light text, value boxes RGB(97, 97, 97) behind RGB(204, 204, 204), the skin's
// Arial 9 pt.
void ApplySkinPalette(QWidget& widget);

}  // namespace editor::controls::ui
