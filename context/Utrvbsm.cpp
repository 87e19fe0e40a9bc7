/*
 * Frees the stock buffers from last to first, emptying and removing each list slot before its
 * buffer is deleted along with its Dane.
 */
#include "context/Utrvbsm.h"

TTRVBuforStanuMag::~TTRVBuforStanuMag() { delete Dane; }

TTRVBuforyStanowMag::TTRVBuforyStanowMag(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy), indeks_(100) { indeks_.Clear(); }

TTRVBuforyStanowMag::~TTRVBuforyStanowMag() {
  indeks_.Clear();
  for (int i = lista_.GetCount() - 1; i >= 0; --i) {
    auto* bufor = static_cast<TTRVBuforStanuMag*>(lista_.Get(i));
    lista_.Put(i, nullptr);
    lista_.Delete(i);
    delete bufor;
  }
}
