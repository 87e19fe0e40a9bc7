#pragma once
// The widget side of a control: a Qt widget class W whose events go to the
// control first and whose painting the control may take over. Derived
// controls with their own widget class (a scroll area, say) use it the same
// way and route their inner widgets' events through HandleWidgetEvent.
#include "vcl/ui/Controls.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

#include <utility>

// Sets a flag for the time a control pushes its state to its widget, so the
// widget's echo of the change is not taken for the user's.
class Pushing {
public:
  explicit Pushing(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~Pushing() { flag_ = old_; }
  Pushing(const Pushing&) = delete;
  Pushing& operator=(const Pushing&) = delete;

private:
  bool& flag_;
  bool old_;
};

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

// A scroll area as a control's widget: the viewport is the control's client
// area. Its events reach the control (mouse positions in viewport
// coordinates) and the control paints the viewport; a control using it
// returns Viewport() from ClientWidget().
template <class W = QAbstractScrollArea>
class TVclScrollArea : public TVclWidget<W> {
public:
  TVclScrollArea(TControl* control, QWidget* parent) : TVclWidget<W>(control, parent) {}
  QWidget* Viewport() const { return this->viewport(); }

protected:
  bool viewportEvent(QEvent* e) override {
    if (TControl* c = this->LinkedControl(); c && e->type() != QEvent::Paint && c->HandleWidgetEvent(this->viewport(), e))
      return true;
    return W::viewportEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    TControl* c = this->LinkedControl();
    if (!c || !c->PaintWidget(this->viewport(), e)) W::paintEvent(e);
  }
};
