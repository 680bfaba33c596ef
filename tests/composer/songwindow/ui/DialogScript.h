#pragma once
#include <QDialog>
#include <QLabel>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qvtest {

// Answers the composer's modal windows in order: each shown window's caption and notes are
// recorded ("<caption>: <note 1> / <note 2>"), then the next scripted step acts on it; with no
// step left the window is closed.
struct DialogScript {
  std::deque<std::function<void(QDialog&)>> steps;
  std::vector<std::string> notes;

  void Then(std::function<void(QDialog&)> step) { steps.push_back(std::move(step)); }
  void Run(QDialog& d) {
    std::string text;
    for (const QLabel* l : d.findChildren<QLabel*>())
      if (l->objectName().startsWith("NoteLbl") && !l->text().isEmpty())
        text += (text.empty() ? "" : " / ") + l->text().toStdString();
    if (!text.empty()) notes.push_back(d.windowTitle().toStdString() + ": " + text);
    if (steps.empty()) {
      d.close();
      return;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    step(d);
  }
};

}  // namespace qvtest
