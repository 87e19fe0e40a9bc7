/*
 * Runs a list over a query whose rows can each carry an element object in their data pointer,
 * created on first request and freed when the row's data is deleted. Opening follows a fixed
 * order: close, bind to the database, set the SQL, run the hook, open, look up the key field
 * again, then report. Reading and searching work on the query's current row, so a search moves the
 * list. The selections through a window share one modal routine that takes a step before and a
 * step after showing. Sets of ids leave and enter as plain text.
 */
#include "framework/Dtrvlist.h"

#include "framework/Utrvkram.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/ui/Clipbrd.h"

#include <memory>

namespace {

// KopiujDoSchowka writes this as the first line and WklejZeSchowka demands it, so both must keep
// using the same text.
const char* const NaglowekSchowka = "TRV7_Lista";
const char* const CRLF = "\r\n";

}  // namespace

// The query is created but not opened here: opening calls virtual methods, some of them pure, and
// a derived list's overrides cannot be reached until its own constructor runs. AfterConstruction
// does the opening.
TDmTRVListaElementow::TDmTRVListaElementow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  Query = new TKMQuery(this);
  Query->SetName("Query");
  Query->OnDeleteData = [this](TMCustomDataSet* sender, void* data) { QueryDeleteData(sender, data); };
  Query->SetCachedUpdates(!bezCache);
}

TDmTRVListaElementow::~TDmTRVListaElementow() {
  // The rows' elements go while the list still exists.
  if (Query) Query->Close();
}

void TDmTRVListaElementow::AfterConstruction() {
  OtworzPusta();
  TDmTRVWDBase::AfterConstruction();
}

void TDmTRVListaElementow::BeforeDestruction() {
  // Runs while the derived list is still whole, so rows and their elements are discarded before
  // any destructor starts.
  Query->Close();
  TDmTRVWDBase::BeforeDestruction();
}

void TDmTRVListaElementow::QueryDeleteData(TMCustomDataSet*, void* data) {
  // The pointer is null for a row whose element was not asked for.
  if (data) FreeDataModule(static_cast<TDmTRVElement*>(data));
}

// ---------------------------------------------------------------- virtual operations

void TDmTRVListaElementow::WczytajElement(TDmTRVElement* element) {
  if (!CzyIdPuste()) element->Wczytaj(GetId());
}

bool TDmTRVListaElementow::ZatwierdzWybor(TFmTRVWykazElementow*, TVelSetOfCoords*) { return true; }

void TDmTRVListaElementow::PowiazZBaza() { KontekstRamy(Wykazy)->BazaKontekstu()->PowiazQuery(Query); }

void TDmTRVListaElementow::PoOdswiezeniu(bool pelne) {
  if (OnPoOdswiezeniu) OnPoOdswiezeniu(this, pelne);
}

void TDmTRVListaElementow::UstawSortowanie(AnsiString pole) {
  AnsiString nowe = Trim(pole);
  // The current column again changes nothing. An empty name clears the sorting, and a name the
  // list does not accept leaves the previous one in force. CzyPoleSortowania may rewrite nowe, so
  // the stored name is the rewritten one.
  if (TMField::IsTheSameName(nowe, Sortowanie)) return;
  if (nowe.empty() || CzyPoleSortowania(nowe)) Sortowanie = nowe;
}

bool TDmTRVListaElementow::GetKlucz(int& k1, int& k2) {
  // The first key part stays -1 here, so a row with id 7 gives (-1, 7). A list with a two-part key
  // has to override this.
  k1 = -1;
  k2 = -1;
  if (GetIndeks() < 0) return false;
  k2 = GetId();
  return k2 >= 0;
}

// ---------------------------------------------------------------- rows

int TDmTRVListaElementow::GetIndeks() {
  if (!Query->GetActive() || Query->GetIsEmpty()) return -1;
  return Query->GetPosition();
}

void TDmTRVListaElementow::UstawIndeks(int n) {
  if (!Query->GetActive() || Query->GetIsEmpty()) {
    if (n < 0) return;
    throw ETRVWDError(WD2003_PozycjaPozaZakresem, IntToStr(n));
  }
  if (n < 0 || n >= GetIlosc()) throw ETRVWDError(WD2003_PozycjaPozaZakresem, IntToStr(n));
  Query->SetPosition(n);
}

int TDmTRVListaElementow::GetIlosc() { return Query->GetActive() ? Query->GetCount() : 0; }

int TDmTRVListaElementow::GetId() { return CzyIdPuste() ? -1 : PoleId->GetAsInteger(); }

// The order of the tests matters: PoleId is null until the first open, and the field is read for
// null only when there is a current row.
bool TDmTRVListaElementow::CzyIdPuste() { return !PoleId || GetIndeks() < 0 || PoleId->GetIsNull(); }

void TDmTRVListaElementow::UstawId(int id) { PoleId->SetAsInteger(id); }

void TDmTRVListaElementow::UstawIdPuste() { PoleId->SetNull(); }

void TDmTRVListaElementow::GetOpisPelny(AnsiString& opis) {
  GetOpis(opis);
  if (OnOpis) OnOpis(this, opis);
}

TDmTRVElement* TDmTRVListaElementow::ElementBiezacy() {
  // Later calls on the same row return the stored element without loading it again.
  if (void* data = Query->GetData()) return static_cast<TDmTRVElement*>(data);
  TDmTRVElement* e = nullptr;
  try {
    e = UtworzElement(nullptr);
    try {
      WczytajElement(e);
    } catch (...) {
      // No row owns the element yet, so it is freed here; the rethrow lets the outer handlers wrap
      // the error as 2004.
      FreeDataModule(e);
      throw;
    }
  } catch (const Exception& przyczyna) {
    throw ETRVWDError(WD2004_BladTworzeniaElementu, "", &przyczyna);
  } catch (...) {
    throw ETRVWDError(WD2004_BladTworzeniaElementu);
  }
  // Without a current row there is nowhere to keep it.
  try {
    Query->SetData(e);
  } catch (...) {
    // A failure to attach leaves with its own error, not wrapped as 2004.
    FreeDataModule(e);
    throw;
  }
  return e;
}

bool TDmTRVListaElementow::CzyBiezacyKlucz(int k1, int k2) {
  int b1, b2;
  if (!GetKlucz(b1, b2)) return false;
  return KluczeRowne(b1, b2, k1, k2);
}

bool TDmTRVListaElementow::Znajdz(int id, int k1) {
  // Testing the current row first avoids moving when the key is already there. Otherwise the rows
  // are scanned from 0, each step moving the current row, and the first match wins.
  if (CzyBiezacyKlucz(k1, id)) return true;
  const int ilosc = GetIlosc();
  for (int i = 0; i < ilosc; ++i) {
    UstawIndeks(i);
    if (CzyBiezacyKlucz(k1, id)) return true;
  }
  return false;
}

int TDmTRVListaElementow::GetIdy(TVelSetOfIntegers* idy) {
  idy->Clear();
  if (GetIlosc() == 0) return 0;
  Query->BeginScrollUpdate();
  // Ends the scroll update even when reading a row throws.
  Finally koniec{[this] { Query->EndScrollUpdate(); }};
  for (Query->First(); !Query->GetEof(); Query->Next())
    if (!CzyIdPuste()) idy->Add(GetId());
  return idy->GetCount();
}

// ---------------------------------------------------------------- the query

void TDmTRVListaElementow::OtworzPusta() {
  Query->Close();
  PowiazZBaza();
  // No SQL is prepared on this path; the empty open serves to give the list its fields and an
  // active state before the first refresh.
  Query->SetOpenEmpty(true);
  PrzedOtwarciem(false);
  Query->SetMaxRows(MaxWierszy);
  Query->Open();
  UstalPoleId();
  // The answer is ignored, so an override is told about the empty open but cannot repeat it.
  CzyPowtorzyc(false);
  PoOdswiezeniu(false);
}

void TDmTRVListaElementow::Odswiez() {
  // The row limit stays as OtworzPusta set it.
  do {
    Query->Close();
    PowiazZBaza();
    Query->SetOpenEmpty(false);
    // A handler replaces PrzygotujSQL entirely; it does not add to it.
    if (OnPrzygotujSQL)
      OnPrzygotujSQL(this, Query);
    else
      PrzygotujSQL();
    PrzedOtwarciem(true);
    Query->Open();
    // Looked up inside the loop, so CzyPowtorzyc can already read the keys of the new rows. An
    // override that keeps returning true keeps the loop running, while PoOdswiezeniu comes once,
    // after the last pass.
    UstalPoleId();
  } while (CzyPowtorzyc(true));
  PoOdswiezeniu(true);
}

void TDmTRVListaElementow::UstalPoleId() {
  // Cleared first, so a failed lookup leaves null, which CzyIdPuste accepts, and not a field from
  // before.
  PoleId = nullptr;
  AnsiString nazwa;
  GetNazwePolaId(nazwa);
  PoleId = Query->FieldByName(nazwa);
}

// ---------------------------------------------------------------- rows of the query

void TDmTRVListaElementow::DodajWiersz(int id) {
  TDmTRVElement* e = UtworzElement(nullptr);
  // The element is temporary and is freed on leaving, so KopiujZElementu must copy values and not
  // keep the pointer. Loading happens before the append, so a failed load adds no row.
  Finally zwolnij{[e] { FreeDataModule(e); }};
  e->Wczytaj(id);
  DodajWiersz(id, e);
}

void TDmTRVListaElementow::DodajWiersz(int id, TDmTRVElement* wczytany) {
  Query->Append();
  UstawId(id);
  KopiujZElementu(wczytany);
}

int TDmTRVListaElementow::DodajPustyWiersz() {
  Query->Append();
  UstawIdPuste();
  return GetIndeks();
}

void TDmTRVListaElementow::UsunWiersz() { Query->Delete(); }

// ---------------------------------------------------------------- selection

void TDmTRVListaElementow::Wykaz(std::uint8_t tryb, const std::function<void(TFmTRVWykazElementow*)>& przed,
                                 const std::function<void(TFmTRVWykazElementow*, int)>& po) {
  std::unique_ptr<TFmTRVWykazElementow> okno(UtworzWykaz(tryb));
  if (!okno) throw ETRVWDError(WD2010_BrakWykazu, "");
  // Reset for each window, so an id found here afterwards does not come from an earlier selection.
  OstatniDodanyId = -1;
  okno->Inicjuj(true);
  if (przed) przed(okno.get());
  const int wynik = okno->ShowModal();
  okno->ZapiszUstawieniaWykazu();
  // Runs while the window still exists, so po can read its marks. The settings above are saved for
  // any modal result.
  if (po) po(okno.get(), wynik);
}

void TDmTRVListaElementow::Przegladaj() { Wykaz(0, nullptr, nullptr); }

bool TDmTRVListaElementow::Wybierz(int* indeks, int* id) {
  if (indeks) *indeks = -1;
  if (id) *id = -1;
  bool wynik = false;
  Wykaz(1, nullptr, [&](TFmTRVWykazElementow*, int modalny) {
    // The pick is read from the list's own current row, not from the window. A row with a null key
    // counts as no pick.
    if (modalny != mrOk || GetIndeks() < 0 || CzyIdPuste()) return;
    if (indeks) *indeks = GetIndeks();
    if (id) *id = GetId();
    wynik = true;
  });
  return wynik;
}

bool TDmTRVListaElementow::WybierzZWyszukaniem(bool& wszystko, AnsiString napis, int* indeks, int* id) {
  wszystko = false;
  if (indeks) *indeks = -1;
  if (id) *id = -1;
  bool wynik = false;
  Wykaz(
      2, [&](TFmTRVWykazElementow* okno) { okno->UstawNapisWszystko(napis); },
      [&](TFmTRVWykazElementow*, int modalny) {
        if (modalny != mrOk && modalny != mrAll) return;
        wszystko = modalny == mrAll;
        // Choosing everything returns true with both outputs still -1, so a caller must look at
        // wszystko before using them.
        if (wszystko) {
          wynik = true;
          return;
        }
        if (GetIndeks() < 0 || CzyIdPuste()) return;
        if (indeks) *indeks = GetIndeks();
        if (id) *id = GetId();
        wynik = true;
      });
  return wynik;
}

bool TDmTRVListaElementow::WybierzWieleKluczy(TVelSetOfCoords* klucze, bool pustyDozwolony) {
  bool wynik = false;
  Wykaz(
      5,
      [&](TFmTRVWykazElementow* okno) {
        okno->PustyWyborDozwolony = pustyDozwolony;
        // The window works on a copy, so klucze changes only when the selection is accepted. The
        // hidden marks are worked out after the copy because they depend on it.
        okno->Zaznaczone->CopySet(klucze);
        okno->UstalNiewidoczneZaznaczenia();
      },
      [&](TFmTRVWykazElementow* okno, int modalny) {
        if (modalny != mrOk || !okno->CzyZaznaczanie()) return;
        klucze->CopySet(okno->Zaznaczone);
        wynik = true;
      });
  return wynik;
}

bool TDmTRVListaElementow::WybierzWiele(TVelSetOfIntegers* idy, bool pustyDozwolony) {
  TVelSetOfCoords klucze(200);
  // Ids travel as key pairs with -1 as the first part, the same value the base GetKlucz reports.
  // idy is left alone when the selection is not accepted.
  klucze.AddSetOfY(-1, idy);
  const bool wynik = WybierzWieleKluczy(&klucze, pustyDozwolony);
  if (wynik) klucze.ExtractSetOfY(-1, idy);
  return wynik;
}

bool TDmTRVListaElementow::WybierzWieleZachowujacUkryte(TVelSetOfIntegers* idy, bool pustyDozwolony) {
  return WybierzWiele(idy, pustyDozwolony);
}

// ---------------------------------------------------------------- clipboard

void TDmTRVListaElementow::KopiujDoSchowka(TVelSetOfIntegers* idy) {
  AnsiString nazwa;
  GetNazweListy(nazwa);
  // For ids 3, -1 and 8 the text has the header, the kind name, 3 and 8, each on its own line. An
  // empty set still writes the two leading lines, which paste back as a valid empty set.
  AnsiString tekst = AnsiString(NaglowekSchowka) + CRLF + nazwa + CRLF;
  for (int i = 0; i < idy->GetCount(); ++i)
    if (idy->GetValues(i) >= 0) tekst += IntToStr(idy->GetValues(i)) + CRLF;
  Clipboard()->SetAsText(tekst);
}

bool TDmTRVListaElementow::CzyMoznaWkleic() { return Clipboard()->HasFormat(CF_TEXT); }

bool TDmTRVListaElementow::WklejZeSchowka(TVelSetOfIntegers* idy, AnsiString& komunikat) {
  idy->Clear();
  komunikat = "";
  if (!Clipboard()->HasFormat(CF_TEXT)) {
    komunikat = "Schowek pusty lub zły format danych";
    return false;
  }
  TStringList linie;
  // Trimming drops the final line break, so no empty line follows the last id.
  linie.SetText(Trim(Clipboard()->GetAsText()));
  AnsiString nazwa;
  GetNazweListy(nazwa);
  if (linie.GetCount() < 2 || UpperCase(Trim(linie.Get(0))) != UpperCase(NaglowekSchowka)) {
    komunikat = "Zły format danych";
  } else if (UpperCase(Trim(linie.Get(1))) != UpperCase(Trim(nazwa))) {
    komunikat = "Zły rodzaj danych";
  } else {
    for (int i = 2; i < linie.GetCount(); ++i) {
      const int id = StrToIntDef(Trim(linie.Get(i)), -1);
      // Reading stops at the first line that is not an id: 3, x, 8 gives just 3, and the result is
      // still true.
      if (id < 0) break;
      idy->Add(id);
    }
  }
  return Trim(komunikat).empty();
}

// ---------------------------------------------------------------- id sets as text

bool KluczeRowne(int a1, int a2, int b1, int b2) {
  // (-1, 7) equals (-5, 7), as any two negative first parts match, but not (2, 7). A negative
  // second part equals nothing, not even itself.
  return a2 >= 0 && a2 == b2 && ((a1 < 0 && b1 < 0) || a1 == b1);
}

bool ParsujListeIdow(TVelSetOfIntegers* idy, AnsiString tekst) {
  idy->Clear();
  if (!Trim(tekst).empty()) {
    TStringList pola;
    TxTools::ParseLineFields(tekst, &pola, U';');
    for (int i = 0; i < pola.GetCount(); ++i) {
      int id;
      // Bad fields are skipped and reading goes on, unlike in WklejZeSchowka: "3; x;-1;8" gives 3
      // and 8.
      if (TryStrToInt(Trim(pola.Get(i)), id) && id >= 0) idy->Add(id);
    }
  }
  return !idy->GetIsEmpty();
}

AnsiString FormatujListeIdow(TVelSetOfIntegers* idy) {
  AnsiString tekst;
  for (int i = 0; i < idy->GetCount(); ++i) {
    const int id = idy->GetValues(i);
    if (id < 0) continue;
    // Testing the text and not the index keeps a skipped negative id from leaving a stray
    // separator: -1, 3, 8 gives "3;8".
    if (!tekst.empty()) tekst += ";";
    tekst += IntToStr(id);
  }
  return tekst;
}
