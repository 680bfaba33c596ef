/*
 * Small builders and helpers for Qt widgets, called by the windows that own those widgets. Labels
 * and buttons get mouse tracking, so they send pointer moves even with no button held. The picture
 * grid pieces work together: GridHighlight makes the label, HighlightFrame supplies its pictures,
 * and FollowGridScroll turns scroll bar moves into a new first row and a redraw.
 */
#include "composer/tuneeditors/ui/EditorPieces.h"

#include <QPainter>

#include "composer/songwindow/ui/ComposerPictures.h"
#include "composer/songwindow/ui/EventGuard.h"

namespace composer::tuneeditors::ui {

using composer::songwindow::ui::ComicFont;
using composer::songwindow::ui::StorePicture;

QLabel* TextLabel(QWidget* parent, const char* name, int left, int top, const QString& text, double points,
                  const char* style) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(ComicFont(points));
  if (*style) l->setStyleSheet(style);
  l->move(left, top);
  l->adjustSize();
  l->setMouseTracking(true);
  return l;
}

QPushButton* CommandButton(QWidget* parent, const char* name, const char* caption, QRect place, double points,
                           bool bold) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFont(ComicFont(points, bold));
  b->setGeometry(place);
  b->setAutoDefault(false);
  b->setMouseTracking(true);
  return b;
}

void SetUpOlderWindow(QWidget& window, const char* name, const char* caption, int w, int h) {
  window.setObjectName(name);
  window.setWindowTitle(caption);
  window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window.setFixedSize(w, h);
  window.setAutoFillBackground(true);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, QColor(196, 220, 236));
  window.setPalette(pal);
  window.setMouseTracking(true);
}

void SetText(QLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
  label->adjustSize();
}

QLabel* GridHighlight(QWidget* grid) {
  auto* l = new QLabel(grid);
  l->setObjectName("BlinkSelectImg");
  l->resize(42, 42);
  l->setMouseTracking(true);
  return l;
}

// The connection keeps references to Updating and FirstShownRow, not copies, so both must live as
// long as Owner and Bar stay connected. Refresh is copied into it.
void FollowGridScroll(QObject* owner, QScrollBar* bar, const bool& updating, int32_t& firstShownRow,
                      std::function<void()> refresh) {
  QObject::connect(bar, &QScrollBar::valueChanged, owner, [&updating, &firstShownRow, refresh](int value) {
    if (updating) return;
    composer::songwindow::ui::Guarded([&] {
      firstShownRow = value;
      refresh();
    });
  });
}

QPixmap HighlightFrame(std::string_view store, int frame) {
  // The format needs an alpha channel, or clearing could not leave transparent pixels.
  QImage image = StorePicture(store, "BlinkSelectBakImg(" + std::to_string(frame) + ")")
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  // Clears pixels 5 to 36 each way, leaving a 5 pixel rim of the 42 x 42 label around a 32 x 32
  // picture.
  p.fillRect(5, 5, 32, 32, Qt::transparent);
  return QPixmap::fromImage(image);
}

}  // namespace composer::tuneeditors::ui
