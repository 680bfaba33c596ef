#pragma once
#include <QLabel>
#include <QPixmap>
#include <string>
#include <string_view>

// Pieces the tune window and the beat chooser share.
namespace composer::tuneeditors::ui {

// A white "Comic Sans MS" label at (Left, Top) pixels, sized to its text, giving pointer moves.
QLabel* WhiteLabel(QWidget* parent, const char* name, int left, int top, const QString& text, double points);
// Sets a label's text and sizes it to it.
void SetText(QLabel* label, const std::string& text);
// Frame Frame (0, 1 or 10) of a picture grid's selection highlight from Store, its middle clear so
// the selected picture shows through.
QPixmap HighlightFrame(std::string_view store, int frame);

}  // namespace composer::tuneeditors::ui
