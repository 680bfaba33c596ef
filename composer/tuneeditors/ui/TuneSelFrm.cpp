/*
 * Runs a modal-style picker over the shared tune cache: a scrolling picture grid, a header for the
 * chosen tune, and play, move, delete, OK and Cancel actions. Mouse events arrive through surface
 * callbacks or the event filter, change SelNo and SelTune, and RefreshShowAllPic then redraws the
 * screen from them. SelNo counts from 1 and indexes the cache, so code that uses it as an index
 * first checks it against TuneCacheCount. OK puts the result in CurTuneName and SpareTune, while
 * Cancel restores CurTuneName from OrgTuneName; both reset SelNo and stop playback and blinking.
 */
#include "composer/tuneeditors/ui/TuneSelFrm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "composer/engine/Busy.h"
#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayMod.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/tuneeditors/OlderTunes.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "composer/tuneeditors/ui/EditorPieces.h"
#include "composer/tuneeditors/ui/TuneCommands.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::tuneeditors::ui {

namespace eng = composer::engine;
using composer::songwindow::ShowHelpClue;
using namespace composer::songwindow::ui;

namespace {

constexpr const char* kStore = "TuneSelFrm";
constexpr float kLeadIn = 0.75f;
const QColor kGridBack(223, 236, 244);

constexpr const char* kBlue = "color: rgb(0, 0, 192); background: transparent;";

QLabel* BlueLabel(QWidget* parent, const char* name, int left, int top, const QString& text, double points) {
  return TextLabel(parent, name, left, top, text, points, kBlue);
}

}  // namespace

TuneSelFrm::TuneSelFrm(QWidget* parent) : QDialog(parent) {
  SetUpOlderWindow(*this, "TuneSelFrm", "Tune Window", 512, 384);
  // Must exist before the HideHighlight call that ends this constructor, since that call switches
  // the timer off.
  blinkTimer_ = platform::ui::NewTimer(300, [this] { Guarded([this] { BlinkTick(); }); });
  Label1 = BlueLabel(this, "Label1(0)", 4, 10, " Tune Choosen: ", 12);
  ChoosenPic = new DrawingSurface("ChoosenPic", this);
  ChoosenPic->setGeometry(118, 8, 36, 36);
  ChoosenPic->Canvas().fill(QColor(192, 192, 192));
  NmLbl = BlueLabel(this, "NmLbl", 160, 8, "Tune Name", 12);
  CreatedLbl = BlueLabel(this, "CreatedLbl", 160, 32, "By: ", 8.25);
  NoteLbl = BlueLabel(this, "NoteLbl", 4, 52, " Click on a picture below to choose a Tune.", 12);
  DeleteBtn = CommandButton(this, "DeleteBtn", "Delete Tune", {408, 40, 102, 30}, 11.25, true);
  DeleteBtn->setToolTip("Delete current star");
  ShowAllPic = new DrawingSurface("ShowAllPic", this);
  ShowAllPic->setGeometry(4, 84, 486, 241);
  ShowAllPic->Canvas().fill(kGridBack);
  BlinkSelectImg = GridHighlight(ShowAllPic);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setGeometry(490, 84, 20, 241);
  // Starting values only; RefreshShowAllPic works out the range for the actual number of tunes.
  // Rows count from 1, as FirstShownRow does.
  VScroll1->setRange(1, 100);
  VScroll1->setPageStep(10);
  VScroll1->setValue(1);
  FollowGridScroll(this, VScroll1, rangeUpdating_, FirstShownRow, [this] { RefreshShowAllPic(); });
  TestPlayBtn = new QLabel(this);
  TestPlayBtn->setObjectName("TestPlayBtn");
  TestPlayBtn->setGeometry(16, 344, 32, 32);
  TestPlayBtn->setToolTip("Play Tune");
  // Without tracking, Qt sends moves only while a button is held, and the hover look would not
  // appear.
  TestPlayBtn->setMouseTracking(true);
  ShowTestPlayLook(1);
  OkBtn = CommandButton(this, "OkBtn", "OK", {104, 344, 105, 32}, 12);
  CancelBtn = CommandButton(this, "CancelBtn", "Cancel", {224, 344, 105, 32}, 12);
  HelpBtn = CommandButton(this, "HelpBtn", "Help", {344, 344, 105, 32}, 12);
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { Guarded([this] { DeleteClick(); }); });
  connect(OkBtn, &QPushButton::clicked, this, [this] { Guarded([this] { OkClick(); }); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { Guarded([this] { CancelClick(); }); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] { Guarded([this] { HelpClick(); }); });
  ShowAllPic->onPress = [this](Qt::MouseButton b, QPointF p) { Guarded([&] { GridPress(b, p.x(), p.y()); }); };
  ShowAllPic->onMove = [this](QPointF p) {
    Guarded([&] {
      ShowHelpClue("Click on a picture to choose a tune");
      const int32_t hit = HitAt(p.x(), p.y());
      ShowAllPic->setToolTip(hit ? QString::fromStdString(eng::TuneCache[size_t(hit)].Name) : QString());
    });
  };
  ChoosenPic->onPress = [this](Qt::MouseButton, QPointF) { Guarded([this] { ChoosenPicClick(); }); };
  // These widgets have no press or move callbacks of their own, so their mouse events are handled
  // in eventFilter. ChoosenPic appears here for its hover clue, while its click goes through
  // onPress.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, NmLbl, CreatedLbl, NoteLbl, DeleteBtn, BlinkSelectImg,
                                                    TestPlayBtn, OkBtn, CancelBtn, HelpBtn, ChoosenPic})
    w->installEventFilter(this);
  HideHighlight();
}

TuneSelFrm::~TuneSelFrm() { blinkTimer_->SetEnabled(false); }

// ---- The collection ----

void TuneSelFrm::LoadTuneFiles() {
  // An empty result leaves the selection, the first row and the drawing as they were.
  const auto selected = CachedTuneOrLoad(CurTuneName, eng::InstallFolders.Tunes);
  if (!selected) return;
  FirstShownRow = VScroll1->value();
  SelNo = *selected;
  RefreshShowAllPic();
}

// Gives the cache number of the tune under a grid point, or 0 for a miss. It depends on
// FirstShownRow, so the answer is right only for the rows last drawn.
int32_t TuneSelFrm::HitAt(double x, double y) const { return GridHit(x, y, FirstShownRow, OlderTuneCell); }

void TuneSelFrm::HideHighlight() {
  // Parks the image outside its parent instead of hiding it. A 40 wide image goes to x = -45, so
  // its right edge stops 5 pixels short of the visible area.
  BlinkSelectImg->move(-(BlinkSelectImg->width() + 5), -(BlinkSelectImg->height() + 5));
  blinkTimer_->SetEnabled(false);
}

// Look 1 is the resting picture, 0 the pressed one and 2 the hovered one; look 2 loads
// "TestPlayBakBtn(2)".
void TuneSelFrm::ShowTestPlayLook(int look) {
  TestPlayBtn->setPixmap(QPixmap::fromImage(StorePicture(kStore, "TestPlayBakBtn(" + std::to_string(look) + ")")));
}

void TuneSelFrm::RefreshShowAllPic() {
  const int32_t n = eng::TuneCacheCount;
  QImage& canvas = ShowAllPic->Canvas();
  canvas.fill(kGridBack);
  QPainter p(&canvas);
  auto clearChosen = [this] {
    ChoosenPic->Canvas().fill(QColor(192, 192, 192));
    ChoosenPic->update();
  };
  // SelNo is left alone here. With a count of 0, the range checks elsewhere reject any value it
  // holds.
  if (n == 0) {
    p.setPen(QColor(255, 0, 0));
    p.setFont(ComicFont(9.75));
    p.drawText(QRect(0, 0, canvas.width(), canvas.height()), Qt::AlignLeft | Qt::AlignTop,
               NoTunesText(eng::InstallFolders.Tunes));
    p.end();
    SetText(NoteLbl, "No tune file found");
    clearChosen();
    SetText(NmLbl, "[none]");
    HideHighlight();
    ShowAllPic->update();
    return;
  }
  // With no valid selection, falls back to the tune of the open song's current track. Names are
  // compared without regard to ASCII case, the first match wins, and an empty track name matches
  // nothing. SelTune is set along with SelNo because playback and OK read it.
  if ((SelNo < 1 || SelNo > n) && CurTrackNo >= 1 && CurTrackNo <= eng::OpenSong.TrackCount &&
      size_t(CurTrackNo) < eng::OpenSong.Tracks.size()) {
    const std::string name = LowerAscii(eng::OpenSong.Tracks[size_t(CurTrackNo)].Tune.Name);
    for (int32_t i = 1; i <= n && !name.empty(); ++i)
      if (LowerAscii(eng::TuneCache[size_t(i)].Name) == name) {
        SelNo = i;
        SelTune = eng::TuneCache[size_t(i)];
        break;
      }
  }
  SetText(NmLbl, " ");
  const int32_t h = canvas.height() - 2;  // inside the border
  const ScrollRange range = GridScrollRange(n, kOlderTuneColumns, h);
  // The collection may have shrunk since the last draw, so the old first row can lie past the new
  // end.
  FirstShownRow = std::clamp(FirstShownRow, 1, range.maximum);
  const bool selectedInView = DrawTuneGrid(p, n, FirstShownRow, h, OlderTuneCell, SelNo, BlinkSelectImg);
  p.end();
  if (SelNo < 1 || SelNo > n) {
    SetText(NmLbl, "Please select a Tune");
    clearChosen();
    SetText(CreatedLbl, "");
    HideHighlight();
    BlinkSelectImg->setToolTip("");
  } else {
    const eng::TuneRec& t = eng::TuneCache[size_t(SelNo)];
    SetText(NmLbl, t.Name);
    SetText(CreatedLbl, "By: " + t.CreatedBy);
    ChoosenPic->Canvas().fill(QColor(192, 192, 192));
    QPainter chosen(&ChoosenPic->Canvas());
    chosen.drawImage(2, 2, PictureImage(t.Picture));
    chosen.end();
    ChoosenPic->update();
    if (selectedInView) {
      // The next tick raises this to 0, so frame 10 shows until then and frames 0 and 1 alternate
      // afterwards. Every refresh with the selection in view restarts that cycle.
      blinkStep_ = -1;
      BlinkSelectImg->setPixmap(HighlightFrame(kStore, 10));
      blinkTimer_->SetEnabled(true);
    } else {
      HideHighlight();
    }
    BlinkSelectImg->setToolTip(QString::fromStdString(t.Name));
  }
  ShowGridScroll(VScroll1, rangeUpdating_, range, FirstShownRow);
  ShowAllPic->update();
}

void TuneSelFrm::BlinkTick() {
  if (++blinkStep_ > 1) blinkStep_ = 0;
  BlinkSelectImg->setPixmap(HighlightFrame(kStore, blinkStep_));
}

// Selects before redrawing, so the highlight is already on the new cell when the tune plays or the
// menu opens. A miss keeps the old selection and only redraws.
void TuneSelFrm::GridPress(Qt::MouseButton button, double x, double y) {
  const int32_t hit = HitAt(x, y);
  if (hit) {
    SelNo = hit;
    SelTune = eng::TuneCache[size_t(hit)];
  }
  RefreshShowAllPic();
  if (!hit) return;
  if (button == Qt::LeftButton) {
    PlaySelectedTune();
  } else if (button == Qt::RightButton) {
    const int32_t chosen = PopupTuneMenu(4);  // the moves, no delete
    // A negative result means there is no command to run.
    if (chosen >= 0) MenuClick(chosen);
  }
}

void TuneSelFrm::MenuClick(int32_t item) {
  if (MoveCachedTune(item, SelNo, kOlderTuneColumns)) RefreshShowAllPic();
}

void TuneSelFrm::PlaySelectedTune() {
  if (SelNo < 1 || SelNo > eng::TuneCacheCount) return;
  // Works on the SelTune copy, not the cache entry, and the wave played next comes from that same
  // copy.
  if (!LoadRenderedTune(SelTune, eng::InstallFolders.Tunes)) return;
  eng::PlayTunePreview(SelTune.TuneWave, kLeadIn, "Playing Tune", false);
}

void TuneSelFrm::ChoosenPicClick() {
  if (SelNo >= 1 && SelNo <= eng::TuneCacheCount) {
    PlaySelectedTune();
    return;
  }
  AskToSelectTune();
}

namespace {
// Lists names in cache order, skipping the unused entry 0, so the written order matches the grid.
std::vector<std::string> CacheNames() {
  std::vector<std::string> names;
  for (int32_t i = 1; i <= eng::TuneCacheCount; ++i) names.push_back(eng::TuneCache[size_t(i)].Name);
  return names;
}
}  // namespace

void TuneSelFrm::DeleteClick() {
  if (SelNo < 1 || SelNo > eng::TuneCacheCount) {
    ShowHelpClue("Click on a picture to select a Tune");
    ShowMsgBox("Select a Tune and try this.");
  } else if (DeleteCollectionTune(eng::TuneCache[size_t(SelNo)], eng::InstallFolders.Tunes)) {
    RewriteTuneOrder(eng::InstallFolders.Tunes, CacheNames());
    eng::TuneCacheCount = 0;
    // Keeps one blank entry because tunes start at index 1.
    eng::TuneCache.assign(1, eng::TuneRec{});
    LoadTuneFiles();
    // Drops the selection LoadTuneFiles just made, so the redraw falls back to the current track's
    // tune or asks the user to select one.
    SelNo = 0;
    RefreshShowAllPic();
  }
  ShowHelpClue("");
}

void TuneSelFrm::OkClick() {
  if (SelNo < 1 || SelNo > eng::TuneCacheCount) {
    ShowHelpClue("Click on a Tune Picture to choose a Tune");
    ShowMsgBox("Please choose a Tune.");
    return;
  }
  CurTuneName = eng::TuneCache[size_t(SelNo)].Name;
  eng::SpareTune = SelTune;
  eng::ComposerPlayer().StopPlay();
  // Saves the grid order on OK; CancelClick makes no such call.
  RewriteTuneOrder(eng::InstallFolders.Tunes, CacheNames());
  SelNo = 0;
  ShowHelpClue("");
  OKClicked = true;
  blinkTimer_->SetEnabled(false);
  hide();
  if (QWidget* owner = platform::ui::OwnerWindow()) owner->update();
}

void TuneSelFrm::CancelClick() {
  CurTuneName = OrgTuneName;
  eng::ComposerPlayer().StopPlay();
  ShowHelpClue("");
  SelNo = 0;
  OKClicked = false;
  blinkTimer_->SetEnabled(false);
  hide();
}

void TuneSelFrm::HelpClick() {
  ShowHelpClue("");
  platform::help::ShowHelpTopic(platform::help::kTopicComposerTuneSelFrm);
}

// Closing the window counts as Cancel, so CurTuneName is restored on this path too.
void TuneSelFrm::closeEvent(QCloseEvent* e) {
  Guarded([this] { CancelClick(); });
  e->accept();
}

// The base handler is not called, so QDialog's own Escape and Enter handling does not run.
void TuneSelFrm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) Guarded([this] { HelpClick(); });
}

void TuneSelFrm::mouseMoveEvent(QMouseEvent*) {
  Guarded([this] {
    ShowHelpClue("");
    ShowTestPlayLook(1);
  });
}

bool TuneSelFrm::eventFilter(QObject* watched, QEvent* e) {
  const bool press = e->type() == QEvent::MouseButtonPress, move = e->type() == QEvent::MouseMove,
             release = e->type() == QEvent::MouseButtonRelease;
  // Only these three types pass, which is what makes the cast to QMouseEvent below valid.
  if (!press && !move && !release) return false;
  const auto* m = static_cast<QMouseEvent*>(e);
  bool handled = false;
  Guarded([&] {
    if (watched == BlinkSelectImg) {
      if (press) {
        // The highlight covers the selected cell and takes its presses. A point 21 pixels inside
        // it, in grid coordinates, makes the hit test find that cell. Marking the press handled
        // stops Qt from passing it on to the grid as a second press.
        GridPress(m->button(), BlinkSelectImg->x() + 21.0, BlinkSelectImg->y() + 21.0);
        handled = true;
      } else if (move) {
        ShowChosenTuneClue(BlinkSelectImg, SelNo);
      }
    } else if (watched == TestPlayBtn) {
      if (press) {
        ShowTestPlayLook(0);
        testPlayHeld_ = true;
      } else if (move) {
        ShowHelpClue("Play button, click on it to play selected tune");
        // While the button is held the pressed look stays, even as the mouse moves.
        if (!testPlayHeld_) ShowTestPlayLook(2);
      } else {
        ShowTestPlayLook(2);
        testPlayHeld_ = false;
        // Dragging off before release cancels the play: on this 32 by 32 label, a release at x =
        // 40 does nothing.
        if (TestPlayBtn->rect().contains(m->position().toPoint())) ChoosenPicClick();
      }
      // Consuming the move keeps it from reaching mouseMoveEvent, which would put the resting look
      // straight back.
      handled = true;
    } else if (move) {
      if (watched == ChoosenPic) ShowHelpClue("That shows the selected tune");
      else if (watched == NmLbl) ShowHelpClue("That shows the name of the selected tune");
      else if (watched == CreatedLbl) ShowHelpClue("That shows who created the selected tune");
      else if (watched == DeleteBtn) ShowHelpClue("This button will delete the selected tune");
      else if (watched == OkBtn) ShowHelpClue("Click Ok after choosing a tune");
      else ShowHelpClue("");
    }
  });
  return handled;
}

TuneSelFrm& LoadedTuneSelFrm() {
  static QPointer<TuneSelFrm> loaded;
  // The owner window deletes its children, and QPointer then reads as null, so the next call
  // builds a new window instead of using a dead one.
  if (!loaded) loaded = new TuneSelFrm(platform::ui::OwnerWindow());
  return *loaded;
}

}  // namespace composer::tuneeditors::ui
