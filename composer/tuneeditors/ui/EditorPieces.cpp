#include "composer/tuneeditors/ui/EditorPieces.h"

#include <QPainter>

#include "composer/songwindow/ui/ComposerPictures.h"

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

QPixmap HighlightFrame(std::string_view store, int frame) {
  QImage image = StorePicture(store, "BlinkSelectBakImg(" + std::to_string(frame) + ")")
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(5, 5, 32, 32, Qt::transparent);
  return QPixmap::fromImage(image);
}

}  // namespace composer::tuneeditors::ui
