#pragma once
// TTRVListaKontBankowych: the firm's further bank accounts, stored as the
// configuration "KontaDodatkowe" (one parameter per account: "A" and the
// account number's digits, the bank's name as the value).
#include "vcl/core/SysUtils.h"

class TDmTRVWDWykazy;
class TMConfig;

class TTRVListaKontBankowych {
public:
  explicit TTRVListaKontBankowych(TDmTRVWDWykazy* wykazy);
  ~TTRVListaKontBankowych();
  TTRVListaKontBankowych(const TTRVListaKontBankowych&) = delete;
  TTRVListaKontBankowych& operator=(const TTRVListaKontBankowych&) = delete;

  void Wyczysc();
  // Reads the firm's settings again, then the accounts; malformed entries are
  // dropped and of two entries of one account the later one stays.
  void Wczytaj();
  int GetIlosc() const;
  // "" outside 0 .. GetIlosc() - 1.
  AnsiString GetKonto(int i) const;
  AnsiString GetBank(int i) const;

  TDmTRVWDWykazy* Wykazy;
  TMConfig* Konta;
};
