#pragma once
// TDmTRVNumeryDokumentow: document numbering, created once by the context
// object (GetNumeryDokumentow) and freed with it.
#include "framework/Dtrvwdbs.h"

class TDmTRVWDWykazy;

class TDmTRVNumeryDokumentow : public TDmTRVWDBase {
public:
  TDmTRVNumeryDokumentow(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVWDBase(owner), Wykazy(wykazy) {}

  TDmTRVWDWykazy* Wykazy;
};
