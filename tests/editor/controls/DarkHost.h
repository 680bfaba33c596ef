#pragma once
#include <QWidget>
#include <memory>

namespace qvtest {

// A window in the dialogs' grey (RGB 65, 65, 65) for placing skinned controls in a test and
// grabbing them as the dialogs would show them.
inline std::unique_ptr<QWidget> DarkHostWindow(QSize size) {
  auto window = std::make_unique<QWidget>();
  window->setObjectName("host");
  window->setStyleSheet("QWidget#host { background: rgb(65, 65, 65); }");
  window->setAttribute(Qt::WA_StyledBackground, true);
  window->resize(size);
  return window;
}

}  // namespace qvtest
