#pragma once
// A key of the numeric keypad, sent to a widget as Qt delivers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace trvtest {

// Presses and releases the keypad's +, - or * (qtKey) at the widget w.
inline void Numeryczny(QWidget* w, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QString tekst = qtKey == Qt::Key_Plus ? "+" : qtKey == Qt::Key_Minus ? "-" : "*";
  QKeyEvent wcisniety(QEvent::KeyPress, qtKey, mods | Qt::KeypadModifier, tekst);
  QApplication::sendEvent(w, &wcisniety);
  QKeyEvent puszczony(QEvent::KeyRelease, qtKey, mods | Qt::KeypadModifier, tekst);
  QApplication::sendEvent(w, &puszczony);
}

// Presses and releases the keypad's +, - or * (qtKey) at the focused widget.
inline void Numeryczny(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr);
  Numeryczny(w, qtKey, mods);
}

}  // namespace trvtest
