#pragma once
// Clicks on the rows of a skinned list box as the mouse would.
#include <QPointF>
#include <cmath>

#include "editor/controls/ui/ListBox.h"
#include "support/QtTestApp.h"

namespace qvtest {

// Presses and releases the left button in the middle of row Row (0 the first) of List: rows start
// 90 twips down, one line of the row font plus 15 twips apart. A row past the last is a press below
// the rows.
inline void ClickListRow(editor::controls::ui::ListBox* list, int row) {
  const double pitch = std::nearbyint(list->Logic().RowHeight()) + 15;
  auto* rows = list->List();
  const QPointF at(30, (90 + (row + 0.5) * pitch) / rows->TwipsPerPixel());
  SendMouse(rows, QEvent::MouseMove, at);
  SendMouse(rows, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(rows, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

}  // namespace qvtest
