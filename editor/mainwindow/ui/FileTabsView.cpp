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
  double TextWidth(const std::string& text) override {
    return QFontMetricsF(StripFont()).horizontalAdvance(QString::fromStdString(text)) * kTpp;
  }
  int32_t FoldFrameWidth() override { return view_->width(); }  // the row spans the window
  void DrawFileTabs() override { view_->update(); }
  void InitPlayCtrl() override { TransportButtons::InitPlayCtrl(); }

 private:
  FileTabsView* view_;
};

// Left of the tab strip's drawing area (pixels): after the left arrow when the arrows show.
int StripLeft() {
  return FileTabStrip.ArrowsShown ? Pic("Menuresfrm", "picLeftArrow").width() : 0;
}

}  // namespace

FileTabsView::FileTabsView(QWidget* parent) : QWidget(parent) {
  setObjectName("picFiletab");
  FileTabWindows::Install(std::make_unique<ViewWindow>(this));
}

FileTabsView::~FileTabsView() { FileTabWindows::Install(nullptr); }

void FileTabsView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(28, 29, 32));
  const FileTabStripState& t = FileTabStrip;
  const int left = StripLeft();
  const int right = t.ArrowsShown ? width() - Pic("Menuresfrm", "picRightArrow").width() : width();
  p.save();
  p.setClipRect(QRect(left, 0, right - left, height()));
  p.setFont(StripFont());
  double x = left + t.ScrollOffset / kTpp;
  for (int32_t i = 1; i <= t.TabCount; ++i) {
    const bool selected = i == t.Selected;
    const QImage& tab = Pic("MotherFrm", selected ? "picSelTab" : "picTab");
    const QImage& close = Pic("Menuresfrm", selected ? "picFileCloseSel" : "picFileClose");
    p.drawImage(QPointF(x, selected ? 1 : 0), tab);
    p.drawImage(QPointF(x + tab.width() - close.width() - (selected ? 11 : 7), 6), close);
    p.setPen(selected ? QColor(0, 0, 0) : QColor(255, 255, 255));
    p.drawText(QRectF(x + (selected ? 10 : 7), 0, tab.width() - close.width() - 16, height()),
               Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(t.Captions[static_cast<size_t>(i)]));
    x += tab.width();
  }
  p.restore();
  if (t.ArrowsShown) {
    const char* l = t.AtStart ? "picLeftArrowDis" : t.LeftHeld ? "picLeftArrowD" : "picLeftArrow";
    const char* r = t.AtEnd ? "picRightArrowDis" : t.RightHeld ? "picRightArrowD" : "picRightArrow";
    p.drawImage(0, 0, Pic("Menuresfrm", l));
    p.drawImage(right, 0, Pic("Menuresfrm", r));
  }
}

void FileTabsView::mousePressEvent(QMouseEvent* event) {
  FileTabStripState& t = FileTabStrip;
  const int x = static_cast<int>(event->position().x());
  const int tabWidth = Pic("MotherFrm", "picTab").width();
  if (t.ArrowsShown && x < StripLeft()) {
    t.LeftHeld = true;
    if (!t.AtStart) t.ScrollOffset = std::min(0.0, t.ScrollOffset + tabWidth * kTpp);
    DrawFileTabs();
    return;
  }
  if (t.ArrowsShown && x >= width() - Pic("Menuresfrm", "picRightArrow").width()) {
    t.RightHeld = true;
    if (!t.AtEnd)
      t.ScrollOffset = std::max(static_cast<double>(t.AvailableWidth) - t.TabCount * tabWidth * kTpp,
                                t.ScrollOffset - tabWidth * kTpp);
    DrawFileTabs();
    return;
  }
  const double inStrip = x - StripLeft() - t.ScrollOffset / kTpp;
  const int32_t entry = static_cast<int32_t>(std::floor(inStrip / tabWidth)) + 1;
  if (entry < 1 || entry > t.TabCount) return;
  const int32_t slot = t.Slots[static_cast<size_t>(entry)];
  editor::core::MonkSlot* s = editor::core::FindMonkSlot(slot);
  if (!s || s->SlotFree || !s->WavBox) return;
  t.Selected = entry;
  s->LastUsedStamp = ++editor::core::UseCounter;
  auto box = s->WavBox;
  box->MakeVisible();
  const double inTab = inStrip - (entry - 1) * tabWidth;
  const int closeLeft = tabWidth - Pic("Menuresfrm", "picFileCloseSel").width() - 11;
  if (inTab >= closeLeft) {
    editor::core::RunAction(kCloseTabItem);
    return;
  }
  RebuildFileFoldTabs();
  ScrollFileTabs();
  DrawFileTabs();
}

void FileTabsView::mouseReleaseEvent(QMouseEvent*) {
  FileTabStrip.LeftHeld = FileTabStrip.RightHeld = false;
  DrawFileTabs();
}

void FileTabsView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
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
    if (tab.Folded) continue;
    p.setPen(tab.Current ? QColor(255, 255, 0) : QColor(0, 0, 0));
    p.drawText(QRect(tab.Left + 10, 1, tab.Width - 12, height() - 1), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromStdString(tab.Caption));
  }
}

}  // namespace editor::mainwindow::ui
