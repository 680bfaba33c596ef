/*
 * Joins a picture grid of the user's tunes to a step editor working on eng::EditedTune. A grid
 * press copies the cache entry into SelTune, and PlaySelectedTune loads it in full when it has no
 * valid wave and passes it on to EditedTune. RefreshShowAllPic repaints the grid and the header,
 * UpdateThisTune the header and the steps; where a command calls both, the later one decides the
 * header text. Step edits go through StepChanged, which marks the waves stale for the next play.
 * Selection and result fields outlive the window, which can be deleted and built again.
 */
#include "composer/tuneeditors/ui/TuneFrm2.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "composer/engine/Beats.h"
#include "composer/engine/Busy.h"
#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/Pictures.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayGlobals.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/Std1.h"
#include "composer/engine/StepWaves.h"
#include "composer/engine/TuneFile.h"
#include "composer/engine/WaveOps.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/SongList.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/tuneeditors/BeatChooser.h"
#include "composer/tuneeditors/RandomTune.h"
#include "composer/tuneeditors/TuneCollection.h"
#include "composer/tuneeditors/ui/BeatWindow.h"
#include "composer/tuneeditors/ui/EditorPieces.h"
#include "composer/tuneeditors/ui/SaveTune.h"
#include "composer/tuneeditors/ui/TuneCommands.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Clock.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Messages.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace composer::tuneeditors::ui {

namespace eng = composer::engine;
using composer::songwindow::ShowHelpClue;
using namespace composer::songwindow::ui;

namespace {

constexpr const char* kStore = "TuneFrm2";
constexpr int kGridW = 744, kGridH = 122;
constexpr float kLeadIn = 0.75f;

const QImage& Piece(const char* key) { return StorePicture(kStore, key); }

// Marks the step's own rendered wave as out of date; the tune's wave has a separate flag that the
// caller clears.
void StaleStep(eng::StepRec& s) { s.StepWaveValid = false; }

}  // namespace

// 1 to TuneCacheCount is an entry of the tune cache, 0 means nothing chosen yet, and -1 stands for
// a new or random tune that is not in the collection. Being static, it survives the deletion of
// the window.
int32_t TuneFrm2::SelNo = 0;
// A copy of the chosen entry, so loading and rendering it does not alter the cache.
eng::TuneRec TuneFrm2::SelTune;
int32_t TuneFrm2::FirstShownRow = 1;

namespace {
// The public fields kept while the window is unloaded.
struct KeptFields {
  // The destructor fills this struct by position, so the order of these fields must match the
  // order of its braces.
  bool IsNewTune = false, OKClicked = false, TuneChanged = false;
  std::string OrgTuneName, CurTuneName;
};
KeptFields& Kept() {
  static KeptFields k;
  return k;
}
}  // namespace

// Builds grid, header, step editor and buttons, and takes over the fields left by the previous
// window. The timer is made early because HideHighlight, called at the end, switches it off.
TuneFrm2::TuneFrm2(QWidget* parent) : ComposerMessageFrm(kStore, 11400, 9795, parent) {
  SetCaption("Tune");
  IsNewTune = Kept().IsNewTune;
  OKClicked = Kept().OKClicked;
  TuneChanged = Kept().TuneChanged;
  OrgTuneName = Kept().OrgTuneName;
  CurTuneName = Kept().CurTuneName;
  blinkTimer_ = platform::ui::NewTimer(300, [this] { Guarded([this] { BlinkTick(); }); });
  Label1[0] = WhiteLabel(this, "Label1(0)", 12, 4, "Collections", 12);
  ShowAllPic = new DrawingSurface("ShowAllPic", this);
  ShowAllPic->setGeometry(9, 24, kGridW, kGridH);
  ShowAllPic->Canvas().fill(Qt::black);
  VScroll1 = new QScrollBar(Qt::Vertical, ShowAllPic);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setGeometry(721, 4, 20, 115);
  // A range of one row until RefreshShowAllPic knows how many tunes there are.
  VScroll1->setRange(1, 1);
  VScroll1->setPageStep(10);
  FollowGridScroll(this, VScroll1, rangeUpdating_, FirstShownRow, [this] { RefreshShowAllPic(); });
  BlinkSelectImg = GridHighlight(ShowAllPic);
  // The header panel.
  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  Picture2->setGeometry(9, 192, 740, 82);
  auto* title = new QLabel(Picture2);
  title->setPixmap(QPixmap::fromImage(Piece("TuneTitlePicBx")));
  title->setGeometry(0, 0, 801, 25);
  WhiteLabel(title, "TuneHeadLbl", 8, 2, "Tune", 11.25);
  Label1[1] = WhiteLabel(Picture2, "Label1(1)", 32, 32, "Tune Name:", 9.75);
  Label1[3] = WhiteLabel(Picture2, "Label1(3)", 32, 54, "Created by:", 9.75);
  TuneNameLbl = WhiteLabel(Picture2, "TuneNameLbl", 106, 30, "[Tune Name]", 11.25);
  CreatedByLbl = WhiteLabel(Picture2, "CreatedByLbl", 106, 54, "[Created by]", 9.75);
  TunePic = new DrawingSurface("TunePic", Picture2);
  TunePic->setGeometry(484, 36, 36, 36);
  TunePic->Canvas().fill(Qt::white);
  StepNosLbl = WhiteLabel(Picture2, "StepNosLbl", 300, 40, "Steps:", 9.75);
  StepNosCmb = new QComboBox(Picture2);
  StepNosCmb->setObjectName("StepNosCmb");
  StepNosCmb->setGeometry(350, 36, 110, 26);
  // The step editor.
  TunFramPic = new DrawingSurface("TunFramPic", this);
  TunFramPic->setGeometry(12, 272, 733, 321);
  TunFramHScroll = new QScrollBar(Qt::Horizontal, TunFramPic);
  TunFramHScroll->setObjectName("TunFramHScroll");
  TunFramHScroll->setGeometry(0, 301, 733, 20);
  TunFramHScroll->setSingleStep(15);
  // Here the scroll bar rests at 1, and a page is about half of the 733 pixel frame. StepOffset
  // and TuneChanged are passed by reference and are written by these controls too.
  steps_ = std::make_unique<StepFrameControls>(
      this, StepNosCmb, TunFramHScroll, StepFrameControls::Layout{733, 1, 366}, kLeadIn, StepOffset, TuneChanged,
      [this] { DrawTuneSteps(); }, [this](float leadIn) { PlayEditedTune(leadIn); });
  cursor_ = std::make_unique<StepCursor>(TunFramPic, kStore, StepOffset,
                                         [this](Qt::MouseButton b, double x, double y) { StepPress(b, x, y); });
  // An invisible-until-needed handle: the duration bars are painted on the canvas, and this small
  // widget is laid over the right end of the bar under the pointer to give it a drag cursor and a
  // tool tip. StepMove places it.
  DummyDuration = new QWidget(TunFramPic);
  DummyDuration->setObjectName("DummyDuration");
  DummyDuration->resize(5, 7);
  DummyDuration->setCursor(Qt::SizeHorCursor);
  DummyDuration->setToolTip("Drag to adjust the duration");
  DummyDuration->hide();
  // Buttons, in their registration order.
  struct B {
    const char* name;
    QWidget* parent;
    int left, top, w, h;
    void (TuneFrm2::*click)();
  };
  // A null click marks the play button, whose command takes an argument and so does not fit the
  // member pointer type; the handler below calls PlayEditedTune(0) for it.
  const B buttons[] = {
      {"NewTuneBtn", this, 88, 156, 124, 26, &TuneFrm2::NewTuneClick},
      {"RndTuneBtn", this, 304, 156, 124, 26, &TuneFrm2::RandomTuneClick},
      {"SaveTuneBtn", this, 528, 156, 124, 26, &TuneFrm2::SaveTuneClick},
      {"ChangePicBtn", Picture2, 560, 38, 110, 26, &TuneFrm2::ChangePicClick},
      {"OkBtn", this, 248, 608, 72, 32, &TuneFrm2::OkClick},
      {"CancelBtn", this, 376, 608, 72, 32, &TuneFrm2::CancelClick},
      {"HelpBtn", this, 504, 608, 72, 32, &TuneFrm2::HelpClick},
      {"TestPlayBtn", this, 56, 605, 38, 38, nullptr},
      {"ChangeAllBtn", TunFramPic, 0, 75, 46, 33, &TuneFrm2::ChangeAllClick},
  };
  for (const B& b : buttons) {
    ImageButton* button = AddButton(b.name, b.left * 15, b.top * 15, b.w * 15, b.h * 15, -1);
    // AddButton places a button in the window, in units of 15 to the pixel. setParent moves a
    // widget to its new parent's corner, so the place is set again, this time in that parent's
    // plain pixels.
    if (b.parent != this) {
      button->setParent(b.parent);
      button->setGeometry(b.left, b.top, b.w, b.h);
    }
    // Copied out because the handler outlives the local table that b refers to.
    auto click = b.click;
    button->onClick = [this, click] {
      Guarded([&] {
        if (click) (this->*click)();
        else PlayEditedTune(0);
      });
    };
  }
  FinishButtons();
  Buttons().Button("TestPlayBtn")->setToolTip("Play Tune");
  Buttons().OnMove("OkBtn", [] { ShowHelpClue("Click Ok after choosing and/or editing a tune"); });
  Buttons().OnMove("CancelBtn", [] { ShowHelpClue(""); });
  Buttons().OnMove("HelpBtn", [] { ShowHelpClue(""); });
  Buttons().OnMove("TestPlayBtn", [] { ShowHelpClue("Play button, click on it to play this Tune"); });
  Buttons().OnMove("ChangePicBtn", [] { ShowHelpClue("Click that button to change picture of this Tune"); });
  Buttons().Button("ChangeAllBtn")->hide();
  ShowAllPic->onPress = [this](Qt::MouseButton b, QPointF p) { Guarded([&] { GridPress(b, p.x(), p.y()); }); };
  ShowAllPic->onMove = [this](QPointF p) {
    Guarded([&] {
      ShowHelpClue("Click on a picture to choose a tune");
      // An answer of 0 means that no picture is under the pointer, and the tool tip is emptied.
      const int32_t hit = GridHit(p.x(), p.y(), FirstShownRow, TuneCell);
      ShowAllPic->setToolTip(hit ? QString::fromStdString(eng::TuneCache[size_t(hit)].Name) : QString());
    });
  };
  TunFramPic->onPress = [this](Qt::MouseButton b, QPointF p) { Guarded([&] { StepPress(b, p.x(), p.y()); }); };
  TunFramPic->onRelease = [this](Qt::MouseButton b, QPointF p) { Guarded([&] { StepRelease(b, p.x(), p.y()); }); };
  TunFramPic->onMove = [this](QPointF p) { Guarded([&] { StepMove(p.x(), p.y()); }); };
  TunePic->onPress = [this](Qt::MouseButton, QPointF) { Guarded([this] { TunePicClick(); }); };
  for (QWidget* w : std::initializer_list<QWidget*>{Label1[0], Label1[1], Label1[3], BlinkSelectImg, TuneNameLbl, CreatedByLbl,
                                                    TunePic, StepNosLbl, cursor_->Playing, cursor_->PlayingOn, DummyDuration})
    w->installEventFilter(this);
  DummyDuration->setMouseTracking(true);
  setMouseTracking(true);
  // The window filters its own events as well, so moving over its bare background reaches the last
  // branch of eventFilter and clears the clue.
  installEventFilter(this);
  HideHighlight();
}

TuneFrm2::~TuneFrm2() {
  blinkTimer_->SetEnabled(false);
  // Stored for the next window, whose constructor reads them back.
  Kept() = {IsNewTune, OKClicked, TuneChanged, OrgTuneName, CurTuneName};
}

void TuneFrm2::ShowModally() {
  setWindowModality(Qt::ApplicationModal);
  platform::ui::RunModal(*this);
}

// ---- The collection ----

void TuneFrm2::LoadTuneFiles() {
  // A returned index means that the tunes were cached already, so the view and the selection can
  // be restored and drawn. Without one, the folder has just been read and nothing is drawn here;
  // the caller has to call RefreshShowAllPic, as MenuClick does. Index 0, a name not found, makes
  // the refresh choose the first tune.
  const auto selected = CachedTuneOrLoad(CurTuneName, eng::UserFolders.Tunes);
  if (!selected) return;
  FirstShownRow = VScroll1->value();
  SelNo = *selected;
  RefreshShowAllPic();
}

void TuneFrm2::HideHighlight() {
  // The highlight is moved out of the grid instead of being hidden: a 40 pixel label goes to -45.
  // DrawTuneGrid brings it back by moving it.
  BlinkSelectImg->move(-(BlinkSelectImg->width() + 5), -(BlinkSelectImg->height() + 5));
  blinkTimer_->SetEnabled(false);
}

void TuneFrm2::ShowFrame(int frame) { BlinkSelectImg->setPixmap(HighlightFrame(kStore, frame)); }

// Shows the given texts and picture; a null picture leaves the square white. The texts are
// parameters because the grid shows "By: " before the creator and the step editor does not.
void TuneFrm2::ShowHeader(const std::string& name, const std::string& creator, const eng::PicturePtr* picture) {
  SetText(TuneNameLbl, name);
  SetText(CreatedByLbl, creator);
  QImage& canvas = TunePic->Canvas();
  canvas.fill(Qt::white);
  if (picture) {
    QPainter p(&canvas);
    p.drawImage(2, 2, PictureImage(*picture));
  }
  TunePic->update();
}

// Brings the grid, the header, the highlight and the scroll bar in line with SelNo and the tune
// cache. It may also choose and play a tune, so it is more than a redraw.
void TuneFrm2::RefreshShowAllPic() {
  const int32_t n = eng::TuneCacheCount;
  // With nothing chosen, the first tune is taken and played. A new tune is excepted, or it would
  // lose its place to the first entry.
  if (!IsNewTune && SelNo == 0 && n > 0) {
    SelNo = 1;
    SelTune = eng::TuneCache[1];
    PlaySelectedTune();
  }
  if (IsNewTune) SelNo = -1;
  QImage& canvas = ShowAllPic->Canvas();
  canvas.fill(Qt::black);
  QPainter p(&canvas);
  if (n == 0) {
    // Black text would vanish on the black canvas, so white takes its place.
    p.setPen(palette().color(QPalette::WindowText) == Qt::black ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    p.setFont(ComicFont(9.75));
    p.drawText(QRect(0, 0, kGridW - 24, kGridH), Qt::AlignLeft | Qt::AlignTop, NoTunesText(eng::UserFolders.Tunes));
    p.end();
    SetText(TuneNameLbl, "[none]");
    HideHighlight();
    ShowAllPic->update();
    return;
  }
  SetText(TuneNameLbl, " ");
  // A reload that lowers the scroll range moves the view with it at once.
  const ScrollRange range = GridScrollRange(n, kTuneColumns, kGridH);
  // If the view stood at row 5 and the new maximum is 3, it moves to row 3. The maximum has to be
  // at least 1, since std::clamp needs its lower bound not to exceed the upper one.
  FirstShownRow = std::clamp(FirstShownRow, 1, range.maximum);
  const bool selectedInView =
      DrawTuneGrid(p, n, FirstShownRow, kGridH, TuneCell, IsNewTune ? 0 : SelNo, BlinkSelectImg);
  p.end();
  // No cache entry belongs to this SelNo, as with -1 for a new tune, so the header gets fixed
  // texts and no picture is highlighted.
  if (SelNo < 1 || SelNo > n) {
    SetText(TuneNameLbl, "New");
    SetText(CreatedByLbl, "Me");
    HideHighlight();
    BlinkSelectImg->setToolTip("");
  } else {
    const eng::TuneRec& t = eng::TuneCache[size_t(SelNo)];
    ShowHeader(t.Name, "By: " + t.CreatedBy, &t.Picture);
    if (selectedInView) {
      // Frame 10 shows until the first tick; from -1, that tick then goes to frame 0.
      blinkStep_ = -1;
      ShowFrame(10);
      blinkTimer_->SetEnabled(true);
    } else {
      HideHighlight();
    }
    BlinkSelectImg->setToolTip(QString::fromStdString(t.Name));
  }
  // rangeUpdating_ holds back the bar's own change notice, which would otherwise start another
  // refresh from inside this one.
  ShowGridScroll(VScroll1, rangeUpdating_, range, FirstShownRow);
  // The flag serves a single refresh. SelNo is -1 by now, not 0, so a later refresh still does not
  // jump to the first tune.
  IsNewTune = false;
  ShowAllPic->update();
}

void TuneFrm2::BlinkTick() {
  // Runs 0, 1, 0, 1 once started from -1.
  if (++blinkStep_ > 1) blinkStep_ = 0;
  ShowFrame(blinkStep_);
}

// Selects before it acts: the grid is redrawn first, so the highlight already stands on the
// pressed tune while it plays or its menu is open. A press beside the pictures keeps the selection
// and just redraws.
void TuneFrm2::GridPress(Qt::MouseButton button, double x, double y) {
  const int32_t hit = GridHit(x, y, FirstShownRow, TuneCell);
  if (hit) {
    SelNo = hit;
    SelTune = eng::TuneCache[size_t(hit)];
  }
  RefreshShowAllPic();
  if (!hit) return;
  if (button == Qt::LeftButton) {
    PlaySelectedTune();
  } else if (button == Qt::RightButton) {
    const int32_t chosen = PopupTuneMenu(static_cast<int32_t>(std::size(kTuneMenuItems)));
    if (chosen >= 0) MenuClick(chosen);
  }
}

void TuneFrm2::MenuClick(int32_t item) {
  const int32_t n = eng::TuneCacheCount;
  if (item >= 0 && item <= 3) {
    // MoveCachedTune updates SelNo itself, so the highlight follows the tune to its new place.
    // With no neighbour in that direction nothing is redrawn.
    if (MoveCachedTune(item, SelNo, kTuneColumns)) RefreshShowAllPic();
    return;
  }
  if (item != 4 || SelNo < 1 || SelNo > n) return;
  // This reference points into the cache and must not be used after the cache is cleared below.
  const eng::TuneRec& t = eng::TuneCache[size_t(SelNo)];
  if (DeleteCollectionTune(t, eng::UserFolders.Tunes)) {
    std::vector<std::string> names;
    // The names are gathered while the cache still holds its entries, as the order is written from
    // them before the cache is emptied and the folder read again.
    for (int32_t i = 1; i <= n; ++i) names.push_back(eng::TuneCache[size_t(i)].Name);
    SaveTuneOrder(eng::UserFolders.Tunes, names);
    eng::TuneCacheCount = 0;
    eng::TuneCache.assign(1, eng::TuneRec{});
    LoadTuneFiles();
    // Set after the reload, which may itself set SelNo. With 0 the refresh below chooses and plays
    // the first remaining tune.
    SelNo = 0;
    RefreshShowAllPic();
  }
  ShowHelpClue("");
}

void TuneFrm2::NewTuneClick() {
  eng::ComposerPlayer().StopPlay();
  eng::TuneRec& t = eng::EditedTune;
  t.Picture = eng::Hosts::Get().DefaultTunePic();
  t.CreatedBy = "Me";
  t.Name = "New";
  t.StepCount = 16;
  // 17 entries for 16 steps, because step numbers start at 1 and slot 0 is unused.
  t.Steps.assign(17, FreshStep());
  t.TuneWaveValid = false;
  // Copied once the tune is complete, so that SelTune holds the same empty tune as the editor.
  SelTune = t;
  blinkStep_ = -1;
  // Has to be set before RefreshShowAllPic, which turns it into SelNo -1 and then clears it.
  IsNewTune = true;
  UpdateThisTune();
  RefreshShowAllPic();
}

void TuneFrm2::RandomTuneClick() {
  eng::ComposerPlayer().StopPlay();
  CursorTick();
  platform::ui::Randomize();
  SelNo = -1;
  blinkStep_ = -1;
  // Done before the tune is made: this refresh writes "New" and "Me" into the header, and
  // UpdateThisTune then replaces them with the random tune's own name and creator. In the other
  // order the fixed texts would remain.
  RefreshShowAllPic();
  MakeRandomTune(eng::UserFolders);
  TuneChanged = true;
  UpdateThisTune();
  PlayEditedTune(0);
}

void TuneFrm2::SaveTuneClick() {
  // The answer is the tune's index in the cache, and 0 means that nothing was saved, in which case
  // the selection stays as it was.
  const int32_t index = SaveTuneToCollection();
  if (index == 0) return;
  ShowHeader(eng::EditedTune.Name, eng::EditedTune.CreatedBy, &eng::EditedTune.Picture);
  SelNo = index;
  SelTune = eng::EditedTune;
  RefreshShowAllPic();
}

void TuneFrm2::ChangePicClick() {
  if (!ChangeTunePicture()) return;
  // The label texts are passed back unchanged, so whatever form the header has, with or without
  // "By: ", is kept and only the picture changes.
  ShowHeader(TuneNameLbl->text().toStdString(), CreatedByLbl->text().toStdString(), &eng::EditedTune.Picture);
  TuneChanged = true;
}

void TuneFrm2::TunePicClick() {
  if (SelNo >= 1 && SelNo <= eng::TuneCacheCount) {
    PlaySelectedTune();
    return;
  }
  AskToSelectTune();
}

void TuneFrm2::OkClick() {
  ShowHelpClue("");
  OKClicked = true;
  hide();
  // Raised even when no step was edited, since taking another tune from the grid changes the
  // result too.
  TuneChanged = true;
  blinkTimer_->SetEnabled(false);
}

// Puts the original name back and drops the selection, so the next refresh starts afresh instead
// of returning to the tune that was being looked at.
void TuneFrm2::CancelClick() {
  CurTuneName = OrgTuneName;
  eng::ComposerPlayer().StopPlay();
  ShowHelpClue("");
  SelNo = 0;
  OKClicked = false;
  blinkTimer_->SetEnabled(false);
  hide();
}

void TuneFrm2::closeEvent(QCloseEvent* e) {
  // Closing the window from its frame counts as Cancel.
  Guarded([this] { CancelClick(); });
  e->accept();
}

void TuneFrm2::HelpClick() {
  ShowHelpClue("");
  platform::help::ShowHelpTopic(platform::help::kTopicComposerTuneFrm2);
}

void TuneFrm2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) Guarded([this] { HelpClick(); });
}

// ---- The step editor ----

eng::StepRec& TuneFrm2::Step(int32_t i) { return eng::EditedTune.Steps[size_t(i)]; }

void TuneFrm2::UpdateThisTune() {
  StepOffset = kStepRestOffset;
  ShowHeader(eng::EditedTune.Name, eng::EditedTune.CreatedBy, &eng::EditedTune.Picture);
  steps_->SelectCount();
  steps_->ResetScroll();
  DrawTuneSteps();
}

// Paints in two passes: first the step columns and notes, then the duration bars. A long bar can
// reach over the columns to its right, and in a single pass those would be painted over it.
void TuneFrm2::DrawTuneSteps() {
  const eng::TuneRec& t = eng::EditedTune;
  // Keeps the loop within the vector: with 9 entries at most 8 steps are drawn, and an empty
  // vector gives -1 and none.
  const int32_t n = std::min<int32_t>(t.StepCount, int32_t(t.Steps.size()) - 1);
  QImage& canvas = TunFramPic->Canvas();
  canvas.fill(QColor(192, 192, 192));
  QPainter p(&canvas);
  p.drawImage(0, 0, Piece("Note1Lbl"));
  p.drawImage(5, 19, Piece("PitchOnOffLeft"));
  p.setFont(ComicFont(8.25));
  bool anyOn = false;
  const QImage blank = PictureImage(eng::Hosts::Get().BlankPic());
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t x0 = StepColumnLeft(i, StepOffset);
    const eng::StepRec& s = t.Steps[size_t(i)];
    p.drawImage(x0, 19, Piece("PitchOnOffMiddle"));
    p.drawImage(x0, 24, Piece(s.On == 1 ? "StpOnPic" : "StpOffPic"));
    p.setPen(Qt::black);
    p.drawText(x0, 40, 35, 14, Qt::AlignLeft | Qt::AlignTop, " " + QString::number(i));
    if (s.On != 1) continue;
    anyOn = true;
    p.drawImage(x0 - 1, 79, s.Beat.Picture ? PictureImage(s.Beat.Picture) : blank);
    // Marks a beat whose sound is not in the user's Beats folder, unless beats are embedded or the
    // step has no beat name.
    if (!eng::EmbedBeats && !s.Beat.Name.empty() && !eng::FileExists(eng::UserFolders.Beats + s.Beat.Name + ".wav"))
      p.drawImage(x0 - 2, 78, Piece("SourcePic(1)"));
    p.setPen(Qt::white);
    p.drawLine(x0 - 2, 78, x0 - 2, 111);
    p.drawLine(x0 - 2, 78, x0 + 31, 78);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(x0 + 32, 78, x0 + 32, 111);
    p.drawLine(x0 - 2, 112, x0 + 32, 112);
    p.drawImage(x0, 141, Piece("KeysPic(0)"));
    p.drawImage(x0, 213, Piece("KeysPic(0)"));
  }
  p.drawImage(StepOffset + kStepWidth * n, 19, Piece("PitchOnOffRight"));
  if (anyOn) {
    p.drawImage(0, 56, Piece("NoteInstrLbl"));
    p.drawImage(0, 120, Piece("NotePianoLbl"));
  }
  // The bars may have moved, so the handle is hidden until StepMove finds a bar under the pointer
  // again. During a drag it is left alone.
  if (!durationDragging_) DummyDuration->hide();
  // Indexed by step number like Steps, with slot 0 blank. Steps that are off keep a default bar,
  // which StepMove skips. The max covers an n of -1.
  bars_.assign(size_t(std::max(n, 0)) + 1, DurationBar{});
  // Drawn from the last step to the first, so where bars overlap the earlier step's bar lies on
  // top.
  for (int32_t i = n; i >= 1; --i) {
    const eng::StepRec& s = t.Steps[size_t(i)];
    if (s.On != 1) continue;
    const DurationBar bar = DurationBarOf(StepColumnLeft(i, StepOffset), s.Pitch, s.Duration);
    bars_[size_t(i)] = bar;
    p.drawImage(bar.left, bar.top, Piece("DurationLeft"));
    if (bar.middleWidth > 0) p.drawImage(QRect(bar.left + 3, bar.top, bar.middleWidth, 7), Piece("DurationMiddle"));
    p.drawImage(bar.handleLeft, bar.top, Piece("DurationRight"));
  }
  p.end();
  ImageButton* changeAll = Buttons().Button("ChangeAllBtn");
  changeAll->move(ChangeAllLeft(n, StepOffset), 75);
  changeAll->setVisible(anyOn);
  TunFramPic->update();
}

// Step 0 marks only the whole tune stale. The flags must be down before a play follows, or the old
// wave would be heard.
void TuneFrm2::StepChanged(int32_t step) {
  if (step >= 1) StaleStep(Step(step));
  eng::EditedTune.TuneWaveValid = false;
  TuneChanged = true;
  DrawTuneSteps();
}

void TuneFrm2::StepPress(Qt::MouseButton button, double x, double y) {
  const StepBand band = StepBandAt(y);
  const int32_t n = eng::EditedTune.StepCount;
  // A press on a beat picture is merely noted; StepRelease decides whether it was a click. The
  // position is stored before the column test, so that the release can compare columns.
  if (band == StepBand::Picture) {
    picDownX_ = int32_t(std::lround(x));
    picDownY_ = int32_t(std::lround(y));
    return;
  }
  const int32_t i = StepAtX(x, StepOffset, n);
  if (band == StepBand::None || i == 0 || button == Qt::MiddleButton) return;
  eng::StepRec& s = Step(i);
  const int32_t x0 = StepColumnLeft(i, StepOffset);
  switch (band) {
    case StepBand::OnOff:
      if (button == Qt::LeftButton) {
        s.On = s.On == 0 ? 1 : 0;
        StepChanged(i);
        PlayEditedTune(kLeadIn);
      } else if (button == Qt::RightButton) {
        std::vector<platform::ui::MenuItem> items;
        for (int k = 0; k < 8; ++k) items.push_back({kStepMenu[k], k != 3 && k != 4 ? true : s.On == 1});
        // StepMenuClick reads MenuStep, so it holds the step while the menu is open and is cleared
        // afterwards. s must not be used after the command, which may resize Steps.
        MenuStep = i;
        const int chosen = platform::ui::PopupMenus::Get().Popup(items);
        if (chosen >= 0) StepMenuClick(chosen);
        MenuStep = 0;
      }
      return;
    case StepBand::UpperKeys:
    case StepBand::LowerKeys: {
      if (s.On != 1 || s.Pitch < -64 || s.Pitch > 64) return;
      if (button == Qt::RightButton) {
        PlayStepSound(i);
        return;
      }
      const bool upper = band == StepBand::UpperKeys;
      // KeyAt wants a point relative to the keyboard's corner. A press at y = 220.3 on the lower
      // keyboard becomes 220 - 213 = 7.
      const int32_t key = KeyAt(int32_t(std::lround(x)) - x0, int32_t(std::lround(y)) - (upper ? 141 : 213));
      if (key == 0) return;
      if (KeyPitch(key, upper) != s.Pitch) {
        s.Pitch = KeyPitch(key, upper);
        StepChanged(i);
      }
      PlayStepSound(i);
      return;
    }
    case StepBand::Level: {
      if (s.On != 1) return;
      if (button == Qt::LeftButton) {
        const int32_t v = LevelValue(y);
        const LevelZone zone = LevelZoneAt(x, x0);
        // Null when x lies on neither level, in which case nothing changes but the step is still
        // played.
        int32_t* field = zone == LevelZone::Volume ? &s.Volume : zone == LevelZone::Duration ? &s.Duration : nullptr;
        if (field && *field != v) {
          *field = v;
          StepChanged(i);
        }
      }
      PlayStepSound(i);
      return;
    }
    default:
      return;
  }
}

// Treats press and release as one click on a beat picture. The press must have been between y 80
// and 110 and in the same column: pressed in step 3 and released in step 4, nothing happens. Left
// opens the beat chooser, right plays the beat.
void TuneFrm2::StepRelease(Qt::MouseButton button, double x, double y) {
  const int32_t n = eng::EditedTune.StepCount;
  if (StepBandAt(y) != StepBand::Picture || picDownY_ < 80 || picDownY_ > 110) return;
  const int32_t i = StepAtX(x, StepOffset, n);
  if (i == 0 || StepAtX(picDownX_, StepOffset, n) != i || Step(i).On != 1) return;
  if (button == Qt::RightButton) {
    PlayStepBeat(i);
    return;
  }
  if (button != Qt::LeftButton) return;
  if (ChooseStepBeat(i)) TuneChanged = true;
  DrawTuneSteps();
}

void TuneFrm2::StepMove(double x, double y) {
  ShowHelpClue("");
  TunFramPic->setToolTip("");
  const int32_t n = eng::EditedTune.StepCount;
  const int32_t i = StepAtX(x, StepOffset, n);
  const StepBand band = i ? StepBandAt(y) : StepBand::None;
  const bool on = i && Step(i).On == 1;
  TunFramPic->unsetCursor();
  switch (band) {
    case StepBand::OnOff: ShowHelpClue("Click on a step to make in ON/OFF"); break;
    case StepBand::Picture:
      if (on) ShowBeatIconClue(TunFramPic, i);
      break;
    case StepBand::Level:
      if (on) {
        TunFramPic->setCursor(StorePointer(kStore, "PianoCursorImg"));
        ShowLevelClue(LevelZoneAt(x, StepColumnLeft(i, StepOffset)));
      }
      break;
    case StepBand::UpperKeys:
    case StepBand::LowerKeys:
      if (on) ShowPianoClue(TunFramPic, kStore);
      break;
    default: break;
  }
  // Looks for the duration bar under the pointer. The lowest step number wins, which agrees with
  // the drawing order, where the earlier bar lies on top.
  for (int32_t j = 1; j < int32_t(bars_.size()); ++j) {
    const DurationBar& b = bars_[size_t(j)];
    if (b.top == 0 && b.left == 0) continue;
    if (b.left <= x && x <= b.handleLeft + 3 && b.top <= y && y <= b.top + 7) {
      DummyDuration->move(b.handleLeft, b.top);
      DummyDuration->show();
      DummyDuration->raise();
      // Remembered for eventFilter, which changes this step's duration during the drag.
      dragStep_ = j;
      break;
    }
  }
}

void TuneFrm2::StepMenuClick(int32_t item) { steps_->MenuClick(item, MenuStep); }

void TuneFrm2::StepCountClick(int32_t value) { steps_->CountClick(value); }

void TuneFrm2::ChangeAllClick() { steps_->ChangeAllClick(); }

// ---- Playing ----

void TuneFrm2::PlaySelectedTune() {
  if (SelNo < 1 || SelNo > eng::TuneCacheCount) return;
  // Loading and rendering wait until a tune is to be played; a valid wave in SelTune is played as
  // it stands. EditedTune takes the tune before the test, so the editor holds its steps even if no
  // wave could be made.
  if (!SelTune.TuneWaveValid) {
    const bool playable = LoadRenderedTune(SelTune, eng::UserFolders.Tunes);
    eng::EditedTune = SelTune;
    if (!playable) return;
  }
  eng::PlayTunePreview(SelTune.TuneWave, kLeadIn, "Playing Tune", false);
}

bool TuneFrm2::eventFilter(QObject* watched, QEvent* e) {
  return cursor_->FilterPointer(watched, e, [&](const PointerEvent& p) {
    bool handled = false;
    if (watched == BlinkSelectImg) {
      if (p.press) {
        // The highlight lies over the chosen picture and would swallow the press, so it is passed
        // to the grid as a press at a point inside that picture.
        GridPress(p.mouse.button(), BlinkSelectImg->x() + 21.0, BlinkSelectImg->y() + 21.0);
        handled = true;
      } else if (p.move) {
        ShowChosenTuneClue(BlinkSelectImg, SelNo);
      }
    } else if (watched == DummyDuration) {
      if (p.press) {
        durationDragging_ = true;
        dragStartX_ = p.mouse.position().x();
        DummyDuration->hide();
        DummyDuration->grabMouse();
        handled = true;
      } else if (p.move && durationDragging_ && dragStep_ >= 1 && dragStep_ <= eng::EditedTune.StepCount) {
        eng::StepRec& s = Step(dragStep_);
        // One pixel is worth 5 units. From a duration of 100, 8 pixels to the right give 140, and
        // 30 pixels would give 250, held at 200.
        const int32_t v = std::clamp(int32_t(std::nearbyint(5 * (p.mouse.position().x() - dragStartX_) + s.Duration)), 0, 200);
        if (v != s.Duration) {
          s.Duration = v;
          // Duration now contains this distance, so the start moves up to the pointer; otherwise
          // the next move would add the same pixels again.
          dragStartX_ = p.mouse.position().x();
          StepChanged(dragStep_);
          PlayStepSound(dragStep_);
        }
        handled = true;
      } else if (p.release) {
        durationDragging_ = false;
        DummyDuration->releaseMouse();
        handled = true;
      }
    } else if (p.move) {
      if (watched == TunePic) ShowHelpClue("That shows the selected tune");
      else if (watched == TuneNameLbl) ShowHelpClue("That shows the name of the selected tune");
      else if (watched == CreatedByLbl) ShowHelpClue("That shows who created the selected tune");
      else if (watched == StepNosLbl) ShowHelpClue("Click on the arrow to change the number of steps");
      else ShowHelpClue("");
    }
    return handled;
  });
}

void BindTuneWindow() {
  // A QPointer turns null when its window is deleted, so the next request builds a new one.
  // Unloading twice does no harm either, as deleting a null pointer does nothing.
  static QPointer<TuneFrm2> loaded;
  Choosers().TuneFrm2 = []() -> TuneWindowPort* {
    if (!loaded) loaded = new TuneFrm2(platform::ui::OwnerWindow());
    return loaded.data();
  };
  Choosers().UnloadTuneFrm2 = [] { delete loaded.data(); };
  BindTuneEditorWindows();
}

}  // namespace composer::tuneeditors::ui
