#pragma once
// Window messages: the message record, the numbers the system uses, and
// posting or sending a message to a control.
#include "vcl/ui/Windows.h"

enum : UINT {
  WM_NULL = 0x0000,
  WM_SIZE = 0x0005,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_TIMER = 0x0113,
  WM_HSCROLL = 0x0114,
  WM_VSCROLL = 0x0115,
  WM_USER = 0x0400,
  WM_APP = 0x8000,
};

// Scroll codes of WM_HSCROLL and WM_VSCROLL (the low word of WParam; the
// high word carries a 16-bit thumb position).
enum : WORD {
  SB_LINEUP = 0,
  SB_LINEDOWN = 1,
  SB_PAGEUP = 2,
  SB_PAGEDOWN = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_TOP = 6,
  SB_BOTTOM = 7,
  SB_ENDSCROLL = 8,
};
constexpr WORD SB_LINELEFT = SB_LINEUP, SB_LINERIGHT = SB_LINEDOWN, SB_PAGELEFT = SB_PAGEUP,
               SB_PAGERIGHT = SB_PAGEDOWN, SB_LEFT = SB_TOP, SB_RIGHT = SB_BOTTOM;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

class TControl;

// Queues the message for the control: its WndProc gets it once the current
// handler has returned to the message loop, after the messages posted before
// it. Safe from any thread. False when there is no control.
bool PostMessage(TControl* target, UINT msg, WPARAM wParam, LPARAM lParam);
// Delivers the message to the control's WndProc at once and answers its
// Result; from another thread the call waits for the GUI thread.
LRESULT SendMessage(TControl* target, UINT msg, WPARAM wParam, LPARAM lParam);
