/*
 * Gives a window its drag strip and close box, and stacks skinned push buttons in a column, all at
 * fixed pixel offsets.
 */
#include "editor/files/ui/SkinnedFrame.h"

#include "platform/ui/widgets/TitleDrag.h"

namespace editor::files::ui {

FrameChrome AddFrameChrome(QWidget* window) {
  FrameChrome c;
  c.lbldrag = new QLabel(window);
  c.lbldrag->setObjectName("lbldrag");
  c.lbldrag->setAttribute(Qt::WA_TranslucentBackground);
  // The width must be final by now: in a window 400 wide the strip ends at 366 and the close box
  // spans 369 to 396.
  c.lbldrag->setGeometry(0, 0, window->width() - 34, 25);
  new platform::ui::TitleDrag(c.lbldrag);
  c.WinClosebtn1 = new editor::controls::ui::WinClosebtn(window);
  c.WinClosebtn1->setObjectName("WinClosebtn1");
  c.WinClosebtn1->setGeometry(window->width() - 31, 3, 27, 20);
  return c;
}

void AddButtonColumn(QWidget* parent, int x, int y,
                     std::initializer_list<std::pair<editor::controls::ui::userButton**, const char*>> buttons) {
  for (const auto& [slot, caption] : buttons) {
    auto* b = new editor::controls::ui::userButton(parent);
    b->setObjectName(QString("btn") + caption);
    b->setGeometry(x, y, 100, 25);
    b->Update(caption);
    *slot = b;
    // Leaves 7 pixels between buttons 25 high.
    y += 32;
  }
}

}  // namespace editor::files::ui
