/*
 * Builds the two tip windows and the presenter that runs one of them modally for each tip. Bind
 * copies the model's state into the controls and keeps a pointer to the model; from then on the
 * check boxes write their ticks back through it, and closing goes through CloseRoutine. The
 * presenter creates the window on the stack, and hiding that window is what ends its modal run.
 * Layout and stored positions are in twips, converted to and from pixels with the window's logical
 * DPI.
 */
#include "editor/tabmenu/ui/UserGuideFrm.h"

#include <QPointer>

#include <QCloseEvent>
#include <QMouseEvent>
#include <cmath>
#include <QGuiApplication>
#include <QScreen>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::tabmenu {
namespace {

using editor::controls::FontSpec;
using editor::controls::skins::ResourceFrm;
using editor::controls::skins::SkinFont;

// An inch has 1440 twips, so at 96 dpi 100 pixels become 100 * 1440 / 96 = 1500 twips. Without a
// widget 96 dpi is assumed.
double PxToTwipsX(double px, const QWidget* w) { return px * 1440.0 / (w ? w->logicalDpiX() : 96); }
double PxToTwipsY(double px, const QWidget* w) { return px * 1440.0 / (w ? w->logicalDpiY() : 96); }

}  // namespace

// --- Shared -------------------------------------------------------------------------------------

GuideWindowBase::GuideWindowBase(const char* store, int widthTwips, int heightTwips, QWidget* parent)
    : SkinnedDialog(frameOk_, store, widthTwips, heightTwips, parent) {
  EnterAnswersOk = false;
  DropCloseBox();
  // lblDrag and Label1 are second names for labels the frame already owns, so no new widgets are
  // made here.
  lblDrag = lbldrag;
  lblDrag->setObjectName("lblDrag");
  Label1 = lblCaption;
  Label1->setObjectName("Label1");
  Label1->setFont(SkinFont(FontSpec{"Verdana", 9.75, true}));
  SetCaption(UserGuideModel::kHeading);
  IKnowChk = new UserGuideChkBox(this);
  IKnowChk->setObjectName("IKnowChk");
  DontShowChk = new UserGuideChkBox(this);
  DontShowChk->setObjectName("DontShowChk");
  // The position 0, 0 is provisional; PlaceControls moves the button when the derived constructor
  // runs.
  OKBtn = AddOkButton(0, 0);
  OKBtn->setObjectName("OKBtn");
  // model_ is null until Bind, so a toggle before that changes the box but reaches no model.
  connect(IKnowChk, &UserGuideChkBox::Toggled, this, [this] {
    if (model_) model_->IKnowChecked = IKnowChk->checked;
  });
  connect(DontShowChk, &UserGuideChkBox::Toggled, this, [this] {
    if (model_) model_->DontShowChecked = DontShowChk->checked;
  });
}

void GuideWindowBase::Place(QWidget* w, int leftTwips, int topTwips, int widthTwips, int heightTwips) {
  platform::ui::PlaceTwips(w, leftTwips, topTwips, widthTwips, heightTwips);
}

void GuideWindowBase::PlaceControls(int labelLeft, int iKnowTop, int dontShowTop, int okLeft, int okTop) {
  Place(Label1, labelLeft, 75);
  Place(IKnowChk, 120, iKnowTop, 3975, 375);
  Place(DontShowChk, 120, dontShowTop, 2295, 375);
  Place(OKBtn, okLeft, okTop, 1215, 375);
}

void GuideWindowBase::SetCaptions() {
  IKnowChk->Update(UserGuideModel::kIKnowCaption);
  DontShowChk->Update(UserGuideModel::kDontShowCaption);
  OKBtn->Update(UserGuideModel::kOkCaption);
}

void GuideWindowBase::Bind(UserGuideModel& model) {
  // Only the address is kept, so the model must outlive the window's use of it.
  model_ = &model;
  IKnowChk->checked = model.IKnowChecked;
  IKnowChk->Enabled = model.IKnowEnabled;
  DontShowChk->checked = model.DontShowChecked;
  SetCaptions();
  IKnowChk->show();
  DontShowChk->show();
}

void GuideWindowBase::CloseRoutine() {
  // The window is already hidden when the model's own routine runs.
  hide();
  if (model_) model_->CloseRoutine();
}

void GuideWindowBase::showEvent(QShowEvent* event) {
  SkinnedDialog::showEvent(event);
  OKBtn->setFocus();
}

void GuideWindowBase::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the window itself; CloseRoutine hides it, so this
  // close takes the same path as OK.
  event->ignore();
  CloseRoutine();
}

// --- Text window --------------------------------------------------------------------------------

UserGuideFrm::UserGuideFrm(QWidget* parent)
    : GuideWindowBase("UserGuideFrm", UserGuideModel::kTextWidth, UserGuideModel::kTextHeight, parent) {
  setObjectName("UserGuideFrm");
  Place(lblDrag, 0, 0, 6375, 375);
  GuideLbl = new QLabel(this);
  GuideLbl->setObjectName("GuideLbl");
  GuideLbl->setWordWrap(true);
  GuideLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  GuideLbl->setFont(SkinFont(FontSpec{"Arial", 9, false}));
  GuideLbl->setStyleSheet("color: rgb(224, 224, 224); background: transparent;");
  GuideLbl->setAttribute(Qt::WA_TranslucentBackground);
  // Without tracking, Qt reports moves over the label only while a button is held, and eventFilter
  // would miss plain hovering.
  GuideLbl->setMouseTracking(true);
  GuideLbl->installEventFilter(this);
  Place(GuideLbl, 240, 645, 5865, 1155);
  PlaceControls(75, 1920, 2220, 4920, 2160);
  RaiseFrame();
  SetCaptions();
}

void UserGuideFrm::Bind(UserGuideModel& model) {
  GuideLbl->setText(QString::fromStdString(model.GuideLbl));
  GuideWindowBase::Bind(model);
}

void UserGuideFrm::PlaceOnLoad() {
  // The model's rule works in twips and needs no bound model, so this can run before Bind.
  const auto place = UserGuideModel::PlaceTextWindow(CurrentGuideGeometry(this));
  const QPoint at(platform::ui::TwipsToPixelsX(place.left, this), platform::ui::TwipsToPixelsY(place.top, this));
  move(at);
  OpenAt(at);
}

void UserGuideFrm::UnloadRequest() {
  if (!model_) return;
  // At 96 dpi a pixel is exactly 15 twips, but other densities give fractions: x = 101 at 110 dpi
  // is 1322.18 and is stored as 1322.
  model_->UnloadRequest(static_cast<int32_t>(std::nearbyint(PxToTwipsX(x(), this))),
                        static_cast<int32_t>(std::nearbyint(PxToTwipsY(y(), this))));
}

bool UserGuideFrm::eventFilter(QObject* watched, QEvent* event) {
  // The move is only observed here; the result comes from the base class, so the label still gets
  // its events.
  if (watched == GuideLbl && event->type() == QEvent::MouseMove && model_) model_->MouseOverTextWindow();
  return GuideWindowBase::eventFilter(watched, event);
}

void UserGuideFrm::mouseMoveEvent(QMouseEvent* event) {
  if (model_) model_->MouseOverTextWindow();
  GuideWindowBase::mouseMoveEvent(event);
}

// --- Picture window -----------------------------------------------------------------------------

UserGuideFrmImg::UserGuideFrmImg(QWidget* parent)
    : GuideWindowBase("UserGuideFrmImg", UserGuideModel::kPictureWidth, UserGuideModel::kPictureHeight, parent) {
  setObjectName("UserGuideFrmImg");
  Place(lblDrag, 0, 0, 5895, 375);
  GuideImg = new QLabel(this);
  GuideImg->setObjectName("GuideImg");
  Place(GuideImg, 105, 450, 5535, 3255);
  PlaceControls(120, 3975, 4275, 4425, 4200);
  RaiseFrame();
  SetCaptions();
}

void UserGuideFrmImg::Bind(UserGuideModel& model) {
  const auto& store = ResourceFrm();
  const QString tag = QString::fromStdString(model.ImageTag);
  // The list counts from 1, and the first entry with the tip's tag wins. When no tag matches, the
  // label keeps the size from the constructor and shows no picture.
  for (int i = 1; i <= store.ListCount(); ++i)
    if (store.ListTag(i) == tag) {
      const QImage& picture = store.ListPicture(i);
      GuideImg->setPixmap(QPixmap::fromImage(picture));
      GuideImg->resize(picture.size());  // the box takes the size of its picture
      break;
    }
  GuideWindowBase::Bind(model);
}

// --- Geometry and presenter ---------------------------------------------------------------------

editor::core::GuideGeometry CurrentGuideGeometry(const QWidget* window) {
  editor::core::GuideGeometry g;
  // The window's own screen comes first, then the primary one; with neither, a 1024 x 768 screen
  // is assumed.
  const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  g.screenWidth = PxToTwipsX(s.width(), window);
  g.screenHeight = PxToTwipsY(s.height(), window);
  // Without an owner window the screen's rectangle stands in for the main window, both outside and
  // inside.
  QRect outer = s, inner = s;
  if (const QWidget* main = platform::ui::OwnerWindow()) {
    // frameGeometry includes the window system's title bar and borders, geometry leaves them out;
    // the inner sizes come from the latter.
    outer = main->frameGeometry();
    inner = main->geometry();
  }
  g.mainLeft = PxToTwipsX(outer.left(), window);
  g.mainTop = PxToTwipsY(outer.top(), window);
  g.mainWidth = PxToTwipsX(outer.width(), window);
  g.mainHeight = PxToTwipsY(outer.height(), window);
  g.mainInnerWidth = PxToTwipsX(inner.width(), window);
  g.mainInnerHeight = PxToTwipsY(inner.height(), window);
  return g;
}

namespace {

// Each window lives only as long as its ShowModal call. The QPointer turns null when the window is
// destroyed, so UnloadWindows does nothing between tips.
class QtUserGuidePresenter final : public editor::core::UserGuidePresenter {
 public:
  void ShowModal(UserGuideModel& model) override {
    // A window for each tip, unloaded when it has been answered.
    if (model.PictureForm) {
      UserGuideFrmImg window(platform::ui::OwnerWindow());
      shown_ = &window;
      window.Bind(model);  // the frame opens it centred on its owner
      platform::ui::RunModal(window);
      return;
    }
    UserGuideFrm window(platform::ui::OwnerWindow());
    shown_ = &window;
    window.PlaceOnLoad();
    window.Bind(model);
    platform::ui::RunModal(window);
    // This has to come after the modal run and before the window goes out of scope, because it
    // reads the window's final position and the model set by Bind.
    window.UnloadRequest();
  }
  // Hiding ends the window's modal run; ShowModal then unloads it.
  void UnloadWindows() override {
    if (shown_) shown_->hide();
  }

 private:
  QPointer<QWidget> shown_;
};

}  // namespace

void InstallUserGuideWindows() {
  editor::core::UserGuidePresenters::Install(std::make_unique<QtUserGuidePresenter>());
}

}  // namespace editor::tabmenu
