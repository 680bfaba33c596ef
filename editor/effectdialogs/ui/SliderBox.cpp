/*
 * Links value boxes with sliders in both directions, and offers helpers to create a slider and to
 * set one from a box.
 */
#include "editor/effectdialogs/ui/SliderBox.h"

#include <memory>

#include "editor/core/base/Numbers.h"
#include "editor/effectdialogs/ValueTexts.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::effectdialogs::ui {

namespace {
double Number(const QString& text) { return editor::core::LeadingNumber(text.toStdString()).value; }
}  // namespace

void KeepInStep(QLineEdit* box, Slider* slider) {
  // Shared by both handlers, so it lives as long as either connection.
  auto writing = std::make_shared<bool>(false);
  QObject::connect(box, &QLineEdit::textChanged, box, [slider, writing](const QString& text) {
    // While a drag writes the box, its rounded text must not come back and replace the slider's
    // exact value.
    if (*writing || text.isEmpty()) return;
    slider->Value = Number(text);
    slider->UpdateValue();
  });
  QObject::connect(slider, &Slider::ValueChanged, box, [box, slider, writing] {
    // Changes that come from typing stop here, so a half-typed "50." is not rewritten as "50".
    if (!slider->Logic().Dragging()) return;
    const QString text = QString::fromStdString(SliderText(slider->Value));
    if (box->text() == text) return;
    *writing = true;
    box->setText(text);
    *writing = false;
  });
}

void SliderFromBox(const QLineEdit* box, Slider* slider) {
  if (box->text().isEmpty()) return;
  slider->Value = Number(box->text());
  slider->UpdateValue();
}

Slider* NewSlider(QWidget* parent, double min, double max, int leftTwips, int topTwips, int widthTwips) {
  auto* s = new Slider(parent);
  platform::ui::PlaceTwips(s, leftTwips, topTwips, widthTwips, 255);
  s->min = min;
  s->max = max;
  return s;
}

}  // namespace editor::effectdialogs::ui
