/*
 * Shows a tutorial as pictures in a window, while model_ decides what comes next. The constructor
 * gives the model callbacks to show a picture, show the link and stop the tune window's blinking,
 * and sends timer ticks and mouse events back to it. ShowModally loads the tutorial, runs the
 * window and then stops the timer. The link opens a menu that switches topic within the same
 * window.
 */
#include "composer/songwindow/ui/DemoFrm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <vector>

#include "composer/engine/Globals.h"
#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/SongCommands.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::songwindow::ui {

namespace eng = composer::engine;

namespace {
constexpr const char* kStore = "Demo_frm";
}  // namespace

Demo_frm::Demo_frm(QWidget* parent)
    : ComposerMessageFrm(kStore, 10485, 10050, parent), model_(eng::InstallFolders.Root + "/DemoImages/") {
  SetCaption("Demo");
  // Without a picture the window keeps its designed inner size, its background picture's.
  const QSize designed = StorePictureSize(kStore, "BackgroundPic");
  if (!designed.isEmpty()) setFixedSize(designed);
  DemoImages = new DrawingSurface("DemoImages", this);
  DemoImages->move(0, 0);
  // Stays hidden until ShowPicture has read a picture.
  DemoImages->hide();
  // A child of DemoImages, so it lies over the picture and cannot be seen while that surface is
  // hidden.
  DemoPopUpLinkLbl = new QLabel("Click to view other Demo", DemoImages);
  DemoPopUpLinkLbl->setObjectName("DemoPopUpLinkLbl");
  QFont link = ComicFont(14.25);
  link.setUnderline(true);
  DemoPopUpLinkLbl->setFont(link);
  // Black on a pale note, so the link reads over any part of any picture.
  DemoPopUpLinkLbl->setStyleSheet(
      "color: rgb(0, 0, 0); background: rgb(255, 255, 192); border: 1px solid rgb(96, 96, 96); padding: 0px 4px; "
      "text-decoration: underline;");
  DemoPopUpLinkLbl->setCursor(Qt::PointingHandCursor);
  DemoPopUpLinkLbl->move(336, 32);
  DemoPopUpLinkLbl->adjustSize();
  DemoPopUpLinkLbl->hide();
  // QLabel has no click signal of its own, so eventFilter watches for the button's release.
  DemoPopUpLinkLbl->installEventFilter(this);

  model_.ShowPicture = [this](const std::string& path) { return ShowPicture(path); };
  model_.ShowLink = [this](bool shown) {
    DemoPopUpLinkLbl->setText("Click to view other Demo");
    DemoPopUpLinkLbl->adjustSize();
    DemoPopUpLinkLbl->setVisible(shown);
  };
  model_.StopTuneBlink = [] {
    // Both the binding and the window may be missing, and then there is no blinking to stop.
    if (Choosers().TuneFrm2)
      if (TuneWindowPort* tunes = Choosers().TuneFrm2()) tunes->StopBlinkSelected();
  };
  model_.DemoTimer().OnTick = [this] { Guarded([this] { model_.TimerTick(); }); };
  DemoImages->onPress = [this](Qt::MouseButton, QPointF p) { model_.MouseDown(p.x(), p.y()); };
  DemoImages->onMove = [this](QPointF p) { model_.MouseMove(p.x(), p.y()); };
  DemoImages->onRelease = [this](Qt::MouseButton, QPointF) { model_.MouseUp(); };
}

void Demo_frm::ShowModally(int32_t menuTag) {
  MenuTag = menuTag;
  // Loaded before centring, because a picture changes the window's size and CenterOnScreen uses
  // the size it finds.
  Load();
  setWindowModality(Qt::ApplicationModal);
  CenterOnScreen();
  platform::ui::RunModal(*this);
  // Keeps ticks from driving the model once the window is closed.
  model_.DemoTimer().SetEnabled(false);
}

void Demo_frm::Load() {
  // Tags 0 to 3 index the table; any other gives an empty caption instead of a read outside it.
  const std::string caption = MenuTag >= 0 && MenuTag < 4 ? kTutorialItems[MenuTag] : "";
  model_.Load(caption);
}

bool Demo_frm::ShowPicture(const std::string& path) {
  // Any picture Qt reads (BMP and PNG at least), whatever its name says.
  const QImage picture(QString::fromStdString(path));
  // An unreadable file leaves the previous picture and window size in place.
  if (picture.isNull()) return false;
  DemoImages->setGeometry(0, 0, picture.width(), picture.height());
  {
    // The block ends the painter before the surface is shown and repainted.
    QPainter p(&DemoImages->Canvas());
    p.drawImage(0, 0, picture);
  }
  DemoImages->show();
  DemoImages->update();
  setFixedSize(picture.size());
  return true;
}

void Demo_frm::CenterOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // On an available area of 1920 by 1040 at 0, 0 the centre is 959, 519, so a window of 800 by 600
  // goes to 559, 219.
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void Demo_frm::LinkClick() {
  std::vector<platform::ui::MenuItem> items;
  for (const char* caption : kDemoMenuItems) items.push_back({caption});
  const int chosen = platform::ui::PopupMenus::Get().Popup(items);
  // A negative result means no choice; otherwise the item's index in kDemoMenuItems is the topic
  // number, so the order of that table matters.
  if (chosen >= 0) model_.ChooseTopic(chosen);
}

void Demo_frm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) Guarded([] { platform::help::ShowHelpTopic(platform::help::kTopicComposerDemoFrm); });
}

bool Demo_frm::eventFilter(QObject* watched, QEvent* e) {
  if (watched == DemoPopUpLinkLbl && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    Guarded([this] { LinkClick(); });
    // The click is used up here; other events go on to their widget.
    return true;
  }
  return false;
}

// Each call makes a new window, so a tutorial starts with a fresh model.
void BindTutorial() {
  Companions().LoadDemoFrm = []() -> std::unique_ptr<TutorialPort> {
    return std::make_unique<Demo_frm>(platform::ui::OwnerWindow());
  };
}

}  // namespace composer::songwindow::ui
