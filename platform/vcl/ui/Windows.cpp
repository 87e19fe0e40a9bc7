/*
 * Answers a few Windows API calls through Qt and the standard library, with fixed values where Qt
 * is not asked.
 */
#include "vcl/ui/Windows.h"

#include "vcl/core/DateUtils.h"
#include "vcl/ui/Mouse.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyle>

#include <chrono>
#include <thread>

int GetSystemMetrics(int index) {
  // Before the application object exists, screen and style stay null and the fallback numbers
  // below are used.
  QScreen* screen = qApp ? QGuiApplication::primaryScreen() : nullptr;
  QStyle* style = qApp ? QApplication::style() : nullptr;
  switch (index) {
    case SM_CXSCREEN: return screen ? screen->geometry().width() : 1024;
    case SM_CYSCREEN: return screen ? screen->geometry().height() : 768;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CXHSCROLL: return style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 17;
    case SM_CYCAPTION: return style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 22;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CYMENU: return 20;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}

// The cast keeps the low 32 bits, so the count wraps after about 49.7 days. Unsigned subtraction
// of two readings still gives the right interval across one wrap.
DWORD GetTickCount() { return static_cast<DWORD>(SteadyMs()); }

void Sleep(DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool GetCursorPos(TPoint* p) {
  if (!p) return false;
  const QPoint q = QCursor::pos();
  p->X = q.x();
  p->Y = q.y();
  return true;
}
