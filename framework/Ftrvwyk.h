#pragma once
// TFmTRVWykazElementow: the base of every list window, the modal window that
// a list of elements opens to browse, pick or mark its rows. Its command bar
// and pop-up menu become the list's operations (OK, everything, cancel,
// details, refresh, context, add, clone, delete, restore, print and export);
// a derived window chooses what it offers through the Czy... questions. It
// refreshes under the progress service keeping the current row and the marks
// of mode 5 by key, and guards its actions with a busy counter.
#include "framework/Ftrvwddg.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SyncObjs.h"

#include <cstdint>

class TDmTRVElement;
class TDmTRVListaElementow;
class TDmTRVWDWykazy;
class TDmTRVWydrukTabeli;
class TFmTRVProgress;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TTRVDaneKolumnyTabeli;
class TTRVListaDanychKolumnyTabeli;
class TTRVListaKolumnTabeli;
class TVelSetOfCoords;
class TVelSetOfIntegers;

class TFmTRVWykazElementow : public TFmTRVWDDlgBase {
public:
  // tryb: 0 browse, 1 pick one, 2 pick one or everything, 3 and 4 pick
  // several by the grid's selection (4 with everything), 5 mark several.
  // Results: 1 OK, 2 cancel, 8 everything.
  TFmTRVWykazElementow(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb);
  ~TFmTRVWykazElementow() override;

  TDmTRVWDWykazy* GetWykazy();
  // A text that is not blank becomes the caption of "Wszystko".
  void UstawNapisWszystko(AnsiString napis);
  // Saves the settings under "Wykazy\" + GetNazweWykazu().
  void ZapiszUstawieniaWykazu();
  // The list has a template printout or the window has printout titles.
  bool CzyDrukowanie();
  // Print (cel 0) or export (1 spreadsheet, 2 text file, 3 office suite) of
  // the rows, in mode 5 optionally of the marked rows only.
  void Drukuj(bool wgSzablonu, std::uint8_t cel);
  // The print targets' menu at the button.
  void PokazMenuDrukowania(TMStatusButton* przycisk);
  // The print engine's callback: the list goes to the n-th printed row.
  void PozycjonujWierszWydruku(int n);
  // The busy guard: taken when free or held by the same owner; czekaj
  // waits in 50 ms sleeps instead of failing.
  bool Zajmij(bool czekaj, int wlasciciel);
  void Zwolnij(int wlasciciel);
  // The usual caption: tytul while refreshing (pelny false); after it, by
  // the mode, tytul, the pick-one or the pick-several title, and the count.
  void UstawTytulWykazu(bool pelny, const AnsiString& tytul, const AnsiString& wybierzJeden,
                        const AnsiString& wybierzWiele);
  // The question before deleting or restoring a row, No the default: Yes goes on.
  bool CzyPotwierdzono(const AnsiString& pytanie, const AnsiString& tytul);

  // ---- the window base
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // ---- virtual operations
  // Clears a type-ahead search.
  virtual void KasujWyszukiwanie(bool wszystko) { (void)wszystko; }
  // Before a new element's form opens; may pre-fill it or refuse.
  virtual bool CzyDodacElement(TDmTRVElement* e) {
    (void)e;
    return true;
  }
  // After a new or cloned element was saved.
  virtual void PoDodaniu(TDmTRVElement* e) { (void)e; }
  // The shortcut text ", Enter" on the button Enter triggers on the current row.
  virtual void UstawSkrotyPrzyciskow();
  // The body of a refresh, run on the progress service's worker: reruns the
  // list's query and goes back to the row of the remembered key; postep may
  // be null.
  virtual void OdswiezZPozycjonowaniem(TFmTRVProgress* postep);
  // Settings under klucz: the window's placement, and further settings.
  virtual void WczytajUstawienia(AnsiString klucz);
  virtual void ZapiszUstawienia(AnsiString klucz);
  virtual void WczytajUstawieniaDod(AnsiString klucz) { (void)klucz; }
  virtual void ZapiszUstawieniaDod(AnsiString klucz) { (void)klucz; }
  // Mode 5 with marks: the current row is marked.
  virtual bool CzyBiezacyZaznaczony();
  // Enter or a double click on a row.
  virtual void AktywujWiersz(int wiersz, bool szczegoly);
  // The row menu's items for the current row.
  virtual void UstawMenu(bool naWierszu);
  // The window's settings name.
  virtual void GetNazweWykazu(AnsiString& nazwa) = 0;
  // The current row's picture and overlay (the context object's list images).
  virtual void GetIkony(int& obraz, int& maska) = 0;
  // A second (status) picture; -1, -1: none.
  virtual void GetIkony2(int& obraz, int& maska, bool podswietlony) {
    (void)podswietlony;
    obraz = maska = -1;
  }
  // The caption: short while refreshing (false), full after it (true).
  virtual void UstawTytul(bool pelny) = 0;
  // After the columns changed; its result goes to Odswiez.
  virtual bool PoZmianieKolumn() { return false; }
  virtual bool CzyKontekst() { return false; }
  // Edits the window's context (a filter); true: refresh.
  virtual bool EdytujKontekst() { return false; }
  // Modes 3, 4: a bookmarked row; other modes: a current row.
  virtual bool CzyMoznaOK();
  // OK in modes 2 and 4 means everything.
  virtual bool CzyOKZnaczyWszystko() { return false; }
  virtual bool CzyWszystko() { return Tryb == 2 || Tryb == 4; }
  virtual void GetNapisSzczegoly(bool zSkrotem, AnsiString& napis);
  virtual bool CzyMoznaSzczegoly();
  // The current element's form; true: refresh.
  virtual bool Szczegoly();
  virtual bool CzyDodawanie() { return false; }
  virtual bool CzyKlonowanie() { return false; }
  virtual bool CzyMoznaDodac() { return CzyAktywny(); }
  virtual bool CzyMoznaKlonowac();
  // A new element, or a copy of the current one, in its form; true: refresh,
  // which goes to the saved element.
  virtual bool Dodaj();
  virtual bool Klonuj();
  virtual bool CzyUsuwanie() { return false; }
  virtual bool CzyMoznaUsunac();
  // The list deletes or restores the current row's element; true: refresh.
  virtual bool Usun();
  virtual bool CzyPrzywracanie() { return false; }
  virtual bool CzyMoznaPrzywrocic();
  virtual bool Przywroc();
  // Runs from FormClose.
  virtual void PrzedZamknieciem() {}
  // The printout's two titles; false: the window prints nothing.
  virtual bool GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa);
  // The printable values in dane and the printed columns in kolumny for cel.
  virtual void DefiniujKolumnyWydruku(TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny,
                                      std::uint8_t cel) {
    (void)dane;
    (void)kolumny;
    (void)cel;
  }
  // Binds a printable value to its source before output.
  virtual void PowiazKolumneWydruku(TTRVDaneKolumnyTabeli* dane) { (void)dane; }
  // A printable value of the current row in the output that suits its kind.
  virtual void WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita,
                                     long double& liczba, TDateTime& data) {
    (void)dane;
    (void)tekst;
    (void)calkowita;
    (void)liczba;
    (void)data;
  }
  virtual bool CzyMoznaDrukowac() { return CzyDrukowanie(); }
  // Around the output: the query's scroll update and the busy guard.
  virtual void PrzedWydrukiem();
  virtual void PoWydruku();
  // Marks of mode 5.
  virtual void ZaznaczWszystkie();
  virtual void OdznaczWszystkie();
  virtual void OdwrocZaznaczenie();
  virtual void ZaznaczBiezacy(bool zaznacz);
  virtual void ZaznaczTylkoBiezacy();
  // Takes the marks off the rows shown; all marks unless hidden ones stay.
  void OdznaczWidoczne();
  // Finds which marks the rows shown lack (after the marks were set from
  // outside) and shows the count in the caption.
  void UstalNiewidoczneZaznaczenia();
  // Marks of rows not shown.
  int GetIloscNiewidocznychZaznaczen() const;
  // The list part of the window has the focus; gates the actions.
  virtual bool CzyAktywny() { return true; }
  virtual void PrzywrocFokus() {}
  // Hook with the key to be found again.
  virtual void PrzedOdswiezeniem(int k1, int k2) {
    (void)k1;
    (void)k2;
  }
  // A row to show after a refresh instead of the remembered key; -1: none.
  virtual int GetPozycjePoczatkowa() { return -1; }
  // Reads the settings and, with odswiez, runs the first refresh; a failing
  // first refresh leaves the list open empty and the error shown.
  virtual void Inicjuj(bool odswiez);
  // A refresh under the progress service; a failure raises (the silent abort
  // when the service has shown it already).
  virtual void Odswiez(bool pozycjonuj);
  // Marking allowed (mode 5).
  virtual bool CzyZaznaczanie() { return true; }
  // At most one mark.
  virtual bool CzyZaznaczanieJednego() { return false; }
  // After the marks changed: the buttons again.
  virtual void PoZmianieZaznaczenia(bool odswiezSiatke);
  // The row menu at (x, y) on row wiersz.
  virtual void PokazMenu(int wiersz, int x, int y);

  // ---- handlers
  void PMISzczegolyClick(TObject* Sender);
  void PMIDodajClick(TObject* Sender);
  void PMIUsunClick(TObject* Sender);
  void PMIPrzywrocClick(TObject* Sender);
  void PMIDrukujNaDrukarceClick(TObject* Sender);
  void PMIDrukujDoExcelClick(TObject* Sender);
  void PMIDrukujDoPlikuClick(TObject* Sender);
  void PMIDrukujDoOpenOfficeClick(TObject* Sender);
  void PMIDrukujWgSzablonuClick(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  TDmTRVListaElementow* Lista;
  const std::uint8_t Tryb;
  // Marked rows of mode 5 as key pairs; owned.
  TVelSetOfCoords* Zaznaczone;
  // Mode 5 may end with OK while nothing is marked.
  bool PustyWyborDozwolony = false;
  // Marks of rows a refresh, a filter or the list's scope hides stay, and
  // the marking commands touch only the rows shown; with one mark allowed,
  // marking a row shown replaces a hidden mark.
  bool ZachowajUkryteZaznaczenia = true;
  // While a print of the marked rows runs: the indexes of the rows printed.
  TVelSetOfIntegers* WierszeDoWydruku = nullptr;
  TCriticalSection* SekcjaZajetosci;
  int LicznikZajetosci = 0;
  int WlascicielZajetosci = 0;

  // For the filter controls of derived windows, along the top.
  TPanel* PanFiltry = nullptr;
  TPopupMenu* PopMen = nullptr;
  TMenuItem* PMISzczegoly = nullptr;
  TMenuItem* PMIDodaj = nullptr;
  TMenuItem* PMIUsun = nullptr;
  TMenuItem* PMIPrzywroc = nullptr;
  TPopupMenu* PopMenDrukuj = nullptr;
  TMenuItem* PMIDrukujNaDrukarce = nullptr;
  TMenuItem* PMIDrukujDoExcel = nullptr;
  TMenuItem* PMIDrukujDoPliku = nullptr;
  TMenuItem* PMIDrukujDoOpenOffice = nullptr;
  TMenuItem* PMIDrukujWgSzablonu = nullptr;

protected:
  // The caption of the "Wszystko" command.
  AnsiString NapisWszystko = "Wszystko";

private:
  AnsiString KluczUstawien();
  // The actions of "Ins" and "Del" outside mode 5; false when not offered
  // or not allowed.
  bool AkcjaDodaj();
  bool AkcjaUsunLubPrzywroc(bool usun, bool przywroc);
  // A saved new element: the refresh goes to it.
  void PoZapisieNowego(TDmTRVElement* e);
  // Clicks a command as the program's request (nothing when it is disabled).
  void KliknijPolecenie(const char* nazwa);
  // The caption with the count of all marks while some are not shown.
  void PokazIloscZaznaczen();

  // Marks the last refresh did not find among the rows; owned.
  TVelSetOfCoords* Niewidoczne;
  // The caption the window set after its last refresh.
  AnsiString TytulBezZaznaczen;
};
