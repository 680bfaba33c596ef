#pragma once
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <string_view>

#include "composer/engine/Records.h"

// The composer windows' pictures, each window's from its own store, and the composer's font.
namespace composer::songwindow::ui {

// The picture Key of the store of window Store ("MainFrm", "Msg1BtnFrm", …); an empty image when
// the store has no such key.
const QImage& StorePicture(std::string_view store, std::string_view key);
// Its pixel size (0 × 0 when missing).
QSize StorePictureSize(std::string_view store, std::string_view key);
// The place in its panel (pixels) the store gives a picture (0, 0 when it gives none).
QPoint StorePicturePlace(std::string_view store, std::string_view key);
// The mouse pointer an entry of the store carries (its hot spot); the arrow for the others.
QCursor StorePointer(std::string_view store, std::string_view key);

// A composer picture (32 × 32) as an image; white for none.
QImage PictureImage(const composer::engine::PicturePtr& picture);

// "Comic Sans MS" as the composer's windows use it (Comic Neue stands in), at Points.
QFont ComicFont(double points, bool bold = false);
// A white "Comic Sans MS" label at (Left, Top) pixels, sized to its text, giving pointer moves.
QLabel* WhiteLabel(QWidget* parent, const char* name, int left, int top, const QString& text, double points);

}  // namespace composer::songwindow::ui
