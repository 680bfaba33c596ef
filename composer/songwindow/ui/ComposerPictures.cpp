/*
 * Looks up the windows' pictures in the composer's skin stores and builds the font, labels and
 * images those windows share. The size, place and pointer look-ups return a neutral value for a
 * missing entry, so callers need not check for it first.
 */
#include "composer/songwindow/ui/ComposerPictures.h"

#include "composer/skins/ComposerSkins.h"

namespace composer::songwindow::ui {

const QImage& StorePicture(std::string_view store, std::string_view key) {
  return composer::skins::ComposerPicture(store, key);
}

QSize StorePictureSize(std::string_view store, std::string_view key) {
  const auto* entry = composer::skins::TryFindComposerSkin(store, key);
  return entry ? QSize(entry->widthPx, entry->heightPx) : QSize();
}

QPoint StorePicturePlace(std::string_view store, std::string_view key) {
  const auto* entry = composer::skins::TryFindComposerSkin(store, key);
  // Twips become whole pixels at 15 each, the rest being dropped: 3240 and 3250 both give 216.
  return entry ? QPoint(entry->leftTwips / 15, entry->topTwips / 15) : QPoint();
}

QCursor StorePointer(std::string_view store, std::string_view key) {
  const auto* entry = composer::skins::TryFindComposerSkin(store, key);
  return entry ? composer::skins::ComposerStore(store).Pointer(*entry) : QCursor(Qt::ArrowCursor);
}

QFont ComicFont(double points, bool bold) {
  QFont f;
  // Qt tries the families in this order and uses the first it finds.
  f.setFamilies({"Comic Neue", "Comic Sans MS"});
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QLabel* WhiteLabel(QWidget* parent, const char* name, int left, int top, const QString& text, double points) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(ComicFont(points));
  l->setStyleSheet("color: rgb(255, 255, 255); background: transparent;");
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->move(left, top);
  // Comes after the font is set, or the label would be measured in the default one.
  l->adjustSize();
  l->setMouseTracking(true);
  return l;
}

QImage PictureImage(const composer::engine::PicturePtr& picture) {
  QImage image(composer::engine::Picture::Size, composer::engine::Picture::Size, QImage::Format_RGB32);
  // Each pixel gets a full alpha byte; without a picture 0xFFFFFFFF, opaque white, is written.
  for (int y = 0; y < composer::engine::Picture::Size; ++y)
    for (int x = 0; x < composer::engine::Picture::Size; ++x)
      image.setPixel(x, y, 0xFF000000u | (picture ? picture->At(x, y) : 0xFFFFFFu));
  return image;
}

}  // namespace composer::songwindow::ui
