#pragma once
// TMHoverWidget: the widget of a self-painted control that follows the
// pointer: mouse tracking on, and leaving the widget reported to the control
// as a move to (-1, -1), so its hot item goes with the pointer.
#include "vcl/ui/VclWidget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

class TMHoverWidget : public TVclWidget<QWidget> {
public:
  // heldButtons: the move on leaving carries the buttons held at the time
  // (a drag in progress); else it carries none.
  TMHoverWidget(TControl* c, QWidget* parent, bool heldButtons)
      : TVclWidget<QWidget>(c, parent), heldButtons_(heldButtons) {
    setMouseTracking(true);
    setAutoFillBackground(false);
  }

protected:
  void leaveEvent(QEvent* e) override {
    if (TControl* c = LinkedControl()) {
      const Qt::MouseButtons buttons = heldButtons_ ? QGuiApplication::mouseButtons() : Qt::NoButton;
      QMouseEvent move(QEvent::MouseMove, QPointF(-1, -1), QPointF(-1, -1), Qt::NoButton, buttons, Qt::NoModifier);
      c->HandleWidgetEvent(this, &move);
    }
    TVclWidget<QWidget>::leaveEvent(e);
  }

private:
  bool heldButtons_;
};
