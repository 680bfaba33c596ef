#pragma once
#include <memory>

class QWidget;

namespace platform::ui {

class PopupMenuService;

// Installs the Qt Widgets message presenter, pop-up menus, common dialogs, pointer service and
// clipboard.
// Call once after the QApplication exists.
void InstallWidgetServices();
// The Qt Widgets pop-up menus alone (a real menu among other services).
std::unique_ptr<PopupMenuService> MakeWidgetPopupMenus();

// Owner window for message boxes and dialogs (the main window once it exists); may be null.
void SetOwnerWindow(QWidget* owner);
QWidget* OwnerWindow();

// Twips to pixels at the logical DPI of Widget's screen (the primary screen for null).
int TwipsToPixelsX(double twips, const QWidget* widget = nullptr);
int TwipsToPixelsY(double twips, const QWidget* widget = nullptr);

// Places Widget at Left, Top (twips, in its parent) with the size Width × Height (twips); a Width
// of 0 keeps the widget's own size hint instead. Converted at the DPI of Widget's screen.
void PlaceTwips(QWidget* widget, int leftTwips, int topTwips, int widthTwips = 0, int heightTwips = 0);

}  // namespace platform::ui
