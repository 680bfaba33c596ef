/*
 * Edits the one tune held in eng::EditedTune, painting its steps as columns on a canvas. A pointer
 * event is resolved to a row zone and a step number, the step is changed in place, and StepChanged
 * marks the waves stale and redraws, so that the next play renders them again. StepOffset is
 * shared by reference with the scroll controls and the play cursor, which keeps drawing, hit
 * testing and the cursor in line. UpdateThisTune must follow a replacement of EditedTune, because
 * it refreshes header, step count, scroll range and canvas together. OK and Cancel just hide the
 * window and leave the outcome in OKClicked.
 */
#include "composer/tuneeditors/ui/TuneEditFrm.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "composer/engine/ComposerHost.h"
#include "composer/engine/Globals.h"
#include "composer/engine/PlayDll.h"
#include "composer/engine/PlayMod.h"
#include "composer/engine/Std1.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/ui/ChooserFlows.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/tuneeditors/OlderTunes.h"
#include "composer/tuneeditors/ui/EditorPieces.h"
#include "composer/tuneeditors/ui/SaveTune.h"
#include "composer/tuneeditors/ui/TuneCommands.h"
#include "composer/tuneeditors/ui/TuneSelFrm.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Menus.h"

namespace composer::tuneeditors::ui {

namespace eng = composer::engine;
using composer::songwindow::ShowHelpClue;
using namespace composer::songwindow::ui;

namespace {

constexpr const char* kStore = "TuneEditFrm";
// Lead-in for plays that follow an edit; the play button and Random Tune pass 0 instead.
constexpr float kLeadIn = 0.75f;
constexpr int kFrameW = 632, kFrameH = 372;
const QColor kFrameBack(223, 236, 244), kFrameText(0, 0, 192);

const QImage& Piece(const char* key) { return StorePicture(kStore, key); }

// Draws Mark with its black pixels left out (the mask ANDed, then the source ORed).
void DrawMark(QPainter& p, int x, int y, const QImage& mark) {
  // ARGB32 is needed because a pixel is cleared by writing 0, which is transparent only in a
  // format with an alpha channel. The test below masks alpha off, so opaque black (0xFF000000)
  // counts as black too.
  QImage m = mark.convertToFormat(QImage::Format_ARGB32);
  for (int v = 0; v < m.height(); ++v)
    for (int u = 0; u < m.width(); ++u)
      if ((m.pixel(u, v) & 0xFFFFFF) == 0) m.setPixel(u, v, 0);
  p.drawImage(x, y, m);
}

// One bar: the white well, the middle tick and 20 segments, the bottom ones full.
void DrawBar(QPainter& p, int x, int32_t value, QColor full, QColor light) {
  // A QRect made from two points includes both corners, so the well is 11 wide (x to x + 10) and
  // 61 high (292 to 352).
  p.fillRect(QRect(QPoint(x, 292), QPoint(x + 10, 352)), Qt::white);
  p.fillRect(QRect(QPoint(x - 1, 323), QPoint(x + 11, 324)), full);
  const int32_t n = BarSegments(value);
  // Segment i counts from the top while the value fills from the bottom, hence 19 - i. With n = 5,
  // segments 15 to 19 are full, covering y 338 to 351.
  for (int i = 0; i < 20; ++i) p.fillRect(QRect(x, 293 + 3 * i, 11, 2), 19 - i < n ? full : light);
}

// Makes a note strip as wide as the step frame. Mouse tracking is on so that moves without a
// pressed button reach the window's event filter as well.
QLabel* FrameNote(QWidget* parent, const char* name, int top, int height, const char* text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(ComicFont(8.25));
  l->setAutoFillBackground(true);
  l->setStyleSheet("color: rgb(0, 0, 192); background: rgb(157, 198, 224);");
  l->setGeometry(0, top, kFrameW, height);
  l->setMouseTracking(true);
  return l;
}

QPushButton* PlainButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  return CommandButton(parent, name, caption, place, 9.75);
}

QLabel* PlainLabel(QWidget* parent, const char* name, int left, int top, const char* text) {
  return TextLabel(parent, name, left, top, text, 9.75);
}

}  // namespace

// Builds the controls by hand and ties them to the commands. The order matters where one object is
// handed to another: the frame comes before its children, and the cursor comes before the event
// filters that name its two pictures.
TuneEditFrm::TuneEditFrm(QWidget* parent) : QDialog(parent) {
  SetUpOlderWindow(*this, "TuneEditFrm", " Edit Tune", 640, 512);
  RndTuneBtn = PlainButton(this, "RndTuneBtn", "Create Random Tune", {8, 6, 160, 28});
  SelTuneBtn = PlainButton(this, "SelTuneBtn", "Choose from Collections", {176, 6, 190, 28});
  SaveTuneBtn = PlainButton(this, "SaveTuneBtn", "Save to Collections", {374, 6, 170, 28});
  auto* line = new QLabel(this);
  line->setObjectName("LineImg");
  line->setPixmap(QPixmap::fromImage(Piece("LineImg")));
  line->setGeometry(0, 40, 640, 2);
  PlainLabel(this, "Label1(0)", 8, 50, "Tune Name:");
  TuneNameLbl = PlainLabel(this, "TuneNameLbl", 96, 50, "[Tune Name]");
  PlainLabel(this, "Label1(3)", 8, 74, "Created by:");
  CreatedByLbl = PlainLabel(this, "CreatedByLbl", 96, 74, "[Created by]");
  TunePic = new DrawingSurface("TunePic", this);
  TunePic->setGeometry(300, 50, 36, 36);
  TunePic->Canvas().fill(Qt::white);
  ChangePicBtn = PlainButton(this, "ChangePicBtn", "Change Picture", {344, 54, 130, 28});
  StepNosLbl = PlainLabel(this, "StepNosLbl", 488, 58, "Steps:");
  StepNosCmb = new QComboBox(this);
  StepNosCmb->setObjectName("StepNosCmb");
  StepNosCmb->setGeometry(536, 54, 96, 26);
  // The step frame.
  TunFramPic = new DrawingSurface("TunFramPic", this);
  TunFramPic->setGeometry(4, 96, kFrameW, kFrameH);
  TunFramPic->Canvas().fill(kFrameBack);
  Note1Lbl = FrameNote(TunFramPic, "Note1Lbl", 0, 19,
                       "  Click on Green/Black Step button to make it On/Off. Try different On/Off combination.");
  NoteInstrLbl = FrameNote(TunFramPic, "NoteInstrLbl", 56, 19,
                           "  Click on an Instrument icon to choose an Instrument sound for each step.");
  NotePianoLbl = FrameNote(TunFramPic, "NotePianoLbl", 117, 19,
                           "  Click on piano keys to change the pitch for each step. Use the vertical slider to adjust volume.");
  ChangeAllBtn = PlainButton(TunFramPic, "ChangeAllBtn", "Change All", {0, 75, 86, 30});
  ChangeAllBtn->setToolTip("Change all instruments");
  TunFramHScroll = new QScrollBar(Qt::Horizontal, TunFramPic);
  TunFramHScroll->setObjectName("TunFramHScroll");
  TunFramHScroll->setGeometry(0, kFrameH - 17, kFrameW, 17);
  TunFramHScroll->setSingleStep(15);
  // StepOffset and TuneChanged go in by reference, so a scroll or a step command updates this
  // window's own fields. The play callback goes through cursor_, which is made further down, so it
  // must not run before then. At rest the scroll bar stands at 0, and a page is half the frame,
  // 316.
  steps_ = std::make_unique<StepFrameControls>(
      this, StepNosCmb, TunFramHScroll, StepFrameControls::Layout{kFrameW, 0, kFrameW / 2}, kLeadIn, StepOffset,
      TuneChanged, [this] { DrawTuneSteps(); }, [this](float leadIn) { PlayEditedTune(leadIn); });
  for (int i = 0; i < 2; ++i) {
    TextImg[i] = new QLabel(TunFramPic);
    TextImg[i]->setObjectName(QString("TextImg(%1)").arg(i));
    TextImg[i]->setPixmap(QPixmap::fromImage(Piece(i == 0 ? "TextImg(0)" : "TextImg(1)")));
    TextImg[i]->setGeometry(0, 293, 11, 61);
  }
  // The cursor reads StepOffset through a reference and so follows scrolling. Its pictures lie
  // over the step buttons, so presses on them are passed back to StepPress.
  cursor_ = std::make_unique<StepCursor>(TunFramPic, kStore, StepOffset,
                                         [this](Qt::MouseButton b, double x, double y) { StepPress(b, x, y); });
  TestPlayBtn = new QLabel(this);
  TestPlayBtn->setObjectName("TestPlayBtn");
  TestPlayBtn->setGeometry(24, 474, 32, 32);
  TestPlayBtn->setToolTip("Play Tune");
  TestPlayBtn->setMouseTracking(true);
  // Look 1 is the resting picture, 0 the pressed one and 2 the one shown under the pointer.
  ShowTestPlayLook(1);
  OkBtn = PlainButton(this, "OkBtn", "OK", {200, 476, 90, 30});
  CancelBtn = PlainButton(this, "CancelBtn", "Cancel", {310, 476, 90, 30});
  HelpBtn = PlainButton(this, "HelpBtn", "Help", {420, 476, 90, 30});
  const std::pair<QPushButton*, void (TuneEditFrm::*)()> clicks[] = {
      {RndTuneBtn, &TuneEditFrm::RandomTuneClick}, {SelTuneBtn, &TuneEditFrm::ChooseTuneClick},
      {SaveTuneBtn, &TuneEditFrm::SaveTuneClick},  {ChangePicBtn, &TuneEditFrm::ChangePicClick},
      {ChangeAllBtn, &TuneEditFrm::ChangeAllClick}, {OkBtn, &TuneEditFrm::OkClick},
      {CancelBtn, &TuneEditFrm::CancelClick},      {HelpBtn, &TuneEditFrm::HelpClick}};
  // The init-capture click = click makes a plain copy, since C++17 does not let a lambda capture a
  // structured binding by name. The copy also lives on after the local table is gone.
  for (auto [button, click] : clicks)
    connect(button, &QPushButton::clicked, this, [this, click = click] { Guarded([&] { (this->*click)(); }); });
  TunFramPic->onPress = [this](Qt::MouseButton b, QPointF p) { Guarded([&] { StepPress(b, p.x(), p.y()); }); };
  TunFramPic->onMove = [this](QPointF p) { Guarded([&] { StepMove(p.x(), p.y()); }); };
  // Only widgets listed here or in the loop below send their events through eventFilter. The
  // cursor's pictures must be among them, or FilterPointer would not see the presses on them.
  for (QWidget* w : std::initializer_list<QWidget*>{OkBtn, CancelBtn, HelpBtn, ChangePicBtn, TunePic, StepNosLbl,
                                                    TuneNameLbl, CreatedByLbl, Note1Lbl, NoteInstrLbl, NotePianoLbl,
                                                    TestPlayBtn, TextImg[0], TextImg[1], cursor_->Playing,
                                                    cursor_->PlayingOn})
    w->installEventFilter(this);
  // These captions have no member of their own, so they are found by object name: the pattern
  // matches both "Label1(0)" and "Label1(3)".
  for (QLabel* l : findChildren<QLabel*>(QRegularExpression("^Label1")))
    l->installEventFilter(this);
  // These belong to steps that are on, so they stay hidden until DrawTuneSteps finds one.
  for (QWidget* w : {static_cast<QWidget*>(NoteInstrLbl), static_cast<QWidget*>(NotePianoLbl),
                     static_cast<QWidget*>(ChangeAllBtn), static_cast<QWidget*>(TextImg[0]),
                     static_cast<QWidget*>(TextImg[1])})
    w->hide();
}

// The cursor and the step controls are members, so they are destroyed before the base class
// deletes the child widgets they point to.
TuneEditFrm::~TuneEditFrm() = default;

// testPlayRaised_ records whether the hover look is showing, which lets the move handlers put the
// resting look back without setting the pixmap on each move.
void TuneEditFrm::ShowTestPlayLook(int look) {
  TestPlayBtn->setPixmap(QPixmap::fromImage(StorePicture(kStore, "TestPlayBakBtn(" + std::to_string(look) + ")")));
  testPlayRaised_ = look == 2;
}

// Copies name, creator and picture from EditedTune into the header. adjustSize is needed after
// each text change because the labels are placed by hand and no layout resizes them.
void TuneEditFrm::ShowHeader() {
  const eng::TuneRec& t = eng::EditedTune;
  TuneNameLbl->setText(QString::fromStdString(t.Name));
  TuneNameLbl->adjustSize();
  CreatedByLbl->setText(QString::fromStdString(t.CreatedBy));
  CreatedByLbl->adjustSize();
  QImage& canvas = TunePic->Canvas();
  canvas.fill(Qt::white);
  QPainter p(&canvas);
  p.drawImage(2, 2, PictureImage(t.Picture));
  p.end();
  TunePic->update();
}

// StepOffset goes back to rest first, so that the scroll range and the drawing that follow both
// start from the same place.
void TuneEditFrm::UpdateThisTune() {
  StepOffset = kStepRestOffset;
  ShowHeader();
  steps_->SelectCount();
  steps_->ResetScroll();
  DrawTuneSteps();
}

// Repaints the whole canvas from EditedTune, then moves the child widgets that stand beside the
// last step. It changes nothing in the tune, so it can be called after a scroll as well as after
// an edit.
void TuneEditFrm::DrawTuneSteps() {
  const eng::TuneRec& t = eng::EditedTune;
  // Steps are numbered from 1 and slot 0 is unused, so a vector of 17 holds 16 steps. Taking the
  // smaller number keeps the loop inside the vector when StepCount is larger; an empty vector
  // gives -1 and no step is drawn.
  const int32_t n = std::min<int32_t>(t.StepCount, int32_t(t.Steps.size()) - 1);
  QImage& canvas = TunFramPic->Canvas();
  canvas.fill(kFrameBack);
  QPainter p(&canvas);
  // Right edge of the last column. The groove and the mark are placed from it, so they move with
  // the step count and with scrolling.
  const int32_t e = n * kStepWidth + StepOffset - 1;
  const QColor grey(128, 128, 128);
  // The step strip, its groove and the raised mark.
  p.fillRect(QRect(QPoint(StepOffset - 2, 22), QPoint(e, 42)), Qt::white);
  p.setPen(Qt::black);
  p.drawLine(StepOffset - 2, 22, e, 22);
  p.drawLine(StepOffset - 2, 22, StepOffset - 2, 42);
  p.setPen(grey);
  p.drawLine(e + 8, 22, e + 8, 42);
  p.drawLine(e + 5, 24, e + 5, 40);
  p.drawLine(e + 3, 40, e + 6, 40);
  p.setPen(Qt::white);
  p.drawLine(e + 9, 22, e + 9, 42);
  p.drawLine(e + 3, 24, e + 3, 40);
  p.drawLine(e + 3, 24, e + 5, 24);
  p.setFont(ComicFont(8.25));
  bool anyOn = false;
  const QImage blank = PictureImage(eng::Hosts::Get().BlankPic());
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t x0 = StepColumnLeft(i, StepOffset);
    const eng::StepRec& s = t.Steps[size_t(i)];
    p.drawImage(x0 + 1, 25, Piece(s.On == 1 ? "StpOnPic" : "StpOffPic"));
    p.setPen(kFrameText);
    p.drawText(x0, 40, 35, 14, Qt::AlignLeft | Qt::AlignTop, QString::number(i));
    // A step that is off shows its button and number and nothing below them.
    if (s.On != 1) continue;
    anyOn = true;
    p.drawImage(QRect(x0 - 1, 79, 32, 32), s.Beat.Picture ? PictureImage(s.Beat.Picture) : blank);
    // The mark shows that the beat's sound file is not in the installed Beats folder. It is left
    // out when beats are embedded or the step has no beat name. Folder and name are joined as they
    // are, so the folder string has to end with a separator.
    if (!eng::EmbedBeats && !s.Beat.Name.empty() && !eng::FileExists(eng::InstallFolders.Beats + s.Beat.Name + ".wav"))
      DrawMark(p, x0 - 2, 78, Piece("SourcePic(1)"));
    p.setPen(Qt::white);
    p.drawLine(x0 - 2, 78, x0 - 2, 112);
    p.drawLine(x0 - 2, 78, x0 + 32, 78);
    p.setPen(grey);
    p.drawLine(x0 + 32, 78, x0 + 32, 112);
    p.drawLine(x0 - 2, 112, x0 + 32, 112);
    const KeyMark mark = OlderKeyMark(s.Pitch);
    // 141 and 213 are the tops of the two keyboards, and StepPress subtracts the same numbers. The
    // comparison below holds for one of the two passes, so the pitch is marked on a single
    // keyboard.
    for (const int top : {141, 213}) {
      p.drawImage(x0, top, Piece("KeysPic(0)"));
      if (mark.upper == (top == 141)) DrawMark(p, x0 + mark.x, top + mark.y, Piece("SourcePic(0)"));
    }
    // The bars cover x0 + 3 to x0 + 13 and x0 + 17 to x0 + 27, volume on the left and duration on
    // the right. Their middle ticks stick out by one pixel and still do not touch.
    DrawBar(p, x0 + 3, s.Volume, QColor(1, 52, 175), QColor(152, 183, 254));
    DrawBar(p, x0 + 17, s.Duration, QColor(253, 96, 1), QColor(255, 202, 170));
  }
  p.end();
  // Without a step that is on, these widgets are hidden just below, so their places need no
  // update.
  if (anyOn) {
    ChangeAllBtn->move(ChangeAllLeft(n, StepOffset), 75);
    TextImg[0]->move(ChangeAllLeft(n, StepOffset), 293);
    TextImg[1]->move(TextImg[0]->x() + TextImg[0]->width() + 2, 293);
  }
  for (QWidget* w : {static_cast<QWidget*>(NoteInstrLbl), static_cast<QWidget*>(NotePianoLbl),
                     static_cast<QWidget*>(ChangeAllBtn), static_cast<QWidget*>(TextImg[0]),
                     static_cast<QWidget*>(TextImg[1])})
    w->setVisible(anyOn);
  TunFramPic->update();
}

// Closes an edit of one step. Both flags have to fall: the step's own wave no longer fits its
// values, and the tune's wave was mixed with the old ones. Playing is left to the caller; step
// must be a valid index, at least 1.
void TuneEditFrm::StepChanged(int32_t step) {
  eng::EditedTune.Steps[size_t(step)].StepWaveValid = false;
  eng::EditedTune.TuneWaveValid = false;
  TuneChanged = true;
  DrawTuneSteps();
}

// Finds the zone from y and the step from x, then acts by button: left changes something, right
// opens the menu or just plays. A step number of 0 means that x is over no column.
void TuneEditFrm::StepPress(Qt::MouseButton button, double x, double y) {
  const OlderZone zone = OlderZoneAt(y);
  const int32_t i = StepAtX(x, StepOffset, eng::EditedTune.StepCount);
  if (zone == OlderZone::None || i == 0 || (button != Qt::LeftButton && button != Qt::RightButton)) return;
  // This reference points into the Steps vector. A menu command can resize that vector, so s is
  // not used after StepMenuClick.
  eng::StepRec& s = eng::EditedTune.Steps[size_t(i)];
  const int32_t x0 = StepColumnLeft(i, StepOffset);
  const bool left = button == Qt::LeftButton;
  if (zone == OlderZone::Steps) {
    if (left) {
      s.On = s.On == 0 ? 1 : 0;
      StepChanged(i);
      PlayEditedTune(kLeadIn);
      return;
    }
    std::vector<platform::ui::MenuItem> items;
    // Items 3 and 4, the two that move a single step, are enabled only when the step is on.
    for (int k = 0; k < 8; ++k) items.push_back({kStepMenu[k], k != 3 && k != 4 ? true : s.On == 1});
    // StepMenuClick takes its step from MenuStep, so it is set before the menu opens and cleared
    // once the command has run. A negative answer means that nothing was chosen.
    MenuStep = i;
    const int chosen = platform::ui::PopupMenus::Get().Popup(items);
    if (chosen >= 0) StepMenuClick(chosen);
    MenuStep = 0;
    return;
  }
  if (s.On != 1) return;
  switch (zone) {
    case OlderZone::Instrument: {
      if (!left) {
        cursor_->PlayStepBeat(i);
        return;
      }
      // The icon pressed in while the chooser is open.
      QPainter p(&TunFramPic->Canvas());
      p.fillRect(QRect(x0 - 2, 78, 36, 36), kFrameBack);
      p.drawImage(QRect(x0, 80, 32, 32), s.Beat.Picture ? PictureImage(s.Beat.Picture) : PictureImage(eng::Hosts::Get().BlankPic()));
      p.setPen(QColor(128, 128, 128));
      p.drawLine(x0 - 2, 78, x0 - 2, 113);
      p.drawLine(x0 - 1, 78, x0 - 1, 113);
      p.drawLine(x0 - 2, 78, x0 + 33, 78);
      p.drawLine(x0 - 2, 79, x0 + 33, 79);
      p.setPen(Qt::white);
      p.drawLine(x0 + 33, 78, x0 + 33, 113);
      p.drawLine(x0 - 2, 113, x0 + 33, 113);
      // The painter must let go of the canvas here, because DrawTuneSteps opens its own on the
      // same image and Qt allows one at a time.
      p.end();
      TunFramPic->update();
      // A cancelled choice must not clear an earlier change, so the flag is only raised. The
      // redraw runs either way, since it also removes the pressed look of the icon.
      if (ChooseStepBeat(i)) TuneChanged = true;
      DrawTuneSteps();
      return;
    }
    case OlderZone::UpperKeys:
    case OlderZone::LowerKeys: {
      if (!left) {
        cursor_->PlayStepSound(i);
        return;
      }
      if (s.Pitch < -64 || s.Pitch > 64) return;
      const bool upper = zone == OlderZone::UpperKeys;
      // KeysPic(2) serves as a hit map: the blue value of the pixel under the pointer identifies
      // the key. With x0 = 100, a press at (110.4, 150.6) on the upper keyboard reads map pixel
      // (10, 10). A point outside the map is passed on as -1, and key 0 ends the press.
      const QImage& map = Piece("KeysPic(2)");
      const QPoint at(int(std::lround(x)) - x0, int(std::lround(y)) - (upper ? 141 : 213));
      const int32_t key = KeyOfMapColour(map.rect().contains(at) ? qBlue(map.pixel(at)) : -1);
      if (key == 0) return;
      // Pressing the key already set leaves the waves valid and merely plays the step again.
      if (KeyPitch(key, upper) != s.Pitch) {
        s.Pitch = KeyPitch(key, upper);
        StepChanged(i);
      }
      cursor_->PlayStepSound(i);
      return;
    }
    case OlderZone::Bars: {
      if (left) {
        const int32_t v = OlderBarValue(y);
        const LevelZone bar = OlderBarZoneAt(x, x0);
        // y gives the value and x picks the bar. Between the bars field stays null, so nothing
        // changes, yet the step is still played. An unchanged value does not make the waves stale
        // either.
        int32_t* field = bar == LevelZone::Volume ? &s.Volume : bar == LevelZone::Duration ? &s.Duration : nullptr;
        if (field && *field != v) {
          *field = v;
          StepChanged(i);
        }
      }
      cursor_->PlayStepSound(i);
      return;
    }
    default:
      return;
  }
}

// Clears clue, tool tip and pointer shape first, so leaving a zone needs no handling of its own;
// the zone under the pointer then sets what it needs.
void TuneEditFrm::StepMove(double x, double y) {
  ShowHelpClue("");
  TunFramPic->setToolTip("");
  if (testPlayRaised_) ShowTestPlayLook(1);
  const int32_t i = StepAtX(x, StepOffset, eng::EditedTune.StepCount);
  const OlderZone zone = i ? OlderZoneAt(y) : OlderZone::None;
  // The test of i comes first because 0 stands for no step and must not be used as an index.
  const bool on = i && eng::EditedTune.Steps[size_t(i)].On == 1;
  TunFramPic->unsetCursor();
  switch (zone) {
    case OlderZone::Steps: ShowHelpClue("Click on a step to make in ON/OFF"); break;
    case OlderZone::Instrument:
      if (on) ShowBeatIconClue(TunFramPic, i);
      break;
    case OlderZone::UpperKeys:
    case OlderZone::LowerKeys:
      if (on) ShowPianoClue(TunFramPic, kStore);
      break;
    case OlderZone::Bars:
      if (on) {
        TunFramPic->setCursor(StorePointer(kStore, "SliderCursorImg"));
        ShowLevelClue(OlderBarZoneAt(x, StepColumnLeft(i, StepOffset)));
      }
      break;
    default: break;
  }
}

void TuneEditFrm::StepMenuClick(int32_t item) { steps_->MenuClick(item, MenuStep); }

void TuneEditFrm::StepCountClick(int32_t value) { steps_->CountClick(value); }

void TuneEditFrm::ChangeAllClick() { steps_->ChangeAllClick(); }

// The play is stopped and the cursor brought up to date before EditedTune is replaced, so the
// cursor does not stay over steps of the old tune. UpdateThisTune must come before the new play,
// so that the frame shows what is heard.
void TuneEditFrm::RandomTuneClick() {
  eng::ComposerPlayer().StopPlay();
  CursorTick();
  platform::ui::Randomize();
  MakeRandomTune(eng::InstallFolders);
  TuneChanged = true;
  UpdateThisTune();
  PlayEditedTune(0);
}

void TuneEditFrm::ChooseTuneClick() {
  // A copy is passed so that the choice cannot write into EditedTune.Name through this argument.
  std::string name = eng::EditedTune.Name;
  if (!ChooseTuneByName(name)) return;
  // The tune window leaves the chosen tune in EditedTune.
  TuneChanged = true;
  UpdateThisTune();
}

void TuneEditFrm::SaveTuneClick() {
  if (!WriteTuneToFolder(eng::InstallFolders.Tunes)) return;
  // The saved tune is not in the shared cache yet, so the cache is emptied before the chooser's
  // tunes are loaded again. The single blank entry keeps index 0 unused, as tunes are counted from
  // 1.
  eng::TuneCacheCount = 0;
  eng::TuneCache.assign(1, eng::TuneRec{});
  LoadedTuneSelFrm().LoadTuneFiles();
  ShowHeader();
}

void TuneEditFrm::ChangePicClick() {
  if (!ChangeTunePicture()) return;
  ShowHeader();
  TuneChanged = true;
}

void TuneEditFrm::TextImgClick() { ShowMsgBox("Click on the Volume or Duration Slider to change"); }

void TuneEditFrm::OkClick() {
  ShowHelpClue("");
  OKClicked = true;
  hide();
}

// Cancel does not bring back the earlier tune: EditedTune keeps its edits, and OKClicked being
// false is what tells the caller to disregard them.
void TuneEditFrm::CancelClick() {
  ShowHelpClue("");
  OKClicked = false;
  hide();
}

void TuneEditFrm::HelpClick() {
  ShowHelpClue("");
  platform::help::ShowHelpTopic(platform::help::kTopicComposerTuneEditFrm);
}

// The base class is not called, so QDialog's own handling of Escape and Enter does not run here.
void TuneEditFrm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1) Guarded([this] { HelpClick(); });
}

void TuneEditFrm::mouseMoveEvent(QMouseEvent*) {
  Guarded([this] {
    ShowHelpClue("");
    if (testPlayRaised_) ShowTestPlayLook(1);
  });
}

// ---- Playing ----

bool TuneEditFrm::eventFilter(QObject* watched, QEvent* e) {
  // FilterPointer sorts the events and deals with presses on the cursor's pictures; the body sees
  // the rest. Its answer decides whether the widget still gets the event, so the play button takes
  // its own events, while moves that just set a clue pass on.
  return cursor_->FilterPointer(watched, e, [&](const PointerEvent& p) {
    bool handled = false;
    if (watched == TestPlayBtn) {
      if (p.press) {
        ShowTestPlayLook(0);
        testPlayPressed_ = true;
      } else if (p.move) {
        ShowHelpClue("Play button, click on it to play this Tune");
        // While the button is held, the pressed look stays even if the pointer wanders.
        if (!testPlayPressed_) ShowTestPlayLook(2);
      } else {
        ShowTestPlayLook(2);
        testPlayPressed_ = false;
        // The play starts on release and only if the pointer is still over the button, so a press
        // can be called off by dragging away.
        if (TestPlayBtn->rect().contains(p.mouse.position().toPoint())) PlayEditedTune(0);
      }
      handled = true;
    } else if (watched == TextImg[1] && p.release && TextImg[1]->rect().contains(p.mouse.position().toPoint())) {
      TextImgClick();
    } else if ((watched == NoteInstrLbl || watched == NotePianoLbl) && p.press) {
      ShowHelpClue("");
    } else if (p.move) {
      if (watched == OkBtn) ShowHelpClue("Click Ok after editing Tune");
      else if (watched == ChangePicBtn) ShowHelpClue("Click that button to change picture of this Tune");
      else if (watched == TunePic) ShowHelpClue("Picture of this Tune, Click 'Change picture' button to change it");
      else if (watched == StepNosLbl) ShowHelpClue("Click on the arrow to change the number of steps");
      else ShowHelpClue("");
    }
    return handled;
  });
}

}  // namespace composer::tuneeditors::ui
