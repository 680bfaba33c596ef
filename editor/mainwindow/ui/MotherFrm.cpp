/*
 * Builds the main window and joins its parts: the tab menu, the file tabs, the editing window and
 * the bottom panel, stacked from top to bottom around one frame model. The constructor makes the
 * widgets and fills in the callbacks by which the model, the display and the commands reach them.
 * Load, called afterwards, installs the hooks shared with the rest of the program, loads the model
 * and builds the tab menu. From then on changes come back mainly through RefreshPanel and
 * UpdateTitle, which read the current state afresh. The destructor takes the shared hooks out
 * again.
 */
#include "editor/mainwindow/ui/MotherFrm.h"

#include "editor/mainwindow/ui/FileTabsView.h"
#include "editor/mainwindow/ui/OptionsFrm.h"
#include "editor/mainwindow/ui/PlayerPanel.h"
#include "editor/mainwindow/ui/TipWindows.h"
#include "editor/tabmenu/ui/TabMenuView.h"
#include "editor/mainwindow/ui/QuickViewPanel.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "editor/controls/ui/WheelHook.h"
#include "editor/core/CommandActions.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/PlaybackMixer.h"
#include "editor/core/WheelZoom.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "editor/display/DisplayMod.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/editwindow/ui/WaveToolStrips.h"
#include "editor/mainwindow/PlayPosition.h"
#include "editor/mainwindow/TransportButtons.h"
#include "editor/core/base/Settings.h"

namespace editor::mainwindow::ui {

namespace {

// 22 pixels at 15 twips to the pixel.
constexpr int kTabStripTwips = 330;
// The items the frame binds for the player panel's menu entries.
constexpr const char* kPanelItems[] = {"SoundTmpoMnu(1)", "SoundTmpoMnu(2)", "SoundVolMnu(1)", "SoundVolMnu(2)"};
const QColor kPanelBack(40, 42, 46);

}  // namespace

MotherFrm::MotherFrm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MotherFrm");
  setAcceptDrops(true);
  auto* central = new QWidget(this);
  central->setAutoFillBackground(true);
  QPalette pal = central->palette();
  pal.setColor(QPalette::Window, kPanelBack);
  central->setPalette(pal);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabMenu_ = new editor::tabmenu::ui::TabMenuView(model_, central);
  layout->addWidget(tabMenu_);
  tabs_ = new FileTabsView(central);
  tabs_->setFixedHeight(static_cast<int>(std::lround(kTabStripTwips / 15.0)));
  layout->addWidget(tabs_);
  tabs_->Mouse().LeaveTips = [this] { model_.LeaveTipPanels(); };
  editor_ = new editor::editwindow::ui::WaveEditor_Frm(&model_, central);
  // The stretch of 1 gives the editing window the height that the other three rows leave over.
  layout->addWidget(editor_, 1);
  // The panel takes the editing window's scroll object, so the editing window has to be made
  // first.
  panel_ = new BottomPanelView(transport_, editor_->Scroll(), central);
  layout->addWidget(panel_);
  setCentralWidget(central);
  panel_->OnRestArrows = [this] { editor_->RestArrows(); };
  panel_->OnKeyDown = [this](QKeyEvent* e) { editor_->HandleKey(e); };
  panel_->OnKeyUp = [this](QKeyEvent* e) { editor_->HandleKeyRelease(e); };
  // The tempo slider's part of the layout: the pointers and the two percentages from the tempos;
  // the volume's part: the slider and the speaker at the current volume.
  TempoSliderModel& tempo = panel_->Tempo();
  tempo.OnRedraw = [this] {
    // RefreshPanel takes the speed texts from the model, so they are copied there; otherwise the
    // next refresh would bring back the old ones.
    model_.SpeedDispLbl = panel_->Tempo().SpeedDispLbl;
    panel_->DrawTempo();
  };
  tempo.PlaceSpeedPointer = [this](int side) { model_.PlaceSpeedPointer(side); };
  panel_->Layout().UpdateTempoSliderByPer = [this] { panel_->Tempo().UpdateTempoSliderByPer(); };
  // The number passed in is ignored and the panel's own current volume is drawn.
  panel_->Layout().DrawVolume = [this](int32_t) { panel_->DrawVolume(panel_->Volume().Volume); };
  // The load reads the master volume once; a mixer that cannot be read hides the controls.
  model_.GetVolume = [this] {
    if (!panel_->Volume().GetVolume()) model_.VolumeControlsVisible = false;
  };

  editor_->OnCaption = [this](const std::string&) {
    UpdateTitle();
    tabs_->update();
  };
  editor_->OnReadOuts = [this] { RefreshPanel(); };
  editor_->OnDispPos = [this] { DrawDispPos(); };
  // The tip windows and the read-out boxes' mouse.
  tips_ = std::make_unique<FrameTipWindows>(
      this, [this] { return MenuItemBottomTwips ? MenuItemBottomTwips() : 0.0; }, [this] { return TwipsPerPixel(); });
  model_.Tips = tips_.get();
  // The tab menu's picture tips hang under its item panel.
  tabMenu_->SetTip = [this](const QImage& picture) { tips_->HelpTooltip().SetPicture(picture); };
  MenuItemBottomTwips = [this] {
    // The bottom edge is worked out anew on each call, in twips from the top of the frame, so it
    // stays right after the menu moves or changes height.
    QWidget* panel = tabMenu_->picMenuItem();
    return (panel->mapTo(this, QPoint(0, 0)).y() + panel->height()) * TwipsPerPixel();
  };
  model_.DrawMenuItems = [this] {
    // The model may call before Load has built the tab menu. Such calls are dropped here and in
    // the next two callbacks, and Load paints the chosen group at its end.
    if (tabMenuBuilt_) tabMenu_->Model().DrawMenuItems();
  };
  model_.PaintChannelItems = [this](int32_t chosen) {
    if (tabMenuBuilt_) tabMenu_->Model().ChannelPictures(chosen);
  };
  model_.OnMenuState = [this](int32_t group) {
    if (!tabMenuBuilt_) return;
    if (group == 1)
      tabMenu_->Model().UndoStateChanged();
    else
      tabMenu_->Model().StateChanged(group);
  };
  ReadOutBox* table = panel_->picSelViewTbl();
  // The boxes' handlers get the box's size along with the pointer, both in twips. The size is read
  // at each event, so it is right after the panel has been laid out again.
  table->OnMouseDown = [this, table](int button, double x, double y) {
    model_.Boxes.TableMouseDown(button, x, y, table->height() * table->TwipsPerPixel());
  };
  table->OnMouseMove = [this, table](double x, double y) {
    return model_.Boxes.TableMouseMove(x, y, table->height() * table->TwipsPerPixel());
  };
  ReadOutBox* info = panel_->picFileInfo();
  info->OnMouseDown = [this, info](int, double x, double y) {
    model_.Boxes.FileInfoMouseDown(x, y, info->width() * info->TwipsPerPixel());
  };
  info->OnMouseMove = [this, info](double x, double y) {
    return model_.Boxes.FileInfoMouseMove(x, y, info->width() * info->TwipsPerPixel());
  };
  ReadOutBox* pos = panel_->picDispPos();
  pos->OnMouseDown = [this](int button, double, double) { model_.Boxes.DispPosMouseDown(button, model_.Menu); };
  pos->OnMouseMove = [this, pos](double x, double y) {
    return model_.Boxes.DispPosMouseMove(x, y, pos->width() * pos->TwipsPerPixel());
  };
  model_.OnChange = [this] { RefreshPanel(); };
  model_.OnLayout = [this] {
    // Uses the width with the window's borders, as Load does; the tool bars below use the inside
    // width.
    ArrangeBottomPanel(frameGeometry().width() * TwipsPerPixel());
    RefreshPanel();
  };
  // This callback belongs to shared state and not to this window, so the destructor has to empty
  // it.
  editor::core::MainWindow().OnChange = [this] {
    UpdateTitle();
    RefreshPanel();
  };
  // A file dropped on the editing window takes the same way as one dropped on the frame; only an
  // answer of 1 counts as opened.
  editor_->OnDropFile = [this](const std::string& path) { return model_.Drop({path}) == 1; };
  // The hidden tool bars: as wide as the frame's inside, painted into their pictures.
  model_.Bars.Surface = &toolBarPics_;
  toolBarPics_.MakeBarWidgets(this);
  editor::mainwindow::SetFrameToolBars(&model_.Bars);
  model_.Bars.ScaleWidthTwips = [this] { return width() * TwipsPerPixel(); };
  model_.TopFrameImage = [this] { return ToPixels(toolBarPics_.Picture(1)); };
  model_.ForcedFormResize = [this] { editor_->ForcedFormResize(); };
  // The options follow-up: the dialog, then both windows take their colours again.
  model_.OptionsDialog = [] { ShowOptionsDialog(); };
  model_.SetObjectColors = [this] {
    editor_->update();
    RefreshPanel();
  };
}

QWidget* MotherFrm::PlayCtrl(int index) { return panel_->PlayCtrl(index); }
QWidget* MotherFrm::PicBottomPanel() { return panel_; }
QWidget* MotherFrm::DispFrqVolPic() { return panel_->DispFrqVolPic(); }
const editor::controls::ui::BottomPanelItems& MotherFrm::BottomPanel() const { return panel_->Items(); }

void MotherFrm::ArrangeBottomPanel(double widthTwips) {
  // The texts are brought up to date before the panel is arranged, so that the arranging does not
  // work from old ones.
  RefreshPanel();
  panel_->ArrangeBottomPanel(widthTwips);
}

// Takes back what outside code could still call. The members go when this body ends, but the child
// widgets are deleted only later, by the base class, so a callback left in place could reach a
// model that is already gone.
MotherFrm::~MotherFrm() {
  model_.OnMenuState = {};
  model_.DrawMenuItems = {};
  model_.PaintChannelItems = {};
  // These actions hold a pointer to this frame. They are bound only in Load, so a frame that was
  // never loaded may find nothing to unbind.
  for (const char* item : kPanelItems)
    if (editor::core::IsActionBound(item)) editor::core::BindAction(item, nullptr);
  // Cleared only while this frame's bars are the registered ones, so bars that another owner has
  // set since stay in place.
  if (editor::mainwindow::FrameToolBars() == &model_.Bars) editor::mainwindow::SetFrameToolBars(nullptr);
  model_.Tips = nullptr;
  // The editing window (a child) outlives the model: its tool strips let go of its timers.
  editor_->Strips().ShareTipTimers(nullptr);
  // Puts back the menu hook that was there before Load.
  if (menuHookInstalled_) editor::core::MainMenuHooks::Install(std::move(previousMenuHook_));
  editor::core::MainWindow().OnChange = {};
  editor::controls::ui::BindWheelZoom({});
}

// The order matters: the menu hook goes in before the model loads, the tab menu is built before it
// is painted, and the quick view comes last because its place is known only after that painting. A
// second call does not install the hook, build the menu or make the quick view again.
void MotherFrm::Load() {
  // The wheel over the frame or its editing window zooms the current file around the sample
  // under the pointer's line in the first channel picture.
  editor::controls::ui::HookWindowWheel(this);
  editor::controls::ui::HookWindowWheel(editor_);
  editor::controls::ui::BindWheelZoom([this](QWidget*, int mode, QPointF global) {
    // The pointer is taken relative to the first channel picture even when the wheel turned over
    // another part of the frame.
    const QPointF at = editor_->Wave_Pic(1)->mapFromGlobal(global);
    editor::core::WheelZoomAtMouse(static_cast<int16_t>(mode), at.x());
  });
  // The commands read and set the frame's own menu table from now on.
  if (!menuHookInstalled_) {
    // The guard matters: a second install would store this frame's own hook as the previous one
    // and lose the real one.
    previousMenuHook_ = editor::core::MainMenuHooks::Install(std::make_unique<FrameMenuHook>(model_));
    menuHookInstalled_ = true;
  }
  model_.Load();
  if (!model_.VolumeControlsVisible) panel_->HideVolumeControls();
  // The tab menu's model, once, before the first resize paints it.
  if (!tabMenuBuilt_) {
    tabMenu_->BuildTabMenu();
    tabMenuBuilt_ = true;
  }
  // -1 means that no menu item is under the pointer; the quick view's MenuItemHovered tests for 0
  // or more.
  model_.SelMenuItem = -1;
  model_.BindCommands();
  BindPanelItems();
  editor::mainwindow::ApplyPlayLoopState();
  editor::mainwindow::BindPlayPosTick();
  UpdateTitle();
  ArrangeBottomPanel(frameGeometry().width() * TwipsPerPixel());
  tabMenu_->Model().SelectMenuGroup(model_.SelMenu);
  if (!quickView_) PlaceQuickView();  // where the tab menu's painting put picRightMenu
}

void MotherFrm::PlaceQuickView() {
  QWidget* items = tabMenu_->picMenuItem();
  quickView_ = new QuickViewPanel(model_, items);
  auto& q = quickView_->Model();
  q.MenuItemHovered = [this] { return model_.SelMenuItem >= 0; };
  q.DrawNorMenuItem = [this] { tabMenu_->Model().DrawNorMenuItem(); };
  q.ShowMenuItemHelpPicture = [this](int group, int index) { tabMenu_->Model().ShowMenuItemHelpPicture(group, index); };
  quickView_->KeyDown = [this](QKeyEvent* e) { editor_->HandleKey(e); };
  quickView_->KeyUp = [this](QKeyEvent* e) { editor_->HandleKeyRelease(e); };
  quickView_->WatchItemPanel(items);
  // RightMenuLeft is in twips: 9000 at 15 to the pixel puts the view at x = 600.
  quickView_->move(static_cast<int>(std::lround(tabMenu_->RightMenuLeft() / TwipsPerPixel())), 0);
  // A child added to a parent that is already on screen stays hidden until it is shown.
  quickView_->show();
  quickView_->raise();
}

void MotherFrm::BindPanelItems() {
  using editor::core::BindAction;
  // The menus' tempo items run the percentages' clicks; "Volume Control" shows the volume
  // controls window, "Recording Source" does nothing.
  BindAction("SoundTmpoMnu(1)", [this] { panel_->Tempo().SpeedDispLblClick(1); });
  BindAction("SoundTmpoMnu(2)", [this] { panel_->Tempo().SpeedDispLblClick(2); });
  BindAction("SoundVolMnu(1)", [] { editor::core::MixerVolPresenters::Get().ShowModal(); });
  // An empty action, so the item counts as bound although it does nothing.
  BindAction("SoundVolMnu(2)", [] {});
}

void MotherFrm::UpdateTitle() {
  const std::string& caption = editor_->Caption;
  // A caption a command set (a batch naming the file in work) stands for the frame's own.
  const std::string& own =
      editor::core::MainWindow().Caption.empty() ? model_.Caption : editor::core::MainWindow().Caption;
  // With the file caption "a.wav" and the own caption "Editor" the title is "a.wav - Editor";
  // without a file caption it is just "Editor".
  setWindowTitle(QString::fromStdString(caption.empty() ? own : caption + " - " + own));
}

// Gathers all the panel's texts from three places, the shared window state, the display's
// read-outs and the model, and hands them over in one go. It keeps nothing between calls, so it
// can be called after any change.
void MotherFrm::RefreshPanel() {
  const auto& w = editor::core::MainWindow();
  const auto& r = editor::display::WaveDisplay().ReadOuts;
  BottomPanelView::Texts t;
  t.PlayPos = w.PlayPosLbl;
  t.PlayStatus = w.PlayStatusLbl;
  t.Guide = w.StatusGuidsLbl;
  t.Speed = model_.SpeedDispLbl;
  for (size_t i = 0; i < 3; ++i) {
    t.Selection[i] = r.SelectLbl[i].toStdString();
    t.View[i] = r.ViewLbl[i].toStdString();
  }
  t.Rate = model_.FormatRate;
  t.Bits = model_.FormatBits;
  t.Duration = r.DisplayDurTimLbl.toStdString();
  t.Samples = r.DisplayDurSmpLbl.toStdString();
  // The positions count from 1 to 4 and element 0 stays empty, while the selection and view texts
  // count from 0 to 2.
  for (size_t i = 1; i <= 4; ++i) t.Position[i] = r.DisplayPosLbl[i].toStdString();
  panel_->Show(t);
  // The speed read-outs go with the tool group that holds the speed button.
  for (int i : {1, 2}) panel_->SpeedDispLbl(i)->setVisible(model_.Bars.SpeedLabelsVisible);
}

// The short way for a moving position: it redraws only the four position texts and leaves the rest
// of the panel alone.
void MotherFrm::DrawDispPos() {
  const auto& r = editor::display::WaveDisplay().ReadOuts;
  std::array<std::string, 5> position;
  for (size_t i = 1; i <= 4; ++i) position[i] = r.DisplayPosLbl[i].toStdString();
  panel_->DrawDispPos(position);
}

ToolTipFrm& MotherFrm::ToolTip() { return tips_->ToolTip(); }
HelpTooltipFrm& MotherFrm::HelpTooltip() { return tips_->HelpTooltip(); }

QImage MotherFrm::ToolBarsPicture() const {
  const QImage& top = toolBarPics_.Picture(1);
  const QImage& bottom = toolBarPics_.Picture(2);
  // The second bar goes 4 pixels below the first: under a bar 30 pixels high it starts at 34. The
  // width is that of the wider bar.
  QImage out(std::max(top.width(), bottom.width()), top.height() + 4 + bottom.height(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so the gap and the space beside the narrower bar have to
  // be filled.
  out.fill(Qt::black);
  QPainter p(&out);
  p.drawImage(0, 0, top);
  if (model_.HideBtnPicVisible) p.drawImage(0, 0, FromPixels(model_.HideBtnPic));
  p.drawImage(0, top.height() + 4, bottom);
  return out;
}

// An inch has 1440 twips, so 96 dots per inch give 15 and 144 give 10. A positive twipsPerPixel_
// overrides the screen's value.
double MotherFrm::TwipsPerPixel() const {
  if (twipsPerPixel_ > 0) return twipsPerPixel_;
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
  return 1440.0 / dpi;
}

// The usable width, without task bars and the like, unless screenW_ sets one. With no screen at
// all it counts 1280 pixels, which is 19200 twips at 15 to the pixel.
double MotherFrm::ScreenWidthTwips() const {
  if (screenW_ > 0) return screenW_;
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return (s ? s->availableGeometry().width() : 1280) * TwipsPerPixel();
}

double MotherFrm::ScreenHeightTwips() const {
  if (screenH_ > 0) return screenH_;
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return (s ? s->availableGeometry().height() : 800) * TwipsPerPixel();
}

FrameGeometry::State MotherFrm::WindowState() const {
  const Qt::WindowStates s = windowState();
  // Qt can report a window as minimized and maximized at once, so minimized is tested first and
  // wins.
  if (s & Qt::WindowMinimized) return Minimized;
  if (s & Qt::WindowMaximized) return Maximized;
  return Normal;
}

// Each call replaces the whole set of Qt state flags, so minimizing a maximized window also drops
// its maximized flag.
void MotherFrm::SetWindowState(State s) {
  switch (s) {
    case Minimized:
      setWindowState(Qt::WindowMinimized);
      break;
    case Maximized:
      setWindowState(Qt::WindowMaximized);
      break;
    default:
      setWindowState(Qt::WindowNoState);
      break;
  }
}

std::array<double, 4> MotherFrm::Geometry() const {
  // While minimized or maximized it answers the rectangle the window will return to, not the one
  // it fills now.
  const QRect g = WindowState() == Normal ? geometry() : normalGeometry();
  const double t = TwipsPerPixel();
  return {g.x() * t, g.y() * t, g.width() * t, g.height() * t};
}

// The reverse of Geometry, rounded to whole pixels: at 10 twips to the pixel a left of 1504
// becomes 150.
void MotherFrm::SetGeometry(double left, double top, double width, double height) {
  const double t = TwipsPerPixel();
  setGeometry(static_cast<int>(std::lround(left / t)), static_cast<int>(std::lround(top / t)),
              static_cast<int>(std::lround(width / t)), static_cast<int>(std::lround(height / t)));
}

void MotherFrm::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  model_.Resize();
  // The last step of a resize paints the tab menu again at the same places.
  if (tabMenuBuilt_ && !isMinimized()) tabMenu_->Model().SelectMenuGroup(model_.SelMenu);
}

void MotherFrm::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // A change of state is passed on by itself, since it need not come with a resize event.
  if (e->type() == QEvent::WindowStateChange) model_.Resize();
  // The frame's activation stops a file-tab arrow's repeat.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) tabs_->Mouse().ScrollTimer().SetEnabled(false);
}

// Keys that reach the frame go to the editing window, as those from the bottom panel and the quick
// view do.
void MotherFrm::keyPressEvent(QKeyEvent* e) { editor_->HandleKey(e); }
void MotherFrm::keyReleaseEvent(QKeyEvent* e) { editor_->HandleKeyRelease(e); }

// The close handler decides; once it has shut the editor down the window closes.
void MotherFrm::closeEvent(QCloseEvent* e) {
  int32_t cancel = 0;
  // Once the shutdown has run the model is not asked again, so a later close event goes straight
  // through. Any value but 0 in cancel keeps the window open.
  if (!editor::mainwindow::ShutdownHasRun()) model_.QueryUnload(cancel);
  if (cancel != 0) {
    e->ignore();
    return;
  }
  e->accept();
}

void MotherFrm::dragEnterEvent(QDragEnterEvent* e) {
  // Without a usable file the drag is not accepted, and Qt then sends no drop.
  if (!editor::editwindow::ui::FirstDroppedFile(e->mimeData()).empty()) e->acceptProposedAction();
}

void MotherFrm::dropEvent(QDropEvent* e) {
  std::vector<std::string> paths;
  // Addresses that are not local files are left out, so the list given to Drop can be empty.
  for (const QUrl& url : e->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  const bool opened = model_.Drop(paths) == 1;
  // The source of the drag learns from this whether the file was taken; a file that did not open
  // is reported as ignored.
  e->setDropAction(opened ? Qt::CopyAction : Qt::IgnoreAction);
  e->setAccepted(opened);
}

}  // namespace editor::mainwindow::ui
