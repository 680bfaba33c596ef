#pragma once
#include <QLabel>
#include <QScrollBar>
#include <memory>
#include <string>

#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/Surfaces.h"
#include "composer/tuneeditors/BeatChooser.h"
#include "platform/ui/Timers.h"

// The beat chooser: every beat of the user Beats folder as a picture in a scrolling grid of twelve
// columns, the chosen beat's picture, name and duration, playing it, moving beats with a pop-up
// menu, and adding, renaming and deleting beats. Shown modally by the chooser flow (ChooseBeat),
// which reads CurInstrName after OK.
namespace composer::tuneeditors::ui {

class BeatWindow : public composer::songwindow::ui::ComposerMessageFrm,
                   public composer::songwindow::ui::BeatWindowPort {
  Q_OBJECT
 public:
  explicit BeatWindow(QWidget* parent = nullptr);
  ~BeatWindow() override;

  void LoadBeatFiles() override;
  void ShowModally() override;
  void RefreshShowAllPic();

  // Commands (the buttons' and the grid's events run these).
  void GridPress(Qt::MouseButton button, double x, double y);
  void PlaySelectedBeat();
  void MoveClick(int32_t item);
  void AddClick();
  void RenameClick();
  void DeleteClick();
  void OkClick();
  void CancelClick();
  void HelpClick();
  void BlinkTick();

  BeatChooser& Model() { return model_; }
  platform::ui::Timer& BlinkSelectedTimer() { return *blinkTimer_; }
  // A beat was added in this run: the add command's two guidance notes no longer show.
  static bool BeatAdded;

  QLabel* Label1;
  QLabel* ChoosenPic;
  QLabel* NmLbl;
  QLabel* DurLbl;
  QLabel* NoteLbl;
  composer::songwindow::ui::DrawingSurface* ShowAllPic;
  QLabel* BlinkSelectImg;
  QScrollBar* VScroll1;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::string Folder() const;
  void HideHighlight();
  void ShowFrame(int frame);

  BeatChooser model_;
  std::unique_ptr<platform::ui::Timer> blinkTimer_;
  int32_t blinkStep_ = -1;
  bool rangeUpdating_ = false;
};

// Hands the beat chooser to the song window's chooser flows.
void BindTuneEditorWindows();

}  // namespace composer::tuneeditors::ui
