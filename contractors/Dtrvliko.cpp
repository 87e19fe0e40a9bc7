/*
 * Builds and shows the list of contractors, and switches single contractors between active and
 * inactive. UstawRodzaj turns a kind into filter flags, PrzygotujSQL makes one statement from the
 * flags, chosen ids, parameter filters and sort column, and PoOdswiezeniu finishes the filtering
 * that the statement leaves out for long id lists. The GetText handlers turn stored values into
 * display text. Two hooks link this code with others: a replaceable handler for setting a
 * parameter on many contractors at once, and a set of callbacks for the settings.
 */
#include "contractors/Dtrvliko.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvwyko.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

const char* const kNL = "\r\n";

// The query's fields are declared by the constructor with their texts.
const TTRVOpisListy kOpis{
    "Kontrahent",
    "KontrId",
    {},
    {"KontrId", "Nazwa", "Skrot", "Staly", "Dostawca", "Odbiorca", "NIP", "NrSklepu", "NazwaKraju", "NrSeryjny",
     "KodKarty", "NrAnalityki", "KodKontr", "Adres", "Rezerwa2", "Wiek", "EMail", "Telefon"},
    "Nazwa",
    DezaktywujKontrahenta,
    AktywujKontrahenta,
    nullptr,
    UtworzWykazListy<TFmTRVWykazKontrahentow, TDmTRVListaKontrahentow>};

// A decimal integer of 0 or more, -1 for anything else.
int LiczbaNieujemna(const AnsiString& tekst) {
  // Nine digits at most, so the result fits an int: 999999999 passes, while any ten-digit text
  // gives -1. Signs and blanks are refused as well, so callers trim first.
  if (tekst.empty() || tekst.size() > 9) return -1;
  for (char c : tekst)
    if (c < '0' || c > '9') return -1;
  return std::atoi(tekst.c_str());
}

// With zawiera the text may stand anywhere, as in %abc%; without it the field must begin with the
// text, as in abc%.
AnsiString Wzorzec(const AnsiString& tekst, bool zawiera) {
  return TxTools::ToDBField((zawiera ? "%" : "") + TxTools::ToLikePattern(tekst) + "%", -1);
}

// With unique card codes (setting 43, on unless set otherwise) a restored
// contractor may not hold the card of another active one (2949).
void SprawdzKartePrzywracanego(TTRVBazaDanych* baza, int kontrId) {
  TTRVParametryKonfiguracji wykazy;
  baza->WczytajKonfiguracje(&wykazy, "Wykazy");
  const auto* unikalne = wykazy.Znajdz("SprawdzacUnikalnoscKartyStalegoKlienta");
  // A missing setting leaves the check on. A stored 0, or text that is not a number, turns it off.
  if (unikalne && StrToIntDef(Trim(unikalne->Wartosc), 0) == 0) return;
  const AnsiString id = std::to_string(kontrId);
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText(
      "select K.KontrId, K.Nazwa, P.KodKarty from Kontrahent K, Kontrahent P\r\n"
      "where P.KontrId = " + id + " and K.KontrId <> " + id + " and K.Aktywny <> 0 and K.KodKarty = P.KodKarty\r\n"
      "order by K.KontrId");
  q.Open();
  // All rows found carry the same card code, that of the restored contractor, so looking at the
  // first is enough. A blank code is no conflict, as many contractors may have no card.
  if (q.GetEof() || Trim(q.FieldByName("KodKarty")->GetAsString()).empty()) return;
  // The message names the conflicting contractor with the lowest KontrId, thanks to the order by.
  throw ETRVWDError(2949, "[" + q.FieldByName("KontrId")->GetAsString() + "] " +
                              Trim(q.FieldByName("Nazwa")->GetAsString()));
}

void ZmienAktywnosc(TTRVBazaDanych* baza, int kontrId, bool aktywny) {
  // Inside a caller's transaction this neither commits nor rolls back; the caller then decides on
  // the whole work.
  const bool wlasna = !baza->GetCzyWTransakcji();
  if (wlasna) baza->StartTransakcji();
  try {
    // Checked before the update, so a card conflict raises 2949 with the row still inactive.
    if (aktywny) SprawdzKartePrzywracanego(baza, kontrId);
    baza->ExecSQL(AnsiString("update Kontrahent set Aktywny = ") + (aktywny ? "1" : "0") +
                  ", Zmiana = getdate() where KontrId = " + std::to_string(kontrId));
    // Registered in the same transaction as the update, so the two are kept or undone together.
    baza->RejestrujZmiane(aktywny ? 303 : 302, "", 4, kontrId, -1, "");
  } catch (...) {
    // A failing rollback is added to the error, not put in its place.
    CleanUpAndRethrow([&] {
      if (wlasna) baza->WycofTransakcji();
    });
  }
  if (wlasna) baza->KoniecTransakcji();
}

// The handler is created at the first call, so it can be installed while other static objects are
// still being set up. It is returned by reference because UstawGrupowaZmianeParametruKth swaps it
// in place.
TGrupowaZmianaParametruKth& GrupowaZmiana() {
  static TGrupowaZmianaParametruKth zmiana;
  return zmiana;
}

}  // namespace

bool GrupowaZmianaParametruKth(TDmTRVKthParam* parametr, TVelSetOfIntegers* kontrahenci) {
  // With no handler installed nothing is changed and the result is false, so the list is not
  // refreshed.
  return GrupowaZmiana() ? GrupowaZmiana()(parametr, kontrahenci) : false;
}

TGrupowaZmianaParametruKth UstawGrupowaZmianeParametruKth(TGrupowaZmianaParametruKth zmiana) {
  // After the swap zmiana holds the previous handler. Returning it lets a caller put it back
  // later.
  std::swap(zmiana, GrupowaZmiana());
  return zmiana;
}

void DezaktywujKontrahenta(TTRVBazaDanych* baza, int kontrId) { ZmienAktywnosc(baza, kontrId, false); }
void AktywujKontrahenta(TTRVBazaDanych* baza, int kontrId) { ZmienAktywnosc(baza, kontrId, true); }

TDmTRVListaKontrahentow::TDmTRVListaKontrahentow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {
  // Keys are value ids (KPWId) and the number held with each is its parameter's id (KthParId).
  // KolumnyParametrow holds the ids of parameters shown as columns. This object owns both and
  // deletes them in the destructor.
  FiltrParametrow = new TVelIntegerIndex(100);
  KolumnyParametrow = new TVelSetOfIntegers(100);
  using L = TDmTRVListaKontrahentow;
  DodajPola<L>({{"KontrId", mftInteger, nullptr},
                {"Nazwa", mftString, nullptr},
                {"Skrot", mftString, nullptr},
                {"Staly", mftInteger, &L::QueryFieldsStalyGetText},
                {"Dostawca", mftInteger, &L::QueryFieldsKontrahentGetText},
                {"Odbiorca", mftInteger, &L::QueryFieldsKontrahentGetText},
                {"Aktywny", mftInteger, nullptr},
                {"NIP", mftString, nullptr},
                {"KodKarty", mftString, nullptr},
                {"Kod", mftString, nullptr},
                {"Ulica", mftString, nullptr},
                {"Miasto", mftString, nullptr},
                {"SklepId", mftInteger, nullptr},
                {"NrSklepu", mftInteger, nullptr},
                {"NrSeryjny", mftString, nullptr},
                {"NrAnalityki", mftString, nullptr},
                {"KodKontr", mftString, nullptr},
                {"Adres", mftString, &L::QueryFieldsAdresGetText},
                {"Rezerwa2", mftString, &L::QueryFieldsRezerwa2GetText}});
}

TDmTRVListaKontrahentow::~TDmTRVListaKontrahentow() {
  delete FiltrParametrow;
  delete KolumnyParametrow;
}

// Kind 0 sets all six filters, and only it sets FiltrPozostali. Kind 2 takes both customer
// filters, while 3 keeps only holders of a card code. A kind above 5 sets none, which makes
// PrzygotujSQL ask for an empty list.
void TDmTRVListaKontrahentow::UstawRodzaj(std::uint8_t rodzaj) {
  Rodzaj = rodzaj;
  const bool wszystkie = rodzaj == 0;
  FiltrDostawcy = wszystkie || rodzaj == 1;
  FiltrStaliKlienci = wszystkie || rodzaj == 2 || rodzaj == 3;
  FiltrInniOdbiorcy = wszystkie || rodzaj == 2;
  FiltrProducenci = wszystkie || rodzaj == 4;
  FiltrSklepy = wszystkie || rodzaj == 5;
  FiltrPozostali = wszystkie;
}

bool TDmTRVListaKontrahentow::ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) {
  // Only a window in mode 5 with a parameter to set takes the group change; in every other case
  // the inherited choice applies.
  if (!okno || !zaznaczone || okno->Tryb != 5 || !UstawianyParametr)
    return TDmTRVListaElementow::ZatwierdzWybor(okno, zaznaczone);
  TVelSetOfIntegers kontrahenci;
  if (zaznaczone->ExtractSetOfY(-1, &kontrahenci) > 0 && GrupowaZmianaParametruKth(UstawianyParametr, &kontrahenci))
    okno->Odswiez(true);
  // The result is false whether or not the change was made; a successful one shows only through
  // the refresh.
  return false;
}

bool TDmTRVListaKontrahentow::CzyPoleSortowania(AnsiString& pole) {
  if (TDmTRVListaTabeli::CzyPoleSortowania(pole)) return true;
  const AnsiString t = Trim(pole);
  // Accepts the text column of a parameter that is now shown and rewrites pole to its plain form:
  // "KPWTekst 012" becomes "KPWTekst12" if parameter 12 has a column. This exact form matters, as
  // PrzygotujSQL reads the number without trimming.
  if (t.compare(0, 8, "KPWTekst") != 0) return false;
  const int n = LiczbaNieujemna(Trim(t.substr(8)));
  if (n < 0 || !KolumnyParametrow->Contains(n)) return false;
  pole = "KPWTekst" + std::to_string(n);
  return true;
}

void TDmTRVListaKontrahentow::PrzygotujSQL() {
  // On these two server kinds top 1 limits each subquery to one row, since a subquery used as a
  // column may not return more.
  const AnsiString top = Wykazy->Baza->RodzajSerwera() == 1 || Wykazy->Baza->RodzajSerwera() == 2 ? "top 1 " : "";
  bool pusta = false;
  AnsiString s;
  s += AnsiString("select K.KontrId, K.Nazwa, K.Skrot, K.NIP, K.KodKarty, K.Staly,") + kNL;
  s += AnsiString(" K.Dostawca, K.Odbiorca, K.Producent, K.Aktywny, K.Rezerwa2,") + kNL;
  s += AnsiString(" S.SklepId, S.NrSklepu, S.NrSeryjny,") + kNL;
  s += AnsiString(" (select Nazwa from Kraj where KrajId = S.KrajId) as NazwaKraju,") + kNL;
  s += AnsiString(" K.Kod, K.Ulica, K.Miasto, K.NrAnalityki, K.KodKontr,") + kNL;
  s += " (select " + top + " Tekst from KontrOpis where KontrId = K.KontrId and Znaczenie = 5) as Wiek," + kNL;
  // The price columns come from the supplier's row for the goods. When the list shows contractors
  // that do not supply them there is no such row, so the columns are left out.
  if (FiltrTowId >= 0 && !BezDostawcowTowaru) {
    const AnsiString tow = std::to_string(FiltrTowId);
    s += " (select CenaZak from Dostawca where KontrId = K.KontrId and TowId = " + tow + ") as ZDO," + kNL;
    s += " (select RabatOdWart from Dostawca where KontrId = K.KontrId and TowId = " + tow + ") as ZmianaZDO," + kNL;
    s += " (select Narzucany from Dostawca where KontrId = K.KontrId and TowId = " + tow + ") as Narzucany," + kNL;
  }
  for (int i = 0; i < KolumnyParametrow->GetCount(); ++i) {
    const AnsiString n = std::to_string(KolumnyParametrow->GetValues(i));
    // Each parameter gives three columns; for parameter 12 they are KPWTekst12, KPWKolejnosc12 and
    // KPWId12. Sorting by the text column uses the second.
    for (const auto& [kolumna, alias] : {std::pair<const char*, const char*>{"KPW.Tekst", "KPWTekst"},
                                         {"KPW.Kolejnosc", "KPWKolejnosc"},
                                         {"KPW.KPWId", "KPWId"}}) {
      s += " (select " + top + " " + AnsiString(kolumna) + " from KthParWartosc KPW, KthWartosc KW" + kNL;
      s += "  where KPW.KPWId = KW.KPWId and KPW.KthParId = " + n + kNL;
      s += "  and   KW.KontrId = K.KontrId) as " + AnsiString(alias) + n + "," + kNL;
    }
  }
  s += AnsiString(" K.EMail, K.Telefon") + kNL;
  s += AnsiString("from Kontrahent K left outer join Sklep S on (K.KontrId = S.SklepId)") + kNL;

  // Each branch writes a where clause, the last with a test that holds for any Aktywny that is not
  // null, so all later conditions can begin with "and".
  if (FiltrAktywni == 0)
    s += AnsiString("where Aktywny <> 0") + kNL;
  else if (FiltrAktywni == 1)
    s += AnsiString("where Aktywny = 0") + kNL;
  else
    s += AnsiString("where Aktywny = Aktywny") + kNL;

  if (WybraneIdy) {
    // No set means no limit, while an empty set means no rows. Above 255 ids the condition is left
    // out and PoOdswiezeniu removes the surplus rows, so the limit must be the same in both
    // places.
    const int ile = WybraneIdy->GetCount();
    if (ile == 0)
      pusta = true;
    else if (ile <= 255) {
      s += "and   KontrId in (";
      for (int i = 0; i < ile; ++i) {
        if (i > 0) s += i % 16 == 0 ? AnsiString(",") + kNL + AnsiString(18, ' ') : AnsiString(", ");
        s += std::to_string(WybraneIdy->GetValues(i));
      }
      s += AnsiString(")") + kNL;
    }
  }

  // Collects each filtered parameter once. Values of one parameter are alternatives, while
  // different parameters must all match: values 11 and 12 of parameter 3 with 20 of parameter 5
  // mean (11 or 12) and 20.
  TVelSetOfIntegers parametry;
  for (int i = 0; i < FiltrParametrow->GetCount(); ++i) parametry.Add(FiltrParametrow->GetPointers(i));
  for (int p = 0; p < parametry.GetCount(); ++p) {
    const int par = parametry.GetValues(p);
    s += AnsiString("and   exists (select KontrId from KthWartosc where KontrId = K.KontrId and KPWId in (") + kNL;
    int k = 0;
    for (int i = 0; i < FiltrParametrow->GetCount(); ++i) {
      if (FiltrParametrow->GetPointers(i) != par) continue;
      if (k == 0)
        s += " ";
      else
        s += k % 16 == 0 ? AnsiString(",") + kNL + " " : AnsiString(", ");
      s += std::to_string(FiltrParametrow->GetKeys(i));
      ++k;
    }
    s += AnsiString("))") + kNL;
  }

  // The flags and the conditions in warunki are paired by index, so both arrays must keep the same
  // order.
  const bool filtry[] = {FiltrDostawcy, FiltrStaliKlienci, FiltrInniOdbiorcy,
                         FiltrProducenci, FiltrSklepy,      FiltrPozostali};
  const AnsiString warunki[] = {
      "(Dostawca <> 0)",
      "(KodKarty <> '')",
      "(Odbiorca <> 0)",
      "(Producent <> 0)",
      "exists (select SklepId from Sklep where SklepId = K.KontrId)",
      AnsiString("((Dostawca = 0) and (KodKarty = '') and (Odbiorca = 0) and (Producent = 0) and") + kNL +
          "        not exists (select SklepId from Sklep where SklepId = K.KontrId))"};
  int wlaczone = 0;
  for (bool f : filtry) wlaczone += f ? 1 : 0;
  // No filter on means an empty list, and all six on adds no condition. Anything between joins the
  // chosen conditions with "or".
  if (wlaczone == 0)
    pusta = true;
  else if (wlaczone < 6) {
    s += "and   (";
    bool pierwszy = true;
    for (int i = 0; i < 6; ++i) {
      if (!filtry[i]) continue;
      if (!pierwszy) s += AnsiString(" or") + kNL + AnsiString(7, ' ');
      s += warunki[i];
      pierwszy = false;
    }
    s += AnsiString(")") + kNL;
  }

  if (TylkoStali) s += AnsiString("and   Staly = 1") + kNL;
  if (!FiltrNazwa.empty()) s += "and   Nazwa like " + Wzorzec(FiltrNazwa, true) + kNL;
  if (!FiltrUlica.empty()) s += "and   Ulica like " + Wzorzec(FiltrUlica, true) + kNL;
  if (!FiltrMiasto.empty()) s += "and   Miasto like " + Wzorzec(FiltrMiasto, false) + kNL;
  // One filter serves both questions: who supplies the goods, or, with BezDostawcowTowaru, who
  // does not.
  if (FiltrTowId >= 0)
    s += AnsiString("and   KontrId ") + (BezDostawcowTowaru ? "not in" : "in") +
         " (select KontrId from Dostawca where TowId = " + std::to_string(FiltrTowId) + ")" + kNL;

  // Only names the list knows reach the statement.
  const AnsiString kierunek = Kierunek();
  AnsiString porzadek;
  if (TMField::IsTheSameName(Sortowanie, "Adres"))
    porzadek = "Miasto" + kierunek + ", Ulica";
  else if (Sortowanie.compare(0, 8, "KPWTekst") == 0) {
    const int n = LiczbaNieujemna(Sortowanie.substr(8));
    // Values sort by their order within the parameter, not by the alphabet. If the column is no
    // longer shown, porzadek stays empty and the list falls back to KontrId.
    if (n >= 0 && KolumnyParametrow->Contains(n)) porzadek = "KPWKolejnosc" + std::to_string(n);
  } else
    porzadek = KolumnaSortowania();
  if (porzadek.empty())
    s += "order by KontrId asc";
  else {
    s += "order by " + porzadek + kierunek;
    // KontrId settles ties, so rows with equal sort values keep a fixed order between refreshes.
    // It is not added when it is already the sort column.
    if (!TMField::IsTheSameName(Sortowanie, "KontrId")) s += ", KontrId asc";
  }

  // The statement is complete even when pusta is set; the flag alone tells the query to open
  // without rows.
  Query->SetOpenEmpty(pusta);
  Query->GetSQL()->SetText(s);
}

void TDmTRVListaKontrahentow::KopiujZElementu(TDmTRVElement* element) {
  // The cast is unchecked, so element must be a TDmTRVKontrahent, as UtworzElement makes.
  auto* k = static_cast<TDmTRVKontrahent*>(element);
  TKMQuery* q = Query;
  q->FieldByName("Nazwa")->SetAsString(k->GetNazwa());
  q->FieldByName("Skrot")->SetAsString(k->GetSkrot());
  q->FieldByName("Staly")->SetAsInteger(k->GetStaly());
  q->FieldByName("Dostawca")->SetAsInteger(k->GetDostawca() ? 1 : 0);
  q->FieldByName("Odbiorca")->SetAsInteger(k->GetOdbiorca() ? 1 : 0);
  q->FieldByName("Aktywny")->SetAsInteger(k->GetAktywny() ? 1 : 0);
  q->FieldByName("NIP")->SetAsString(k->GetNIP());
  q->FieldByName("KodKarty")->SetAsString(k->GetKodKarty());
  q->FieldByName("Kod")->SetAsString(k->GetKod());
  q->FieldByName("Ulica")->SetAsString(k->GetUlica());
  q->FieldByName("Miasto")->SetAsString(k->GetMiasto());
  q->FieldByName("NrAnalityki")->SetAsString(k->GetNrAnalityki());
  q->FieldByName("KodKontr")->SetAsString(k->GetKodKontr());
  // A null here makes QueryFieldsAdresGetText build the address again from the Miasto and Ulica
  // just copied.
  q->FieldByName("Adres")->SetNull();
  const bool sklep = k->CzySklep();
  // A shop not yet saved gets a null SklepId, though its number and serial number are already
  // shown.
  if (sklep && !k->CzyNowy())
    q->FieldByName("SklepId")->SetAsInteger(k->GetSklepId());
  else
    q->FieldByName("SklepId")->SetNull();
  if (sklep) {
    q->FieldByName("NrSklepu")->SetAsInteger(k->GetNrSklepu());
    q->FieldByName("NrSeryjny")->SetAsString(k->GetNrSeryjny());
  } else {
    q->FieldByName("NrSklepu")->SetNull();
    q->FieldByName("NrSeryjny")->SetNull();
  }
}

void TDmTRVListaKontrahentow::PoOdswiezeniu(bool pelne) {
  TDmTRVListaElementow::PoOdswiezeniu(pelne);
  if (!WybraneIdy || WybraneIdy->GetCount() <= 255) return;
  // Goes from the end, so removing a row does not shift the rows still to be visited.
  for (int i = GetIlosc() - 1; i >= 0; --i) {
    UstawIndeks(i);
    if (!WybraneIdy->Contains(GetId())) UsunWiersz();
  }
}

// Presets the new contractor so that it fits the kind of list it is added from; for kind 0 no flag
// is set. It is created without an owner, so whoever receives it must free it.
TDmTRVElement* TDmTRVListaKontrahentow::UtworzElement(TDmTRVElement*) {
  auto* k = CreateDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
  switch (Rodzaj) {
    case 1: k->SetDostawca(true); break;
    case 2: k->SetOdbiorca(true); break;
    case 3:
      k->SetOdbiorca(true);
      k->TrybStalegoKlienta = true;
      break;
    case 4: k->SetProducent(true); break;
    case 5: k->SetSklep(true); break;
    default: break;
  }
  return k;
}

void TDmTRVListaKontrahentow::QueryFieldsKontrahentGetText(TMField* Sender, AnsiString& Text, bool) {
  // A null leaves Text as the caller passed it.
  if (Sender->GetIsNull()) return;
  Text = Sender->GetAsInteger() != 0 ? "tak" : "nie";
}

void TDmTRVListaKontrahentow::QueryFieldsStalyGetText(TMField* Sender, AnsiString& Text, bool) {
  if (Sender->GetIsNull()) return;
  switch (Sender->GetAsInteger()) {
    case 0: Text = "tymczasowy"; break;
    case 1: Text = "stały"; break;
    case 2: Text = "umowa"; break;
    // An unknown code leaves Text unchanged.
    default: break;
  }
}

void TDmTRVListaKontrahentow::QueryFieldsAdresGetText(TMField* Sender, AnsiString& Text, bool) {
  if (!Sender->GetIsNull()) {
    Text = Sender->GetAsString();
    return;
  }
  Text.clear();
  TMField* miasto = Query->FieldByName("Miasto");
  // Without a city the address stays empty, even if there is a street. With Miasto "Gdynia" and
  // Ulica "Polna 3" the text is "Gdynia, Polna 3".
  if (miasto->GetIsNull()) return;
  Text = Trim(miasto->GetAsString());
  TMField* ulica = Query->FieldByName("Ulica");
  if (!ulica->GetIsNull()) Text += ", " + Trim(ulica->GetAsString());
}

void TDmTRVListaKontrahentow::QueryFieldsRezerwa2GetText(TMField* Sender, AnsiString& Text, bool) {
  Text = "nie";
  if (Sender->GetIsNull()) return;
  int nr = 0, ile = 0;
  // The block is shown only when the program runs as the head office or a shop of a network;
  // elsewhere the column says "nie" whatever is stored.
  if (!Wykazy->CzyCentralaSieci(ile, false) && !Wykazy->CzySklepSieci(nr, ile, false)) return;
  bool blokada = false;
  int artCnt = 0;
  // Only blokada is used here; artCnt is there because the call fills it.
  ParsujRezerwa2(blokada, artCnt, Trim(Sender->GetAsString()));
  if (blokada) Text = "TAK";
}

void ZainstalujKontrahentaUstawien() {
  TKontrahentUstawien kontrahent;
  kontrahent.Element = [](TDmTRVWDWykazy* wykazy) -> TDmTRVElement* {
    return CreateDataModule<TDmTRVKontrahent>(nullptr, wykazy);
  };
  // Expects an element made by the Element callback above, as the cast is unchecked.
  kontrahent.Nazwa = [](TDmTRVElement* e) { return static_cast<TDmTRVKontrahent*>(e)->GetNazwa(); };
  kontrahent.Lista = [](TDmTRVWDWykazy* wykazy) -> TDmTRVListaElementow* {
    // The smart pointer frees the list if UstawRodzaj throws; release then hands it over to the
    // caller, who must free it.
    TDataModulePtr<TDmTRVListaKontrahentow> lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy);
    lista->UstawRodzaj(0);
    return lista.release();
  };
  UstawKontrahentaUstawien(std::move(kontrahent));
}
