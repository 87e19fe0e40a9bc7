#pragma once
// Qt's own modal dialogs in a test: the script's answers turned off, and a
// step run on such a dialog once it is up.
#include "vcl/ui/Forms.h"

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace trvtest {

// From now on file dialogs and message boxes are the real ones.
inline void PrawdziweDialogi() {
  Application->Script.DialogHook = nullptr;
  Application->Script.MessageBoxHook = nullptr;
}

// Runs pokaz; once a modal window of Qt's own of class D is up, krok runs on
// it once. Answers whether it ran.
template <class D>
bool GdyOtwarte(const std::function<void(D*)>& krok, const std::function<void()>& pokaz) {
  bool zrobione = false;
  QTimer t;
  t.setInterval(20);
  QObject::connect(&t, &QTimer::timeout, [&] {
    auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
    if (!d || zrobione || !d->isVisible()) return;
    zrobione = true;
    t.stop();
    krok(d);
  });
  t.start();
  pokaz();
  return zrobione;
}

}  // namespace trvtest
