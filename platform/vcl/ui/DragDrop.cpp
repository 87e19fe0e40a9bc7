/*
 * Carries out one drag at a time as a small state machine driven by mouse events. Begin prepares a
 * drag, MouseEvent starts it once the pointer has gone far enough and then feeds positions to
 * MoveTo, and Drop or Cancel ends it. They share one DragState, which the controls' handlers may
 * clear or replace while they run, so source and target are copied out and the state is reset
 * before the closing notifications.
 */
#include "vcl/ui/DragDrop.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

int QtCursorShapeOf(TCursor c);

namespace {

// A null source means no drag; a source with started false is a drag still waiting for its
// threshold.
struct DragState {
  TControl* source = nullptr;
  bool started = false;
  int threshold = DefaultDragThreshold;
  QPoint start;
  QPoint last;
  TControl* target = nullptr;
  bool accepted = false;
  bool cursorSet = false;
};

DragState& Drag() {
  static DragState d;
  return d;
}

// Kept outside DragState because the press comes before the drag exists and must survive Reset.
bool pressHeld = false;
QPoint pressPos;

void ShowCursor(bool accepted) {
  DragState& d = Drag();
  const QCursor c(static_cast<Qt::CursorShape>(QtCursorShapeOf(accepted ? crDrag : crNoDrop)));
  // Qt stacks override cursors, so a drag pushes one and afterwards only changes it; the single
  // restore in Reset then balances the stack.
  if (d.cursorSet) {
    QApplication::changeOverrideCursor(c);
  } else {
    QApplication::setOverrideCursor(c);
    d.cursorSet = true;
  }
}

// Clears the drag without telling anyone.
void Reset() {
  DragState& d = Drag();
  if (d.cursorSet) QApplication::restoreOverrideCursor();
  d.source = nullptr;
  d.started = false;
  d.target = nullptr;
  d.accepted = false;
  d.cursorSet = false;
}

// The control under a point of the screen: in the source's window first, so
// that windows lying on top of each other elsewhere do not matter.
TControl* ControlAt(const QPoint& global) {
  QWidget* w = nullptr;
  if (QWidget* sw = Drag().source ? Drag().source->Widget() : nullptr) {
    QWidget* win = sw->window();
    const QPoint local = win->mapFromGlobal(global);
    if (win->rect().contains(local)) {
      // childAt gives null over bare window area, and the window itself is then the hit.
      w = win->childAt(local);
      if (!w) w = win;
    }
  }
  if (!w) w = QApplication::widgetAt(global);
  return w ? TControl::FromWidget(w) : nullptr;
}

TPoint ClientPoint(const TControl* c, const QPoint& global) { return c->ScreenToClient(TPoint(global.x(), global.y())); }

void MoveTo(const QPoint& global) {
  DragState& d = Drag();
  d.last = global;
  TControl* source = d.source;
  TControl* now = ControlAt(global);
  if (now != d.target) {
    if (TControl* old = d.target) {
      // Cleared before the handler runs, so that a Cancel from inside it does not send a second
      // leave.
      d.target = nullptr;
      d.accepted = false;
      bool ignored = false;
      const TPoint p = ClientPoint(old, global);
      old->DragOver(source, p.X, p.Y, dsDragLeave, ignored);
      // The handler may have ended this drag or begun another; the rest of the move would then act
      // on the wrong state.
      if (Drag().source != source) return;
    }
  }
  bool accept = false;
  if (now) {
    // Must be worked out before d.target is overwritten, or an enter would look like a move.
    const TDragState state = now == d.target ? dsDragMove : dsDragEnter;
    d.target = now;
    const TPoint p = ClientPoint(now, global);
    now->DragOver(source, p.X, p.Y, state, accept);
    if (Drag().source != source) return;
  }
  d.accepted = now && accept;
  ShowCursor(d.accepted);
}

void Start() {
  DragState& d = Drag();
  d.started = true;
  MoveTo(d.last);
}

void Cancel() {
  DragState& d = Drag();
  TControl* source = d.source;
  TControl* target = d.target;
  const QPoint at = d.last;
  // Reset comes first so that the handlers below see no drag and can begin a new one.
  Reset();
  if (!source) return;
  if (target) {
    bool ignored = false;
    const TPoint p = ClientPoint(target, at);
    target->DragOver(source, p.X, p.Y, dsDragLeave, ignored);
  }
  const TPoint p = ClientPoint(source, at);
  source->DoEndDrag(nullptr, p.X, p.Y);
}

void Drop(const QPoint& global) {
  // Refreshes target and acceptance at the release point; its handlers may cancel, which leaves no
  // source to notify.
  MoveTo(global);
  DragState& d = Drag();
  TControl* source = d.source;
  if (!source) return;
  TControl* target = d.accepted ? d.target : nullptr;
  Reset();
  const TPoint p = ClientPoint(target ? target : source, global);
  try {
    if (target) target->DragDrop(source, p.X, p.Y);
  } catch (...) {
    // The source hears of the end even when the drop handler throws.
    source->DoEndDrag(target, p.X, p.Y);
    throw;
  }
  source->DoEndDrag(target, p.X, p.Y);
}

}  // namespace

TControl* DragSourceControl() { return Drag().source; }
bool DragStarted() { return Drag().source && Drag().started; }
TControl* DragTargetControl() { return DragStarted() ? Drag().target : nullptr; }
bool DragAccepted() { return DragStarted() && Drag().accepted; }
void CancelDrag() { Cancel(); }

namespace vcl::dragdetail {

void Begin(TControl* source, bool immediate, int threshold) {
  DragState& d = Drag();
  if (d.source == source) return;
  if (d.source) Cancel();
  d.source = source;
  d.started = false;
  // A threshold of 0 is kept and lets the first move start the drag; only negative values select
  // the default.
  d.threshold = threshold < 0 ? DefaultDragThreshold : threshold;
  d.start = pressHeld ? pressPos : QCursor::pos();
  d.last = d.start;
  d.target = nullptr;
  d.accepted = false;
  try {
    if (immediate) Start();
  } catch (...) {
    Reset();
    throw;
  }
}

void End(TControl* source, bool drop) {
  DragState& d = Drag();
  if (d.source != source) return;
  if (drop && d.started)
    Drop(d.last);
  else
    Cancel();
}

void NotePress(const QMouseEvent* e) {
  pressHeld = true;
  pressPos = e->globalPosition().toPoint();
}

bool MouseEvent(TControl* control, const QMouseEvent* e) {
  DragState& d = Drag();
  // Stands before the source check so that a release without a drag also ends the press.
  if (e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton) pressHeld = false;
  // The pointer's events go to the control it was pressed on; what its
  // parents see of them afterwards is the same event passed up.
  if (!d.source || control != d.source) return false;
  const QPoint global = e->globalPosition().toPoint();
  try {
    switch (e->type()) {
      case QEvent::MouseMove:
        if (!d.started) {
          // Manhattan distance: with threshold 5, 3 across and 1 down is 4 and is swallowed, while
          // 3 and 2 starts the drag.
          if ((global - d.start).manhattanLength() < d.threshold) return true;
          d.last = global;
          Start();
          return true;
        }
        MoveTo(global);
        return true;
      case QEvent::MouseButtonRelease:
        // Before the threshold the release is a click of the control.
        if (!d.started || e->button() != Qt::LeftButton) {
          // Read before Cancel, which clears it through the same reference.
          const bool started = d.started;
          Cancel();
          return started;
        }
        Drop(global);
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        Cancel();
        return false;
      default: return false;
    }
  } catch (...) {
    Reset();
    throw;
  }
}

void Forget(const TControl* control) {
  DragState& d = Drag();
  // A vanishing source ends the drag without notifications; a vanishing target is only forgotten,
  // and the drag goes on.
  if (d.source == control) Reset();
  if (d.target == control) {
    d.target = nullptr;
    d.accepted = false;
  }
}

}  // namespace vcl::dragdetail
