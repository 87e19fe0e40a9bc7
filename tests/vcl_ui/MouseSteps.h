/*
 * Builds Qt mouse events by hand and delivers them with sendEvent, so a step has been handled when
 * the call returns. The event goes to the widget chosen here even if the point lies outside it.
 */
#pragma once
// Mouse steps finer than a click: press, move with the button held, release,
// each at a point of a control's client area.
#include "vcl/ui/Controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace trvtest {

inline QWidget* MouseWidgetOf(TControl* c) {
  // The handle has to exist before either widget is asked for.
  c->HandleNeeded();
  return c->ClientWidget() ? c->ClientWidget() : c->GetHandle();
}

inline void SendMouseStep(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButton button,
                          Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QPoint pos(x, y);
  QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, mods);
  QApplication::sendEvent(w, &e);
}
inline void SendMouseStep(TControl* c, QEvent::Type type, int x, int y, Qt::MouseButton button,
                          Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  SendMouseStep(MouseWidgetOf(c), type, x, y, button, held, mods);
}

inline void PressAt(TControl* c, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
  SendMouseStep(c, QEvent::MouseButtonPress, x, y, b, b);
}
inline void DragTo(TControl* c, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
  // A move changes no button, so the pressed one is passed as held; without it this would be a
  // hover.
  SendMouseStep(c, QEvent::MouseMove, x, y, Qt::NoButton, b);
}
inline void HoverAt(TControl* c, int x, int y) { SendMouseStep(c, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); }
inline void ReleaseAt(TControl* c, int x, int y, Qt::MouseButton b = Qt::LeftButton) {
  // Qt reports the buttons as they are after the event, so the released one is no longer held.
  SendMouseStep(c, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton);
}

}  // namespace trvtest
