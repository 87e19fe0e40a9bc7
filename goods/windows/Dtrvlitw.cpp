/*
 * Feeds the goods list from the shared goods buffer instead of from SQL. PrzygotujSQL turns the
 * filters, the user's rights and the sort order into Warunki, which the query receives as a
 * pointer; after the refresh PoOdswiezeniu restores the position and reads the settings again. The
 * text handlers then format each row by those settings, and blank the purchase prices, margins and
 * stocks the user may not see. The free functions at the end collect sets of goods ids, switch the
 * sending of goods to devices and choose the stores whose stocks are summed.
 */
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwyps.h"
#include "goods/Utrvprtw.h"
#include "goods/windows/Ftrvwytw.h"

#include "contractors/Dtrvkont.h"
#include "context/Utrvmod.h"
#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Dtrvpara.h"
#include "qx7data/Kmquery.h"
#include "controls/Cfgparam.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Functions installed from outside: Utworz builds the profile list, Zwolnij frees it, Nazwa turns
// a code into a name. Utworz and Zwolnij are tested before use, Nazwa is not, so whoever installs
// Utworz must install Nazwa too.
TTRVZaczep<TTRVProfilePrtMagListy> ProfileListy;

// Columns of the purchase-price group (codes 4..10) and of the stock (16, 17).
constexpr int KodyZakupu[] = {4, 5, 6, 7, 8, 9, 10};
constexpr int KodyStanow[] = {16, 17};

// A number read from a change-log text: from the first digit or separator
// up to the first character outside them; unreadable gives 0.
Extended LiczbaZOpisu(const AnsiString& opis) {
  // The system's separator is added to the point and comma because it may be another character,
  // even one of several bytes; hence the walk by code points below.
  std::string znaki = "0123456789,.";
  vcl::utf8::Append(znaki, DecimalSeparator);
  AnsiString t = Trim(opis);
  const size_t poczatek = t.find_first_of(znaki);
  if (poczatek == std::string::npos) return 0;
  t = Trim(t.substr(poczatek));
  const size_t koniec = t.find_first_not_of(znaki);
  if (koniec != std::string::npos) t = Trim(t.substr(0, koniec));
  std::string liczba;
  for (size_t i = 0; i < t.size();) {
    const char32_t c = vcl::utf8::Next(t, i);
    // Each character that is not a digit becomes a point, the form strtod reads: "Cena 12,50 zł"
    // is cut to "12,50" and read as 12.5.
    liczba += (c >= U'0' && c <= U'9') ? static_cast<char>(c) : '.';
  }
  char* reszta = nullptr;
  const double x = std::strtod(liczba.c_str(), &reszta);
  // The whole text must be used up. "1.234,50" becomes "1.234.50", strtod stops at the second
  // point, and the result is 0 rather than 1.234.
  if (liczba.empty() || *reszta != '\0' || !std::isfinite(x)) return 0;
  return TxfTools::Round(x, 4);
}

// One sortable column and the code under which the buffer sorts by it. KodPolaSortowania picks
// between the two codes.
struct TSortowanie {
  const char* Nazwa;
  std::uint8_t Kod;
  // The code with the setting ('0' CenyBrutto, '4' CenySpOdCenyZak).
  std::uint8_t KodZUstawieniem;
  // A character, not a number: '0' and '4' name settings, while a plain 0 means that no setting
  // changes the code.
  char Ustawienie;
  // The right needed to sort by the column, 0 when none is. Sorting by a hidden price would give
  // away its order.
  int Prawo;
};

// The codes go to the buffer in Warunki.KodSortowania, so a change here must agree with the
// buffer's own numbering. CenaHurt, for example, sorts by 30, or by 31 when CenyBrutto is on.
const TSortowanie Sortowania[] = {
    {"TowId", 0, 0, 0, 0},          {"Nazwa", 5, 0, 0, 0},          {"ArtNazwa", 4, 0, 0, 0},
    {"Skrot", 6, 0, 0, 0},          {"Kod", 7, 0, 0, 0},            {"ObslugaPartii", 8, 0, 0, 0},
    {"Indeks1", 9, 0, 0, 0},        {"Indeks2", 10, 0, 0, 0},       {"CKU", 11, 0, 0, 0},
    {"Opis1", 12, 0, 0, 0},         {"Opis2", 13, 0, 0, 0},         {"Opis3", 14, 0, 0, 0},
    {"Opis4", 15, 0, 0, 0},         {"NazwaProducenta", 16, 0, 0, 0},
    {"Marza", 17, 0, 0, PrawoCenZakupu},                            {"MarzaEf", 18, 0, 0, PrawoCenZakupu},
    {"HurtRabat", 23, 19, '4', PrawoCenZakupu},                      {"HurtRabatEf", 24, 20, '4', PrawoCenZakupu},
    {"NocNarzut", 25, 21, '4', PrawoCenZakupu},                      {"NocNarzutEf", 26, 22, '4', PrawoCenZakupu},
    {"CenaEw", 27, 0, 0, PrawoCenZakupu},                            {"CenaDet", 28, 29, '0', 0},
    {"CenaHurt", 30, 31, '0', 0},   {"CenaNoc", 32, 33, '0', 0},    {"CenaDod", 34, 35, '0', 0},
    {"Stawka", 37, 0, 0, 0},        {"Zmiana", 38, 0, 0, 0},        {"Ilosc", 39, 0, 0, PrawoStanow},
    {"IloscZBlokada", 40, 0, 0, PrawoStanow},                       {"MinRabatZReki", 41, 0, 0, 0},
    {"MaxRabatZReki", 42, 0, 0, 0}, {"JM", 2, 0, 0, 0},             {"Asortyment", 1, 0, 0, 0},
    {"Kategoria", 3, 0, 0, 0},      {"PoziomCen", 36, 0, 0, 0},     {"WartParam1", 45, 0, 0, 0},
    {"WartParam2", 46, 0, 0, 0},    {"WartParam3", 47, 0, 0, 0},    {"WartParam4", 48, 0, 0, 0},
    {"WartParam5", 49, 0, 0, 0},    {"NrDrukarki", 43, 0, 0, 0},    {"UkrycNaKasie", 44, 0, 0, 0},
};

}  // namespace

// Install the functions before a list builds its profiles. A list keeps the profiles it has
// already made, and its destructor hands them to the Zwolnij installed at that moment.
TTRVProfilePrtMagListy UstawProfilePrtMagListyTowarow(TTRVProfilePrtMagListy profile) {
  return ProfileListy.Ustaw(std::move(profile));
}

// ---------------------------------------------------------------- construction

namespace {

// The goods list sorts by the buffer's codes, describes its rows, makes its
// elements and windows and deletes through the goods record itself.
const TTRVOpisListy kOpisListy{"Towar", "TowId"};

}  // namespace

// The settings are read here so that the first refresh and the first texts already have them.
// FiltrGrupy is created without an owner, so the destructor has to free it.
TDmTRVListaTowarow::TDmTRVListaTowarow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpisListy) {
  using L = TDmTRVListaTowarow;
  // The names must match those used with FieldByName below. A handler shared by several columns,
  // such as the one for sale prices, tells them apart by the name of its Sender. A null handler
  // means that the column has no text of its own here.
  DodajPola<L>({{"TowId", mftInteger, nullptr},
                {"AsId", mftInteger, nullptr},
                {"JMId", mftInteger, nullptr},
                {"KatId", mftInteger, nullptr},
                {"Nazwa", mftString, nullptr},
                {"Kod", mftString, nullptr},
                {"KtoryKod", mftInteger, nullptr},
                {"TypTowaru", mftInteger, nullptr},
                {"SledzPartii", mftInteger, nullptr},
                {"ObslugaPartii", mftInteger, &L::QueryFieldsObslugaPartiiGetText},
                {"Stawka", mftInteger, &L::QueryFieldsStawkaGetText},
                {"Aktywny", mftInteger, nullptr},
                {"CenaEw", mftExtended, &L::QueryFieldsCenaEwGetText},
                {"CenaDet", mftExtended, &L::QueryFieldsCenaSprzedazyGetText},
                {"CenaHurt", mftExtended, &L::QueryFieldsCenaSprzedazyGetText},
                {"CenaNoc", mftExtended, &L::QueryFieldsCenaSprzedazyGetText},
                {"CenaDod", mftExtended, &L::QueryFieldsCenaSprzedazyGetText},
                {"Marza", mftExtended, &L::QueryFieldsMarzaGetText},
                {"OpcjaMarzy", mftInteger, nullptr},
                {"MarzaEf", mftExtended, &L::QueryFieldsMarzaEfGetText},
                {"HurtRabat", mftExtended, &L::QueryFieldsHurtRabatGetText},
                {"OpcjaRabatu", mftInteger, nullptr},
                {"HurtRabatEf", mftExtended, &L::QueryFieldsHurtRabatEfGetText},
                {"NocNarzut", mftExtended, &L::QueryFieldsNocNarzutGetText},
                {"OpcjaNarzutu", mftInteger, nullptr},
                {"NocNarzutEf", mftExtended, &L::QueryFieldsNocNarzutEfGetText},
                {"Zmiana", mftDateTime, &L::QueryFieldsZmianaGetText},
                {"Ilosc", mftExtended, &L::QueryFieldsIloscGetText},
                {"IloscZBlokada", mftExtended, &L::QueryFieldsIloscGetText},
                {"JM", mftString, &L::QueryFieldsJMGetText},
                {"Precyzja", mftInteger, nullptr},
                {"PoziomCen", mftInteger, &L::QueryFieldsPoziomCenGetText},
                {"StareCeny", mftString, nullptr},
                {"WartParam1", mftInteger, &L::QueryFieldsWartParamGetText},
                {"WartParam2", mftInteger, &L::QueryFieldsWartParamGetText},
                {"WartParam3", mftInteger, &L::QueryFieldsWartParamGetText},
                {"WartParam4", mftInteger, &L::QueryFieldsWartParamGetText},
                {"WartParam5", mftInteger, &L::QueryFieldsWartParamGetText},
                {"MinRabatZReki", mftExtended, &L::QueryFieldsRabatZRekiGetText},
                {"MaxRabatZReki", mftExtended, &L::QueryFieldsRabatZRekiGetText},
                {"UkrycNaKasie", mftInteger, &L::QueryFieldsUkrycNaKasieGetText}});
  WczytajUstawienia();
  FiltrGrupy = CreateDataModule<TDmTRVGrupa>(nullptr, wykazy);
  UtworzMenuAkcji();
}

TDmTRVListaTowarow::~TDmTRVListaTowarow() {
  // The link to the buffer is cut first, while Warunki, whose address the query holds as a
  // parameter, still exists.
  if (Query) Query->SetLink(nullptr);
  FreeDataModule(FiltrGrupy);
  FiltrGrupy = nullptr;
  if (ProfilePrtMag && ProfileListy().Zwolnij) ProfileListy().Zwolnij(ProfilePrtMag);
  ProfilePrtMag = nullptr;
  ZwolnijParametryKolumn();
  ZwolnijListyAkcji();
}

// A setting that cannot be found, or a list without Wykazy, counts as 0: prices net, and sale
// prices not derived from the purchase price. PoOdswiezeniu calls this again, so a changed setting
// reaches the texts after a refresh.
void TDmTRVListaTowarow::WczytajUstawienia() {
  auto ustawienie = [this](int numer) {
    TMCfgParam* p = Wykazy ? Wykazy->GetParam(numer, false) : nullptr;
    return p ? p->GetAsInteger() : 0;
  };
  CenyBrutto = ustawienie(0) != 0;
  RachunekMarzy = ustawienie(1);
  RachunekRabatuHurtowego = ustawienie(2);
  RachunekNarzutuNocnego = ustawienie(3);
  CenySpOdCenyZak = ustawienie(4) != 0;
}

bool TDmTRVListaTowarow::CzyPrawo(int numer) {
  // Without Wykazy or a database the answer is no, so prices and stocks stay hidden rather than
  // shown.
  return Wykazy && Wykazy->Baza && Wykazy->Baza->GetUprawnienia()->Contains(numer);
}

// ---------------------------------------------------------------- accessors

std::uint8_t TDmTRVListaTowarow::GetStatusFiltru() const {
  // Statuses 5 and 6 list changes of wholesale and night prices and apply only while
  // CenySpOdCenyZak is on. The field itself is kept, so the user's choice returns with the
  // setting; read the status through this method, not from the field.
  if ((StatusFiltru == 5 || StatusFiltru == 6) && !CenySpOdCenyZak) return 0;
  return StatusFiltru;
}

void TDmTRVListaTowarow::UstawDostawceFiltru(int kontrId) {
  DostawcaFiltru = kontrId;
  // Zero marks TowaryDostawcy as not read, which makes the next PrzygotujSQL fetch the goods of
  // the new supplier even if the kind of filter stays the same.
  RodzajTowarowDostawcy = 0;
}

// The filter on central goods has a meaning only in a network, at its headquarters or in one of
// its shops. CzyTylkoCentralne asks this each time, so a stored TylkoCentralne has no effect
// elsewhere.
bool TDmTRVListaTowarow::CzyFiltrCentralnychDostepny() {
  int nr = 0, ilosc = 0;
  return Wykazy->CzyCentralaSieci(ilosc, false) || Wykazy->CzySklepSieci(nr, ilosc, false);
}

bool TDmTRVListaTowarow::CzyTylkoCentralne() { return CzyFiltrCentralnychDostepny() && TylkoCentralne; }

// Returns -1 for no filter. ArtykulFiltru counts only when setting 59 is on, unless
// ArtykulFiltruZawsze puts it in force regardless of the setting.
int TDmTRVListaTowarow::GetArtykulFiltru() {
  if (ArtykulFiltruZawsze) return ArtykulFiltru;
  TMCfgParam* p = Wykazy->GetParam(59, false);
  return p && p->GetAsInteger() != 0 ? ArtykulFiltru : -1;
}

void TDmTRVListaTowarow::UstawTypySzczegolowe(bool wlacz) {
  // Only the step from off to on spreads the common flag over the six detailed ones. A repeated
  // call with true therefore keeps what the user has chosen for each type.
  if (wlacz && !TypySzczegolowe) {
    const bool t = TypyTowarow[0];
    TowaryZwykle = TowaryPrasa = TowaryPaliwa = TowaryKartony = TowaryWiniety = TowaryZestawy = t;
  }
  TypySzczegolowe = wlacz;
}

// Connects the progress window to the conditions the buffer reads, or disconnects it on null. The
// pointer is borrowed, so it has to be cleared before the window goes; OdswiezZPostepem does both.
void TDmTRVListaTowarow::UstawPostep(TObject* okno) {
  OknoPostepu = okno;
  if (okno) {
    Warunki.PostepWczytywania = [this](void* o, const AnsiString& tekst) { PostepWczytywania(this, o, tekst); };
    Warunki.OknoPostepu = okno;
  } else {
    Warunki.PostepWczytywania = nullptr;
    Warunki.OknoPostepu = nullptr;
  }
}

void TDmTRVListaTowarow::OdswiezBufor(TFmTRVProgress* postep) {
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  if (postep) postep->UstawTekst1("Odświeżanie bufora towarów");
  TVelSetOfIntegers magazyny(20), uzytkownika(20);
  // The chosen stores are read and set again together with the user's present stores, so the
  // buffer is limited by the current ones before it loads changes. Where GetMagazynyUzytkownika
  // gives no set, null is passed in its place.
  bufor->SpiszStanyDlaMagazynow(&magazyny, false);
  if (Wykazy->GetMagazynyUzytkownika(&uzytkownika))
    bufor->ZmienStanyDlaMagazynow(&magazyny, &uzytkownika);
  else
    bufor->ZmienStanyDlaMagazynow(&magazyny, nullptr);
  bufor->WczytajZmiany(RaportPostepuBufora, postep);
}

void TDmTRVListaTowarow::OdswiezZPostepem(TFmTRVProgress* postep, const std::function<void()>& odswiez) {
  UstawPostep(postep);
  try {
    odswiez();
  } catch (...) {
    // The window is disconnected on failure as well, otherwise Warunki would keep a pointer to a
    // window its caller may already have closed.
    UstawPostep(nullptr);
    throw;
  }
  UstawPostep(nullptr);
}

// Returns true only when the set differs. The new columns take effect in the next PrzygotujSQL, so
// true tells the caller that a refresh is needed.
bool TDmTRVListaTowarow::UstawKolumnyDoWyliczenia(const TTRVKolumnyListyTowarow& kody) {
  if (kody == KolumnyDoWyliczenia) return false;
  KolumnyDoWyliczenia = kody;
  return true;
}

void TDmTRVListaTowarow::PostepWczytywania(TDmTRVListaTowarow* lista, void* okno, const AnsiString& tekst) {
  (void)lista;
  // The void pointer must come from a TObject pointer, as in UstawPostep, because it is cast
  // straight back to one. An object of another class is then passed over without an error.
  if (auto* postep = dynamic_cast<TFmTRVProgress*>(static_cast<TObject*>(okno))) postep->UstawTekst3(tekst);
}

// ---------------------------------------------------------------- slots

TFmTRVWykazElementow* TDmTRVListaTowarow::UtworzWykaz(std::uint8_t tryb) {
  if (RodzajWykazu == 2) return new TFmTRVWykazTowPorownanieGrupSklepow(nullptr, tryb, this);
  return new TFmTRVWykazTowarow(nullptr, tryb, this);
}

// The rows come from the buffer held by Wykazy, so the query gets no connection; that is why its
// text can be just the parameter that PrzygotujSQL sets.
void TDmTRVListaTowarow::PowiazZBaza() {
  Query->SetConnection(nullptr);
  Query->SetLink(Wykazy->BuforTowarow);
}

// Fills Warunki anew for each refresh. The query holds only the address, and several sets inside
// are again pointers to members or to the caller's sets, so all of them must live and stay
// unchanged while the buffer reads them.
void TDmTRVListaTowarow::PrzygotujSQL() {
  TTRVWarunkiListyTowarow& w = Warunki;
  // 1
  Query->GetSQL()->SetText(":Warunki");
  Query->ParamByName("Warunki")->SetAsPointer(&w);
  // 2: columns the user's rights hide are not filled.
  w.KolumnyDoWyliczenia = KolumnyDoWyliczenia;
  if (!CzyPrawo(PrawoCenZakupu))
    for (int k : KodyZakupu) w.KolumnyDoWyliczenia.reset(k);
  if (!CzyPrawo(PrawoStanow))
    for (int k : KodyStanow) w.KolumnyDoWyliczenia.reset(k);
  // 3
  w.Asortymenty.Clear();
  // A negative AsortymentFiltru means no chosen group, and then only the allowed groups limit the
  // list, if there are any.
  if (AsortymentFiltru < 0) {
    w.FiltrAsortymentu = AsortymentyDozwolone != nullptr;
    if (AsortymentyDozwolone) w.Asortymenty.CopySet(AsortymentyDozwolone);
  } else {
    // The flag is kept apart from the set because the set may end up empty. If the chosen group
    // covers 7 and 8 and the allowed ones are 8 and 9, only 8 remains; if just 9 is allowed,
    // nothing remains, yet the filter still applies.
    w.FiltrAsortymentu = true;
    TVelSetOfIntegers kandydaci(100);
    if (BezPodasortymentow)
      kandydaci.Add(AsortymentFiltru);
    else
      AsortymentyPoddrzewa(Wykazy, &kandydaci, AsortymentFiltru, true);
    for (int i = 0; i < kandydaci.GetCount(); ++i)
      if (!AsortymentyDozwolone || AsortymentyDozwolone->Contains(kandydaci.GetValues(i)))
        w.Asortymenty.Add(kandydaci.GetValues(i));
  }
  // 4
  const std::uint8_t status = GetStatusFiltru();
  w.Status = status;
  w.TylkoCentralne = CzyTylkoCentralne();
  w.Zwykle = CzyTowaryZwykle();
  w.Prasa = CzyTowaryPrasa();
  w.Paliwa = CzyTowaryPaliwa();
  w.Kartony = CzyTowaryKartony();
  w.Winiety = CzyTowaryWiniety();
  w.Zestawy = CzyTowaryZestawy();
  w.Opakowania = TypyTowarow[1];
  w.Uslugi = TypyTowarow[2];
  w.PrePaidy = TypyTowarow[3];
  // 5
  w.Kontekst = TekstKontekstu;
  w.KontekstPKWiU = Trim(TekstKontekstuPKWiU);
  w.FiltrStawki = CzyFiltrStawki;
  w.Stawka = StawkaFiltru;
  w.ArtId = GetArtykulFiltru();
  w.UkrycNaKasie = WidocznoscNaKasach;
  // 6
  w.DodWartosci.Wyczysc();
  switch (status) {
    case 4: WczytajZmianyCen(1); break;
    case 5: WczytajZmianyCen(2); break;
    case 6: WczytajZmianyCen(3); break;
    case 7: WczytajPromocje(false); break;
    case 8: WczytajPromocje(true); break;
    default: break;
  }
  // 7
  w.SzukanyTowId = PozycjaTowId;
  // Stays -1 unless the buffer finds the goods sought; PoOdswiezeniu then leaves the position
  // alone instead of using a row of the previous refresh.
  w.WierszPozycji = -1;
  w.Rosnaco = Rosnaco;
  w.KodSortowania = GetKodSortowania();
  // 8: the supplier set is kept only for the first refresh of a window
  // opened within 3 minutes of its reading.
  const std::int64_t teraz = SteadyMs();
  const std::uint8_t rodzaj = GetRodzajFiltruDostawcy();
  // RodzajTowarowDostawcy says which kind of set TowaryDostawcy holds, 0 for none. A refresh 2
  // minutes after the reading may use it again, one after 4 minutes may not. The steady clock
  // keeps this independent of changes to the system time.
  if (!(WTrakcieOdswiezania && rodzaj == RodzajTowarowDostawcy && teraz <= CzasTowarowDostawcy + 3 * 60 * 1000)) {
    CzasTowarowDostawcy = teraz;
    RodzajTowarowDostawcy = 0;
  }
  bool dostawcy = false;
  if (rodzaj >= 1 && rodzaj <= 5) {
    if (rodzaj != RodzajTowarowDostawcy) {
      const int kontrId = GetDostawceFiltru();
      switch (rodzaj) {
        case 1: PobierzTowaryDostawcy(Wykazy, kontrId, TowaryDostawcy); break;
        case 2: PobierzBlokadyDostawcyWSklepie(SklepFiltruDostawcy, Wykazy, kontrId, TowaryDostawcy); break;
        case 3: PobierzTowaryDostawcyZeSklepu(SklepFiltruDostawcy, Wykazy, kontrId, TowaryDostawcy); break;
        case 4: PobierzTowaryDostepneDlaDostawcy(Wykazy, kontrId, TowaryDostawcy); break;
        case 5: PobierzTowaryDostawcyZeSklepow(Wykazy, kontrId, TowaryDostawcy); break;
      }
    }
    // Set even when the supplier has no goods, so that an empty set still reaches the buffer as a
    // filter instead of turning into null.
    dostawcy = true;
  }
  // Recorded only after the reading has succeeded. If it throws, the field stays at 0 and a partly
  // filled set is not taken for a complete one.
  RodzajTowarowDostawcy = rodzaj;
  // 9
  const bool pozaWarunkami = FiltrGrupy->WyznaczTowary(&TowaryPozaWarunkami) > 0;
  // 10
  if (FiltrGrupy->TowaryBezKategorii) {
    // The single id -1 stands for goods without a category and replaces any categories chosen in
    // FiltrGrupy.
    KategorieFiltru.Clear();
    KategorieFiltru.Add(-1);
  } else {
    FiltrGrupy->GetKategorie(&KategorieFiltru);
  }
  // Here, unlike with the suppliers, an empty set means no filter, so null is passed.
  w.Kategorie = KategorieFiltru.GetIsEmpty() ? nullptr : &KategorieFiltru;
  // 11: the sets are ordered, so each is its own lookup table.
  w.TowaryDozwolone = TowaryDozwolone;
  w.TowaryDostawcy = dostawcy ? &TowaryDostawcy : nullptr;
  w.ProducentId = GetProducentFiltru();
  w.TowaryWykluczone = TowaryWykluczone;
  w.TowaryPozaWarunkami = pozaWarunkami ? &TowaryPozaWarunkami : nullptr;
}

void TDmTRVListaTowarow::GetOpis(AnsiString& opis) {
  opis = GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

// Brings the current row up to date from an edited goods record without a refresh. Columns not set
// here, such as the margins and the stocks, keep their old values until the next one. An element
// of another class changes nothing.
void TDmTRVListaTowarow::KopiujZElementu(TDmTRVElement* element) {
  auto* t = dynamic_cast<TDmTRVTowar*>(element);
  if (!t) return;
  auto pole = [this](const char* n) { return Query->FieldByName(n); };
  pole("AsId")->SetAsInteger(t->GetAsId());
  pole("JMId")->SetAsInteger(t->GetJMId());
  pole("KatId")->SetAsInteger(t->GetKatId());
  pole("Nazwa")->SetAsString(t->GetNazwa());
  pole("Kod")->SetAsString(t->GetKod());
  pole("ObslugaPartii")->SetAsInteger(t->GetObslugaPartii());
  pole("TypTowaru")->SetAsInteger(t->GetTypTowaru());
  pole("Stawka")->SetAsInteger(t->GetStawka());
  pole("Aktywny")->SetAsInteger(t->GetAktywny() ? 1 : 0);
  // The purchase price reaches the row only for a user who may see it.
  if (CzyPrawo(PrawoCenZakupu))
    pole("CenaEw")->SetAsExtended(t->GetCenaEw());
  else
    pole("CenaEw")->SetNull();
  pole("CenaDet")->SetAsExtended(t->GetCenaDet());
  pole("CenaHurt")->SetAsExtended(t->GetCenaHurt());
  pole("CenaNoc")->SetAsExtended(t->GetCenaNoc());
  pole("CenaDod")->SetAsExtended(t->GetCenaDod());
}

// Runs the base class first, then drops the column parameters so that changed definitions are read
// again on demand. The position is set only after a full refresh and only if the row found lies
// within the list.
void TDmTRVListaTowarow::PoOdswiezeniu(bool pelne) {
  TDmTRVListaElementow::PoOdswiezeniu(pelne);
  ZwolnijParametryKolumn();
  if (pelne && Warunki.WierszPozycji >= 0 && Warunki.WierszPozycji < Query->GetCount())
    Query->SetPosition(Warunki.WierszPozycji);
  UstalPolaWiersza();
  WczytajUstawienia();
}

void TDmTRVListaTowarow::UstalPolaWiersza() {
  QueryPrecyzja = Query->FieldByName("Precyzja");
  QueryTypTowaru = Query->FieldByName("TypTowaru");
  QueryOpcjaMarzy = Query->FieldByName("OpcjaMarzy");
  QueryOpcjaRabatu = Query->FieldByName("OpcjaRabatu");
  QueryOpcjaNarzutu = Query->FieldByName("OpcjaNarzutu");
  QueryPoziomCen = Query->FieldByName("PoziomCen");
  QueryStareCeny = Query->FieldByName("StareCeny");
  QueryStawka = Query->FieldByName("Stawka");
  QueryCenaEw = Query->FieldByName("CenaEw");
  QueryCenaDet = Query->FieldByName("CenaDet");
  QueryCenaHurt = Query->FieldByName("CenaHurt");
  QueryCenaNoc = Query->FieldByName("CenaNoc");
  // ArtId and ArtNazwa are not among the fields added by the constructor, so they are looked up
  // with FindField, which gives null where FieldByName would throw. Test both pointers before use.
  QueryArtId = Query->FindField("ArtId");
  QueryArtNazwa = Query->FindField("ArtNazwa");
}

// Makes a goods record that belongs to the caller. With goods as the pattern it copies their data,
// but not the code, and clears the short name; otherwise it only takes the group and the article
// the list is filtered by.
TDmTRVElement* TDmTRVListaTowarow::UtworzElement(TDmTRVElement* wzor) {
  TDmTRVTowar* nowy = CreateDataModule<TDmTRVTowar>(nullptr, Wykazy);
  try {
    if (auto* z = dynamic_cast<TDmTRVTowar*>(wzor)) {
      // Switched off before SetAsId, because the margins are to come from the pattern and not from
      // the group being set.
      nowy->MarzeZAsortymentu = false;
      nowy->SetAsId(z->GetAsId());
      nowy->SetArtId(z->GetArtId());
      nowy->SetJMId(z->GetJMId());
      nowy->SetKatId(z->GetKatId());
      nowy->SetProducent(z->GetProducent());
      nowy->SetNazwa(z->GetNazwa());
      nowy->WyczyscSkrot();
      nowy->SetTypTowaru(z->GetTypTowaru());
      nowy->SetRodzajTowaru(z->GetRodzajTowaru());
      nowy->SetIndeks1(z->GetIndeks1());
      nowy->SetIndeks2(z->GetIndeks2());
      nowy->SetOpis1(z->GetOpis1());
      nowy->SetOpis2(z->GetOpis2());
      nowy->SetOpis3(z->GetOpis3());
      nowy->SetOpis4(z->GetOpis4());
      nowy->SetTermWazn(z->GetTermWazn());
      nowy->SetMarza(z->GetMarza());
      // The new record decides which pair is copied: margins on the purchase price when all its
      // prices follow from that, otherwise the wholesale discount and the night surcharge.
      if (nowy->WszystkieCenyOdCenyZak) {
        nowy->SetMarzaHurt(z->GetMarzaHurt());
        nowy->SetMarzaNoc(z->GetMarzaNoc());
      } else {
        nowy->SetHurtRabat(z->GetHurtRabat());
        nowy->SetNocNarzut(z->GetNocNarzut());
      }
      // The prices follow the margins, so the pattern's own prices replace whatever the margin
      // setters may have worked out.
      nowy->SetCenaEw(z->GetCenaEw());
      nowy->SetCenaDet(z->GetCenaDet());
      nowy->SetCenaHurt(z->GetCenaHurt());
      nowy->SetCenaNoc(z->GetCenaNoc());
      nowy->SetCenaDod(z->GetCenaDod());
      nowy->SetCenaOtwarta(z->GetCenaOtwarta());
      nowy->SetStawka(z->GetStawka());
      nowy->SetIleWZgrzewce(z->GetIleWZgrzewce());
      nowy->SetOpakId(z->GetOpakId());
      nowy->SetIleWOpak(z->GetIleWOpak());
      nowy->SetTandem(z->GetTandem());
      nowy->SetIleWCalosci(z->GetIleWCalosci());
      nowy->SetWaga(z->GetWaga());
      nowy->SetSzerokosc(z->GetSzerokosc());
      nowy->SetWysokosc(z->GetWysokosc());
      nowy->SetGlebokosc(z->GetGlebokosc());
      nowy->SetSkladowanie(z->GetSkladowanie());
      nowy->SetIleNaPalecie(z->GetIleNaPalecie());
      TVelSetOfIntegers parametry(100);
      z->GetParametry(&parametry);
      for (int i = 0; i < parametry.GetCount(); ++i)
        nowy->SetWartoscParametru(parametry.GetValues(i), z->GetWartoscParametru(parametry.GetValues(i)));
    } else {
      if (AsortymentFiltru >= 0) nowy->SetAsId(AsortymentFiltru);
      const int artId = GetArtykulFiltru();
      if (artId >= 0) nowy->SetArtId(artId);
    }
    nowy->AsortymentyDozwolone = AsortymentyDozwolone;
  } catch (...) {
    // The record has no owner, so a setter or a parameter reading that throws would otherwise
    // leave it allocated.
    FreeDataModule(nowy);
    throw;
  }
  return nowy;
}

void TDmTRVListaTowarow::UsunElement(int id) { UsunTowar(Wykazy, id); }

void TDmTRVListaTowarow::PrzywrocElement(int id) {
  if (PotwierdzPrzywrocenieTowaru(Wykazy, id)) PrzywrocTowar(Wykazy, id);
}

// ---------------------------------------------------------------- data the buffer does not keep

void TDmTRVListaTowarow::WczytajZmianyCen(std::uint8_t rodzaj) {
  // Log codes by kind: 213 for retail, 223 for wholesale, 224 for night prices, matching statuses
  // 4, 5 and 6.
  const int akcja = rodzaj == 2 ? 223 : rodzaj == 3 ? 224 : 213;
  auto q = OtworzZapytanie(Wykazy->Baza, "select Id, Czas, Opis from RejestrZmian\r\nwhere Kod = " + IntToStr(akcja) +
                                             "\r\norder by RzId desc");
  const TDateTime dzis = Date();
  TMField* id = q->GetField(0);
  TMField* czas = q->GetField(1);
  TMField* opis = q->GetField(2);
  for (q->First(); !q->GetEof(); q->Next()) {
    // The log is read from the newest entry, so the first one from before today, or without a
    // time, ends the reading.
    if (czas->GetIsNull() || czas->GetAsDateTime() < dzis) break;
    if (id->GetIsNull()) continue;
    // A later pass overwrites an earlier one, which leaves the day's first change. If a price went
    // from 10 to 11 and then to 12, with the old price first in each entry, 11 is stored, then
    // replaced by 10, and the list shows the change from 10 to 12.
    Warunki.DodWartosci.DodajLubNadpisz(id->GetAsInteger(), false, LiczbaZOpisu(opis->GetAsString()));
  }
}

void TDmTRVListaTowarow::WczytajPromocje(bool sprzedazy) {
  // Only the ids matter here: status 8 takes the notes with Kolejnosc 2, status 7 those with 4.
  // The stored 0 is not shown, since the price texts look values up only for statuses 4 to 6.
  auto q =
      OtworzZapytanie(Wykazy->Baza, "select TowId from Notatki\r\nwhere Kolejnosc = " + IntToStr(sprzedazy ? 2 : 4) +
                                        "\r\norder by TowId, Kolejnosc");
  for (q->First(); !q->GetEof(); q->Next())
    Warunki.DodWartosci.DodajLubNadpisz(q->GetField(0)->GetAsInteger(), false, 0);
}

// ---------------------------------------------------------------- rows

StawkaVat TDmTRVListaTowarow::GetStawkaVat() { return StawkaVatZPola(Query->FieldByName("Stawka")); }

int TDmTRVListaTowarow::GetTypTowaru() { return Query->FieldByName("TypTowaru")->GetAsInteger(); }

// The column works in reverse: 0 means that the goods are sent. UstawWysylanieNaUrzadzenia writes
// it the same way.
bool TDmTRVListaTowarow::CzyWysylanyNaUrzadzenia() { return Query->FieldByName("PoziomCen")->GetAsInteger() == 0; }

bool TDmTRVListaTowarow::CzyStareCenyTowaru(TDmTRVListaTowarow* lista) {
  // Without a list given, the current row of this one is judged. A closed or empty query has no
  // row and gives false.
  TDmTRVListaTowarow* l = lista ? lista : this;
  if (!l->Query->GetActive() || l->Query->GetIsEmpty()) return false;
  TTRVStareCeny stare;
  return stare.ZTekstu(l->Query->FieldByName("StareCeny")->GetAsString());
}

// Returns the parameter shown in column WartParam(i+1), or null when none is assigned. The object
// stays in ParametryKolumn and is reused while the column shows the same parameter, so painting
// many rows does not read the database each time. The list owns it.
TDmTRVParametr* TDmTRVListaTowarow::GetParametrKolumny(int i) {
  if (i < 0 || i > 4) return nullptr;
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  const int parId = bufor ? bufor->WartosciKtoregoParametru(i) : -1;
  // A reference, so freeing or creating the object below also updates the stored slot.
  TDmTRVParametr*& p = ParametryKolumn[i];
  if (parId < 0) {
    FreeDataModule(p);
    p = nullptr;
    return nullptr;
  }
  if (!p) p = CreateDataModule<TDmTRVParametr>(nullptr, Wykazy);
  if (!p->CzyNowy() && p->GetId() == parId) return p;
  try {
    p->Wczytaj(parId);
  } catch (const ETRVWDError& blad) {
    // The parameter no longer exists, so the column is detached from it in the buffer too;
    // otherwise each painted cell would try to read it again. Other errors go on to the caller.
    if (blad.GetKod() != WD2001_BrakObiektu) throw;
    bufor->ZmienWartosciKtoregoParametru(i, -1);
    FreeDataModule(p);
    p = nullptr;
  }
  return p;
}

void TDmTRVListaTowarow::ZwolnijParametryKolumn() {
  for (TDmTRVParametr*& p : ParametryKolumn) {
    FreeDataModule(p);
    p = nullptr;
  }
}

TList* TDmTRVListaTowarow::GetListeProfiliPrtMag() {
  // Built on first use and kept until the destructor. With no Utworz installed the result stays
  // null, and QueryFieldsObslugaPartiiGetText shows plain numbers.
  if (!ProfilePrtMag && ProfileListy().Utworz) ProfilePrtMag = ProfileListy().Utworz(Wykazy);
  return ProfilePrtMag;
}

std::uint8_t TDmTRVListaTowarow::GetKodSortowania() {
  AnsiString pole = Sortowanie;
  std::uint8_t kod = 0;
  // A column that is unknown, or closed to this user, falls back to 0, the code of TowId.
  if (!KodPolaSortowania(pole, kod)) kod = 0;
  return kod;
}

// Finds the code for a column and puts the table's spelling of the name into pole. HurtRabat gives
// 23, or 19 while CenySpOdCenyZak is on. Without the purchase price right the same name gives
// false, as if the column did not exist, and pole stays as it was.
bool TDmTRVListaTowarow::KodPolaSortowania(AnsiString& pole, std::uint8_t& kod) {
  kod = 0;
  for (const TSortowanie& s : Sortowania) {
    if (!TMField::IsTheSameName(pole, s.Nazwa)) continue;
    if (s.Prawo && !CzyPrawo(s.Prawo)) continue;
    const bool ustawienie = s.Ustawienie == '0' ? CenyBrutto : s.Ustawienie == '4' ? CenySpOdCenyZak : false;
    kod = ustawienie ? s.KodZUstawieniem : s.Kod;
    pole = s.Nazwa;
    return true;
  }
  return false;
}

bool TDmTRVListaTowarow::CzyPoleSortowania(AnsiString& pole) {
  std::uint8_t kod;
  return KodPolaSortowania(pole, kod);
}

// ---------------------------------------------------------------- texts

bool TDmTRVListaTowarow::CzyCenaCo(TMField* pole, Extended& cena) {
  if (!pole || pole->GetIsNull()) return false;
  cena = CenaZPola(pole);
  // A price counts from 0.01 up, which also keeps zero out of the margin calculations. The small
  // tolerance admits a 0.01 that binary storage has put slightly below its value.
  return cena >= 0.01L - 1e-9L;
}

void TDmTRVListaTowarow::QueryFieldsCenaEwGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  // The right is checked again here although PrzygotujSQL already leaves the column out, because
  // the text must not depend on how the row was filled.
  if (!CzyPrawo(PrawoCenZakupu)) {
    Text.clear();
    return;
  }
  if (Sender->GetIsNull()) return;
  Text = CenaNaTekst(DisplayText, CenaZPola(Sender));
}

void TDmTRVListaTowarow::QueryFieldsCenaSprzedazyGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  if (Sender->GetIsNull()) return;
  Text.clear();
  const std::uint8_t status = GetStatusFiltru();
  const StawkaVat stawka = GetStawkaVat();
  // With CenyBrutto on, the stored price is shown with the VAT of this row's rate; the old price
  // goes through the same conversion, so both sides of the arrow compare.
  auto naTekst = [&](Extended cena) {
    return CenyBrutto ? CenaBruttoNaTekst(stawka, DisplayText, cena) : CenaNaTekst(DisplayText, cena);
  };
  const std::string& n = Sender->GetName();
  // Only the column whose changes the status lists gets the old price in front, such as CenaHurt
  // under status 5. Goods without an entry show just the present price.
  if ((status == 4 && TMField::IsTheSameName(n, "CenaDet")) || (status == 5 && TMField::IsTheSameName(n, "CenaHurt")) ||
      (status == 6 && TMField::IsTheSameName(n, "CenaNoc"))) {
    Extended stara = 0;
    TMField* towId = Query->FieldByName("TowId");
    if (!towId->GetIsNull() && Warunki.DodWartosci.Znajdz(towId->GetAsInteger(), stara))
      Text = naTekst(stara) + " -> ";
  }
  Text += naTekst(CenaZPola(Sender));
}

void TDmTRVListaTowarow::QueryFieldsStawkaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  if (Sender->GetIsNull()) return;
  Text = StawkaVatNaTekst(StawkaVatZPola(Sender), DisplayText);
}

void TDmTRVListaTowarow::QueryFieldsMarzaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  if (!CzyPrawo(PrawoCenZakupu)) {
    Text.clear();
    return;
  }
  if (Sender->GetIsNull()) return;
  // The order matters: the value is set under the option it was stored with, and only then is the
  // option switched to the one chosen for the list. Starting with the list's option would give the
  // stored number another meaning.
  TTRVMarza m(static_cast<unsigned char>(Query->FieldByName("OpcjaMarzy")->GetAsInteger()));
  m.SetWartosc(Sender->GetAsExtended());
  m.UstawOpcje(RachunekMarzy != 0);
  Text = m.GetTekstDwaMiejsca();
}

void TDmTRVListaTowarow::QueryFieldsMarzaEfGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)Sender;
  (void)DisplayText;
  Text.clear();
  if (!CzyPrawo(PrawoCenZakupu)) return;
  // Computed from the two prices of the row, not from the stored margin. If either is below 0.01
  // there is nothing to compare and the cell stays blank.
  Extended ew, det;
  if (!CzyCenaCo(Query->FieldByName("CenaEw"), ew) || !CzyCenaCo(Query->FieldByName("CenaDet"), det)) return;
  TTRVMarza m(RachunekMarzy != 0);
  Extended x;
  if (m.UstalZCen(&x, ew, det)) Text = m.GetTekstDwaMiejsca();
}

// The wholesale discount and the night surcharge: the stored modifier with
// its option, or the margin where the sale prices follow the purchase price.
template <class TModyfikator>
void TDmTRVListaTowarow::TekstModyfikatora(TMField* Sender, AnsiString& Text, bool DisplayText, const char* poleOpcji,
                                           int rachunek) {
  if (!CzyPrawo(PrawoCenZakupu)) {
    Text.clear();
    return;
  }
  if (Sender->GetIsNull()) return;
  // In this mode the column holds a margin, so its option comes from OpcjaMarzy, and poleOpcji and
  // rachunek are not used.
  if (CenySpOdCenyZak) {
    QueryFieldsMarzaGetText(Sender, Text, DisplayText);
    return;
  }
  TModyfikator m(static_cast<unsigned char>(Query->FieldByName(poleOpcji)->GetAsInteger()));
  m.SetWartosc(Sender->GetAsExtended());
  m.UstawOpcje(rachunek != 0);
  Text = m.GetTekstDwaMiejsca();
}

// The effective one, from the price of the column against the purchase
// price (a margin) or against the retail price.
template <class TModyfikator>
void TDmTRVListaTowarow::TekstModyfikatoraEf(AnsiString& Text, const char* poleCeny, int rachunek) {
  Text.clear();
  if (!CzyPrawo(PrawoCenZakupu)) return;
  Extended a, cena, x;
  if (!CzyCenaCo(Query->FieldByName(poleCeny), cena)) return;
  // With a purchase price of 10, a retail price of 15 and a wholesale price of 12, this branch
  // shows the margin between 10 and 12, the other one the discount between 15 and 12.
  if (CenySpOdCenyZak) {
    if (!CzyCenaCo(Query->FieldByName("CenaEw"), a)) return;
    TTRVMarza m(RachunekMarzy != 0);
    if (m.UstalZCen(&x, a, cena)) Text = m.GetTekstDwaMiejsca();
  } else {
    if (!CzyCenaCo(Query->FieldByName("CenaDet"), a)) return;
    TModyfikator m(rachunek != 0);
    if (m.UstalZCen(&x, a, cena)) Text = m.GetTekstDwaMiejsca();
  }
}

void TDmTRVListaTowarow::QueryFieldsHurtRabatGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  TekstModyfikatora<TTRVRabatHurtowy>(Sender, Text, DisplayText, "OpcjaRabatu", RachunekRabatuHurtowego);
}

void TDmTRVListaTowarow::QueryFieldsHurtRabatEfGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)Sender;
  (void)DisplayText;
  TekstModyfikatoraEf<TTRVRabatHurtowy>(Text, "CenaHurt", RachunekRabatuHurtowego);
}

void TDmTRVListaTowarow::QueryFieldsNocNarzutGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  TekstModyfikatora<TTRVNarzutNocny>(Sender, Text, DisplayText, "OpcjaNarzutu", RachunekNarzutuNocnego);
}

void TDmTRVListaTowarow::QueryFieldsNocNarzutEfGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)Sender;
  (void)DisplayText;
  TekstModyfikatoraEf<TTRVNarzutNocny>(Text, "CenaNoc", RachunekNarzutuNocnego);
}

void TDmTRVListaTowarow::QueryFieldsZmianaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  if (Sender->GetIsNull()) return;
  Text = TdtTools::ToString(Sender->GetAsDateTime(), 1);
}

void TDmTRVListaTowarow::QueryFieldsIloscGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  if (!CzyPrawo(PrawoStanow)) {
    Text.clear();
    return;
  }
  if (Sender->GetIsNull()) return;
  Text.clear();
  const int typ = Query->FieldByName("TypTowaru")->GetAsInteger();
  // Only types 0 and 1 show a quantity; the cell stays blank for the others, even if the field
  // holds a number. The user's number format is applied just for display, so the editing text
  // keeps its plain form.
  if (typ == 0 || typ == 1) Text = IloscNaTekst(3, DisplayText, IloscZPola(Sender, true));
  if (DisplayText) Text = LiczbaDlaUzytkownika(Text);
}

void TDmTRVListaTowarow::QueryFieldsJMGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  if (Sender->GetIsNull()) return;
  TMField* precyzja = Query->FieldByName("Precyzja");
  const int p = precyzja->GetIsNull() ? 0 : precyzja->GetAsInteger();
  // The prefix shows the smallest step of the quantity: Precyzja 3 with the unit kg gives "0.001
  // kg". A null or any value outside 1 to 3 counts as whole units.
  const char* jednostka = p == 1 ? "0.100 " : p == 2 ? "0.010 " : p == 3 ? "0.001 " : "1.000 ";
  Text = jednostka + Sender->GetAsString();
}

void TDmTRVListaTowarow::QueryFieldsPoziomCenGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  if (Sender->GetIsNull()) return;
  Text = Sender->GetAsInteger() == 0 ? "TAK" : "NIE";
}

void TDmTRVListaTowarow::QueryFieldsUkrycNaKasieGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  // Unlike in the PoziomCen column, 0 means no here, and a null also counts as no.
  Text = Sender->GetIsNull() || Sender->GetAsInteger() == 0 ? "NIE" : "TAK";
}

void TDmTRVListaTowarow::QueryFieldsRabatZRekiGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  TTRVRabatKontrahenta r;
  r.SetWartosc(Sender->GetIsNull() ? 0 : Sender->GetAsExtended());
  Text = r.FormatujTekst(1, false, true);
}

void TDmTRVListaTowarow::QueryFieldsObslugaPartiiGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text.clear();
  if (TList* profile = GetListeProfiliPrtMag()) {
    Text += ProfileListy().Nazwa(profile, Sender->GetIsNull() ? 0 : Sender->GetAsInteger());
    return;
  }
  if (!Sender->GetIsNull()) Text = IntToStr(Sender->GetAsInteger());
}

void TDmTRVListaTowarow::QueryFieldsWartParamGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text.clear();
  if (!Sender || Sender->GetIsNull()) return;
  const std::string& n = Sender->GetName();
  // The column number is the tenth character, so "WartParam3" leads to index 2. The length is
  // checked first, which makes reading n[9] valid.
  if (n.size() != 10 || !TMField::IsTheSameName(std::string_view(n).substr(0, 9), "WartParam") || n[9] < '1' ||
      n[9] > '5')
    return;
  TDmTRVParametr* p = GetParametrKolumny(n[9] - '1');
  if (!p) return;
  const int wartosc = Sender->GetAsInteger();
  // A parameter with a list of values shows the text of the value. A range parameter, or a value
  // whose text is absent or blank, shows the number.
  if (!p->CzyZakres()) {
    AnsiString tekst;
    if (p->ZnajdzWartosc(tekst, wartosc) >= 0 && !Trim(tekst).empty()) {
      Text = Trim(tekst);
      return;
    }
  }
  Text = IntToStr(wartosc);
}

// ---------------------------------------------------------------- goods id sets

namespace {

// The ids of the first column of a forward-only query; with warunek only
// the rows it accepts.
int CzytajTowary(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior, const AnsiString& sql,
                 const std::function<bool(TKMQuery&)>& warunek = nullptr) {
  // Adds to zbior without clearing it, so callers clear it first, and the result is the size of
  // the whole set. The query runs forward only: warunek may read the fields of the current row but
  // must not move the query.
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText(sql);
  q.Open();
  TMField* id = q.GetField(0);
  for (q.First(); !q.GetEof(); q.Next())
    if (!id->GetIsNull() && (!warunek || warunek(q))) zbior->Add(id->GetAsInteger());
  return zbior->GetCount();
}

bool CzySklep(TDmTRVWDWykazy* wykazy) {
  int nr = 0, ilosc = 0;
  return wykazy->CzySklepSieci(nr, ilosc, false);
}

// In a network shop the goods pass that have no CKU or whose block column is 0; elsewhere the
// block does not apply and all goods pass. The name in blokada goes into the SQL as it is, so pass
// only a column name fixed in the code.
int TowaryBezBlokady(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior, const char* blokada) {
  zbior->Clear();
  if (!CzySklep(wykazy)) return WszystkieTowary(wykazy, zbior);
  return CzytajTowary(wykazy, zbior, AnsiString("select TowId, CKU, ") + blokada + " from Towar order by TowId",
                      [](TKMQuery& q) { return Trim(q.GetField(1)->GetAsString()).empty() || q.GetField(2)->GetAsInteger() == 0; });
}

TTRVZaczep<TTRVMagazynyListyTowarow> MagazynyListy;

}  // namespace

int WszystkieTowary(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior) {
  zbior->Clear();
  return CzytajTowary(wykazy, zbior, "select TowId from Towar order by TowId");
}

int PobierzTowaryZCKU(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior) {
  zbior->Clear();
  int nr = 0, ilosc = 0;
  // Outside a network the set is left empty, not filled with all goods.
  if (!wykazy->CzyCentralaSieci(ilosc, false) && !wykazy->CzySklepSieci(nr, ilosc, false)) return 0;
  return CzytajTowary(wykazy, zbior,
                      "/* Wyszukiwanie towarow z CKU */\r\nselect TowId, CKU from Towar where CKU <> '' order by TowId");
}

int TowaryBezBlokadyDostawcow(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior) {
  return TowaryBezBlokady(wykazy, zbior, "BlokDostawcow");
}

int TowaryBezBlokadyZmian(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior) {
  return TowaryBezBlokady(wykazy, zbior, "BlokZmian");
}

int TowaryZBlokadaCenSprzedazy(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior, TVelSetOfIntegers* ograniczenie) {
  zbior->Clear();
  if (!CzySklep(wykazy)) return 0;
  // An empty restriction admits nothing.
  if (ograniczenie && ograniczenie->GetIsEmpty()) return 0;
  AnsiString sql =
      "/* Wyszukiwanie towarow z blokadami cen sprzedazy */\r\nselect TowId from Towar\r\n"
      "where CKU <> '' and BlokCenSp <> 0\r\n";
  // Up to 255 ids the database does the narrowing. With 300 the query returns all blocked goods
  // and only the condition below drops those outside the restriction.
  if (ograniczenie && ograniczenie->GetCount() <= 255)
    sql += "and   TowId in (\r\n" + ListaIdowNaTekst(ograniczenie, 1, 16) + ")\r\n";
  sql += "order by TowId";
  return CzytajTowary(wykazy, zbior, sql, [ograniczenie](TKMQuery& q) {
    return !ograniczenie || ograniczenie->Contains(q.GetField(0)->GetAsInteger());
  });
}

void UstawWysylanieNaUrzadzenia(TDmTRVWDWykazy* wykazy, bool wysylac, TVelSetOfIntegers* towary) {
  TTRVBazaDanych* baza = wykazy->Baza;
  const int ilosc = towary->GetCount();
  for (int poczatek = 0; poczatek < ilosc; poczatek += 255) {
    const int koniec = std::min(ilosc, poczatek + 255);
    // Each block of up to 255 goods has its own transaction, in which the log entries and the
    // update are committed together. For 600 goods the blocks hold 255, 255 and 90; if the last
    // one fails, the first two remain.
    TTRVTransakcja transakcja(baza);
    AnsiString sql = AnsiString("update Towar set\r\n") + (wysylac ? " PoziomCen = 0,\r\n" : " PoziomCen = 1,\r\n") +
                     " Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId in (";
    for (int i = poczatek; i < koniec; ++i) {
      const int towId = towary->GetValues(i);
      // No comma before the first id, and a new line after each sixteen: ids 0 to 15 of the block
      // share a line and id 16 starts the next.
      if (i > poczatek) sql += (i - poczatek) % 16 == 0 ? ",\r\n " : ", ";
      sql += IntToStr(towId);
      baza->RejestrujZmiane(wysylac ? 218 : 219, "", 9, towId, -1, "");
    }
    sql += ")";
    baza->ExecSQL(sql);
    transakcja.Zatwierdz();
  }
}

TTRVMagazynyListyTowarow UstawMagazynyListyTowarow(TTRVMagazynyListyTowarow magazyny) {
  return MagazynyListy.Ustaw(std::move(magazyny));
}

bool NazwaMagazynuListyTowarow(TDmTRVWDWykazy* wykazy, int magId, AnsiString& nazwa) {
  try {
    return MagazynyListy().Nazwa && MagazynyListy().Nazwa(wykazy, magId, nazwa);
  } catch (const std::exception&) {
    return false;
  }
}

AnsiString KomunikatMagazynowStanow(int n, int magId, const AnsiString& nazwa, bool nazwaOdczytana) {
  AnsiString t = "Zmiana magazynów, dla których w liście towarów wyświetlane są stany towarów.\r\n";
  if (n <= 0) {
    t += "Teraz nie jest wybrany żaden magazyn. Wyświetlana jest suma stanów ze wszystkich magazynów.\r\n";
  } else if (n == 1) {
    t += "Teraz jest wybrany magazyn \"" + (nazwaOdczytana ? nazwa : AnsiString("???")) + "\" (id: " +
         IntToStr(magId) + ").\r\n";
  } else {
    const int jednosci = n % 10, dziesiatki = (n % 100) / 10;
    // Polish grammar: numbers ending in 2, 3 or 4 take "wybrane" and "magazyny", except those
    // whose tens digit is 1. So 3 and 22 take this form, while 5, 12, 21 and 112 take the other.
    if (jednosci >= 2 && jednosci <= 4 && dziesiatki != 1)
      t += "Teraz są wybrane " + IntToStr(n) + " magazyny.";
    else
      t += "Teraz jest wybranych " + IntToStr(n) + " magazynów.";
    t += " Wyświetlana jest suma stanów z wybranych magazynów.\r\n";
  }
  t += "Należy zaznaczyć magazyny, dla których mają być sumowane stany poszczególnych towarów do kolumny "
       "\"Ilość\".\r\n";
  t += "Uwaga: po zmianie nastąpi przeładowanie bufora towarów.\r\n";
  return t;
}

AnsiString MagazynyWTytule(TDmTRVWDWykazy* wykazy) {
  TVelSetOfIntegers magazyny(20);
  const int n = wykazy->BuforTowarow->SpiszStanyDlaMagazynow(&magazyny, true);
  if (n == 1) {
    AnsiString nazwa;
    const bool jest = NazwaMagazynuListyTowarow(wykazy, magazyny.GetValues(0), nazwa);
    return " / mag: " + (jest ? nazwa : AnsiString("???"));
  }
  // With no store chosen the stocks cover all stores, and the title gets no addition.
  if (n <= 1) return "";
  const int jednosci = n % 10, dziesiatki = (n % 100) / 10;
  return " / mag: " + IntToStr(n) + (jednosci >= 2 && jednosci <= 4 && dziesiatki != 1 ? " wybrane" : " wybranych");
}

// Explains the current choice, lets the user change it and passes the result to the buffer.
// Returns true only after the buffer has been given the stores; a cancel at either step, or no
// installed Wybierz, leaves the buffer as it was.
bool WybierzMagazynyStanow(TDmTRVListaTowarow* lista) {
  TDmTRVWDWykazy* wykazy = lista->Wykazy;
  TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
  TVelSetOfIntegers magazyny(20);
  const int n = bufor->SpiszStanyDlaMagazynow(&magazyny, true);
  AnsiString nazwa;
  const bool odczytana = n == 1 && NazwaMagazynuListyTowarow(wykazy, magazyny.GetValues(0), nazwa);
  const AnsiString komunikat = KomunikatMagazynowStanow(n, n == 1 ? magazyny.GetValues(0) : -1, nazwa, odczytana);
  if (Application->MessageBox(komunikat, "Zmiana magazynów do sumowania stanów", MB_OKCANCEL | MB_ICONINFORMATION) !=
      IDOK)
    return false;
  // The first reading served the message only. The set for the selection window is read again with
  // the same argument as in OdswiezBufor.
  bufor->SpiszStanyDlaMagazynow(&magazyny, false);
  if (!MagazynyListy().Wybierz) return false;
  if (!MagazynyListy().Wybierz(wykazy, &magazyny, magazyny.GetIsEmpty() ? -1 : magazyny.GetValues(0))) return false;
  TVelSetOfIntegers uzytkownika(20);
  // The user's own stores go along with the choice, as in OdswiezBufor, so both ways of setting
  // the buffer apply the same limit.
  if (wykazy->GetMagazynyUzytkownika(&uzytkownika))
    bufor->ZmienStanyDlaMagazynow(&magazyny, &uzytkownika);
  else
    bufor->ZmienStanyDlaMagazynow(&magazyny, nullptr);
  return true;
}
