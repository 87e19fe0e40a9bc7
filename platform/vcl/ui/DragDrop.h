#pragma once
// Dragging within the program, as the VCL's manual drag: one drag at a time,
// prepared by TControl::BeginDrag and then driven by the mouse events the
// layer routes here (moves, the release, Esc). It runs no nested loop of the
// window system, so a drag is as synchronous as the events that drive it.
#include "vcl/ui/Controls.h"

class QMouseEvent;

// Pixels the pointer moves before a prepared drag starts, unless BeginDrag names its own.
constexpr int DefaultDragThreshold = 5;

// The control being dragged (prepared or running), or null.
TControl* DragSourceControl();
// The prepared drag has passed its threshold and follows the pointer.
bool DragStarted();
// During a running drag: the control under the pointer and whether it accepts the drop.
TControl* DragTargetControl();
bool DragAccepted();
// Cancels the drag, if one is prepared or running (the application does so on Esc).
void CancelDrag();

namespace vcl::dragdetail {
void Begin(TControl* source, bool immediate, int threshold);
void End(TControl* source, bool drop);
// A mouse press starts a sequence whose global position BeginDrag takes.
void NotePress(const QMouseEvent* e);
// A mouse event reaching control while a drag exists: true when the drag took it.
bool MouseEvent(TControl* control, const QMouseEvent* e);
// control is going away.
void Forget(const TControl* control);
}  // namespace vcl::dragdetail
