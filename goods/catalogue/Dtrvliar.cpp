/*
 * Shows articles straight from the goods buffer instead of from a database query of its own.
 * Before opening, PrzygotujSQL fills the Warunki record and hands its address to the query, while
 * PowiazZBaza replaces the connection with a link to the buffer. After a full refresh,
 * PoOdswiezeniu reads the found row back from that same record. The field text handlers format
 * values on display, looking up other fields of the current row and the two settings loaded by
 * WczytajUstawienia.
 */
#include "goods/catalogue/Dtrvliar.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "goods/Utrvprtw.h"
#include "trvdb/Trvbaza.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Ftrvwyar.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "vcl/core/SysUtils.h"

namespace {

struct TSortowanie {
  const char* Nazwa;
  // 0 is a real key here (ArtId), so a column that cannot be sorted is reported as -1 and not as
  // 0.
  int Kod;
  // The key with gross sales prices (0: the same).
  int KodBrutto;
  // Such a column gives away purchase prices or margins through its order, so it sorts only for a
  // user holding PrawoCenZakupu.
  bool ZPrawem;
};

const TSortowanie Sortowania[] = {
    {"ArtId", 0, 0, false},         {"ArtNazwa", 4, 0, false},   {"Indeks1", 9, 0, false},
    {"Indeks2", 10, 0, false},      {"Opis1", 12, 0, false},     {"Opis2", 13, 0, false},
    {"Opis3", 14, 0, false},        {"Opis4", 15, 0, false},     {"NazwaProducenta", 16, 0, false},
    {"Marza", 17, 0, true},         {"MarzaEf", 18, 0, true},    {"CenaEw", 27, 0, true},
    {"CenaDet", 28, 29, false},     {"CenaHurt", 30, 31, false}, {"CenaNoc", 32, 33, false},
    {"CenaDod", 34, 35, false},     {"Stawka", 37, 0, false},    {"JM", 2, 0, false},
    {"Asortyment", 1, 0, false},    {"Kategoria", 3, 0, false},
};

// The articles sort by the buffer's codes and describe themselves.
const TTRVOpisListy kOpis{"Artykul", "ArtId", {},
                          {},        nullptr, UsunArtykul,
                          nullptr,   nullptr, UtworzWykazListy<TFmTRVWykazArtykulow, TDmTRVListaArtykulow>};

}  // namespace

TDmTRVListaArtykulow::TDmTRVListaArtykulow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {
  using L = TDmTRVListaArtykulow;
  DodajPola<L>({{"ArtId", mftInteger, nullptr},
                {"ArtNazwa", mftString, nullptr},
                {"Stawka", mftInteger, &L::QueryFieldsStawkaGetText},
                {"CenaEw", mftExtended, &L::QueryFieldsCenaEwGetText},
                {"CenaDet", mftExtended, &L::QueryFieldsCenaSprzedazyGetText},
                {"CenaHurt", mftExtended, &L::QueryFieldsCenaSprzedazyGetText},
                {"CenaNoc", mftExtended, &L::QueryFieldsCenaSprzedazyGetText},
                {"CenaDod", mftExtended, &L::QueryFieldsCenaSprzedazyGetText},
                {"Marza", mftExtended, &L::QueryFieldsMarzaGetText},
                {"OpcjaMarzy", mftInteger, nullptr},
                {"MarzaEf", mftInteger, &L::QueryFieldsMarzaEfGetText},
                {"JM", mftString, &L::QueryFieldsJMGetText},
                {"Precyzja", mftInteger, nullptr}});
  // Read here already, so that the text handlers and the sort key have their settings before the
  // first refresh.
  WczytajUstawienia();
}

void TDmTRVListaArtykulow::WczytajUstawienia() {
  // A missing Wykazy or parameter counts as 0, which means net sales prices and margin form 0.
  auto ustawienie = [this](int numer) {
    TMCfgParam* p = Wykazy ? Wykazy->GetParam(numer, false) : nullptr;
    return p ? p->GetAsInteger() : 0;
  };
  CenySprzedazyBrutto = ustawienie(0) != 0;
  RachunekMarzy = ustawienie(1);
}

// Without Wykazy or a database the right is refused.
bool TDmTRVListaArtykulow::CzyPrawo(int numer) {
  return Wykazy && Wykazy->Baza && Wykazy->Baza->GetUprawnienia()->Contains(numer);
}

TDmTRVListaArtykulow::~TDmTRVListaArtykulow() {
  // Undoes the link made by PowiazZBaza while Query still exists; the base class destructor runs
  // after this.
  if (Query) Query->SetLink(nullptr);
}

void TDmTRVListaArtykulow::UstawPostep(TFmTRVProgress* okno) {
  if (okno) {
    // The callback gets the window back as an untyped pointer, so both fields are set and cleared
    // together. PrzygotujSQL leaves them alone, so the window stays in use across refreshes until
    // null is passed; it has to live that long.
    Warunki.PostepWczytywania = [](void* o, const AnsiString& tekst) {
      static_cast<TFmTRVProgress*>(o)->UstawTekst3(tekst);
    };
    Warunki.OknoPostepu = okno;
  } else {
    Warunki.PostepWczytywania = nullptr;
    Warunki.OknoPostepu = nullptr;
  }
}

// With gross prices on, CenaDet gives 29, otherwise 28; Stawka gives 37 either way because its
// KodBrutto is 0. An unknown column and one the user has no right to both give -1 and leave pole
// as it was.
int TDmTRVListaArtykulow::UstalKodSortowania(AnsiString& pole) {
  for (const TSortowanie& s : Sortowania) {
    if (!TMField::IsTheSameName(pole, s.Nazwa)) continue;
    if (s.ZPrawem && !CzyPrawo(PrawoCenZakupu)) return -1;
    pole = s.Nazwa;
    return s.KodBrutto && CenySprzedazyBrutto ? s.KodBrutto : s.Kod;
  }
  return -1;
}

void TDmTRVListaArtykulow::PowiazZBaza() {
  Query->SetConnection(nullptr);
  Query->SetLink(Wykazy->BuforTowarow);
}

void TDmTRVListaArtykulow::PrzygotujSQL() {
  TTRVWarunkiListyTowarow& w = Warunki;
  Query->GetSQL()->SetText(":Warunki");
  // The query receives the address of the member, not a text value, so the record has to stay in
  // place while the query uses it.
  Query->ParamByName("Warunki")->SetAsPointer(&w);
  w.KolumnyDoWyliczenia = KolumnyWyliczane;
  w.FiltrAsortymentu = false;
  w.Asortymenty.Clear();
  w.Kategorie = nullptr;
  w.TowaryDozwolone = w.TowaryDostawcy = w.TowaryWykluczone = w.TowaryPozaWarunkami = nullptr;
  w.ProducentId = -1;
  w.Status = 10;
  w.TylkoCentralne = false;
  w.Zwykle = w.Prasa = w.Paliwa = w.Kartony = true;
  w.Winiety = w.Zestawy = false;
  w.Opakowania = w.Uslugi = w.PrePaidy = true;
  w.Kontekst = FiltrNazwy;
  w.KontekstPKWiU.clear();
  w.FiltrStawki = false;
  w.Stawka = -1;
  w.WynikArtykulow = true;
  w.ArtId = -1;
  w.UkrycNaKasie = 0;
  w.DodWartosci.Wyczysc();
  w.SzukanyTowId = SzukanyId;
  // Reset before each opening, so that a value of 0 or more afterwards means the searched article
  // was found.
  w.WierszPozycji = -1;
  // A copy, because UstalKodSortowania may rewrite the name it is given.
  AnsiString pole = Sortowanie;
  const int kod = UstalKodSortowania(pole);
  // -1 would become 255 in the unsigned byte, so a refused or unknown column falls back to key 0,
  // ArtId.
  w.KodSortowania = static_cast<std::uint8_t>(kod < 0 ? 0 : kod);
  w.Rosnaco = Rosnaco;
}

void TDmTRVListaArtykulow::GetOpis(AnsiString& opis) { opis = Trim(Query->FieldByName("ArtNazwa")->GetAsString()); }

void TDmTRVListaArtykulow::KopiujZElementu(TDmTRVElement* element) {
  if (auto* a = dynamic_cast<TDmTRVArtykul*>(element)) Query->FieldByName("ArtNazwa")->SetAsString(a->GetNazwa());
}

void TDmTRVListaArtykulow::PoOdswiezeniu(bool pelne) {
  TDmTRVListaElementow::PoOdswiezeniu(pelne);
  // The bounds check keeps the current row when the article was not found or the position lies
  // outside the list.
  if (pelne && Warunki.WierszPozycji >= 0 && Warunki.WierszPozycji < GetIlosc()) UstawIndeks(Warunki.WierszPozycji);
  WczytajUstawienia();
}

TDmTRVElement* TDmTRVListaArtykulow::UtworzElement(TDmTRVElement* wzor) {
  auto* a = CreateDataModule<TDmTRVArtykul>(nullptr, Wykazy);
  // A null model, or one of another type, fails the cast and leaves the new article unnamed.
  if (auto* w = dynamic_cast<TDmTRVArtykul*>(wzor)) a->UstawNazwe(w->GetNazwa());
  return a;
}

// ---------------------------------------------------------------- texts

void TDmTRVListaArtykulow::QueryFieldsCenaEwGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text.clear();
  if (Sender->GetIsNull()) return;
  Text = CenaNaTekst(DisplayText, CenaZPola(Sender));
}

void TDmTRVListaArtykulow::QueryFieldsCenaSprzedazyGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text.clear();
  if (Sender->GetIsNull()) return;
  const Extended cena = CenaZPola(Sender);
  // The gross text is worked out from the VAT rate of the same row, so Stawka must be among the
  // fields.
  Text = CenySprzedazyBrutto ? CenaBruttoNaTekst(StawkaVatZPola(Query->FieldByName("Stawka")), DisplayText, cena)
                             : CenaNaTekst(DisplayText, cena);
}

void TDmTRVListaArtykulow::QueryFieldsStawkaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text.clear();
  if (Sender->GetIsNull()) return;
  Text = StawkaVatNaTekst(StawkaVatZPola(Sender), DisplayText);
}

void TDmTRVListaArtykulow::QueryFieldsMarzaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text.clear();
  if (Sender->GetIsNull()) return;
  // The value is first set under the option stored with the row and only then switched to the form
  // chosen by setting 1.
  TTRVMarza m(static_cast<unsigned char>(Query->FieldByName("OpcjaMarzy")->GetAsInteger()));
  m.SetWartosc(Sender->GetAsExtended());
  m.UstawOpcje(RachunekMarzy != 0);
  Text = m.GetTekstDwaMiejsca();
}

void TDmTRVListaArtykulow::QueryFieldsMarzaEfGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)Sender;
  (void)DisplayText;
  Text.clear();
  // The text comes from the two prices of the row; the field's own value is not used, so a null
  // MarzaEf can still show a margin.
  TMField* ew = Query->FieldByName("CenaEw");
  TMField* det = Query->FieldByName("CenaDet");
  if (ew->GetIsNull() || det->GetIsNull()) return;
  const Extended zakup = CenaZPola(ew), sprzedaz = CenaZPola(det);
  // The small tolerance lets a price of 0.01 through even if it is held slightly below that; 0.005
  // leaves the text empty.
  if (zakup < 0.01L - 1e-9L || sprzedaz < 0.01L - 1e-9L) return;
  TTRVMarza m(static_cast<unsigned char>(RachunekMarzy));
  Extended x;
  if (m.UstalZCen(&x, zakup, sprzedaz)) Text = m.GetTekstDwaMiejsca();
}

void TDmTRVListaArtykulow::QueryFieldsJMGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text.clear();
  if (Sender->GetIsNull()) return;
  TMField* precyzja = Query->FieldByName("Precyzja");
  const int p = precyzja->GetIsNull() ? 0 : precyzja->GetAsInteger();
  // Precyzja 2 with the unit "kg" gives "0.010 kg"; null or a value outside 1 to 3 gives "1.000
  // kg".
  const char* jednostka = p == 1 ? "0.100 " : p == 2 ? "0.010 " : p == 3 ? "0.001 " : "1.000 ";
  Text = jednostka + Sender->GetAsString();
}
