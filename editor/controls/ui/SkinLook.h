#pragma once
#include <QColor>
#include <QPalette>

namespace editor::controls::ui {

// The skin's colours for everything the skin pictures do not draw: windows RGB(65, 65, 65) with
// text RGB(204, 204, 204), value boxes RGB(97, 97, 97) behind RGB(204, 204, 204), the orange
// selection, and disabled text that stays readable (at least 4.5:1 on the window grey) while
// clearly dimmer than enabled text.
QPalette SkinPalette();

// The disabled caption colour of the skinned controls on the dialogs' grey.
inline const QColor kDisabledCaption{175, 175, 175};

// The tip windows' band behind their check boxes and the one colour of every caption on it.
inline const QColor kGuideBand{48, 62, 78};
inline const QColor kGuideCaption{236, 236, 236};

// Sets the application's style and palette from the skin, so message boxes, file dialogs,
// plain-style dialogs and every standard control match the skinned windows. The editor's start-up
// calls it once, after the application exists and before any window is made.
void ApplySkinLook();

}  // namespace editor::controls::ui
