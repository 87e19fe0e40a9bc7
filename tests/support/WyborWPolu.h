#pragma once
// The person picks an item of a window's drop-down field, and the window
// hears of the change as from the control itself.

namespace trvtest {

// Item i of pole, a drop-down field of okno.
template <class TOkno, class TPole>
void WybierzWPolu(TOkno* okno, TPole* pole, int i) {
  pole->SetItemIndex(i);
  okno->ZmianaKontrolki(pole);
}

}  // namespace trvtest
