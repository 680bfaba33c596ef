#pragma once
class QWidget;

namespace platform::ui {

// Moves the top-level Window so that it is centred over Owner (where it was, when hidden since;
// over the window's screen when Owner is null or was never shown), then within the available area of that screen: a window larger than the area keeps
// its top-left corner inside it. The window's frame size as it will show is used.
void CentreOver(QWidget& window, const QWidget* owner);

}  // namespace platform::ui
