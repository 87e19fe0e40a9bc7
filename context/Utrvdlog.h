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

  // Writes both lists: each joined with ";" and cut into parameters
  // "Rodzaje_wysylki_0".. and "Kurierzy_0".. of at most 256 characters (255
  // when more follows), each configuration replaced whole.
  void Zapisz();
  // Edits the shipment kinds (rodzaje) or the couriers in the text-list
  // dialog; a changed list is written at once. True when it changed.
  bool Edytuj(bool rodzaje, bool edycja);
  // Whether a contractor still uses the name (KontrOpis 63 or 64); the
  // message then names the first 11 contractors' ids.
  bool CzyRodzajWysylkiUzywany(const AnsiString& tekst, AnsiString& komunikat);
  bool CzyKurierUzywany(const AnsiString& tekst, AnsiString& komunikat);

  int GetIloscRodzajowWysylki() const { return RodzajeWysylki->GetCount(); }
  int GetIloscKurierow() const { return Kurierzy->GetCount(); }
  // The entry at i; "" outside the list.
  AnsiString GetRodzajWysylki(int i) const;
  AnsiString GetKurier(int i) const;

  TDmTRVWDWykazy* Wykazy;
  TStringList* RodzajeWysylki;
  TStringList* Kurierzy;
};
