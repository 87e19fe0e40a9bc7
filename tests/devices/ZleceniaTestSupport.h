#pragma once
// The till-server orders a test reads back through the orders' list.
#include "devices/Utrvzlec.h"

#include <cstdint>

namespace trvtest {

// The list refreshed on the orders of device kasaId and kind typ that filtr keeps.
inline void OdswiezZlecenia(TTRVListaZlecenSerKas& lista, int kasaId, int typ, std::uint8_t filtr = 7) {
  lista.KasaId = kasaId;
  lista.Filtr = filtr;
  lista.DodajTyp(typ);
  lista.Odswiez();
}

}  // namespace trvtest
