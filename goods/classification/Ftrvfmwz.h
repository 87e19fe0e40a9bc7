#pragma once
// TFmTRVFormularzWzorca: the edit form of one document pattern: its name,
// its lines with receipt and issue quantities and their values at the
// purchase and retail price, and the loss percent of a move pattern. It
// guides the content definition of a carton (warnings before a save, the
// copy of another carton's content into an article's sizes).
#include "controls/Velgrid.h"
#include "framework/Ftrvform.h"
#include "framework/Utrvvat.h"

#include <map>

class TDmTRVListaTowarow;
class TDmTRVWzorzec;
class TEdit;
class TLabel;
class TMEditor;
class TMHeader;
class TMStatusButtonBar;
class TPanel;

class TFmTRVFormularzWzorca : public TFmTRVFormularzElementu {
public:
  TFmTRVFormularzWzorca(TComponent* owner, TDmTRVWzorzec* wzorzec);
  ~TFmTRVFormularzWzorca() override;

  TDmTRVWzorzec* GetWzorzec() const;

  void UstawStan() override;
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void PrzedZapisem() override;
  // A move pattern while move patterns are locked here: no; else right 24.
  bool CzyEdycja() override;
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Wzorzec"; }
  void GetIkony(int& ikona1, int& ikona2) override;
  void UstawTytul() override;

  void GrPozycjeGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrPozycjeGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrPozycjeGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrPozycjeAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString& Value, int SelIdx);
  void GrPozycjeNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow, int& ALeftCol,
                           int& ATopRow, bool& EdMode, bool& Handled);
  void GrPozycjeSelectCell(TObject* Sender);
  void GrPozycjeCellClick(TMCustomGrid* Sender, int ACol, int ARow, int X, int Y, TMouseButton Button,
                          TShiftState Shift);
  void GrPozycjeGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BG, TColor& FG, bool Highlighted);
  void GrPozycjeGetAlignment(TMCustomGrid* Sender, int ACol, int ARow, TMAlignment& Al);
  void SBarPozycjeButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);

  // Picks goods from the goods window and appends them (two for a move pattern).
  void DodajTowar();
  // The totals at the purchase and retail price; a buffer error passes on.
  void ObliczSumy(Extended& sumaZak, Extended& sumaSp);
  void PokazSumy();
  // Line i's goods is a carton (type 0, sub-kind 3); false when unreadable.
  bool CzyKarton(int i);
  bool CzyKartonWPierwszej();
  // The ArtId of line i's goods; -1 when NULL, unreadable or i out of range.
  int GetArtIdPozycji(int i);
  void PokazKarteTowaru();
  // "Kopiuj z innego kartonu"; false when the command does not apply.
  bool KopiujZInnegoKartonu();

  // The column index of a section (-1 when it is not active) and the reverse.
  int IndeksKolumny(const AnsiString& nazwa);
  AnsiString Kolumna(int ACol);

  TLabel* LblNazwa = nullptr;
  TEdit* EdNazwa = nullptr;
  TPanel* PanPozycje = nullptr;
  TMHeader* HdPozycje = nullptr;
  TMTextGrid* GrPozycje = nullptr;
  TMStatusButtonBar* SBarPozycje = nullptr;
  TMEditor* MEdRazemZak = nullptr;
  TLabel* LblNBZak = nullptr;
  TMEditor* MEdRazemSp = nullptr;
  TLabel* LblNBSp = nullptr;
  TLabel* LblStrata = nullptr;
  TMEditor* MEdStrata = nullptr;
  TLabel* LblProc = nullptr;

  // Goods pick list: made on the first pick, kept for the form's life.
  TDmTRVListaTowarow* ListaTowarow = nullptr;
  // Setting 0: retail values are gross.
  bool CenySprzedazyBrutto = false;

private:
  // What the form shows of a line's goods, read from the goods buffer.
  struct TDaneTowaru {
    AnsiString Nazwa, NazwaJM, CKU;
    int Precyzja = 3;
    Extended CenaEw = 0, CenaDet = 0;
    StawkaVat Stawka = 0;
    int TypTowaru = 0, Rodzaj = 0, ArtId = -1;
  };
  // Reads the goods item under the buffer's lock (released also when a read
  // raises); false when the buffer does not hold it. Errors pass on.
  bool CzytajTowar(int towId, TDaneTowaru& dane);
  // The same for line i, an error or an index out of range answering false.
  bool DaneLinii(int i, TDaneTowaru& dane);
  int PrecyzjaJM(int jmId);
  int Ile();
  bool Przesuniecie();
  // The quantity sections of a row of a move pattern: even "Rozchod", odd "Przychod".
  int KolumnaWierszaPrzesuniecia(int wiersz);
  // The recipe's column for a line without quantity, by the line before.
  int KolumnaPustejLinii(int wiersz);
  void PokazPozycje();
  void PostAfterEnter();

  std::map<int, int> precyzjeJM_;
  bool precyzjeWczytane_ = false;
  // CzyWzorcePrzesuniecDozwolone, asked once: -1 not yet.
  int przesunieciaDozwolone_ = -1;
};
