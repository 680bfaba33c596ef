#pragma once
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "composer/songwindow/ui/ComposerPictures.h"

// Pieces the tune windows and the beat chooser share.
namespace composer::tuneeditors::ui {

using composer::songwindow::ui::WhiteLabel;
// A "Comic Sans MS" label of the window's text colour (or Style's) at (Left, Top), sized to its text,
// giving pointer moves.
QLabel* TextLabel(QWidget* parent, const char* name, int left, int top, const QString& text, double points,
                  const char* style = "");
// A plain push button in "Comic Sans MS" at Place, not the default button, giving pointer moves.
QPushButton* CommandButton(QWidget* parent, const char* name, const char* caption, QRect place, double points,
                           bool bold = false);
// Sets up one of the older windows: a fixed dialog of W x H pixels without minimise and maximise
// boxes, with the background colour (196, 220, 236), tracking the mouse.
void SetUpOlderWindow(QWidget& window, const char* name, const char* caption, int w, int h);
// Sets a label's text and sizes it to it.
void SetText(QLabel* label, const std::string& text);
// The blinking selection highlight of a picture grid: a 42 x 42 label on Grid, giving pointer moves.
QLabel* GridHighlight(QWidget* grid);
// A picture grid's scroll bar moving FirstShownRow and redrawing the grid with Refresh, but while
// Updating is raised (the grid setting the bar itself).
void FollowGridScroll(QObject* owner, QScrollBar* bar, const bool& updating, int32_t& firstShownRow,
                      std::function<void()> refresh);
// Frame Frame (0, 1 or 10) of a picture grid's selection highlight from Store, its middle clear so
// the selected picture shows through.
QPixmap HighlightFrame(std::string_view store, int frame);

}  // namespace composer::tuneeditors::ui
