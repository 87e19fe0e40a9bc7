#pragma once
// TDmTRVKraj: one country (table Kraj: code, name, basic currency) with the
// VAT rates valid in it (KrajStawka). The rates are written again only when
// they changed. UsunKraj deletes a country no shop and no price-change
// schedule entry names. Every change goes to the change log (table 19).
#include "framework/Dtrveltb.h"
#include "framework/Utrvpodz.h"
#include "framework/Utrvvat.h"

class TMField;
class TTRVBazaDanych;

class TDmTRVKraj : public TDmTRVElementTabeli {
public:
  TDmTRVKraj(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVKraj() override;

  // The country form on this element, without owner.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  // A changed field or a changed set of rates.
  bool CzyZmieniony() override;

  // -1 for none; a negative id clears it.
  int GetWalId();
  void SetWalId(int walId);
  // Stored trimmed, the code cut to 10 and the name to 60 characters.
  AnsiString GetKod();
  void SetKod(const AnsiString& kod);
  AnsiString GetNazwa();
  void SetNazwa(const AnsiString& nazwa);

  // The rates, the highest first.
  int GetIloscStawek();
  StawkaVat GetStawka(int i);
  void DodajStawke(StawkaVat stawka);
  void UsunStawke(int i);
  // The stored rates of a country into zbior (emptied first).
  void WczytajStawki(TTRVStawkiVat* zbior, int krajId);

  TTRVStawkiVat* Stawki = nullptr;
  bool StawkiZmienione = false;

protected:
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The VAT rates changed against those read.
  bool ZmianyPozaRekordem() override;
  // The rates written become those read.
  void PoZapisaniu() override;
  void PoWycofaniu() override { stawkiOdczytane_.OdrzucZapisane(); }

private:
  // 2934, 2935, 2937, 2936, 2938 in this order.
  void Sprawdz(int pomijanyKrajId);
  // The rates the user added or removed against those read (nowy: all).
  void ZapiszStawki(int krajId, bool nowy);
  TTRVWierszePodzbioru WierszeStawek();
  TTRVPodzbior stawkiOdczytane_{"KrajStawka", "KrajId", "Stawka"};

  TMField* walId_ = nullptr;
  TMField* kod_ = nullptr;
  TMField* nazwa_ = nullptr;
};

// The change-log text: "PL/WalId=3/Polska".
AnsiString OpisKraju(int walId, const AnsiString& kod, const AnsiString& nazwa);
// Deletes the country with its rates and goods data; a country of a shop
// raises 2939, one named by a price-change schedule entry 2940.
void UsunKraj(TTRVBazaDanych* baza, int krajId);

// The country of the contractor form: this element, its name and the country list.
void ZainstalujKrajKontrahenta();
