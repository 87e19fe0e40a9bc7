#pragma once
// TDmTRVArtykul: one article, a row of Artykul (ArtId, ArtNazwa), a model
// of goods sold in sizes; each size is a goods item whose ArtId names it.
// The article's number within its producer is the Zasob row (1041, ArtId,
// "ArtCnt") "number;KontrId", the producer keeping its counter.
#include "framework/Dtrvelem.h"

class TMField;
class TDmTRVListaTowarow;
class TTRVBazaDanych;
class TVelSetOfIntegers;

class TDmTRVArtykul : public TDmTRVElement {
public:
  TDmTRVArtykul(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVArtykul() override;

  TFmTRVFormularzElementu* UtworzFormularz() override;
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ArtId"; }
  AnsiString TabelaWersji() override { return "Artykul"; }

  // ArtNazwa as stored.
  AnsiString GetNazwa();
  // Trimmed; longer than 120 characters cut to 120 and trimmed again.
  void UstawNazwe(const AnsiString& nazwa);
  // The article's sizes (active and deleted), created on first call.
  TDmTRVListaTowarow* GetListaTowarow();
  // A new article: the list opened empty; else its goods read. idy (when
  // given) receives the TowId of every row.
  void WczytajTowary(TVelSetOfIntegers* idy);
  // Numbers the saved article within producer producentId (-1: none).
  void UstawProducenta(int producentId);
  // Detaches goods item towId from the saved article (an item of another
  // article is left alone).
  void OdlaczTowar(int towId);

  int NrWProducencie = 0;
  int ProducentId = -1;

protected:
  void PrzygotujOdczyt(int artId) override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // A save writes the name only; the goods list is saved by its own calls.
  bool ZmianyPozaRekordem() override { return false; }
  void PrzygotujOdczytKopii() override;

private:
  TMField* FArtId = nullptr;
  TMField* FArtNazwa = nullptr;
  TDmTRVListaTowarow* FListaTowarow = nullptr;
};

// The article was replicated from the head office (a shop of a chain with
// the article's "CentrArtId" row).
bool CzyArtykulCentralny(TDmTRVWDWykazy* wykazy, int artId);
// The id of an article named exactly nazwa other than pominId, or -1.
int ZnajdzArtykulWgNazwy(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa, int pominId);
// Inserts an article; nastepneId < 0 reads the highest id first; the hint
// is moved on, so several articles read the maximum once.
int DodajArtykul(TDmTRVWDWykazy* wykazy, int& nastepneId, const AnsiString& nazwa);
// Renames the article and stamps its sizes as changed.
void PoprawArtykul(TDmTRVWDWykazy* wykazy, int artId, const AnsiString& nazwa);
// Deletes an article without goods items; else ETRVWDError 2930.
void UsunArtykul(TTRVBazaDanych* baza, int artId);
// "numer;producentId", empty unless numer > 0 and producentId >= 0.
AnsiString FormatujNumerArtykulu(int numer, int producentId);
// The reverse; (0, -1) and false for anything else.
bool ParsujNumerArtykulu(int& numer, int& producentId, const AnsiString& tekst);
// The size: the goods name after the article name (compared in upper case);
// empty with zgodna false when the goods name does not start with it.
AnsiString WytnijRozmiarZNazwy(const AnsiString& nazwaArtykulu, const AnsiString& nazwaTowaru, bool& zgodna);
// The article name, a blank and the size, at most 120 characters.
AnsiString NazwaTowaruRozmiaru(const AnsiString& nazwaArtykulu, const AnsiString& rozmiar);
