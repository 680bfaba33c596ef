#pragma once
#include <QLabel>
#include <cstdint>

#include "composer/songwindow/DemoModel.h"
#include "composer/songwindow/ui/CompanionWindows.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/Surfaces.h"

// The composer's animated tutorial: plays the topic chosen in the song window's tutorial menu
// picture by picture over the installed tutorial folder. The window takes the size of each
// picture; its link on the last picture offers the four topics again.
namespace composer::songwindow::ui {

class Demo_frm : public ComposerMessageFrm, public TutorialPort {
  Q_OBJECT
 public:
  explicit Demo_frm(QWidget* parent = nullptr);

  // Loads the topic of the song window's menu item MenuTag, then shows the window modally until
  // the child closes it.
  void ShowModally(int32_t menuTag) override;
  // The load step: the topic of MenuTag from its first picture.
  void Load();

  int32_t MenuTag = 0;  // 0 to 3: the song window's tutorial menu item
  DrawingSurface* DemoImages;
  QLabel* DemoPopUpLinkLbl;
  DemoModel& Model() { return model_; }

  // The link's click: the topic menu at the mouse.
  void LinkClick();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool ShowPicture(const std::string& path);
  void CenterOnScreen();

  DemoModel model_;
};

// Binds the tutorial's maker for the song window.
void BindTutorial();

}  // namespace composer::songwindow::ui
