/*
 * Takes Qt's widget at the point and climbs the control parents to the first windowed one.
 */
#include "vcl/ui/FindWindow.h"

#include <QApplication>
#include <QWidget>

TWinControl* FindVCLWindow(const TPoint& Pos) {
  QWidget* w = QApplication::widgetAt(QPoint(Pos.X, Pos.Y));
  for (TControl* c = w ? TControl::FromWidget(w) : nullptr; c; c = c->GetParent())
    if (auto* wc = dynamic_cast<TWinControl*>(c)) return wc;
  return nullptr;
}
