/*
 * Shows unpaid documents for one side, receivables or payables, as told by the list's Naleznosci
 * flag. The constructor hands the base a fixed column table, draws the row pictures and widens the
 * filter area. State and marking changes refresh the sums before the base does its own part.
 * Pressing OK first proves that all marked documents, visible or filtered out, belong to one
 * contractor, and only then passes control to the base.
 */
#include "documents/Ftrvlini.h"

#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvlini.h"
#include "context/Dwykazy.h"
#include "framework/Utrvobrz.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr TMAlignment L = maLeftTop;
constexpr TMAlignment P = maRightBottom;
constexpr TMAlignment S = maCenter;

// A 16 x 16 picture: a filled circle of the colour on a transparent ground.
void DodajKolo(TImageList* lista, TColor kolor) {
  DodajObrazNaTle(lista, clWhite, [kolor](TCanvas* c) {
    c->GetBrush()->SetColor(kolor);
    c->GetPen()->SetColor(clBlack);
    c->Ellipse(3, 3, 13, 13);
  });
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference given to
// the base constructor stays valid. The names DataPlat and NazwaKontrahenta are also used by
// CzyRosnacoOdKonca and KolumnaWypelniajaca; renaming a column here means changing them there.
const std::vector<TTRVKolumnaWykazu>& KolumnyWykazuFakturNierozliczonych() {
  static const std::vector<TTRVKolumnaWykazu> kolumny = {
      {"DokId", "Id", 50, P, false},
      {"Autor", "Autor", 120, L, false},
      {"DataPlat", "Płatne do", 105, P, true},
      {"FormaPlat", "Forma płatności", 112, L, true},
      {"Data", "Data dok.", 100, P, true},
      {"NrSklepu", "Sklep", 100, L, true},
      {"NrDok", "Nr dokumentu", 120, L, true},
      {"NazwaKasy", "Kasa", 120, L, false},
      {"NumerKasy", "Nr kasy", 60, P, false},
      {"DoZaplaty", "Do zapłaty", 90, P, true},
      {"Zaplacono", "Zapłacono", 90, P, true},
      {"Pozostalo", "Pozostało", 90, P, true},
      {"NazwaKontrahenta", "Kontrahent", 200, L, true},
      {"SkrotKontrahenta", "Skrót", 100, L, true},
      {"CharakterKontrahenta", "Charakter", 100, S, true},
      {"PrzychBrutto", "PrzychBrutto", 90, P, false},
      {"RozchBrutto", "RozchBrutto", 90, P, false},
      {"Netto", "Netto", 90, P, false},
      {"Brutto", "Brutto", 90, P, false},
      {"NettoDet", "NettoDet", 90, P, false},
      {"BruttoDet", "BruttoDet", 90, P, false},
      {"Zmiana", "Ost. zmiana", 110, P, false},
  };
  return kolumny;
}

TFmTRVWykazFakturNierozliczonych::TFmTRVWykazFakturNierozliczonych(TComponent* owner,
                                                                   TDmTRVListaFakturNierozliczonych* lista,
                                                                   std::uint8_t tryb)
    : TFmTRVWykazDokumentowBase(owner, lista, tryb, KolumnyWykazuFakturNierozliczonych()) {
  SetName("FmTRVWykazFakturNierozliczonych");
  // The window owns the image list and frees it, which is why the destructor has nothing to
  // delete.
  ImLPrzeterm = new TImageList(this);
  ImLPrzeterm->SetSize(16, 16);
  // Due now (today or earlier): to pay, not a warning.
  DodajKolo(ImLPrzeterm, static_cast<TColor>(0x0090FF));
  // The order of the three additions fixes the indices 0, 1 and 2 that GetIkony2 returns; a new
  // picture belongs at the end.
  DodajKolo(ImLPrzeterm, clSilver);
  DodajKolo(ImLPrzeterm, clGray);
  GrDane->SetStateImages(ImLPrzeterm);
  Header->SetFirstVisibleSection(2);
  EdFiltrKasa->SetColor(clSilver);
  EdFiltrKasa->GetFont()->SetColor(clGreen);
  // The contractor's field holds a whole long name; the third column of
  // filters moves right by as much.
  constexpr int dodatek = 212;
  EdFiltrKontrahent->SetWidth(EdFiltrKontrahent->GetWidth() + dodatek);
  TControl* const przesuwane[] = {SbFiltrKontrahent, SbKasujKontrahenta, Bevel2, LblOkresDod1, LblOkresDod2,
                                       EdOkresDod, SbOkresDod, LblOkresPom1, LblOkresPom2, EdOkresPom, SbOkresPom,
                                       LblOpcja, LblOpcja2, CbFiltrOpcja};
  // The shift is relative to the present position, so it may run only once per window. A control
  // added to the third filter column has to join the array above, or it would stay under the
  // widened field.
  for (TControl* c : przesuwane) c->SetLeft(c->GetLeft() + dodatek);
  // Wide enough for the columns with the longest contractor names whole.
  SetBounds(GetLeft(), GetTop(), 1250, GetHeight());
}

TFmTRVWykazFakturNierozliczonych::~TFmTRVWykazFakturNierozliczonych() = default;

bool TFmTRVWykazFakturNierozliczonych::CzyRosnacoOdKonca(const AnsiString& pole) {
  // DataPlat is added to the fields the base already treats this way; other names are still
  // decided by the base.
  return TMField::IsTheSameName(pole, "DataPlat") || TFmTRVWykazDokumentowBase::CzyRosnacoOdKonca(pole);
}

TDmTRVListaFakturNierozliczonych* TFmTRVWykazFakturNierozliczonych::GetLista() const {
  return static_cast<TDmTRVListaFakturNierozliczonych*>(Lista);
}

void TFmTRVWykazFakturNierozliczonych::UstawStan() {
  // The sums are refreshed here and in PoZmianieZaznaczenia, so they follow both a state update
  // and a change of marking.
  OdswiezSumy(false);
  TFmTRVWykazDokumentowBase::UstawStan();
}

void TFmTRVWykazFakturNierozliczonych::PoZmianieZaznaczenia(bool odswiezSiatke) {
  OdswiezSumy(false);
  TFmTRVWykazDokumentowBase::PoZmianieZaznaczenia(odswiezSiatke);
}

void TFmTRVWykazFakturNierozliczonych::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // The base goes first, so that its own text for OK cannot replace the one set below.
  TFmTRVWykazDokumentowBase::UstawPrzyciski(pasek);
  if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetText("Wystaw dok. płatności");
}

bool TFmTRVWykazFakturNierozliczonych::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                       bool dozwolony) {
  TDmTRVListaFakturNierozliczonych* lista = GetLista();
  // The contractor check runs only for an allowed OK on a list that restricts contractors; other
  // buttons go straight to the base.
  if (przycisk->HasName("OK") && dozwolony && !lista->DowolniKontrahenci) {
    TKMQuery* q = lista->Query;
    std::set<int> kontrahenci;
    TVelSetOfCoords ukryte(200);
    // This starts as a copy of all marked keys. The rows found in the list are taken out later,
    // which leaves the marked documents that the filter hides.
    ukryte.CopySet(Zaznaczone);
    std::vector<std::pair<int, int>> widoczne;
    q->BeginScrollUpdate();
    try {
      for (int i = 0; i < lista->GetIlosc(); ++i) {
        lista->UstawIndeks(i);
        int k1, k2;
        // Rows without a key and unmarked rows do not count towards the contractors.
        if (!lista->GetKlucz(k1, k2) || !Zaznaczone->Contains(k1, k2)) continue;
        widoczne.emplace_back(k1, k2);
        kontrahenci.insert(lista->GetKontrId());
        // The walk stops at the second contractor: marked rows of contractors 7, 7 and 9 give set
        // sizes 1, 1 and 2, so the third one throws.
        if (kontrahenci.size() > 1) throw ETRVWDError(2807);
      }
    } catch (...) {
      // The error thrown inside the loop also passes here, so the scroll update is closed on
      // failure as well as on success.
      q->EndScrollUpdate();
      throw;
    }
    q->EndScrollUpdate();
    // With five marked documents and three of them in the list, two keys remain to be looked up in
    // the database.
    ukryte.RemoveMany(std::move(widoczne));
    // Marked documents the filter hides count as well.
    for (const auto& [klucz, dane] : DaneDokumentow(GetWykazy()->Baza, ukryte)) kontrahenci.insert(dane.KontrId);
    // The set holds both groups by now: visible rows all of contractor 7 and a hidden one of
    // contractor 9 are refused too. With nothing marked the set is empty and the base decides.
    if (kontrahenci.size() > 1) throw ETRVWDError(2807);
  }
  return TFmTRVWykazDokumentowBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazFakturNierozliczonych::GetIkony2(int& obraz, int& maska, bool podswietlony) {
  maska = -1;
  TTRVTypyDok rozliczane;
  TypyRozliczane(rozliczane);
  // Clamping keeps the index for test within 1 to 999: a type of 0 is looked up as 1.
  const int typ = std::clamp<int>(GetLista()->GetTypDok(), 1, 999);
  // A document due today has 0 days left and gets picture 0; one due tomorrow has 1 and gets -1,
  // which names no picture. The highlight matters only for types that cannot be settled.
  if (rozliczane.test(static_cast<std::size_t>(typ)))
    obraz = GetLista()->DniDoTerminu() <= 0 ? 0 : -1;
  else
    obraz = podswietlony ? 2 : 1;
}

void TFmTRVWykazFakturNierozliczonych::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption("Dokumenty");
    return;
  }
  TDmTRVListaFakturNierozliczonych* lista = GetLista();
  // A negative contractor filter stands for all contractors and selects the plural captions.
  const bool wszyscy = lista->GetFiltrKontrahenta() < 0;
  AnsiString tytul;
  if (lista->Naleznosci)
    tytul = wszyscy ? "Należności odbiorców względem sklepu" : "Należności kontrahenta względem sklepu";
  else
    tytul = wszyscy ? "Zobowiązania sklepu wobec dostawców" : "Zobowiązania sklepu wobec kontrahenta";
  SetCaption(tytul + " / znaleziono: " + IntToStr(lista->GetIlosc()));
}

bool TFmTRVWykazFakturNierozliczonych::CzyMoznaDrukowac() {
  return TFmTRVWykazDokumentowBase::CzyMoznaDrukowac() && GetLista()->FiltrAktywne == 0;
}

bool TFmTRVWykazFakturNierozliczonych::GetRodzajKontrahentow(std::uint8_t& rodzaj) {
  // The side of the list alone decides the kind, whatever the document type, so the answer is
  // always available.
  rodzaj = GetLista()->Naleznosci ? 2 : 1;
  return true;
}

TTRVKolumnyDok TFmTRVWykazFakturNierozliczonych::GetKolumnyZapytania() {
  TTRVKolumnyDok kolumny = TFmTRVWykazDokumentowBase::GetKolumnyZapytania();
  // KontrId (25) too: the one-contractor check of OK reads it.
  for (int n : {6, 7, 8, 9, 10, 11, 24, 25, 46}) kolumny.set(n);
  return kolumny;
}
