/*
 * Builds the composer's main window and runs it from first placement to program end. The
 * constructor makes timers, panels and buttons, then Load applies the stored place and size and
 * lays everything out; later resizes run the same layout and redraw the tracks. Pointer moves over
 * panels and labels drive the help clue and clear hover states. A timer follows the player through
 * the engine's globals and moves or hides the play markers. Closing asks about unsaved changes,
 * stores the placement, shuts the sound down and stops the handlers before ending the process.
 */
#include "composer/songwindow/ui/MainFrm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <functional>
#include <QPixmap>
#include <QScreen>

#include "composer/engine/Busy.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayGlobals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/SongFile.h"
#include "composer/engine/Std1.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageFrms.h"
#include "composer/songwindow/ui/SongWindowHooks.h"
#include "platform/error/ProjectError.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ProcessEnd.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::songwindow::ui {

namespace {

using composer::engine::OpenSong;

constexpr const char* kStore = "MainFrm";

QLabel* MakeLabel(const char* name, QWidget* parent, double points, bool bold = false) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFont(ComicFont(points, bold));
  l->setAttribute(Qt::WA_TranslucentBackground);
  // Without tracking, Qt sends moves only while a mouse button is held, and the clue filter would
  // miss plain hovering.
  l->setMouseTracking(true);
  return l;
}

// Gives a label's pointer moves its help clue (Part of the window's own handlers).
class ClueFilter : public QObject {
 public:
  ClueFilter(QObject* parent, std::function<void()> also) : QObject(parent), also_(std::move(also)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::MouseMove) {
      Guarded([&] {
        if (const auto clue = HelpClueOf(watched->objectName().toStdString())) ShowHelpClue(*clue);
        if (also_) also_();
      });
      // Swallowing the move keeps it from the panel below the label, whose own handler may clear
      // the clue just shown: TempoLbl lies on ControlFramePic, which sets an empty clue.
      return true;
    }
    return false;
  }

 private:
  std::function<void()> also_;
};

// An inch is 1440 twips, so at 96 dpi a pixel is 15 twips and a 1920 by 1080 screen gives 28800 by
// 16200. With no screen the fallback equals 1024 by 768 pixels at that density.
QSizeF PrimaryScreenTwips() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {15360, 11520};
  const double tpp = 1440.0 / s->logicalDotsPerInchX();
  return {s->geometry().width() * tpp, s->geometry().height() * tpp};
}

}  // namespace

MainFrm::MainFrm(const QSizeF* screenTwips) : QWidget(nullptr) {
  setObjectName(kStore);
  setWindowTitle(QString::fromStdString(composer::engine::ProductName));
  setMouseTracking(true);
  playPosTimer_ = platform::ui::NewTimer(40, [this] { Guarded([this] { PlayPosTick(); }); });
  // The hook is looked up at each tick, so it may be bound after the window is made; while
  // unbound, the tick does nothing.
  tuneNotFilledTimer_ =
      platform::ui::NewTimer(300, [] { Guarded([] { if (Hooks().TuneNotFilledTick) Hooks().TuneNotFilledTick(); }); });
  trackTitlePlayTimer_ =
      platform::ui::NewTimer(1000, [] { Guarded([] { if (Hooks().TrackTitlePlayTick) Hooks().TrackTitlePlayTick(); }); });
  // Load places the panels and resets the picture buttons, so both must exist before it runs. The
  // panels' move callbacks read buttons_ only when the pointer moves, so they can be set up first.
  MakePanels();
  MakeButtons();
  Load(screenTwips ? *screenTwips : PrimaryScreenTwips());
}

MainFrm::~MainFrm() = default;

void MainFrm::MakePanels() {
  MainTitlePic = new PicturePanel("MainTitlePic", this);
  MainTitlePic->SetBackground(StorePicture(kStore, "ProductImg(0)"), PicturePanel::Fill::TopLeft);
  ButtonPanelTop = new PicturePanel("ButtonPanelTop", this, QColor(40, 60, 110));
  ButtonPanelTop->SetBackground(StorePicture(kStore, "ButtonPanelPic"));
  ControlFramePic = new PicturePanel("ControlFramePic", this, QColor(196, 220, 236));
  ControlFramePic->SetBackground(StorePicture(kStore, "ControlFramePic"), PicturePanel::Fill::Tile);
  ButtonPanelBottom = new PicturePanel("ButtonPanelBottom", this, QColor(40, 60, 110));
  ButtonPanelBottom->SetBackground(StorePicture(kStore, "ButtonPanelPic"));
  TrackTitlePic = new DrawingSurface("TrackTitlePic", this);
  TrackTitlePicRight = new PicturePanel("TrackTitlePicRight", this, QColor(40, 60, 110));
  TrackFramePic = new PicturePanel("TrackFramePic", this, QColor(65, 129, 191));
  TrackPic = new DrawingSurface("TrackPic", TrackFramePic);
  TrackVScroll = new QScrollBar(Qt::Vertical, this);
  TrackVScroll->setObjectName("TrackVScroll");
  TrackHScroll = new QScrollBar(Qt::Horizontal, this);
  TrackHScroll->setObjectName("TrackHScroll");
  for (QScrollBar* s : {TrackVScroll, TrackHScroll}) {
    s->setMinimum(1);
    s->setMaximum(1);
    s->setPageStep(20);
    s->setSingleStep(1);
    // Connected after the limits are set: raising the minimum to 1 changes the bar's value from 0,
    // which would otherwise run ScrollTo in the middle of construction.
    connect(s, &QScrollBar::valueChanged, this, [this] { Guarded([this] { ScrollTo(); }); });
  }
  Corner3Pic = new PicturePanel("Corner3Pic", this, QColor(196, 220, 236));
  Corner3Pic->SetBackground(StorePicture(kStore, "Corner3Pic"), PicturePanel::Fill::Tile);
  StatusFramePic = new PicturePanel("StatusFramePic", this, QColor(196, 220, 236));
  StatusFramePic->SetBackground(StorePicture(kStore, "StatusFramePic"), PicturePanel::Fill::Tile);
  Corner4Pic = new PicturePanel("Corner4Pic", this, QColor(196, 220, 236));
  Corner4Pic->SetBackground(StorePicture(kStore, "Corner4Pic"), PicturePanel::Fill::Tile);
  StatusLbl = MakeLabel("StatusLbl", StatusFramePic, 9.75);
  StatusLbl->setText("Move the mouse over any button to read help clue here.");
  StatusLbl->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  ProgressPic = new PicturePanel("ProgressPic", StatusFramePic, QColor(196, 220, 236));
  ProgressPic->SetBackground(StorePicture(kStore, "WaitStatusBackPic"), PicturePanel::Fill::Tile);
  ProgressLbl = MakeLabel("ProgressLbl", ProgressPic, 9.75, true);
  ProgressLbl->setText("Please wait, Now working...");
  ProgressLbl->adjustSize();
  ProgressPic->hide();
  Label5 = MakeLabel("Label5", Corner3Pic, 8);
  Label5->setText("Sound Play Status:");
  Label5->move(6, 4);
  Label5->adjustSize();
  SoundStatusLbl = MakeLabel("SoundStatusLbl", Corner3Pic, 9.75, true);
  SoundStatusLbl->setGeometry(6, 22, 128, 22);
  TrackMouPosLbl = MakeLabel("TrackMouPosLbl", Corner4Pic, 9.75, true);
  TrackMouPosLbl->setGeometry(2, 14, 45, 22);
  TrackMouPosLbl->setAlignment(Qt::AlignCenter);
  // The status strip and its corners are dark: their texts are white.
  for (QLabel* l : {StatusLbl, Label5, SoundStatusLbl, TrackMouPosLbl}) l->setStyleSheet("color: rgb(255, 255, 255);");
  TrackTopLbl = MakeLabel("TrackTopLbl", TrackPic, 9.75);
  TrackTopLbl->setText(" Use the paint brush to draw on these tracks, and you can use the eraser to erase them.");
  TrackTopLbl->adjustSize();
  // The label, the locator and the play markers lie on top of the grid; letting the mouse through
  // keeps presses and moves going to TrackPic underneath.
  TrackTopLbl->setAttribute(Qt::WA_TransparentForMouseEvents);
  TrackLocatShp = new QWidget(TrackPic);
  TrackLocatShp->setObjectName("TrackLocatShp");
  TrackLocatShp->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Marker 0 spans the grid's full height and marker 1 is one 32-pixel piece placed at a track's
  // row. MovePlayMarker decides which of them shows.
  for (int i = 0; i < 2; ++i) {
    PlayPosImg[i] = new PicturePanel(QString("PlayPosImg(%1)").arg(i), TrackPic, QColor(255, 0, 255));
    PlayPosImg[i]->SetBackground(StorePicture(kStore, "PlayPosImg"));
    PlayPosImg[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (QLabel** l : {&TempoSliderImg, &TempoPrtImg}) {
    // The control's name is also its key in the picture store, which supplies the picture, its
    // place and its size.
    const char* name = l == &TempoSliderImg ? "TempoSliderImg" : "TempoPrtImg";
    *l = MakeLabel(name, ControlFramePic, 9);
    (*l)->setPixmap(QPixmap::fromImage(StorePicture(kStore, name)));
    (*l)->setGeometry(QRect(QPoint(StorePicturePlace(kStore, name)), StorePictureSize(kStore, name)));
  }
  TempoPrtImg->setCursor(Qt::SizeHorCursor);
  SngTitleLbl = MakeLabel("SngTitleLbl", ControlFramePic, 12, true);
  SngCreateLbl = MakeLabel("SngCreateLbl", ControlFramePic, 12, true);
  TempoLbl = MakeLabel("TempoLbl", ControlFramePic, 9.75, true);
  SngDurLbl = MakeLabel("SngDurLbl", ControlFramePic, 9.75, true);

  // Pointer moves over the panels.
  ControlFramePic->onMove = [this](QPointF) {
    buttons_->Family().ResetImageButtons();
    ShowHelpClue("");
    HideTrackHoverButtons();
    TrackLocatShp->hide();
  };
  MainTitlePic->onMove = [this](QPointF) { buttons_->Family().ResetImageButtons(); };
  StatusFramePic->onMove = [](QPointF) { ShowHelpClue(kHelpClueHint); };
  Corner3Pic->onMove = [this](QPointF) {
    ShowHelpClue("");
    HideTrackHoverButtons();
  };
  Corner4Pic->onMove = [](QPointF) { ShowHelpClue(""); };
  TrackFramePic->onMove = [this](QPointF) { TrackLocatShp->hide(); };
  TrackTitlePic->onMove = [this](QPointF) {
    ShowHelpClue("");
    TrackLocatShp->hide();
  };
  // One filter can serve all these labels because it finds the clue by the watched label's object
  // name. StatusLbl needs its own, since moves over it must also hide the grid's hover buttons.
  clueFilter_ = new ClueFilter(this, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{TempoLbl, SngDurLbl, SngTitleLbl, SngCreateLbl, SoundStatusLbl, Label5,
                                                    TempoSliderImg, TempoPrtImg})
    w->installEventFilter(clueFilter_);
  StatusLbl->installEventFilter(new ClueFilter(this, [this] { HideTrackHoverButtons(); }));
  StatusFramePic->onResize = [this] { StatusFrameResized(); };
  TrackFramePic->onResize = [this] { TrackFrameResized(); };
  TrackPic->onPress = [this](Qt::MouseButton b, QPointF p) { OnGridPress(b, p); };
  TrackPic->onMove = [this](QPointF p) { OnGridMove(p); };
  TrackPic->onRelease = [this](Qt::MouseButton, QPointF) { Painter.Release(); };
}

void MainFrm::Load(const QSizeF& screenTwips) {
  LayOut();
  // While this is set, resizeEvent returns at once, so the steps below do not lay out or draw a
  // half-placed window. The LayOut at the end of Load then works with the final size.
  WindowLoading = true;
  setWindowState(Qt::WindowNoState);
  const Placement p = PlaceSongWindow(composer::engine::GetIniValue("MainWindow", "Size", "-1,-1"),
                                      composer::engine::GetIniValue("MainWindow", "Position", "-1,-1"),
                                      composer::engine::GetIniValue("MainWindow", "WindowState", "2"),
                                      screenTwips.width(), screenTwips.height());
  resize(platform::ui::TwipsToPixelsX(p.Width, this), platform::ui::TwipsToPixelsY(p.Height, this));
  move(platform::ui::TwipsToPixelsX(p.Left, this), platform::ui::TwipsToPixelsY(p.Top, this));
  // The twips and the resulting pixels are noted before maximising, so they describe the normal
  // window. CloseSequence compares against them.
  placed_ = p;
  placedPixels_ = QRect(pos(), size());
  if (p.Maximised) setWindowState(Qt::WindowMaximized);
  WindowLoading = false;
  TrackLocatShp->resize(3, 32);
  TrackLocatShp->hide();
  PlayPosImg[1]->resize(3, 32);
  PlayPosImg[0]->resize(3, TrackPic->height());
  PlayPosImg[0]->move(0, 0);
  PlayPosImg[0]->hide();
  PlayPosImg[1]->hide();
  StatusLbl->move(10, (StatusFramePic->height() - StatusLbl->height()) / 2);
  // The brush is the tool at start; the first paint shows every button.
  ChooseTool(1);
  buttons_->Family().ResetImageButtons();
  LayOut();
}

void MainFrm::LayOut() {
  PanelDesign d;
  d.closeWidth = d.maximizeWidth = d.minimizeWidth = 0;
  const SongWindowBoxes b = LayoutSongWindow(width(), height(), d);
  auto place = [](QWidget* w, const Box& box) { w->setGeometry(box.x, box.y, box.w, box.h); };
  place(MainTitlePic, b.MainTitlePic);
  place(ButtonPanelTop, b.ButtonPanelTop);
  place(ControlFramePic, b.ControlFramePic);
  place(ButtonPanelBottom, b.ButtonPanelBottom);
  place(TrackTitlePic, b.TrackTitlePic);
  place(TrackFramePic, b.TrackFramePic);
  place(TrackTitlePicRight, b.TrackTitlePicRight);
  place(TrackVScroll, b.TrackVScroll);
  place(TrackHScroll, b.TrackHScroll);
  place(Corner3Pic, b.Corner3Pic);
  place(StatusFramePic, b.StatusFramePic);
  place(Corner4Pic, b.Corner4Pic);
  // TrackFramePic is created later and would otherwise lie above this panel where the two overlap.
  TrackTitlePicRight->raise();
  PlaceControlPanel();
}

void MainFrm::resizeEvent(QResizeEvent*) {
  if (WindowLoading) return;
  Guarded([this] {
    LayOut();
    DrawTracksAll();
  });
}

void MainFrm::StatusFrameResized() {
  const int w = StatusFramePic->width(), h = StatusFramePic->height();
  // The label fills the whole strip and the margin indents its text, so moves over the strip
  // normally reach the label's filter instead of StatusFramePic.
  StatusLbl->setGeometry(0, 0, w, h);
  StatusLbl->setContentsMargins(10, 0, 0, 0);
  ProgressPic->setGeometry(0, 0, w, h);
  ProgressLbl->move(10, (h - ProgressLbl->height()) / 2 - 2);
}

void MainFrm::TrackFrameResized() {
  TrackPic->setGeometry(0, 0, TrackFramePic->width(), TrackFramePic->height());
  // Marker 0 must follow the grid's height, or it would end short of the last rows after the
  // window grows.
  PlayPosImg[0]->resize(3, TrackPic->height());
}

void MainFrm::UpdateSongTitle() {
  setWindowTitle(QString::fromStdString("Quilvatone Pimb Composer - [" + OpenSong.Title + "]"));
  SngTitleLbl->setText(QString::fromStdString(OpenSong.Title));
  // No Qt layout manages these labels, so each must be resized to its new text or a longer title
  // would be cut off.
  SngTitleLbl->adjustSize();
  SngCreateLbl->setText(QString::fromStdString(OpenSong.CreatedBy));
  SngCreateLbl->adjustSize();
}

void MainFrm::UpdateTempoSliderValue() {
  if (Hooks().UpdateTempoSliderValue) Hooks().UpdateTempoSliderValue();
}

void MainFrm::SetHelpClue(const std::string& text) { StatusLbl->setText(QString::fromStdString(text)); }

void MainFrm::ShowProgressPic(bool visible) {
  ProgressPic->setVisible(visible);
  // Paints at once instead of waiting for the event loop, which a long job on this thread would
  // hold up.
  if (visible) ProgressPic->repaint();
}

void MainFrm::HideTrackHoverButtons() {
  // Pointer moves call this constantly; the flag makes the usual case, with nothing shown, cheap.
  // Code that shows the buttons must set the flag, or they stay visible.
  if (!HoverButtonsShown) return;
  for (const char* name : {"TrackAudioBtn", "TrackDeleteBtn", "TrackPlayBtn"})
    if (auto* b = buttons_->Button(name)) b->hide();
  TrackTuneBtn->hide();
  HoverButtonsShown = false;
}

// An unchanged song passes without a question. Otherwise answer 1 goes on without saving and
// leaves SongChanged set, answer 2 saves first, and any other value, including the initial 0 of a
// dialog closed without a choice, cancels.
bool MainFrm::AskSaveChanges() {
  using composer::engine::SongChanged;
  if (!SongChanged) {
    ShowHelpClue("");
    return true;
  }
  ShowHelpClue("This Song is changed, say \"Yes\" to save if you need it");
  int32_t chosen = 0;
  {
    SaveConfirmFrm frm(this);
    frm.ButtonChosen = 0;
    ComposerMessageFrm::SetNote(frm.SongNameLbl, OpenSong.Title);
    frm.setWindowModality(Qt::ApplicationModal);
    platform::ui::CenterOnParent(frm);
    platform::ui::RunModal(frm);
    // Copied out before the block ends, because the dialog is destroyed there, ahead of the save
    // and its possible error box.
    chosen = frm.ButtonChosen;
  }
  ShowHelpClue("");
  if (chosen == 1) return true;
  if (chosen != 2) return false;
  try {
    composer::engine::OpenSaveClass().Save_Song(composer::engine::UserFolders.Songs + OpenSong.Title + ".QvSng");
  } catch (const qv::ProjectError& e) {
    // The older file stays and the song stays changed; the caller's close, New or Open stops.
    platform::ui::MsgBox("Error Saving file\r\n" + e.Description());
    return false;
  }
  // Cleared only after the save has returned without an error, so a failed save asks again next
  // time.
  SongChanged = false;
  return true;
}

void MainFrm::closeEvent(QCloseEvent* e) {
  // Once the sequence has run, a further close event is simply accepted, so settings are not
  // written and the player is not released twice.
  if (closed_) {
    e->accept();
    return;
  }
  bool go = false;
  // If the sequence throws, Guarded shows the message and go stays false, so the close is refused
  // and the window stays open.
  Guarded([&] { go = CloseSequence(); });
  if (go) e->accept();
  else e->ignore();
}

bool MainFrm::CloseSequence() {
  // The question comes first because it is the last point where the user can cancel; nothing has
  // been stored or shut down yet.
  if (HandlersStopped() || !AskSaveChanges()) return false;
  ShowHelpClue("");
  composer::engine::BusyPointer hourglass;
  const Qt::WindowStates s = windowState();
  // Qt's state is a set of flags, so a window can be both maximised and minimised; testing
  // maximised first makes it count as maximised.
  const ShownState state = s & Qt::WindowMaximized  ? ShownState::Maximised
                           : s & Qt::WindowMinimized ? ShownState::Minimised
                                                     : ShownState::Normal;
  const double tpp = 1440.0 / std::max(1.0, double(logicalDpiX()));
  const QPoint at = frameGeometry().topLeft();
  const bool samePlace = at == placedPixels_.topLeft(), sameSize = size() == placedPixels_.size();
  // Place and size are judged separately, so moving the window without resizing it keeps the
  // stored size exact. At 96 dpi a Left of 1000 twips is 66.67 pixels; converting the whole pixels
  // back would shift the stored value a little on each run.
  const double left = samePlace ? placed_.Left : at.x() * tpp, top = samePlace ? placed_.Top : at.y() * tpp;
  const double w = sameSize ? placed_.Width : width() * tpp, h = sameSize ? placed_.Height : height() * tpp;
  for (const auto& [key, value] : ClosingSettings(state, left, top, w, h))
    composer::engine::SetIniValue("MainWindow", key, value);
  composer::engine::InitSoundDevice(false);
  platform::help::HelpFileClear();
  composer::engine::ReleasePlayer();
  // Set before EndProcess, so that a close event arriving while the process ends takes the short
  // path in closeEvent.
  closed_ = true;
  for (auto* t : {playPosTimer_.get(), tuneNotFilledTimer_.get(), trackTitlePlayTimer_.get(), &buttons_->Family().ButtonAllOffTimer()})
    t->SetEnabled(false);
  StopAllHandlers();
  platform::ui::EndProcess(0);
  return true;
}

void MainFrm::PlayPosTick() {
  namespace eng = composer::engine;
  // A bound hook replaces the whole tick, including the switching off of the timer below.
  if (Hooks().PlayPosTick) {
    Hooks().PlayPosTick();
    return;
  }
  // When playing has stopped, the tick updates the position a last time and switches its own timer
  // off, so whatever starts playback must enable it again. States not named here leave the markers
  // and the timer as they are.
  if (eng::PlayState == eng::PlayStopped) {
    eng::ComposerPlayer().UpdatePlayPosition();
    PlayPosTimer().SetEnabled(false);
    eng::PlayTrackNo = 0;
    HidePlayMarkers();
  } else if (eng::PlayState == eng::PlayPlaying || eng::PlayState == eng::PlayLooping) {
    // Play mode 1 moves this window's markers; mode 2 passes the tick to the hook, if one is
    // bound.
    if (eng::PlayMode == 1) MovePlayMarker();
    else if (eng::PlayMode == 2 && Hooks().UpdatePlayPointer) Hooks().UpdatePlayPointer();
  }
}

void MainFrm::HidePlayMarkers() {
  PlayPosImg[0]->hide();
  PlayPosImg[1]->hide();
  SoundStatusLbl->setText("Done");
}

void MainFrm::MovePlayMarker() {
  namespace eng = composer::engine;
  // Must come before the marker's place is worked out, or the marker would be placed from the
  // previous tick's position.
  eng::ComposerPlayer().UpdatePlayPosition();
  const PlayMarker m = PlayMarkerPlace(eng::PlayPosition, eng::PlayImageRate, eng::PlayTempo, eng::PlayStartSlot,
                                       eng::PlayTrackNo, FirstVisibleTrack, FirstVisibleSlot, VisibleRows);
  // Both flags can be false, for instance when the played slot is scrolled out of view; a hidden
  // marker keeps its old place until it shows again.
  PlayPosImg[0]->setVisible(m.allShown);
  PlayPosImg[1]->setVisible(m.rowShown);
  if (m.allShown) PlayPosImg[0]->move(m.left, 0);
  if (m.rowShown) PlayPosImg[1]->move(m.left, m.top);
}

void MainFrm::mouseMoveEvent(QMouseEvent*) {
  Guarded([this] {
    ShowHelpClue("");
    HideTrackHoverButtons();
  });
}

void MainFrm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) {
    Guarded([] { platform::help::ShowHelpTopic(platform::help::kTopicComposerMainFrm); });
    // F1 ends here; other keys go on to the base class so that Qt's normal handling still applies.
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace composer::songwindow::ui
