#pragma once
// The mouse pointer as the window system knows it.
#include "vcl/ui/Types.h"

// The pointer's position on the screen.
bool GetCursorPos(TPoint* p);
