#pragma once
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "editor/controls/ui/TimeBoxes.h"

namespace editor::controls::ui {

// Keeps a skinned duration box and a sample-count box in step through a dialog's model. After
// each of its own setTime calls it notes the box's GetTime; a ValueChanged counts as the user's
// only when GetTime differs from the noted value, so repaints (first show, focus, activation)
// never reach the model. A user's change of the box passes its whole seconds as a plain number to
// SetDur (a failure's text is shown in a message box); typing in the sample box passes the text
// to SetSmp, and the seconds it answers are shown in the box.
class DurationPair : public QObject {
  Q_OBJECT
 public:
  struct Model {
    std::function<std::string(const std::string&)> SetDur;
    std::function<std::optional<float>(const std::string&)> SetSmp;
    std::function<std::string()> Samples;  // the model's sample text
  };
  DurationPair(DurationTextBox* box, QLineEdit* samples, Model model, QObject* parent);

  // Sets the box to Seconds as the dialog's own setting (activation, a typed sample count).
  void ShowSeconds(float seconds);
  // Shows the model's sample text in the sample box.
  void ShowSamples();

 private:
  DurationTextBox* box_;
  QLineEdit* samples_;
  Model model_;
  float noted_;
  bool setting_ = false;
};

// A duration box at (Left, Top) twips, 1110 × 360 twips.
DurationTextBox* NewDurationBox(QWidget* parent, const char* name, int leftTwips, int topTwips);
// A bordered reference label (a file's size) at (Left, Top) twips, Width × 315 twips, grey text
// on Back.
QLabel* ReferenceLabel(QWidget* parent, const char* name, int leftTwips, int topTwips, int widthTwips, QColor back);

}  // namespace editor::controls::ui
