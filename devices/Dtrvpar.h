#pragma once
// TDmTRVParagon: a receipt a till registered (table Paragon), with its lines
// (PozPar, TDmTRVPozycjePar) and its amounts in foreign currencies, both
// made on first use. Types 1 and 4..7 carry only the count of their lines;
// types 8 and 9 carry lines or only the count. ZnajdzParagonKasy finds a
// till's receipt of a day by its identifying numbers.
#include "framework/Dtrveltb.h"
#include "framework/Utrvpodz.h"

#include <cstdint>
#include <functional>
#include <memory>

class TKMQuery;
class TMField;
class TDmTRVParagon;

// A receipt's amounts in foreign currencies as the currencies keep them; the
// currencies install their maker (UstawKwotyWalutParagonu).
class TTRVKwotyWalutParagonu {
public:
  virtual ~TTRVKwotyWalutParagonu() = default;
  virtual void Wczytaj(int parId) = 0;
  // Replaces the receipt's stored amounts; in the caller's transaction.
  virtual void Zapisz(int parId) = 0;
  // The amounts differ from those read or last saved.
  virtual bool CzyZmienione() = 0;
  // Once the save's transaction has committed: the amounts are the ones read.
  virtual void PoZapisaniu() = 0;
};
using TTRVTworcaKwotWalut = std::function<std::unique_ptr<TTRVKwotyWalutParagonu>(TDmTRVWDWykazy* wykazy)>;
// Answers the maker before.
TTRVTworcaKwotWalut UstawKwotyWalutParagonu(TTRVTworcaKwotWalut tworca);

class TDmTRVPozycjePar : public TDmTRVWDBase {
public:
  TDmTRVPozycjePar(TComponent* owner, TDmTRVParagon* paragon);

  TDmTRVWDWykazy* GetWykazy();
  void OtworzPuste();
  // The parent receipt's lines in their order (none for a new receipt).
  void Wczytaj();
  int GetLiczbaPozycji();
  // Row n from 0; outside the rows ETRVWDError 2025 with n.
  void UstawPozycje(int n);
  // The current row: TowId (NULL -1), TypPozPar (0..3, other values 0).
  int GetTowId();
  int GetTypPozPar();
  int GetStawka();
  Extended GetIlosc();
  Extended GetRabatKwot();
  Extended GetWartoscBrutto();
  bool CzyZmienione();
  // Writes the lines of parId, numbered 1..n, that differ from those read.
  void Zapisz(int parId);
  // Once the receipt's save committed: the lines written become those read.
  void PrzyjmijZapisane();

  TDmTRVParagon* Paragon;

  TKMQuery* QLinie = nullptr;

private:
  TMField* Pole(TMField*& pole, const char* nazwa);
  // The lines by number: as a save numbers them, or (odczytane) by the
  // numbers they were read with.
  TTRVWierszePodzbioru Wiersze(bool odczytane);
  TTRVPodzbior odczytane_{"PozPar", "ParId", "Kolejnosc, TowId, TypPozPar, Stawka, Ilosc, RabatKwot, WartoscBrutto"};
  void ZapomnijPola();
  TMField* fTowId_ = nullptr;
  TMField* fTypPozPar_ = nullptr;
  TMField* fStawka_ = nullptr;
  TMField* fIlosc_ = nullptr;
  TMField* fRabatKwot_ = nullptr;
  TMField* fWartoscBrutto_ = nullptr;
};

class TDmTRVParagon : public TDmTRVElementTabeli {
public:
  TDmTRVParagon(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVParagon() override;

  // A receipt has no edit form.
  TFmTRVFormularzElementu* UtworzFormularz() override { return nullptr; }
  // The loaded lines have pending changes, or the record has.
  bool CzyZmieniony() override;

  // Null for the count-only types 1 and 4..7; read on first use for a
  // stored receipt.
  TDmTRVPozycjePar* GetPozycje();
  // Null until the currencies installed their maker.
  TTRVKwotyWalutParagonu* GetKwotyWalut();
  // NULL gives the current date and time.
  TDateTime GetDataCzas();
  void SetDataCzas(TDateTime data);
  int GetKasaId();
  void SetKasaId(int id);
  // A stored value outside 0..13 reads 0.
  std::uint8_t GetTypPar();
  void SetTypPar(std::uint8_t typ);
  void SetKasjer(const AnsiString& tekst);
  AnsiString GetCechyPar();
  void SetCechyPar(const AnsiString& tekst);
  AnsiString GetKodKarty();
  void SetKodKarty(const AnsiString& tekst);
  void SetAktywny(bool b);
  // Types 1 and 4..7: the stored count; 8 and 9: the loaded lines, else the
  // stored count; the others: the lines (read when needed).
  int GetIloscPoz();
  // Negative stores 0; for types 1 and 4..9 the loaded lines go.
  void SetIloscPoz(int n);
  void SetBrutto(Extended x);
  void SetOpakZwr(Extended x);
  void SetOpakWyd(Extended x);
  void SetRabat(Extended x);
  void SetGotowka(Extended x);
  void SetBony(Extended x);
  void SetCzek(Extended x);
  void SetKarta(Extended x);
  void SetInneFPlat(Extended x);
  void SetPrzelew(Extended x);
  void SetDodFPlat(Extended x);
  void SetWaluty(Extended x);

  TDmTRVPozycjePar* Pozycje = nullptr;

protected:
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The lines or the currency amounts changed.
  bool ZmianyPozaRekordem() override;
  // The lines and amounts written become the ones read.
  void PoZapisaniu() override;

private:
  // The column values in the order of the insert, with IloscPoz as counted.
  AnsiString Wartosc(int kolumna);
  void ZapiszSzczegoly(int id);
  std::unique_ptr<TTRVKwotyWalutParagonu> kwotyWalut_;
  TMField* fKasaId_ = nullptr;
  TMField* fDataCzas_ = nullptr;
  TMField* fTypPar_ = nullptr;
  TMField* fKasjer_ = nullptr;
  TMField* fCechyPar_ = nullptr;
  TMField* fKodKarty_ = nullptr;
  TMField* fAktywny_ = nullptr;
  TMField* fIloscPoz_ = nullptr;
  TMField* fKwoty_[12] = {};
};

// The first active receipt of type 0 or 3 of the till on that day whose
// features hold the given numbers ("T:", "Z:", "P:" and nine digits; a
// negative number is not looked for), earliest first; -1 when none, and
// without a query when no number is given.
int ZnajdzParagonKasy(TDmTRVWDWykazy* wykazy, int kasaId, int nrT, int nrP, int nrZ, TDateTime dzien);
