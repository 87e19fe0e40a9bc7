#pragma once
// TDmTRVArtykul: one article, a row of Artykul (ArtId, ArtNazwa), a model
// of goods sold in sizes; each size is a goods item whose ArtId names it.
// The load and the name; the article's other operations come with its form.
#include "framework/Dtrvelem.h"

class TMField;

class TDmTRVArtykul : public TDmTRVElement {
public:
  TDmTRVArtykul(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // The edit form is not built yet: raises ETRVWDError 2029.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ArtId"; }

  // ArtNazwa as stored.
  AnsiString GetNazwa();
  // Trimmed; longer than 120 characters cut to 120 and trimmed again.
  void UstawNazwe(const AnsiString& nazwa);

protected:
  void PrzygotujOdczyt(int artId) override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;

private:
  TMField* FArtId = nullptr;
  TMField* FArtNazwa = nullptr;
};

// The size part of a goods name: the rest after the article's name (upper
// case compared, the name trimmed and cut to 120 characters), trimmed, with
// zgodna set; the empty text and zgodna false when the name does not begin
// with the article's name.
AnsiString WytnijRozmiarZNazwy(const AnsiString& nazwaArtykulu, const AnsiString& nazwaTowaru, bool& zgodna);
// The goods name of a size: the article's name, a blank and the size,
// trimmed and cut to 120 characters.
AnsiString NazwaTowaruRozmiaru(const AnsiString& nazwaArtykulu, const AnsiString& rozmiar);
