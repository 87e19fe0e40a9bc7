#pragma once
// The windowed control under a point of the screen.
#include "vcl/ui/Controls.h"

// The innermost windowed control whose widget is under the screen point, or null.
TWinControl* FindVCLWindow(const TPoint& Pos);
