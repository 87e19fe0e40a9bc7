#pragma once
// Del pressed in a window whose delete asks first, as a person answers.
#include "tests/support/UiTestSupport.h"

#include <initializer_list>

namespace trvtest {

// The message boxes Del shows in okno are answered in turn with odpowiedzi.
inline void UsunKlawiszemDel(UiScript& script, TControl* okno, std::initializer_list<int> odpowiedzi) {
  for (int odpowiedz : odpowiedzi) script.AnswerBox(odpowiedz);
  PressKey(okno, VK_DELETE);
}

}  // namespace trvtest
