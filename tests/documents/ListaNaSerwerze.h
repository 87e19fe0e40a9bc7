#pragma once
// A document list that builds its statement for the server kind a test sets.
#include "documents/Dtrvlidk.h"

#include <utility>

namespace trvtest {

// The list TLista (made with no owner) as on server kind Rodzaj: 1 and 2
// write "top 1 " in the per-row subqueries, 3 day counts with a cast.
template <class TLista>
class NaSerwerze : public TLista {
public:
  template <class... Argumenty>
  explicit NaSerwerze(Argumenty&&... argumenty) : TLista(nullptr, std::forward<Argumenty>(argumenty)...) {}
  int Rodzaj = 1;

protected:
  int RodzajSerwera() override { return Rodzaj; }
};

}  // namespace trvtest
