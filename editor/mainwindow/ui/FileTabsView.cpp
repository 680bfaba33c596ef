/*
 * Draws the file-tab strip and the fold-tab row from state that the tab procedures keep elsewhere,
 * and feeds the strip's mouse events to FileTabMouse. FileTabsView installs a ViewWindow through
 * which those procedures measure the strip and ask for a redraw, so a change of tabs comes back
 * here as a repaint. The procedures and the mouse model work in twips while Qt works in pixels, so
 * positions are multiplied by kTpp on the way out and divided by it on the way in. The fold-tab
 * row is the exception and is in pixels throughout.
 */
#include "editor/mainwindow/ui/FileTabsView.h"

#include "editor/mainwindow/TransportButtons.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "editor/controls/skins/SkinFont.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/core/CommandActions.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/mainwindow/FileTabs.h"
#include "editor/store/document/QvWavBoxClass.h"

namespace editor::mainwindow::ui {

namespace {

using editor::controls::FontSpec;
using editor::controls::skins::Menuresfrm;
using editor::controls::skins::SkinFont;
using editor::controls::skins::StoreNamed;

constexpr double kTpp = FileTabsView::kTwipsPerPixel;

const QImage& Pic(const char* store, const char* name) { return StoreNamed(store).Picture(name); }

QFont StripFont() { return SkinFont(FontSpec{"Arial", 8.25, false}); }

// The strip as the tab procedures see it through this widget.
class ViewWindow final : public FileTabWindow {
 public:
  explicit ViewWindow(FileTabsView* view) : view_(view) {}
  int32_t MainWindowWidth() override { return static_cast<int32_t>(std::lround(view_->width() * kTpp)); }
  int32_t ArrowWidth() override { return static_cast<int32_t>(Pic("Menuresfrm", "picLeftArrow").width() * kTpp); }
  int32_t TabWidth() override { return static_cast<int32_t>(Pic("MotherFrm", "picTab").width() * kTpp); }
  int32_t SelCloseWidth() override { return static_cast<int32_t>(Pic("Menuresfrm", "picFileCloseSel").width() * kTpp); }
  int32_t CloseWidth() override { return static_cast<int32_t>(Pic("Menuresfrm", "picFileClose").width() * kTpp); }
  int32_t CloseHeight() override { return static_cast<int32_t>(Pic("Menuresfrm", "picFileClose").height() * kTpp); }
  double TextWidth(const std::string& text) override {
    return QFontMetricsF(StripFont()).horizontalAdvance(QString::fromStdString(text)) * kTpp;
  }
  // In pixels, unlike the other widths here, to match FoldTabsView, which uses each tab's Left and
  // Width unscaled.
  int32_t FoldFrameWidth() override { return view_->width(); }  // the row spans the window
  void DrawFileTabs() override { view_->update(); }
  void InitPlayCtrl() override { TransportButtons::InitPlayCtrl(); }

 private:
  FileTabsView* view_;
};

int ArrowPixels() { return Pic("Menuresfrm", "picLeftArrow").width(); }

}  // namespace

FileTabsView::FileTabsView(QWidget* parent) : QWidget(parent) {
  setObjectName("picFiletab");
  setMouseTracking(true);
  FileTabWindows::Install(std::make_unique<ViewWindow>(this));
  marker_ = new QWidget(this);
  marker_->setObjectName("picFileTabDrag");
  // The marker lies over the tabs, so it lets the pointer through to the strip.
  marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
  marker_->setAutoFillBackground(true);
  QPalette pal = marker_->palette();
  pal.setColor(QPalette::Window, QColor(255, 0, 0));  // &H000000FF&
  marker_->setPalette(pal);
  // 90 by 180 twips, which is 6 by 12 pixels.
  marker_->setFixedSize(static_cast<int>(std::lround(90 / kTpp)), static_cast<int>(std::lround(180 / kTpp)));
  marker_->hide();
}

// The installed ViewWindow keeps a plain pointer to this widget, so it has to go before the widget
// does.
FileTabsView::~FileTabsView() { FileTabWindows::Install(nullptr); }

void FileTabsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(28, 29, 32));
  const FileTabStripState& t = FileTabStrip;
  // The tabs end where the two arrows begin; the clip keeps a half-scrolled tab from showing under
  // them.
  const int right = t.ArrowsShown ? width() - 2 * ArrowPixels() : width();
  p.save();
  p.setClipRect(QRect(0, 0, right, height()));
  p.setFont(StripFont());
  // A negative offset moves the tabs to the left: -1500 twips starts the first one at pixel -100.
  double x = t.ScrollOffset / kTpp;
  for (int32_t i = 1; i <= t.TabCount; ++i) {
    const bool selected = i == t.Selected;
    const QImage& tab = Pic("MotherFrm", selected ? "picSelTab" : "picTab");
    const QImage& close = Pic("Menuresfrm", selected ? "picFileCloseSel" : "picFileClose");
    p.drawImage(QPointF(x, selected ? 1 : 0), tab);
    // The close box where the mouse finds it: its right edge 170 (selected) or 100 twips before
    // the tab's right edge, its top 95 twips down.
    const double closeRight = x + tab.width() - (selected ? 170 : 100) / kTpp;
    p.drawImage(QPointF(closeRight - close.width(), 95 / kTpp), close);
    p.setPen(selected ? QColor(0, 0, 0) : QColor(255, 255, 255));
    p.drawText(QRectF(x + (selected ? 10 : 7), 0, tab.width() - close.width() - 16, height()),
               Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(t.Captions[static_cast<size_t>(i)]));
    x += tab.width();
  }
  // Lifts the clip, which would otherwise cut the arrows away.
  p.restore();
  if (t.ArrowsShown) {
    // The disabled picture wins over the held one, so an arrow held down until the strip reaches
    // its end turns grey.
    const char* l = t.AtStart ? "picLeftArrowDis" : t.LeftHeld ? "picLeftArrowD" : "picLeftArrow";
    const char* r = t.AtEnd ? "picRightArrowDis" : t.RightHeld ? "picRightArrowD" : "picRightArrow";
    p.drawImage(right, 0, Pic("Menuresfrm", l));
    p.drawImage(right + ArrowPixels(), 0, Pic("Menuresfrm", r));
  }
}

// With a width of 800 and arrows 16 pixels wide, 0 to 767 are the tabs, 768 to 783 the left arrow
// and 784 onwards the right one.
int FileTabsView::ArrowAt(double x) const {
  if (!FileTabStrip.ArrowsShown) return 0;
  const int right = width() - 2 * ArrowPixels();
  if (x < right) return 0;
  return x < right + ArrowPixels() ? 1 : 2;
}

void FileTabsView::ShowMarker() {
  marker_->setVisible(mouse_.DragMarkerVisible);
  if (mouse_.DragMarkerVisible)
    marker_->move(static_cast<int>(std::lround(mouse_.DragMarkerLeft / kTpp)),
                  static_cast<int>(std::lround((height() - marker_->height()) / 2.0)));
}

void FileTabsView::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 0;
  if (const int arrow = ArrowAt(at.x())) {
    if (button == 1) {
      // Remembered so that the release stops this arrow wherever the pointer is by then.
      heldArrow_ = arrow;
      mouse_.ArrowDown(arrow);
    }
    // A press on an arrow ends here whatever the button, so it cannot reach a tab that the arrow
    // covers.
    return;
  }
  if (button == 0) return;
  mouse_.MouseDown(button, at.x() * kTpp, at.y() * kTpp);
  ShowMarker();
}

void FileTabsView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // Moves over the arrows are ignored unless a tab is being dragged, so a drag can pass over them
  // without losing its marker. While an arrow is held, moves do nothing.
  if (heldArrow_ == 0 && (ArrowAt(at.x()) == 0 || mouse_.IsTabDragging)) {
    mouse_.MouseMove(at.x() * kTpp, at.y() * kTpp);
    setToolTip(QString::fromStdString(mouse_.ToolTip));
    ShowMarker();
  }
}

void FileTabsView::mouseReleaseEvent(QMouseEvent* event) {
  if (heldArrow_ != 0) {
    mouse_.ArrowUp(heldArrow_);
    heldArrow_ = 0;
    return;
  }
  mouse_.MouseUp(event->position().x() * kTpp, event->position().y() * kTpp);
  ShowMarker();
}

void FileTabsView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A new width can change how far the strip may scroll, so the scroll state is worked out before
  // the redraw.
  ScrollFileTabs();
  DrawFileTabs();
}

FoldTabsView::FoldTabsView(QWidget* parent) : QWidget(parent) { setObjectName("FileFramePic"); }

void FoldTabsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(46, 47, 51));
  p.setFont(SkinFont(FontSpec{"Arial", 8.25, false}));
  for (const FoldTab& tab : FileFoldTabs) {
    const QRect r(tab.Left, 1, tab.Width, height() - 1);
    p.fillRect(r, QColor(120, 122, 128));
    p.drawImage(tab.Left, 1, Pic("MotherFrm", tab.Folded ? "FileFrameImg1" : "FileFrameImg0"));
    // A folded tab is only its edge picture, with no room for a caption.
    if (tab.Folded) continue;
    p.setPen(tab.Current ? QColor(255, 255, 0) : QColor(0, 0, 0));
    p.drawText(QRect(tab.Left + 10, 1, tab.Width - 12, height() - 1), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromStdString(tab.Caption));
  }
}

}  // namespace editor::mainwindow::ui
