#pragma once
// The widget side of a control: a Qt widget class W whose events go to the
// control first and whose painting the control may take over. Derived
// controls with their own widget class (a scroll area, say) use it the same
// way and route their inner widgets' events through HandleWidgetEvent.
#include "vcl/ui/Controls.h"

#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

#include <utility>

// What ties a widget to its control; cleared when the control goes away.
class TVclWidgetLink {
public:
  explicit TVclWidgetLink(TControl* control) : control_(control) {}
  virtual ~TVclWidgetLink() = default;
  TControl* LinkedControl() const { return control_; }
  void Detach() { control_ = nullptr; }

private:
  TControl* control_;
};

template <class W>
class TVclWidget : public W, public TVclWidgetLink {
public:
  template <class... A>
  explicit TVclWidget(TControl* control, A&&... args) : W(std::forward<A>(args)...), TVclWidgetLink(control) {}

protected:
  bool event(QEvent* e) override {
    if (TControl* c = LinkedControl(); c && c->HandleWidgetEvent(this, e)) return true;
    return W::event(e);
  }
  void paintEvent(QPaintEvent* e) override {
    TControl* c = LinkedControl();
    if (!c || !c->PaintWidget(this, e)) W::paintEvent(e);
  }
};
