#pragma once
#include <QDialog>
#include <QLabel>

#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/ui/SkinnedDialog.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "editor/core/Guides.h"

namespace editor::tabmenu {

using editor::controls::ui::userButton;
using editor::controls::ui::UserGuideChkBox;
using editor::core::UserGuideModel;

// The controls both tip windows share, on the editor's skinned dialog frame without its close
// box: the drag strip, the heading (the frame's caption in the tip's own font and place), the two
// check boxes and OK. The check boxes write into the model as they are ticked; OK, Escape and the
// window system's close run the model's close routine and hide the window. F1 and Return are no
// keys of the tip windows.
class GuideWindowBase : public editor::controls::ui::SkinnedDialog {
  Q_OBJECT
 public:
  QLabel* lblDrag;
  QLabel* Label1;
  UserGuideChkBox* IKnowChk;
  UserGuideChkBox* DontShowChk;
  userButton* OKBtn;

  // Shows Model's state and acts on Model until the window is unloaded.
  virtual void Bind(UserGuideModel& model);

  void OkBtnClick() override { CloseRoutine(); }
  void CancelBtnClick() override { CloseRoutine(); }
  void HelpBtnClick() override {}

 protected:
  GuideWindowBase(const char* store, int widthTwips, int heightTwips, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  void Activate() override { SetCaptions(); }
  void closeEvent(QCloseEvent* event) override;
  void Place(QWidget* w, int leftTwips, int topTwips, int widthTwips = 0, int heightTwips = 0);
  // Places the shared controls (twips).
  void PlaceControls(int labelLeft, int iKnowTop, int dontShowTop, int okLeft, int okTop);
  void SetCaptions();
  void CloseRoutine();

  UserGuideModel* model_ = nullptr;

 private:
  bool frameOk_ = false;  // the frame's answer flag; the tip windows report through the model
};

// The text tip window (6375 x 2700 twips): the tip in GuideLbl. It places itself from
// GuideWindow/Position when it loads and stores its position when it is unloaded.
class UserGuideFrm : public GuideWindowBase {
  Q_OBJECT
 public:
  explicit UserGuideFrm(QWidget* parent = nullptr);
  QLabel* GuideLbl;

  void Bind(UserGuideModel& model) override;
  // Places the window by the model's rule, with the screen's and the main window's geometry.
  void PlaceOnLoad();
  // The unload request: stores the position (twips) and runs the close routine again.
  void UnloadRequest();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

// The picture tip window (5865 x 4800 twips): the picture of UserGuideImgList whose tag is the
// tip, in GuideImg.
class UserGuideFrmImg : public GuideWindowBase {
  Q_OBJECT
 public:
  explicit UserGuideFrmImg(QWidget* parent = nullptr);
  QLabel* GuideImg;

  void Bind(UserGuideModel& model) override;
};

// The screen's and the main window's geometry in twips, for the text window's placement.
editor::core::GuideGeometry CurrentGuideGeometry(const QWidget* window);

// Makes the two windows the ones ShowUserGuide shows (once, after the QApplication exists).
void InstallUserGuideWindows();

}  // namespace editor::tabmenu
