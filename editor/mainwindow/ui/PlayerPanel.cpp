/*
 * Draws the player panel and its parts and passes the mouse and keys on to the objects that act on
 * them. BottomPanelView creates the child widgets, lets BottomPanelLayout work out boxes in twips
 * and places the children from them in ArrangeBottomPanel, while Show brings in new texts without
 * arranging again. Buttons and strips forward the mouse to the shared TransportButtons and
 * ViewScroll and then draw or describe the result. Key events of the panel and its watched
 * children are caught by one event filter and given to OnKeyDown and OnKeyUp. Text and mouse
 * positions are kept in twips and converted to or from pixels at the edge of each widget.
 */
#include "editor/mainwindow/ui/PlayerPanel.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/Guides.h"
#include "editor/core/MainWindowState.h"
#include "editor/editwindow/ViewScroll.h"
#include "editor/mainwindow/TransportButtons.h"
#include "editor/mainwindow/ui/BandLevelsView.h"
#include "editor/tabmenu/UserGuidMod.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::mainwindow::ui {

using editor::controls::FindSkin;
using editor::controls::FontSpec;
using editor::controls::MouseButton;
using editor::controls::skins::SkinFont;
using editor::controls::skins::SkinPicture;

namespace {

// Rounds to the nearest whole number; under the default rounding mode halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Labels over the panel: no background of their own, white unless given.
QLabel* PanelLabel(QWidget* parent, const char* name, const FontSpec& font, const char* colour = "rgb(255, 255, 255)") {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFont(SkinFont(font));
  l->setStyleSheet(QString("QLabel { color: %1; background: transparent; }").arg(colour));
  l->setContentsMargins(0, 0, 0, 0);
  return l;
}

}  // namespace

// --- Transport buttons ------------------------------------------------------------------------

PlayCtrlButton::PlayCtrlButton(int index, TransportButtons& transport, QWidget* parent)
    : SkinnedWidget(Units::Twips, parent), index_(index), transport_(transport) {
  setObjectName(QString("picPlayCtrl(%1)").arg(index));
  // The button starts at the pixel size of its picture; ArrangeBottomPanel later gives it the
  // layout's box.
  const auto& e = FindSkin("Menuresfrm", editor::core::PlayCtrlPicture(index));
  resize(e.widthPx, e.heightPx);
}

// Picks one of three pictures: pressed, normal or the one named in the main window's state. For
// example, button 2 with a state name starting with "picPlayCtrlDis" shows "picPlayCtrlD 2" while
// held and "picPlayCtrl 2" otherwise, whereas button 5 in the same state keeps the disabled
// picture either way.
void PlayCtrlButton::Redraw() {
  EnsureLaidOut();
  const std::string& name = editor::core::MainWindow().picPlayCtrl[static_cast<size_t>(index_)];
  // Held down, a button that answers shows its pressed picture: the play, record and loop
  // buttons always answer, the others once they rest enabled.
  const bool alwaysAnswers = index_ == 1 || index_ == 2 || index_ == 3 || index_ == 7 || index_ == 8;
  // rfind with position 0 can match only at the start, so it serves as a "begins with" test. A
  // button resting in the pause-continue picture keeps it even while held.
  const bool answers = (alwaysAnswers || name.rfind("picPlayCtrlDis", 0) != 0) && name != editor::core::kPauseContinuePicture;
  // A button that acts never rests in the disabled picture: the play, record and loop buttons
  // show their normal one where the state names the disabled one.
  const bool resting = alwaysAnswers && name.rfind("picPlayCtrlDis", 0) == 0;
  const std::string picture = held_ && answers ? "picPlayCtrlD " + std::to_string(index_)
                              : resting        ? "picPlayCtrl " + std::to_string(index_)
                                               : name;
  showing_ = picture;
  Surface().Clear();
  // A name without a skin entry leaves the surface cleared instead of failing.
  if (const auto* e = editor::controls::TryFindSkin("Menuresfrm", picture))
    Surface().Draw(*e, {0, 0, ToUnits(width()), ToUnits(height())});
  Surface().Refresh();
}

void PlayCtrlButton::OnMouseMove(double x, double y) {
  if (x < 0 || y < 0 || x > ToUnits(width()) || y > ToUnits(height())) return;
  // The transport goes first because it holds the one ToolTip text shared by the panel's buttons,
  // which is read right after.
  transport_.MouseMove(index_);
  setToolTip(Q(transport_.ToolTip));
  Redraw();
}

void PlayCtrlButton::OnMouseDown(MouseButton b, double, double) {
  CaptureMouse();
  // The right button is reported as 2 and every other one as 1, but only the left button puts the
  // picture into its held state.
  transport_.MouseDown(index_, b == MouseButton::Right ? 2 : 1);
  held_ = b == MouseButton::Left;
  Redraw();
}

void PlayCtrlButton::OnMouseUp(MouseButton, double x, double y) {
  ReleaseMouse();
  // Cleared before the click is handled, so a redraw during the click already shows the released
  // picture. The Redraw at the end then picks up whatever state name the click has left.
  held_ = false;
  // A click: the release over the button that was pressed.
  if (x >= 0 && y >= 0 && x < ToUnits(width()) && y < ToUnits(height())) transport_.Click(index_);
  Redraw();
}

// --- Fine-scroll strips -------------------------------------------------------------------------

FineScrollStrip::FineScrollStrip(int index, editor::editwindow::ViewScroll& scroll, QWidget* parent)
    : SkinnedWidget(Units::Twips, parent), index_(index), scroll_(scroll) {
  setObjectName(QString("picFineScroll(%1)").arg(index));
  const auto& e = FindSkin("Menuresfrm", index == 0 ? "picFineScroll(0)" : "picFineScroll(1)");
  resize(e.widthPx, e.heightPx);
}

// Taken from the widget's present size, not from the skin, so the strip measures correctly after
// the layout has resized it: 100 pixels at 15 twips each are 1500.
double FineScrollStrip::WidthTwips() const { return width() * TwipsPerPixel(); }
double FineScrollStrip::HeightTwips() const { return height() * TwipsPerPixel(); }

void FineScrollStrip::LayOut() {
  Surface().Clear();
  Surface().Draw(FindSkin("Menuresfrm", index_ == 0 ? "picFineScroll(0)" : "picFineScroll(1)"),
                 {0, 0, WidthTwips(), HeightTwips()});
  Surface().Refresh();
}

void FineScrollStrip::OnMouseDown(MouseButton, double x, double y) {
  CaptureMouse();
  // Both strips work on the same ViewScroll, and the index tells it which one was pressed.
  // OnMouseUp closes the press with ArrowUp.
  scroll_.FineScrollDown(index_, x, y, WidthTwips(), TwipsPerPixel());
}

void FineScrollStrip::OnMouseMove(double x, double y) {
  const float d = scroll_.FineScrollMove(index_, x, y, WidthTwips(), HeightTwips(), TwipsPerPixel());
  // Seven significant digits suit a float. Small amounts print plainly, such as 0.5, while
  // 12345678 would turn into 1.234568e+07.
  const QString amount = QString::number(static_cast<double>(d), 'g', 7);
  setToolTip("Fine Scroll. Shifts the " + amount + " samples");
  editor::core::ShowStatusGuide(
      ("Click on vertical lines to shift view for fine adjustment. Smaller line will move smaller amount. (" + amount + ")")
          .toStdString());
  if (OnRestArrows) OnRestArrows();
}

void FineScrollStrip::OnMouseUp(MouseButton, double, double) {
  ReleaseMouse();
  scroll_.ArrowUp();
}

// --- Read-out boxes -----------------------------------------------------------------------------

ReadOutBox::ReadOutBox(const char* name, const FontSpec& font, const QImage* background, QWidget* parent)
    : QWidget(parent), font_(SkinFont(font)), background_(background) {
  setObjectName(name);
  setMouseTracking(true);
}

void ReadOutBox::SetLines(std::vector<Line> lines) {
  // Replaces the whole text of the box; update() only schedules the repaint, so several changes in
  // a row can end in one paint.
  lines_ = std::move(lines);
  update();
}

double ReadOutBox::TwipsPerPixel() const {
  const int dpi = logicalDpiX();
  // An inch is 1440 twips, so 96 dots per inch give 15 and 120 give 12. A resolution of zero falls
  // back to 15, which avoids the division.
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double ReadOutBox::TextWidthTwips(const QString& text) const {
  // Measured with the same font and for the same device as paintEvent uses, so a box sized from
  // this width fits the text it paints.
  return QFontMetricsF(font_, const_cast<ReadOutBox*>(this)).horizontalAdvance(text) * TwipsPerPixel();
}

namespace {

// The codes are separate bits, 1 for left, 2 for right and 4 for middle; any other button gives 0.
int ButtonOf(Qt::MouseButton b) {
  return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
}

}  // namespace

void ReadOutBox::mousePressEvent(QMouseEvent* e) {
  const double tpp = TwipsPerPixel();
  // Handlers get positions in twips: a press 20 pixels from the left edge at 15 twips per pixel
  // arrives as 300.
  if (OnMouseDown) OnMouseDown(ButtonOf(e->button()), e->position().x() * tpp, e->position().y() * tpp);
}

void ReadOutBox::mouseMoveEvent(QMouseEvent* e) {
  const double tpp = TwipsPerPixel();
  if (!OnMouseMove) return;
  // One tip text per box, changed on move.
  if (const auto tip = OnMouseMove(e->position().x() * tpp, e->position().y() * tpp)) setToolTip(QString::fromStdString(*tip));
}

void ReadOutBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (background_ && !background_->isNull()) p.drawImage(0, 0, *background_);
  p.setFont(font_);
  const double tpp = TwipsPerPixel();
  const QFontMetricsF m(font_, this);
  for (const Line& l : lines_) {
    p.setPen(l.colour);
    // A line's y is the top of its text while drawText expects the baseline, hence the added
    // ascent. At 15 twips per pixel a y of 250 is 16.67 pixels and is rounded to 17.
    p.drawText(QPointF(Whole(l.x / tpp), Whole(l.y / tpp) + m.ascent()), l.text);
  }
}

// --- The panel ----------------------------------------------------------------------------------

BottomPanelView::BottomPanelView(TransportButtons& transport, editor::editwindow::ViewScroll& scroll, QWidget* parent)
    : SkinnedWidget(Units::Twips, parent), transport_(transport) {
  setObjectName("PicBottomPanel");
  setFixedHeight(platform::ui::TwipsToPixelsY(BottomPanelLayout::kPanelHeight, this));
  Surface().SetBackground(QColor(0, 0, 0));
  for (int i = 0; i < 2; ++i) {
    fine_[static_cast<size_t>(i)] = new FineScrollStrip(i, scroll, this);
    // The strip's callback looks up the panel's OnRestArrows when it runs, so the owner may set
    // that after construction.
    fine_[static_cast<size_t>(i)]->OnRestArrows = [this] {
      if (OnRestArrows) OnRestArrows();
    };
  }
  for (int i = 0; i < 10; ++i) buttons_[static_cast<size_t>(i)] = new PlayCtrlButton(i, transport, this);
  playPos_ = PanelLabel(this, "PlayPosLbl", BottomPanelLayout::PlayPosFont());
  playPos_->setAlignment(Qt::AlignCenter);
  playPos_->setToolTip("h:m:s/Sample");
  playStatus_ = PanelLabel(this, "PlayStatusLbl", BottomPanelLayout::PlayStatusFont());
  playStatus_->setAlignment(Qt::AlignCenter);
  // The array is filled at 1 and 2 to match the numbering of SpeedDispLbl in the tempo object and
  // the layout; index 0 gets no label, so loops over speed_ must skip it.
  for (int i : {1, 2}) {
    speed_[static_cast<size_t>(i)] = PanelLabel(this, i == 1 ? "SpeedDispLbl(1)" : "SpeedDispLbl(2)", BottomPanelLayout::PanelFont());
    speed_[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    speed_[static_cast<size_t>(i)]->setToolTip(i == 1 ? "Forward Tempo" : "Reverse Tempo");
  }
  bands_ = new BandLevelsView(this);
  // Stays hidden until ArrangeBottomPanel applies the layout's own Visible flag.
  bands_->hide();
  table_ = new ReadOutBox("picSelViewTbl", BottomPanelLayout::PanelFont(), &SkinPicture(FindSkin("MotherFrm", "picSelViewTbl")), this);
  fileInfo_ = new ReadOutBox("picFileInfo", BottomPanelLayout::PanelFont(), nullptr, this);
  dispPos_ = new ReadOutBox("picDispPos", FontSpec{"Verdana", 6.75, false}, nullptr, this);
  items_ = editor::controls::ui::MakeBottomPanelItems(this);
  const QString guide = QString("QLabel { color: rgb(248, 183, 86); background: transparent; }");
  for (QLabel* l : {items_.ProgressLbl, items_.StatusGuidsLbl}) {
    l->setFont(SkinFont(BottomPanelLayout::PanelFont()));
    l->setStyleSheet(guide);
  }

  // Gives the layout a way to measure text without knowing about widgets: width and line height in
  // twips, for the font as this panel renders it. It has to be set before the first arrangement if
  // the layout is to measure anything.
  layout_.MeasureTwips = [this](const std::string& text, const FontSpec& font) {
    const QFontMetricsF m(SkinFont(font), this);
    const double tpp = TwipsPerPixel();
    return std::pair<double, double>{m.horizontalAdvance(Q(text)) * tpp, m.height() * tpp};
  };
  DrawDispPos(position_);
  tempoView_ = new TempoSliderView(tempo_, this);
  for (int i = 0; i < 3; ++i) {
    gears_[static_cast<size_t>(i)] = new GearButton(i, tempo_, this);
  }
  // Set only after the tempo view, the gears and the speed labels exist, since the two callbacks
  // use them without checking for null.
  tempo_.OnRedraw = [this] { DrawTempo(); };
  tempo_.OnGearsChanged = [this] {
    for (GearButton* g : gears_) g->Redraw();
  };
  speaker_ = new SpeakerButton(volume_, this);
  volumeView_ = new VolumeSlider(volume_, this);
  // Speaker and slider work on one shared volume_, so a change made through either redraws both.
  connect(speaker_, &SpeakerButton::VolumeChanged, this, [this] { DrawVolume(volume_.Volume); });
  connect(volumeView_, &VolumeSlider::VolumeChanged, this, [this] { DrawVolume(volume_.Volume); });
  // The percentages ask for a typed tempo on a click and explain themselves on a hover.
  for (size_t i : {1u, 2u}) {
    speed_[i]->setMouseTracking(true);
    speed_[i]->installEventFilter(this);
  }
  // The panel's own keys and those of its pictures go to the editing window's keys.
  installEventFilter(this);
  for (QWidget* w : std::initializer_list<QWidget*>{fine_[0], fine_[1], table_, fileInfo_, dispPos_, bands_, tempoView_,
                                                   tempoView_->Reset(), gears_[0], gears_[1], gears_[2], speaker_,
                                                   volumeView_})
    w->installEventFilter(this);
  for (PlayCtrlButton* b : buttons_) b->installEventFilter(this);
  // The status line explains the line itself and the play position while the pointer rests on
  // them, and the play status when it is clicked.
  for (QLabel* l : {items_.StatusGuidsLbl, playPos_}) l->setMouseTracking(true);
  for (QLabel* l : {items_.StatusGuidsLbl, playPos_, playStatus_}) l->installEventFilter(this);
}

// Returns true only for moves over the guide line and the play position, which ends those events
// in eventFilter. They are swallowed even before the main window is ready, just without showing a
// guide. A click on the play status shows its guide but returns false, so it carries on through
// the filter.
bool BottomPanelView::GuideEvent(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::MouseMove && (watched == items_.StatusGuidsLbl || watched == playPos_)) {
    if (editor::core::MainWindowReady) {
      if (watched == playPos_)
        editor::tabmenu::GuidePlayPosition();
      else
        editor::tabmenu::GuideDefault();
    }
    return true;
  }
  if (watched == playStatus_ && type == QEvent::MouseButtonRelease) {
    const auto* e = static_cast<QMouseEvent*>(event);
    if (e->button() == Qt::LeftButton && playStatus_->rect().contains(e->position().toPoint()) &&
        editor::core::MainWindowReady)
      editor::tabmenu::GuidePlayStatus();
  }
  return false;
}

bool BottomPanelView::eventFilter(QObject* watched, QEvent* event) {
  if (GuideEvent(watched, event)) return true;
  const auto type = event->type();
  for (int i : {1, 2}) {
    if (watched != speed_[static_cast<size_t>(i)]) continue;
    // A hover does not return here, so the label still receives the move; a completed left click
    // below is consumed.
    if (type == QEvent::MouseMove) tempo_.SpeedDispLblMouseMove(i);
    if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        speed_[static_cast<size_t>(i)]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      tempo_.SpeedDispLblClick(i);
      return true;
    }
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return SkinnedWidget::eventFilter(watched, event);
  // Key presses and releases are consumed even when no handler is set, so the watched widgets
  // never act on keys themselves.
  const auto& handler = type == QEvent::KeyPress ? OnKeyDown : OnKeyUp;
  if (handler) handler(static_cast<QKeyEvent*>(event));
  return true;
}

void BottomPanelView::Paint() {
  Surface().Clear();
  const auto& back = FindSkin("MotherFrm", "PicBottomPanel");
  const double panelWidth = ToUnits(width());
  // Wider windows repeat the background; its rows are the same in every column.
  for (double x = 0; x < panelWidth; x += back.WidthTwips()) Surface().Draw(back, {x, 0, back.WidthTwips(), back.HeightTwips()});
  const PanelBox& c = layout_.PanelPicture;
  // A box without width means there is no player picture to draw.
  if (c.Width > 0) Surface().Draw(FindSkin("Menuresfrm", "picPlayCtrlPnl"), {c.Left, c.Top, c.Width, c.Height});
  Surface().Refresh();
}

void BottomPanelView::Place(QWidget* w, const PanelBox& box, bool sized) {
  // Unsized widgets pass zeros for width and height. They are the text labels, which fit
  // themselves to their text with adjustSize, and the band levels.
  platform::ui::PlaceTwips(w, Whole(box.Left), Whole(box.Top), sized ? Whole(box.Width) : 0, sized ? Whole(box.Height) : 0);
}

void BottomPanelView::ArrangeBottomPanel(double W) {
  // The boxes are computed first, as everything below only copies them onto the widgets. A new
  // child needs a box in the layout and a Place call here.
  layout_.ArrangeBottomPanel(W);
  const BottomPanelLayout& l = layout_;
  Place(fine_[1], l.picFineScroll[1], true);
  Place(fine_[0], l.picFineScroll[0], true);
  for (size_t i = 0; i < 10; ++i) Place(buttons_[i], l.picPlayCtrl[i], true);
  Place(playPos_, l.PlayPosLbl, false);
  Place(bands_, l.DispFrqVolPic, false);
  bands_->setVisible(l.DispFrqVolPic.Visible);
  Place(dispPos_, l.picDispPos, true);
  Place(table_, l.picSelViewTbl, true);
  Place(playStatus_, l.PlayStatusLbl, false);
  for (size_t i : {1u, 2u}) Place(speed_[i], l.SpeedDispLbl[i], false);
  Place(fileInfo_, l.picFileInfo, true);
  Place(items_.StatusGuidsLbl, l.StatusGuidsLbl, false);
  Place(items_.ProgressLbl, l.ProgressLbl, true);
  Place(tempoView_, l.picTempoBG, true);
  Place(gears_[0], l.picNormalGear, true);
  Place(gears_[1], l.picChangeGear, true);
  Place(gears_[2], l.picFineGear, true);
  Place(speaker_, l.picVolSpeaker, true);
  Place(volumeView_, l.picVolume, true);
  // The gears were just given new boxes, so their pictures are drawn again.
  for (GearButton* g : gears_) g->Redraw();
  items_.ProgBarPic->move(platform::ui::TwipsToPixelsX(Whole(l.ProgBarPic.Left), this),
                          platform::ui::TwipsToPixelsY(Whole(l.ProgBarPic.Top), this));
  EnsureLaidOut();
  // Comes after the layout step because Paint reads the player picture's box from it and tiles
  // over the current width.
  Paint();
  // The layout's box has replaced the width fitted to the text, so the position lines are set
  // again to restore it.
  DrawDispPos(position_);
  update();
}

void BottomPanelView::DrawTempo() {
  // The captions are also stored in the layout so that the next arrangement works with the current
  // ones.
  layout_.SpeedDispCaption = tempo_.SpeedDispLbl;
  for (size_t i : {1u, 2u}) {
    // An unchanged caption is left alone, which spares the label a needless resize and repaint.
    if (speed_[i]->text() != Q(tempo_.SpeedDispLbl[i])) {
      speed_[i]->setText(Q(tempo_.SpeedDispLbl[i]));
      speed_[i]->adjustSize();
    }
  }
  tempoView_->Redraw();
}

void BottomPanelView::DrawVolume(int32_t vol) {
  volumeView_->Redraw(vol);
  speaker_->Redraw(vol);
}

void BottomPanelView::HideVolumeControls() {
  volumeHidden_ = true;
  // Children hidden explicitly stay hidden when the panel itself is shown again.
  speaker_->hide();
  volumeView_->hide();
}

// Brings new texts into the labels, the read-out boxes and the layout's captions. Positions are
// not computed again here: labels grow or shrink in place until the next ArrangeBottomPanel. The
// buttons are redrawn last, as their picture names come from the main window's state and not from
// the texts.
void BottomPanelView::Show(const Texts& t) {
  // Empty play texts get a stand-by caption so that these two labels are never blank; speed and
  // guide texts may be empty.
  layout_.PlayPosCaption = t.PlayPos.empty() ? "Ready" : t.PlayPos;
  layout_.PlayStatusCaption = t.PlayStatus.empty() ? "Play Status" : t.PlayStatus;
  layout_.SpeedDispCaption = t.Speed;
  layout_.StatusGuidsCaption = t.Guide;
  auto set = [](QLabel* l, const std::string& text) {
    if (l->text() != Q(text)) {
      l->setText(Q(text));
      l->adjustSize();
    }
  };
  set(playPos_, layout_.PlayPosCaption);
  set(playStatus_, layout_.PlayStatusCaption);
  set(speed_[1], t.Speed[1]);
  set(speed_[2], t.Speed[2]);
  set(items_.StatusGuidsLbl, t.Guide);
  DrawSelViewTbl(t);
  DrawFileInfo(t);
  DrawDispPos(t.Position);
  for (PlayCtrlButton* b : buttons_) b->Redraw();
}

void BottomPanelView::DrawSelViewTbl(const Texts& t) {
  const QColor grey(0xC0, 0xC0, 0xC0), white(255, 255, 255);
  // Columns start at 1000, 1900 and 2850 twips and take elements 1, 2 and 0 in that order, so
  // element 0 is printed last in both rows.
  table_->SetLines({{"Selection", 70, 15, grey},
                    {Q(t.Selection[1]), 1000, 15, grey},
                    {Q(t.Selection[2]), 1900, 15, grey},
                    {Q(t.Selection[0]), 2850, 15, grey},
                    {"View", 75, 250, white},
                    {Q(t.View[1]), 1000, 250, white},
                    {Q(t.View[2]), 1900, 250, white},
                    {Q(t.View[0]), 2850, 250, white}});
}

void BottomPanelView::DrawFileInfo(const Texts& t) {
  const QString first = Q(t.Rate + "  Duration : " + t.Duration);
  const QString second = Q(t.Bits + "  Samples : " + t.Samples);
  const double width = std::max(fileInfo_->TextWidthTwips(first), fileInfo_->TextWidthTwips(second));
  // The longer of the two lines sets the width, and the extra pixel leaves room for a fraction
  // lost in the conversion: 3000 twips at 15 per pixel make 201 pixels. The height stays as the
  // layout set it.
  fileInfo_->resize(platform::ui::TwipsToPixelsX(width, this) + 1, fileInfo_->height());
  fileInfo_->SetLines({{first, 0, 50, Qt::white}, {second, 0, 250, Qt::white}});
}

void BottomPanelView::DrawDispPos(const std::array<std::string, 5>& p) {
  // Kept so that ArrangeBottomPanel can print the same values again. It passes position_ itself,
  // in which case this is a harmless self-assignment. Element 0 is stored but not printed.
  position_ = p;
  const QString first = Q("Sample no. : " + p[3] + "  Time : " + p[1]);
  const QString second = Q("Mouse at : " + p[4] + "   Sample ht : " + p[2]);
  const double width = std::max(dispPos_->TextWidthTwips(first), dispPos_->TextWidthTwips(second));
  dispPos_->resize(platform::ui::TwipsToPixelsX(width, this) + 1, dispPos_->height());
  dispPos_->SetLines({{first, 0, 50, Qt::white}, {second, 0, 200, Qt::white}});
}

// Reached when the pointer is over the bare panel, so it takes back what hovering over the
// children left behind: the arrows, the guide text and the transport buttons' state.
void BottomPanelView::OnMouseMove(double, double) {
  if (OnRestArrows) OnRestArrows();
  editor::core::ShowStatusGuide("");
  transport_.DrawPlayerNormCtrl();
}

}  // namespace editor::mainwindow::ui
