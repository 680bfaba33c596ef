#pragma once

class QWidget;

namespace platform::ui {

// Installs the Qt Widgets message presenter, pop-up menus, common dialogs and pointer service.
// Call once after the QApplication exists.
void InstallWidgetServices();

// Owner window for message boxes and dialogs (the main window once it exists); may be null.
void SetOwnerWindow(QWidget* owner);
QWidget* OwnerWindow();

// Twips to pixels at the logical DPI of Widget's screen (the primary screen for null).
int TwipsToPixelsX(double twips, const QWidget* widget = nullptr);
int TwipsToPixelsY(double twips, const QWidget* widget = nullptr);

}  // namespace platform::ui
