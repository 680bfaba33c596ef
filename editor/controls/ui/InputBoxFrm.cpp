#include "editor/controls/ui/InputBoxFrm.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace editor::controls::ui {

InputBoxFrm::InputBoxFrm(QWidget* parent) : ModalDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblCaption = new QLabel("Input Box"));
  QFont bold = lblCaption->font();
  bold.setBold(true);
  lblCaption->setFont(bold);
  layout->addWidget(lbl = new QLabel("q"));
  lbl->setWordWrap(true);
  auto* valueRow = new QHBoxLayout;
  valueRow->addWidget(Slider1 = new QSlider(Qt::Horizontal));
  Slider1->setRange(0, 100);
  valueRow->addWidget(Text1 = new QLineEdit("Text1"));
  layout->addLayout(valueRow);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk = new QPushButton("OK"));
  buttons->addWidget(btnCancel = new QPushButton("Cancel"));
  layout->addLayout(buttons);
  btnOk->setDefault(true);

  connect(btnOk, &QPushButton::clicked, this, &InputBoxFrm::Ok);
  connect(btnCancel, &QPushButton::clicked, this, &InputBoxFrm::Cancel);
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v)) return;
    fromText_ = true;
    Slider1->setValue(static_cast<int>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0)));
    fromText_ = false;
  });
  connect(Slider1, &QSlider::valueChanged, this, [this](int value) {
    if (fromText_) return;
    const QString text = QString::number(value);
    if (Text1->text() != text) Text1->setText(text);
  });
}

}  // namespace editor::controls::ui
