/*
 * Builds a QFont from a family name, point size and bold flag; Qt tries the listed families in
 * order.
 */
#include "editor/controls/skins/SkinFont.h"

#include <QStringList>

namespace editor::controls::skins {

QFont SkinFont(const FontSpec& spec) {
  QFont f;
  const QString family = QString::fromStdString(spec.family);
  // Case is ignored, so "ARIAL" gets the same substitute as "Arial".
  if (family.compare("Arial", Qt::CaseInsensitive) == 0)
    f.setFamilies({"Liberation Sans", "Arial"});
  else if (family.compare("Verdana", Qt::CaseInsensitive) == 0 || family.compare("Tahoma", Qt::CaseInsensitive) == 0)
    f.setFamilies({"DejaVu Sans", family});
  else
    f.setFamilies({family});
  f.setPointSizeF(spec.points);
  f.setBold(spec.bold);
  return f;
}

}  // namespace editor::controls::skins
