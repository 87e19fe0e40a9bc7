#pragma once
// Window timers: a control's timer by id, whose ticks arrive as WM_TIMER
// messages (WParam: the id) through the control's WndProc.
#include "vcl/ui/Messages.h"

class TControl;

// Starts (or restarts) the control's timer id with the interval in ms; answers id.
WPARAM SetTimer(TControl* control, WPARAM id, UINT elapse);
// Stops the control's timer id; false when it does not run.
bool KillTimer(TControl* control, WPARAM id);
