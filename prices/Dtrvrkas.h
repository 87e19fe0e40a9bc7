#pragma once
// TDmTRVRabatyKasowe: the special till price and discount rules of the
// customer company, read from the configuration "Harvellin" when the object
// is made. So far only whether the special rules are on.
#include "framework/Dtrvwdbs.h"

class TDmTRVWDWykazy;

class TDmTRVRabatyKasowe : public TDmTRVWDBase {
public:
  TDmTRVRabatyKasowe(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // Reads the configuration again.
  void Wczytaj();

  TDmTRVWDWykazy* Wykazy;
  // The configuration's "ZasadySpecjalne" reads as a non-zero integer.
  bool ZasadySpecjalne = false;
};
