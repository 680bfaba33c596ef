#include "composer/tuneeditors/ui/EditorPieces.h"

#include <QPainter>

#include "composer/songwindow/ui/ComposerPictures.h"

namespace composer::tuneeditors::ui {

using composer::songwindow::ui::ComicFont;
using composer::songwindow::ui::StorePicture;

QLabel* WhiteLabel(QWidget* parent, const char* name, int left, int top, const QString& text, double points) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(ComicFont(points));
  l->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->move(left, top);
  l->adjustSize();
  l->setMouseTracking(true);
  return l;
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
