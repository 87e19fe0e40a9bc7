#pragma once
// TTRVUrzadzenie: the snapshot of a device handed to a till-server driver:
// the device's id, number, name, kind and workstation, its merged settings
// (the device's own, then the shop's device settings, then the job's), the
// VAT rates, the weighed-code patterns and the driver's name of its shared
// resource. The driver calls back through the virtual operations; the base
// implements the operation call only.
#include "devices/Utrvster.h"

#include <memory>

class TDmTRVKasa;
class TMConfig;
class TTRVStawkiVat;

class TTRVUrzadzenie : public TObject {
public:
  TTRVUrzadzenie(TDmTRVKasa* kasa, TMConfig* dodatkowa, const AnsiString& nazwa, TTRVSterownik* sterownik);
  ~TTRVUrzadzenie() override;

  // In this order (the order belongs to the driver interface).
  virtual int WykonajOperacje(RekordOperacjiSerKas* rekord, int a, int b);
  virtual void FunkcjaZwrotna1();
  virtual void FunkcjaZwrotna2();
  virtual void FunkcjaZwrotna3();
  virtual void FunkcjaZwrotna4(int, int);
  virtual void FunkcjaZwrotna5(int, const AnsiString&);
  virtual bool ZapiszParametr(const AnsiString& nazwa, const AnsiString& wartosc);
  virtual void FunkcjaZwrotna7();
  virtual void FunkcjaZwrotna8(const AnsiString&);
  virtual void FunkcjaZwrotna9(const AnsiString&);
  virtual void FunkcjaZwrotna10(const AnsiString&, int, const AnsiString&, int, const AnsiString&, const AnsiString&,
                                const int (&)[15], const AnsiString&);
  virtual void ObsluzWyjatek(Exception* e);
  virtual void FunkcjaZwrotna12(int, const AnsiString&);
  virtual void FunkcjaZwrotna13(int, const AnsiString&);
  virtual void FunkcjaZwrotna14();
  virtual void FunkcjaZwrotna15(const AnsiString&, int);
  virtual void FunkcjaZwrotna16();

  // The driver and name, and the members' defaults.
  void Inicjuj(TTRVSterownik* sterownik, const AnsiString& nazwa);
  // Sets the parameter of Konfiguracja (added when missing).
  void UstawParametr(const AnsiString& nazwa, const AnsiString& wartosc);
  // The driver's device text 1102 for this object, trimmed.
  AnsiString OpisOstatniegoBledu();

  TTRVSterownik* Sterownik = nullptr;
  AnsiString NazwaObiektu;
  TMConfig* Konfiguracja = nullptr;
  TStringList* WzorceKodowWazonych = nullptr;
  TTRVStawkiVat* StawkiVat = nullptr;
  int KasaId = -1;
  int Numer = 0;
  AnsiString Nazwa;
  int Rodzaj = 1;
  AnsiString Stanowisko;
  AnsiString ZasobDzielony;

protected:
  // Raises ETRVWDError 2029 naming the object's class.
  [[noreturn]] void NieZaimplementowane();
};

// Handed to the driver that tells how to search for a receipt.
class TTRVKonwerterFiltrowParagonuSerKas : public TTRVUrzadzenie {
public:
  TTRVKonwerterFiltrowParagonuSerKas(TDmTRVKasa* kasa, TMConfig* konfiguracja, TTRVSterownik* sterownik)
      : TTRVUrzadzenie(kasa, konfiguracja, "", sterownik) {}
  // Shows the exception at once.
  void ObsluzWyjatek(Exception* e) override;
};

// Handed to the driver that opens one of its windows for a special operation.
class TTRVOknoUrzadzeniaSerKas : public TTRVUrzadzenie {
public:
  TTRVOknoUrzadzeniaSerKas(TDmTRVKasa* kasa, TTRVSterownik* sterownik)
      : TTRVUrzadzenie(kasa, nullptr, "", sterownik), Kasa(kasa) {}
  // Stores the value in the device's CfgWlasne and in Konfiguracja.
  bool ZapiszParametr(const AnsiString& nazwa, const AnsiString& wartosc) override;
  void ObsluzWyjatek(Exception* e) override;
  TDmTRVKasa* Kasa;
};
