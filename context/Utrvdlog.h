#pragma once
// TTRVDaneLogistyczne: the firm's shipment kinds and couriers, kept in table
// Konfig as ";"-joined texts cut into numbered parameters.
#include "vcl/core/Classes.h"

class TDmTRVWDWykazy;

class TTRVDaneLogistyczne {
public:
  explicit TTRVDaneLogistyczne(TDmTRVWDWykazy* wykazy);
  ~TTRVDaneLogistyczne();
  TTRVDaneLogistyczne(const TTRVDaneLogistyczne&) = delete;
  TTRVDaneLogistyczne& operator=(const TTRVDaneLogistyczne&) = delete;

  // Empties both lists and reads them again: the stored pieces of each list
  // joined in their stored order, split at ";", each entry trimmed.
  void Wczytaj();

  int GetIloscRodzajowWysylki() const { return RodzajeWysylki->GetCount(); }
  int GetIloscKurierow() const { return Kurierzy->GetCount(); }
  // The entry at i; "" outside the list.
  AnsiString GetRodzajWysylki(int i) const;
  AnsiString GetKurier(int i) const;

  TDmTRVWDWykazy* Wykazy;
  TStringList* RodzajeWysylki;
  TStringList* Kurierzy;
};
