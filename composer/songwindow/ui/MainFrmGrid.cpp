// The song window's grid: drawing the steps of the grid drawing, the mouse on the grid, scrolling.
#include <QPainter>
#include <algorithm>

#include "composer/engine/Globals.h"
#include "composer/songwindow/GridGeometry.h"
#include "composer/songwindow/HelpClues.h"
#include "composer/songwindow/RaisedBevel.h"
#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/MainFrm.h"
#include "composer/songwindow/ui/MessageRoutines.h"
#include "composer/songwindow/ui/SongWindowHooks.h"

namespace composer::songwindow::ui {

namespace {

using composer::engine::OpenSong;
// Store name for the pictures and pointers used on the grid.
constexpr const char* kStore = "MainFrm";

// These two are passed as callbacks to the drawing functions, which ask for picture sizes by name
// while they lay out the grid.
double StoreWidth(const std::string& name) { return StorePictureSize(kStore, name).width(); }
double StoreHeight(const std::string& name) { return StorePictureSize(kStore, name).height(); }

}  // namespace

// Takes a fresh snapshot of scroll position, grid size and song size. It is a copy, so changes
// made to it must be written back, as DrawTracksAll does.
GridView MainFrm::View() const {
  GridView v;
  v.FirstVisibleTrack = FirstVisibleTrack;
  v.FirstVisibleSlot = FirstVisibleSlot;
  v.Width = TrackPic->width();
  v.Height = TrackPic->height();
  v.TrackCount = OpenSong.TrackCount;
  v.SlotsPerTrack = OpenSong.SlotsPerTrack;
  return v;
}

// Paints the listed steps strictly in order, so later ones cover earlier ones. It only changes the
// two canvases; the callers ask the widgets to repaint.
void MainFrm::RunDrawing(const GridDrawing& drawing) {
  QPainter grid(&TrackPic->Canvas());
  QPainter titles(&TrackTitlePic->Canvas());
  const QColor back(QRgb(0xFF000000u | kGridBackColour));
  const QFont gridFont = ComicFont(9.75);
  const QFont titleFont = ComicFont(9.75, true);
  for (const GridOp& op : drawing.ops) {
    QPainter& p = op.surface == GridOp::Surface::Grid ? grid : titles;
    switch (op.kind) {
      case GridOp::Kind::Clear:
        if (op.surface == GridOp::Surface::Grid) {
          p.fillRect(QRect(QPoint(0, 0), TrackPic->Canvas().size()), back);
        } else {
          p.fillRect(QRect(QPoint(0, 0), TrackTitlePic->Canvas().size()), QColor(196, 220, 236));
          const QImage& bg = StorePicture(kStore, "TrackTitlePic");
          // The null test also keeps the tiling loops finite: a null image is 0 wide and 0 high,
          // and the steps would never advance.
          if (!bg.isNull())
            for (int x = 0; x < TrackTitlePic->width(); x += bg.width())
              for (int y = 0; y < TrackTitlePic->height(); y += bg.height()) p.drawImage(x, y, bg);
        }
        break;
      case GridOp::Kind::Fill:
        p.fillRect(QRectF(op.x, op.y, op.w, op.h), back);
        break;
      case GridOp::Kind::Picture: {
        const QImage& pic = StorePicture(kStore, op.picture);
        // A missing picture skips this one step; the break leaves the switch, and the remaining
        // steps are still drawn.
        if (pic.isNull()) break;
        // Cuts off the right part of the source. With a fraction of 0.5, a picture 40 wide gives
        // its left 20 pixels, which are then fitted into the target rectangle.
        const QRectF source(0, 0, pic.width() * op.sourceFraction, pic.height());
        p.drawImage(QRectF(op.x, op.y, op.w, op.h), pic, source);
        break;
      }
      case GridOp::Kind::TunePicture: {
        // Tracks are numbered from 1 and used directly as index, so 0 is refused along with
        // numbers past the end of the list.
        if (op.track < 1 || static_cast<size_t>(op.track) >= OpenSong.Tracks.size()) break;
        p.drawImage(QRectF(op.x, op.y, op.w, op.h),
                    PictureImage(RaisedBevelPicture(OpenSong.Tracks[static_cast<size_t>(op.track)].Tune.Picture)));
        break;
      }
      case GridOp::Kind::Line:
        p.setPen(Qt::black);
        p.drawLine(QPointF(op.x, op.y), QPointF(op.x2, op.y2));
        break;
      case GridOp::Kind::Text: {
        p.setFont(op.surface == GridOp::Surface::Grid ? gridFont : titleFont);
        p.setPen(op.surface == GridOp::Surface::Grid ? QColor(Qt::black) : palette().color(QPalette::WindowText));
        // drawText wants the baseline while op.y is the top of the text: top 10 with an ascent of
        // 12 draws at 22. The font must be set before its metrics are read.
        p.drawText(QPointF(op.x, op.y + p.fontMetrics().ascent()), QString::fromStdString(op.text));
        break;
      }
    }
  }
}

void MainFrm::DrawTrackTop() {
  GridDrawing d;
  // The full qualification is needed, since the member of the same name hides the free function.
  // The other two drawing methods do the same.
  composer::songwindow::DrawTrackTop(d, View(), StoreWidth, StoreHeight);
  RunDrawing(d);
}

// Redraws a single row on both canvases but schedules a repaint of the titles only; a caller that
// changed the grid part must also update TrackPic, as OnGridPress does.
void MainFrm::DrawTrackOne(int32_t track) {
  GridDrawing d;
  composer::songwindow::DrawTrackOne(d, track, View(), {double(TrackTitlePic->width()), double(TrackTitlePic->height())},
                                     StoreWidth);
  VisibleRows = d.VisibleRows;
  RunDrawing(d);
  TrackTitlePic->update();
}

// Redraws everything and then brings scroll bars, add buttons and the label into line with the new
// layout.
void MainFrm::DrawTracksAll() {
  GridView v = View();
  lastDrawing_ = composer::songwindow::DrawTracksAll(
      v, {double(TrackTitlePic->width()), double(TrackTitlePic->height())}, StoreWidth, StoreHeight);
  // The drawing may correct the first visible track and slot in the view, so they are copied back
  // before anything else reads them.
  FirstVisibleTrack = v.FirstVisibleTrack;
  FirstVisibleSlot = v.FirstVisibleSlot;
  // With no tracks the former row count is kept.
  if (OpenSong.TrackCount > 0) VisibleRows = lastDrawing_.VisibleRows;
  RunDrawing(lastDrawing_);
  TrackPic->update();
  TrackTitlePic->update();
  // Ranges; a maximum below the value moves it, which draws once more.
  const auto& vr = lastDrawing_.vertical;
  if (TrackVScroll->maximum() != vr.maximum) TrackVScroll->setMaximum(vr.maximum);
  TrackVScroll->setEnabled(vr.enabled);
  if (TrackHScroll->maximum() != lastDrawing_.horizontal.maximum) TrackHScroll->setMaximum(lastDrawing_.horizontal.maximum);
  if (auto* add = Buttons().Button("TrackAddBtn")) add->move(12, lastDrawing_.TrackAddBtnTop);
  TrackTopLbl->move(TrackTopLbl->x(), lastDrawing_.TrackTopLblTop);
  if (auto* rec = Buttons().Button("TrackAddRecBtn")) rec->move(12, lastDrawing_.TrackAddRecBtnTop);
  // The rows may have moved, so anything placed over a particular row or slot is taken away until
  // the pointer moves again.
  HideTrackHoverButtons();
  TrackLocatShp->hide();
}

void MainFrm::ScrollTo() {
  FirstVisibleSlot = TrackHScroll->value();
  FirstVisibleTrack = TrackVScroll->value();
  DrawTracksAll();
}

void MainFrm::OnGridPress(Qt::MouseButton button, QPointF pos) {
  const GridPress p = Painter.Press(GridTool, button == Qt::LeftButton, pos.x(), pos.y(), View());
  switch (p.kind) {
    case GridPress::Kind::Nothing:
      return;
    case GridPress::Kind::Painted:
      // Pressing where nothing changes costs no redraw. The timer below depends on the drag alone
      // and starts either way.
      if (p.slotChanged) {
        DrawTrackTop();
        DrawTrackOne(p.track);
        TrackPic->update();
      }
      if (p.dragStarted) TrackTitlePlayTimer().SetEnabled(true);
      return;
    case GridPress::Kind::PlaySong:
      if (Hooks().PlaySongFromSlot) Hooks().PlaySongFromSlot(p.slot);
      return;
    case GridPress::Kind::PlayTrack:
      if (Hooks().PlayTrackFromSlot) Hooks().PlayTrackFromSlot(p.track, p.slot);
      return;
  }
}

void MainFrm::OnGridMove(QPointF pos) {
  HideTrackHoverButtons();
  const DragState& drag = Painter.drag;
  // A drag stays on the track where it began: after a press at y 40, moving down to y 200 still
  // reads the row at 40.
  const double y = drag.PaintDragOn ? drag.DragDownY : pos.y();
  const GridHover h = HoverOverGrid(pos.x(), y, View(), drag.PaintDragOn, drag.DragTrack);
  switch (h.pointer) {
    case GridHover::Pointer::PlayTool: TrackPic->setCursor(StorePointer(kStore, "PlayToolBtnMouseIcon")); break;
    case GridHover::Pointer::GridTool: TrackPic->setCursor(gridToolIcon_); break;
    case GridHover::Pointer::Default: TrackPic->unsetCursor(); break;
  }
  ShowHelpClue(h.clue);
  TrackMouPosLbl->setText(QString::fromStdString(h.readOut));
  // When the locator is kept, neither its place nor the flag changes.
  if (!h.locatorKept) {
    LocatorShown = h.locatorShown;
    if (h.locatorShown) {
      const QColor c(QRgb(0xFF000000u | h.locatorColour));
      TrackLocatShp->setStyleSheet(QString("border: 1px dotted %1; background: transparent;").arg(c.name()));
      TrackLocatShp->move(h.locatorLeft, h.locatorTop);
    }
  }
  // Set on every move, because DrawTracksAll hides the shape without clearing LocatorShown.
  TrackLocatShp->setVisible(LocatorShown);
  if (!drag.PaintDragOn) return;
  // Only x is passed on, since the drag already knows its track. A true result means slots changed
  // and that row needs drawing.
  if (Painter.Move(GridTool, pos.x(), View())) {
    DrawTrackTop();
    DrawTrackOne(drag.DragTrack);
    TrackPic->update();
  }
}

}  // namespace composer::songwindow::ui
