#include "editor/mainwindow/ui/MotherFrm.h"

#include "editor/mainwindow/ui/FileTabsView.h"
#include "editor/mainwindow/ui/BandLevelsView.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "editor/controls/ui/WheelHook.h"
#include "editor/core/MainWindowState.h"
#include "editor/core/WheelZoom.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "editor/display/DisplayMod.h"
#include "editor/editwindow/ui/WaveEditor_Frm.h"
#include "editor/mainwindow/PlayPosition.h"
#include "editor/mainwindow/TransportButtons.h"

namespace editor::mainwindow::ui {

namespace {

constexpr int kPanelTwips = 1710;
constexpr int kTabStripTwips = 330;
const QColor kPanelBack(40, 42, 46);
const QColor kText(200, 204, 210);

QLabel* PanelLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, kText);
  l->setPalette(pal);
  return l;
}

}  // namespace

// The player panel's ten buttons, drawn from the names the core gives them ("picPlayCtrl 3",
// "picPlayCtrlDis 3", "picPlayCtrlO 3" while hovered, "picPauseContinue"): 0–6 are 36 × 39, 7–9
// 34 × 34 pixels. Presses, hovers and clicks go to the transport buttons.
class PlayerButtons : public QWidget {
 public:
  PlayerButtons(editor::mainwindow::TransportButtons& transport, QWidget* parent)
      : QWidget(parent), transport_(transport) {
    setObjectName("picPlayCtrl");
    setFixedSize(7 * 36 + 3 * 34 + 9 * 4, 39);
    setMouseTracking(true);
  }
  static QRect ButtonRect(int i) {
    int x = 0;
    for (int k = 0; k < i; ++k) x += (k < 7 ? 36 : 34) + 4;
    return i < 7 ? QRect(x, 0, 36, 39) : QRect(x, 3, 34, 34);
  }
  static int ButtonAt(QPointF at) {
    for (int i = 0; i < 10; ++i)
      if (ButtonRect(i).contains(at.toPoint())) return i;
    return -1;
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    pressed_ = ButtonAt(e->position());
    if (pressed_ >= 0) transport_.MouseDown(pressed_, e->button() == Qt::RightButton ? 2 : 1);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const int i = ButtonAt(e->position());
    if (i < 0) {
      transport_.DrawPlayerNormCtrl();
      setToolTip({});
      return;
    }
    transport_.MouseMove(i);
    setToolTip(QString::fromStdString(transport_.ToolTip));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const int i = ButtonAt(e->position());
    // A click: the press and the release on one button.
    if (i >= 0 && i == pressed_) transport_.Click(i);
    pressed_ = -1;
  }
  void leaveEvent(QEvent*) override { transport_.DrawPlayerNormCtrl(); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& names = editor::core::MainWindow().picPlayCtrl;
    for (int i = 0; i < 10; ++i) {
      const std::string& name = names[static_cast<size_t>(i)];
      const bool disabled = name.rfind("picPlayCtrlDis", 0) == 0;
      const bool pauseContinue = name == editor::core::kPauseContinuePicture;
      const bool hover = name.rfind("picPlayCtrlO", 0) == 0;
      const QRectF r = QRectF(ButtonRect(i)).adjusted(0.5, 0.5, -0.5, -0.5);
      QLinearGradient g(r.topLeft(), r.bottomLeft());
      g.setColorAt(0, disabled ? QColor(62, 64, 68) : hover ? QColor(112, 124, 140) : QColor(86, 92, 102));
      g.setColorAt(1, disabled ? QColor(48, 50, 54) : hover ? QColor(70, 78, 90) : QColor(52, 56, 64));
      p.setPen(QColor(24, 25, 28));
      p.setBrush(g);
      p.drawRoundedRect(r, 5, 5);
      p.setPen(Qt::NoPen);
      p.setBrush(disabled ? QColor(100, 102, 106) : QColor(150, 220, 235));
      Glyph(p, pauseContinue ? 1 : i, r.center());
    }
  }

 private:
  editor::mainwindow::TransportButtons& transport_;
  int pressed_ = -1;

 public:

 private:
  // 0 reverse replay, 1 play selection, 2 play view, 3 play all, 4 replay, 5 pause, 6 stop,
  // 7 record, 8 loop, 9 U-turn.
  static void Glyph(QPainter& p, int i, QPointF c) {
    auto tri = [&](double dx, bool left) {
      QPainterPath path;
      const double s = left ? -1 : 1;
      path.moveTo(c.x() + dx - 5 * s, c.y() - 7);
      path.lineTo(c.x() + dx + 6 * s, c.y());
      path.lineTo(c.x() + dx - 5 * s, c.y() + 7);
      path.closeSubpath();
      p.drawPath(path);
    };
    switch (i) {
      case 0: tri(-2, true); p.drawRect(QRectF(c.x() + 6, c.y() - 7, 3, 14)); break;
      case 1: tri(1, false); break;
      case 2: tri(-1, true); break;
      case 3: tri(-3, false); tri(5, false); break;
      case 4: p.drawRect(QRectF(c.x() - 9, c.y() - 7, 3, 14)); tri(2, false); break;
      case 5: p.drawRect(QRectF(c.x() - 6, c.y() - 7, 4, 14)); p.drawRect(QRectF(c.x() + 2, c.y() - 7, 4, 14)); break;
      case 6: p.drawRect(QRectF(c.x() - 6, c.y() - 6, 12, 12)); break;
      case 7: p.drawEllipse(c, 7, 7); break;
      case 8: {
        QPen pen(p.brush().color(), 2.5);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 8, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(pen.color());
        tri(3, false);
        break;
      }
      default: {
        QPen pen(p.brush().color(), 2.5);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 7, c.y() - 7, 14, 14), 90 * 16, -270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(pen.color());
        QPainterPath head;
        head.moveTo(c.x() - 1, c.y() - 11);
        head.lineTo(c.x() + 4, c.y() - 7);
        head.lineTo(c.x() - 1, c.y() - 3);
        p.drawPath(head);
      }
    }
  }
};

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
  tabs_ = new FileTabsView(central);
  tabs_->setFixedHeight(static_cast<int>(std::lround(kTabStripTwips / 15.0)));
  layout->addWidget(tabs_);
  editor_ = new editor::editwindow::ui::WaveEditor_Frm(&model_, central);
  layout->addWidget(editor_, 1);
  panel_ = new QWidget(central);
  panel_->setObjectName("PicBottomPanel");
  panel_->setFixedHeight(static_cast<int>(std::lround(kPanelTwips / 15.0)));
  panel_->setAutoFillBackground(true);
  panel_->setPalette(pal);
  layout->addWidget(panel_);
  setCentralWidget(central);

  player_ = new PlayerButtons(transport_, panel_);
  bandLevels_ = new BandLevelsView(panel_);
  bandLevels_->hide();
  selectionLbl_ = PanelLabel(panel_, "SelectLbl");
  viewLbl_ = PanelLabel(panel_, "ViewLbl");
  formatLbl_ = PanelLabel(panel_, "FormatLbl");
  speedLbl_ = PanelLabel(panel_, "SpeedDispLbl");
  bottom_ = editor::controls::ui::MakeBottomPanelItems(panel_);
  for (QLabel* l : {bottom_.ProgressLbl, bottom_.StatusGuidsLbl}) {
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, kText);
    l->setPalette(lp);
  }

  editor_->OnCaption = [this](const std::string&) {
    UpdateTitle();
    tabs_->update();
  };
  editor_->OnReadOuts = [this] { RefreshPanel(); };
  model_.OnChange = [this] { RefreshPanel(); };
  model_.OnLayout = [this] { RefreshPanel(); };
  editor::core::MainWindow().OnChange = [this] { RefreshPanel(); };
  editor_->OnDropFile = [this](const std::string& path) { return model_.Drop({path}) == 1; };
}

QWidget* MotherFrm::PlayCtrl() { return player_; }
QWidget* MotherFrm::DispFrqVolPic() { return bandLevels_; }

MotherFrm::~MotherFrm() {
  editor::core::MainWindow().OnChange = {};
  editor::controls::ui::BindWheelZoom({});
}

void MotherFrm::Load() {
  // The wheel over the frame or its editing window zooms the current file around the sample
  // under the pointer's line in the first channel picture.
  editor::controls::ui::HookWindowWheel(this);
  editor::controls::ui::HookWindowWheel(editor_);
  editor::controls::ui::BindWheelZoom([this](QWidget*, int mode, QPointF global) {
    const QPointF at = editor_->Wave_Pic(1)->mapFromGlobal(global);
    editor::core::WheelZoomAtMouse(static_cast<int16_t>(mode), at.x());
  });
  model_.Load();
  model_.BindCommands();
  editor::mainwindow::ApplyPlayLoopState();
  editor::mainwindow::BindPlayPosTick();
  UpdateTitle();
  RefreshPanel();
}

void MotherFrm::UpdateTitle() {
  const std::string& caption = editor_->Caption;
  setWindowTitle(QString::fromStdString(caption.empty() ? model_.Caption : caption + " - " + model_.Caption));
}

void MotherFrm::RefreshPanel() {
  const int w = panel_->width();
  const double tpp = TwipsPerPixel();
  auto px = [tpp](double twips) { return static_cast<int>(std::lround(twips / tpp)); };
  player_->move(std::max(0, (w - player_->width()) / 2), 12);
  const auto& r = editor::display::WaveDisplay().ReadOuts;
  selectionLbl_->setText(QString("%1  %2 – %3   (%4)").arg(r.SelectLbl[3], r.SelectLbl[1], r.SelectLbl[2], r.SelectLbl[0]));
  viewLbl_->setText(QString("%1  %2 – %3   (%4)").arg(r.ViewLbl[3], r.ViewLbl[1], r.ViewLbl[2], r.ViewLbl[0]));
  formatLbl_->setText(QString::fromStdString(model_.FormatRate + "   " + model_.FormatBits + "   " + model_.FormatChannels));
  speedLbl_->setText(QString::fromStdString("Forward " + model_.SpeedDispLbl[1] + "    Reverse " + model_.SpeedDispLbl[2]));
  for (QLabel* l : {selectionLbl_, viewLbl_, formatLbl_, speedLbl_}) l->adjustSize();
  selectionLbl_->move(12, 8);
  viewLbl_->move(12, 30);
  // The band-level bars 400 twips from the right edge, shown while they clear the player by 500.
  const int barsLeft = w - bandLevels_->width() - px(400);
  bandLevels_->move(barsLeft, px(340));
  bandLevels_->setVisible(player_->x() + player_->width() + px(500) <= barsLeft);
  const int right = bandLevels_->isVisibleTo(panel_) ? barsLeft - 8 : w - 14;
  formatLbl_->move(std::max(0, right - formatLbl_->width()), 8);
  speedLbl_->move(std::max(0, right - speedLbl_->width()), 30);
  const QString guide = QString::fromStdString(editor::core::MainWindow().StatusGuidsLbl);
  if (bottom_.StatusGuidsLbl->text() != guide) bottom_.StatusGuidsLbl->setText(guide);
  bottom_.StatusGuidsLbl->move(px(100), px(1410));
  bottom_.StatusGuidsLbl->resize(std::max(100, w - px(200)), bottom_.StatusGuidsLbl->sizeHint().height());
  bottom_.ProgressLbl->move(px(100), px(1410));
  bottom_.ProgBarPic->move(px(1020), px(1410));
  player_->update();
}

double MotherFrm::TwipsPerPixel() const {
  if (twipsPerPixel_ > 0) return twipsPerPixel_;
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
  return 1440.0 / dpi;
}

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
  if (s & Qt::WindowMinimized) return Minimized;
  if (s & Qt::WindowMaximized) return Maximized;
  return Normal;
}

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
  const QRect g = WindowState() == Normal ? geometry() : normalGeometry();
  const double t = TwipsPerPixel();
  return {g.x() * t, g.y() * t, g.width() * t, g.height() * t};
}

void MotherFrm::SetGeometry(double left, double top, double width, double height) {
  const double t = TwipsPerPixel();
  setGeometry(static_cast<int>(std::lround(left / t)), static_cast<int>(std::lround(top / t)),
              static_cast<int>(std::lround(width / t)), static_cast<int>(std::lround(height / t)));
}

void MotherFrm::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  model_.Resize();
}

void MotherFrm::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) model_.Resize();
}

void MotherFrm::keyPressEvent(QKeyEvent* e) { editor_->HandleKey(e); }
void MotherFrm::keyReleaseEvent(QKeyEvent* e) { editor_->HandleKeyRelease(e); }

// The close handler decides; once it has shut the editor down the window closes.
void MotherFrm::closeEvent(QCloseEvent* e) {
  int32_t cancel = 0;
  if (!editor::mainwindow::ShutdownHasRun()) model_.QueryUnload(cancel);
  if (cancel != 0) {
    e->ignore();
    return;
  }
  e->accept();
}

void MotherFrm::dragEnterEvent(QDragEnterEvent* e) {
  if (!editor::editwindow::ui::FirstDroppedFile(e->mimeData()).empty()) e->acceptProposedAction();
}

void MotherFrm::dropEvent(QDropEvent* e) {
  std::vector<std::string> paths;
  for (const QUrl& url : e->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  const bool opened = model_.Drop(paths) == 1;
  e->setDropAction(opened ? Qt::CopyAction : Qt::IgnoreAction);
  e->setAccepted(opened);
}

}  // namespace editor::mainwindow::ui
