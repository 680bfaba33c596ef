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

// How a sheet is laid out: its heading (the count of pictures follows it), its width and the
// widest a picture is shown (wider ones are reduced to it), in pixels.
struct SheetLayout {
  QString title = "Skin pictures";
  QString legend = "name, width × height in pixels; small pictures magnified, wide ones reduced";
  int width = 1500;
  int widest = 700;
};

// Every picture with its name and pixel size, grouped by section, small pictures magnified.
QImage MakeContactSheet(const std::vector<SheetItem>& items, const SheetLayout& layout = {});

}  // namespace skingen
