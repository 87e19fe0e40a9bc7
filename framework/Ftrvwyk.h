#pragma once
// TFmTRVWykazElementow: the base of every list window, the modal window that
// a list of elements opens to browse, pick or mark its rows. It reads its
// settings and runs the first refresh (Inicjuj), refreshes keeping the
// current row by key and the marks of mode 5 by key (Odswiez), and saves its
// settings after it closed (ZapiszUstawieniaWykazu).
#include "vcl/ui/Forms.h"

#include <cstdint>

class TDmTRVListaElementow;
class TDmTRVWDWykazy;
class TFmTRVProgress;
class TVelSetOfCoords;

class TFmTRVWykazElementow : public TForm {
public:
  // tryb: 0 browse, 1 pick one, 2 pick one or everything, 3 and 4 pick
  // several (4 with everything), 5 mark several. Results: 1 OK, 2 cancel,
  // 8 everything.
  TFmTRVWykazElementow(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb);
  ~TFmTRVWykazElementow() override;

  TDmTRVWDWykazy* GetWykazy();
  // A text that is not blank becomes the caption of "Wszystko".
  void UstawNapisWszystko(AnsiString napis);
  // Saves the settings under "Wykazy\" + GetNazweWykazu().
  void ZapiszUstawieniaWykazu();

  // Settings under klucz; window placement comes with the window base.
  virtual void WczytajUstawienia(AnsiString klucz) { (void)klucz; }
  virtual void ZapiszUstawienia(AnsiString klucz) { (void)klucz; }
  virtual void WczytajUstawieniaDod(AnsiString klucz) { (void)klucz; }
  virtual void ZapiszUstawieniaDod(AnsiString klucz) { (void)klucz; }
  // The body of a refresh: reruns the list's query and goes back to the row
  // of the remembered key; postep is the progress window (may be null).
  virtual void OdswiezZPozycjonowaniem(TFmTRVProgress* postep);
  // The window's settings name.
  virtual void GetNazweWykazu(AnsiString& nazwa) = 0;
  // The caption: short while refreshing (false), full after it (true).
  virtual void UstawTytul(bool pelny) = 0;
  // After the columns changed; passed to Odswiez.
  virtual bool PoZmianieKolumn() { return false; }
  // Hook with the key to be found again.
  virtual void PrzedOdswiezeniem(int k1, int k2) {
    (void)k1;
    (void)k2;
  }
  // A row to show after a refresh instead of the remembered key; -1: none.
  virtual int GetPozycjePoczatkowa() { return -1; }
  // Reads the settings and, with odswiez, runs the first refresh; a failing
  // refresh leaves the list open empty and shows the error.
  virtual void Inicjuj(bool odswiez);
  virtual void Odswiez(bool pozycjonuj);
  // Marking allowed (mode 5).
  virtual bool CzyZaznaczanie() { return true; }
  // At most one mark.
  virtual bool CzyZaznaczanieJednego() { return false; }
  // After the marks changed.
  virtual void PoZmianieZaznaczenia(bool odswiezSiatke) { (void)odswiezSiatke; }

  TDmTRVListaElementow* Lista;
  const std::uint8_t Tryb;
  // Marked rows of mode 5 as key pairs; owned.
  TVelSetOfCoords* Zaznaczone;
  // Mode 5 may end with OK while nothing is marked.
  bool PustyWyborDozwolony = false;

protected:
  // The caption of the "Wszystko" command.
  AnsiString NapisWszystko = "Wszystko";

private:
  AnsiString KluczUstawien();
};
