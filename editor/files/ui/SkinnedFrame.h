#pragma once
// The parts the frameless skinned file dialogs share: the drag strip over the title area with
// the close box at its right, and a column of skinned push buttons.
#include <QLabel>
#include <initializer_list>
#include <utility>

#include "editor/controls/ui/PushButtons.h"

namespace editor::files::ui {

struct FrameChrome {
  QLabel* lbldrag;                                  // drags the window by the pointer's travel
  editor::controls::ui::WinClosebtn* WinClosebtn1;  // the close box, top right
};
// Adds both to Window (its size already set); raise them once the other controls exist.
FrameChrome AddFrameChrome(QWidget* window);

// Skinned buttons named "btn" + caption, 100 × 25 pixels, 32 pixels apart downwards from (X, Y).
void AddButtonColumn(QWidget* parent, int x, int y,
                     std::initializer_list<std::pair<editor::controls::ui::userButton**, const char*>> buttons);

}  // namespace editor::files::ui
