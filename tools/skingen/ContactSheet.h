#pragma once
#include <QImage>
#include <QString>
#include <vector>

namespace skingen {

// One picture on the contact sheet.
struct SheetItem {
  QString section;  // "ResourceFrm · Frame9 Button"
  QString name;
  QImage picture;
  bool pointer = false;  // drawn over a checkerboard with its hot spot marked
  int hotX = 0, hotY = 0;
};

// Every picture with its name and pixel size, grouped by section, small pictures magnified.
QImage MakeContactSheet(const std::vector<SheetItem>& items, int width = 1500);

}  // namespace skingen
