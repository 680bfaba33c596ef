#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

#include "support/QtTestApp.h"

namespace qvtest {

// Types Keys into a cleared Box.
inline void Retype(QLineEdit* box, const QString& keys) {
  box->setFocus();
  box->selectAll();
  box->del();
  QTest::keyClicks(box, keys);
}

// One press of Key on W, without modifiers.
inline void Key(QWidget* w, int key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The user clicks field Field (1 hours, 2 minutes, 3 seconds) of a duration box and types Digit.
template <class DurationBox>
void TypeDurationField(DurationBox* box, int field, int digit) {
  const double w = box->Logic().FieldWidth() / 15.0;
  const QPointF at(w * (field - 0.5), 10);
  SendMouse(box->Face(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(box->Face(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  Key(box->Face(), Qt::Key_0 + digit);
}

}  // namespace qvtest
