/*
 * Gives a control Windows-style timers built on QTimer. Each timer carries its id as a property,
 * by which later calls find it, and a tick goes through Application->Guard into the control's
 * Perform.
 */
#include "vcl/ui/WinTimers.h"

#include "vcl/ui/Controls.h"
#include "vcl/ui/Forms.h"

#include <QTimer>
#include <QVariant>

namespace {

// The timers live under the control's message receiver, so they go with the control.
QTimer* FindTimer(TControl* control, WPARAM id) {
  for (QObject* o : control->MessageTarget()->children()) {
    auto* t = qobject_cast<QTimer*>(o);
    if (t && t->property("vclTimerId").toULongLong() == static_cast<qulonglong>(id)) return t;
  }
  return nullptr;
}

}  // namespace

WPARAM SetTimer(TControl* control, WPARAM id, UINT elapse) {
  if (!control) return 0;
  QTimer* t = FindTimer(control, id);
  if (!t) {
    t = new QTimer(control->MessageTarget());
    t->setProperty("vclTimerId", QVariant::fromValue<qulonglong>(id));
    QObject::connect(t, &QTimer::timeout, t, [control, id] {
      Application->Guard(control, [&] { control->Perform(WM_TIMER, id, 0); });
    });
  }
  t->start(static_cast<int>(elapse));
  return id;
}

bool KillTimer(TControl* control, WPARAM id) {
  if (!control) return false;
  QTimer* t = FindTimer(control, id);
  if (!t) return false;
  t->stop();
  t->deleteLater();
  // deleteLater leaves the timer among the children for a while; without its id, a SetTimer made
  // meanwhile creates a fresh one.
  t->setProperty("vclTimerId", QVariant());
  return true;
}
