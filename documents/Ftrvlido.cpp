/*
 * Adapts the shared document list window to one document type. The settings keys, title,
 * contractor kind and warehouse filter layout are worked out from the number GetTypListy reads
 * from the list, afresh on each call, so nothing is cached here. The base constructor has to
 * finish first, because this constructor then edits the header sections.
 */
#include "documents/Ftrvlido.h"

#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "documents/Dtrvlido.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

#include <initializer_list>

namespace {

bool Jest(int typ, std::initializer_list<int> typy) {
  for (int t : typy)
    if (t == typ) return true;
  return false;
}

}  // namespace

TFmTRVWykazDokumentow::TFmTRVWykazDokumentow(TComponent* owner, TDmTRVListaDokumentow* lista, std::uint8_t tryb)
    : TFmTRVWykazDokumentowBase(owner, lista, tryb) {
  SetName("FmTRVWykazDokumentow");
  // A list without receipts keeps the base's columns. The return comes before BeginUpdate, so the
  // update pair stays balanced.
  if (!lista->CzyParagonyDrukarki()) return;
  TMSections* sekcje = Header->GetSections();
  sekcje->BeginUpdate();
  for (auto [nazwa, tytul] : {std::pair<const char*, const char*>{"NrParagonu", "Nr par"}, {"NrZmiany", "Nr zmiany"}}) {
    // A section already present is reused, so no name is added twice; its title, width and
    // alignment are overwritten either way.
    TMSection* s = sekcje->Find(nazwa);
    if (!s) {
      s = sekcje->Add();
      s->SetName(nazwa);
    }
    s->SetTitle(tytul);
    s->SetSize(100);
    s->SetAlignment(maRightBottom);
    s->SetTitleAlignment(maCenter);
    s->SetActive(true);
  }
  sekcje->EndUpdate();
}

TFmTRVWykazDokumentow::~TFmTRVWykazDokumentow() = default;

// The cast is unchecked and rests on the constructor, which accepts no other list type.
TDmTRVListaDokumentow* TFmTRVWykazDokumentow::GetLista() const { return static_cast<TDmTRVListaDokumentow*>(Lista); }

short TFmTRVWykazDokumentow::GetTypListy() const { return GetLista()->TypDok; }

int TFmTRVWykazDokumentow::GetPierwszaOpcja1() const {
  const TVelSetOfIntegers& w = GetLista()->WartosciOpcji1;
  return w.GetIsEmpty() ? -1 : w.GetValues(0);
}

void TFmTRVWykazDokumentow::GetNazweWykazu(AnsiString& nazwa) { nazwa = "Dokumenty\\" + KodTypuDok(GetTypListy()); }

void TFmTRVWykazDokumentow::GetSekcjaOkresu(AnsiString& sekcja) {
  const short typ = GetTypListy();
  const TVelSetOfIntegers& w3 = GetLista()->WartosciOpcji3;
  // Type 8 joins the group only when its first Opcja3 value is 1; the emptiness test has to stay
  // ahead of GetValues(0).
  if (Jest(typ, {21, 28, 53, 54, 75, 76}) || (typ == 8 && !w3.GetIsEmpty() && w3.GetValues(0) == 1))
    sekcja = "DokumentyDF";
  else
    TFmTRVWykazDokumentowBase::GetSekcjaOkresu(sekcja);
}

void TFmTRVWykazDokumentow::GetSekcjaOkresuDod(AnsiString& sekcja) { sekcja = "DataDod_" + IntToStr(GetTypListy()); }

void TFmTRVWykazDokumentow::GetSekcjaOkresuPom(AnsiString& sekcja) { sekcja = "DataPom_" + IntToStr(GetTypListy()); }

bool TFmTRVWykazDokumentow::GetRodzajKontrahentow(std::uint8_t& rodzaj) {
  const short typ = GetTypListy();
  // Types 15, 43, 44, 51 and 998 return true with 0, an unlisted type returns false with 0, so
  // only the result tells them apart.
  rodzaj = 0;
  if (Jest(typ, {1, 30})) {
    // An empty Opcja1 set reads as -1 and so gives 2, like a non-zero first value.
    rodzaj = GetPierwszaOpcja1() == 0 ? 1 : 2;
  } else if (Jest(typ, {2, 3, 4, 26, 27, 31, 32, 39, 47, 50, 61, 81, 82, 85, 86, 87, 91})) {
    rodzaj = 1;
  } else if (Jest(typ, {5, 6, 7, 24, 33, 34, 36, 37, 40, 48, 80})) {
    rodzaj = 2;
  } else if (typ == 49) {
    rodzaj = GetWykazy()->Baza->GetTrybBazy() == 5 ? 5 : 2;
  } else if (!Jest(typ, {15, 43, 44, 51, 998})) {
    return false;
  }
  return true;
}

void TFmTRVWykazDokumentow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption("Dokumenty");
    return;
  }
  AnsiString tytul = Trim(GetLista()->TytulOkna);
  if (tytul.empty())
    tytul = AnsiString(Tryb == 0 ? "Dokumenty" : Tryb <= 2 ? "Wybierz dokument" : "Wybierz dokumenty") + " " +
            KodTypuDok(GetTypListy());
  SetCaption(tytul + " / znaleziono: " + IntToStr(Lista->GetIlosc()));
  // The warehouse filter of transfers names their start or end.
  const short typ = GetTypListy();
  const char* napis = typ == 11 ? "Mag. początkowy:" : typ == 12 ? "Mag. końcowy:" : "Magazyn:";
  // The combo's right edge stays at 289: type 11 gives 128 + 161, type 12 gives 112 + 177, the
  // rest 88 + 201. The label ends one pixel before the combo.
  const int lewa = typ == 11 ? 128 : typ == 12 ? 112 : 88;
  LblFiltrMagazyn2->SetCaption(napis);
  LblFiltrMagazyn2->SetWidth(lewa - LblFiltrMagazyn2->GetLeft() - 1);
  CbFiltrMagazyn->SetBounds(lewa, CbFiltrMagazyn->GetTop(), 289 - lewa, CbFiltrMagazyn->GetHeight());
}

bool TFmTRVWykazDokumentow::GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) {
  // The base runs first because its second title is replaced here.
  const bool wynik = TFmTRVWykazDokumentowBase::GetTytulyWydruku(tytul1, tytul2, nazwa);
  tytul2 = "Dokumenty typu: " + KodTypuDok(GetTypListy());
  return wynik;
}
