/*
 * Ties a duration box and a sample-count field together over a dialog's model, and builds two
 * small widgets placed in twips. A change in the box goes to the model as whole seconds, and the
 * sample text is then read back. Typing in the sample field goes the other way and may set the
 * box. Neither direction may set off the other.
 */
#include "editor/controls/ui/DurationPair.h"

#include <cstdio>

#include "platform/ui/Messages.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::controls::ui {

namespace {

// Whole seconds as a plain number ("90").
std::string Seconds(float value) {
  // Rounds to the nearest whole second: 90.4 gives "90" and 90.6 gives "91".
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

}  // namespace

DurationPair::DurationPair(DurationTextBox* box, QLineEdit* samples, Model model, QObject* parent)
    : QObject(parent), box_(box), samples_(samples), model_(std::move(model)), noted_(box->GetTime()) {
  connect(box_, &DurationTextBox::ValueChanged, this, [this] {
    const float now = box_->GetTime();
    if (setting_ || now == noted_) return;  // a repaint, or the dialog's own setting
    // Noted before the model is called, so a ValueChanged that comes with the same time during the
    // call or the message is dropped.
    noted_ = now;
    const std::string fault = model_.SetDur(Seconds(now));
    if (!fault.empty()) platform::ui::MsgBox(fault);
    // Also runs after a fault, so the field shows what the model holds and not what was asked for.
    ShowSamples();
  });
  // textEdited comes only from the user's typing; the setText in ShowSamples does not raise it, so
  // no loop arises.
  connect(samples_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (const auto seconds = model_.SetSmp(text.toStdString())) ShowSeconds(*seconds);
  });
}

void DurationPair::ShowSeconds(float seconds) {
  setting_ = true;
  box_->setTime(seconds);
  setting_ = false;
  // Read back from the box and not taken from the argument, because the handler compares for exact
  // equality with GetTime.
  noted_ = box_->GetTime();
}

void DurationPair::ShowSamples() {
  const QString text = QString::fromStdString(model_.Samples());
  if (samples_->text() != text) samples_->setText(text);
}

DurationTextBox* NewDurationBox(QWidget* parent, const char* name, int leftTwips, int topTwips) {
  auto* box = new DurationTextBox(parent);
  box->setObjectName(name);
  platform::ui::PlaceTwips(box, leftTwips, topTwips, 1110, 360);
  return box;
}

QLabel* ReferenceLabel(QWidget* parent, const char* name, int leftTwips, int topTwips, int widthTwips, QColor back) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: rgb(153, 153, 153); border: 1px solid "
                                  "rgb(40, 40, 42); padding: 0px 3px; }")
                       .arg(back.name()));
  platform::ui::PlaceTwips(l, leftTwips, topTwips, widthTwips, 315);
  return l;
}

}  // namespace editor::controls::ui
