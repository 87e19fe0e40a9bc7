#pragma once
// TDmTRVListaArtykulow: the articles as rows of the goods buffer (one row per
// article, the buffer's conditions record asking for that result), with the
// name filter and the article the next refresh goes back to; the values the
// sizes share (prices, margins, VAT, unit, descriptions, producer).
// Deleting a row is UsunArtykul; articles cannot be restored.
#include "framework/Dtrvlitb.h"
#include "trvdb/Trvbuft.h"

class TFmTRVProgress;
class TMField;

class TDmTRVListaArtykulow : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaArtykulow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);
  ~TDmTRVListaArtykulow() override;

  // The buffer's loading texts go to line 3 of okno (null: nowhere).
  void UstawPostep(TFmTRVProgress* okno);
  // The buffer's sort key of a column (the name written back as the field's
  // own); -1 for no sort column.
  int UstalKodSortowania(AnsiString& pole);
  bool CzyPoleSortowania(AnsiString& pole) override { return UstalKodSortowania(pole) >= 0; }
  void PowiazZBaza() override;
  void PrzygotujSQL() override;
  // The trimmed ArtNazwa.
  void GetOpis(AnsiString& opis) override;
  void KopiujZElementu(TDmTRVElement* element) override;
  // After a full refresh: the row the buffer found SzukanyId at.
  void PoOdswiezeniu(bool pelne) override;
  // A new article; a model's name is copied.
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;

  // Field texts.
  void QueryFieldsCenaEwGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsCenaSprzedazyGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsStawkaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsMarzaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsMarzaEfGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsJMGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  AnsiString FiltrNazwy;
  int SzukanyId = -1;
  TTRVKolumnyListyTowarow KolumnyWyliczane;
  TTRVWarunkiListyTowarow Warunki;
  // Setting 1: margins shown in that form; setting 0: sales prices gross.
  int RachunekMarzy = 0;
  bool CenySprzedazyBrutto = false;

private:
  void WczytajUstawienia();
  bool CzyPrawo(int numer);
};
