// The contractor's save (checks, insert, update with its details and the
// change log), its parameter values, the firm's own data, numeric texts
// and the card-holder and shop-number lookups.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvkont.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr int TabelaKontrahentow = 4;
// OpisyDoZapisu leaves out texts whose Znaczenie is above this value.
constexpr int MaxZnaczenia = 9999;
constexpr int ZnaczenieKCStatus = 10;
constexpr int ZnaczenieKontaFirmy = 7;
constexpr int ZnaczenieNrObcegoSklepu = 92;
const char* const CRLF = "\r\n";

// Holds the optional card history callback, built on first use. Popraw tests it before calling, so
// an empty one simply records nothing.
TTRVHistoriaKarty& HistoriaKarty() {
  static TTRVHistoriaKarty historia;
  return historia;
}

void Zmiana(TDmTRVWDWykazy* wykazy, int kod, const AnsiString& tekst, int id, const AnsiString& tekst2 = {}) {
  wykazy->Baza->RejestrujZmiane(kod, tekst, TabelaKontrahentow, id, -1, tekst2);
}

AnsiString Punkty(Extended x) { return TxfTools::ToDBField(x, 0, 4); }

// Any non-zero value is written as 1, so -1 and 5 both reach the database as 1.
AnsiString Flaga(TMField* pole) { return pole->GetAsInteger() != 0 ? "1" : "0"; }

// A number text as written by ZapiszLiczbeOpisu, or by an installation with
// a decimal comma; anything else reads 0.
Extended LiczbaZTekstu(const AnsiString& tekst) {
  // An unreadable text must not stop a save or a lookup, so the parser's exception ends here as 0.
  try {
    TxfTools x;
    x.FromString(Trim(tekst), 10, true);
    return x.Value();
  } catch (const std::exception&) {
    return 0;
  }
}

AnsiString Ustawienie(TDmTRVWDWykazy* wykazy, int numer) { return Trim(wykazy->GetParam(numer, true)->GetAsString()); }

}  // namespace

// The old callback is moved out before the new one is stored, and the caller gets it back to
// restore later.
TTRVHistoriaKarty UstawHistorieKarty(TTRVHistoriaKarty historia) {
  TTRVHistoriaKarty poprzednia = std::move(HistoriaKarty());
  HistoriaKarty() = std::move(historia);
  return poprzednia;
}

// ------------------------------------------------------------- lookups

int ZnajdzKarteKlienta(TDmTRVWDWykazy* wykazy, const AnsiString& kod, AnsiString& nazwa, bool& aktywny,
                       bool& kartaAktywna, TDateTime& termin, int& poziomRabatu, AnsiString& nrAnalityki,
                       int pomijanyKontrId, bool tylkoAktywni) {
  // Every output gets its default before any early return, so after a result of -1 the caller
  // finds empty texts, both flags true, no date and discount level 0 instead of values from an
  // earlier search.
  int wynik = -1;
  nazwa.clear();
  nrAnalityki.clear();
  aktywny = kartaAktywna = true;
  termin = 0;
  poziomRabatu = 0;
  // Blanks and zeros alone are no card: the contractors without one hold no such code.
  const AnsiString karta = NormalizujKodKarty(kod);
  if (karta.empty()) return wynik;
  AnsiString sql = "select KontrId, Nazwa, Aktywny, KartaAktywna, TermWaznKarty, PoziomRabatu, NrAnalityki\r\n"
                   "from Kontrahent\r\n"
                   "where KodKarty = " +
                   TxTools::ToDBField(karta, -1) + CRLF;
  // A negative id leaves nobody out. A caller checking a contractor's own card passes its id so
  // that the contractor does not find itself.
  if (pomijanyKontrId >= 0) sql += "and   Kontrid <> " + IntToStr(pomijanyKontrId) + CRLF;
  if (tylkoAktywni) sql += "and   Aktywny <> 0\r\n";
  // If several contractors hold the code, only the first row counts. Ascending Aktywny puts an
  // inactive holder before an active one when both are admitted, and KontrId settles the rest.
  sql += "order by Aktywny, KontrId";
  auto q = OtworzZapytaniePrzewijane(wykazy->Baza, sql);
  if (!q->GetIsEmpty()) {
    q->First();
    wynik = q->FieldByName("KontrId")->GetAsInteger();
    nazwa = Trim(q->FieldByName("Nazwa")->GetAsString());
    aktywny = q->FieldByName("Aktywny")->GetAsInteger() != 0;
    kartaAktywna = q->FieldByName("KartaAktywna")->GetAsInteger() != 0;
    termin = q->FieldByName("TermWaznKarty")->GetAsDateTime();
    // The level is kept within 0 to 9 whatever the row holds: a stored 12 reads as 9 and a stored
    // -1 as 0.
    poziomRabatu = std::clamp(q->FieldByName("PoziomRabatu")->GetAsInteger(), 0, 9);
    nrAnalityki = Trim(q->FieldByName("NrAnalityki")->GetAsString());
  }
  return wynik;
}

// Differs from ZnajdzKarteKlienta in the name only: nazwa keeps the caller's text when nobody is
// found, while the other outputs are reset in either case.
int ZnajdzKontrahentaPoKodzieKarty(TDmTRVWDWykazy* wykazy, const AnsiString& kod, AnsiString& nazwa, bool tylkoAktywni,
                                   int pomijanyKontrId, AnsiString& nrAnalityki, int& poziomRabatu,
                                   TDateTime& termWaznKarty, bool& kartaAktywna, bool& aktywny) {
  AnsiString znaleziona;
  const int kontrId = ZnajdzKarteKlienta(wykazy, kod, znaleziona, aktywny, kartaAktywna, termWaznKarty, poziomRabatu,
                                         nrAnalityki, pomijanyKontrId, tylkoAktywni);
  if (kontrId >= 0) nazwa = znaleziona;
  return kontrId;
}

// A shop's SklepId is the KontrId of its contractor, which is why the two tables join on it. The
// foreign number is the contractor's text 92 and reads as empty when there is none. If several
// shops share the number, the lowest SklepId wins.
bool ZnajdzSklepONumerze(TDmTRVWDWykazy* wykazy, int nrSklepu, int pomijanySklepId, int& sklepId, AnsiString& nazwa,
                         AnsiString& nrObcySklepu, bool tylkoAktywne) {
  sklepId = -1;
  nazwa.clear();
  nrObcySklepu.clear();
  AnsiString sql = "select S.SklepId, K.Nazwa,\r\n"
                   "(select Top 1 KO.Tekst from KontrOpis KO where KO.KontrId = K.KontrId and KO.Znaczenie = " +
                   IntToStr(ZnaczenieNrObcegoSklepu) +
                   ") as NrObcySklepu\r\n"
                   "from Sklep S, Kontrahent K\r\n"
                   "where S.SklepId = K.KontrId and S.NrSklepu = " +
                   IntToStr(nrSklepu) + CRLF;
  if (pomijanySklepId >= 0) sql += "and   S.SklepId <> " + IntToStr(pomijanySklepId) + CRLF;
  if (tylkoAktywne) sql += "and K.Aktywny <> 0 \r\n";
  sql += "order by S.SklepId";
  auto q = OtworzZapytaniePrzewijane(wykazy->Baza, sql);
  if (!q->GetIsEmpty()) {
    q->First();
    sklepId = q->FieldByName("SklepId")->GetAsInteger();
    nazwa = Trim(q->FieldByName("Nazwa")->GetAsString());
    nrObcySklepu = Trim(q->FieldByName("NrObcySklepu")->GetAsString());
  }
  return sklepId >= 0;
}

// ------------------------------------------------------------- numeric texts

void ZapiszLiczbeOpisu(TDmTRVWDWykazy* wykazy, int kontrId, Extended& roznica, Extended wartosc,
                       const AnsiString& opis, unsigned char znaczenie) {
  // Set at once, so every return without a write reports no difference. The caller can then pass
  // roznica on without asking whether anything was stored.
  roznica = 0;
  if (kontrId < 0) return;
  TTRVBazaDanych* baza = wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  const AnsiString kontr = IntToStr(kontrId), zn = IntToStr(znaczenie);
  bool jest = false;
  Extended stara = 0;
  {
    // The braces end the query's life before the statements on the same connection below.
    auto q = OtworzZapytanie(baza, "select Tekst from KontrOpis where KontrId = " + kontr + " and Znaczenie = " + zn);
    if (!q->GetEof()) {
      jest = true;
      stara = LiczbaZTekstu(q->GetField(0)->GetAsString());
    }
  }
  // Kept with a point whatever the locale; the reading takes a comma too.
  const AnsiString t = TxTools::ToDBField(TxfTools::ToString(wartosc, 0, 10), -1);
  AnsiString zmiana;
  // No row reads as 0: a 0 written there would change nothing.
  if (jest || TxfTools::Round(wartosc, 10) == 0) {
    // Compared at ten decimals, so rounding noise in the floating-point values causes neither a
    // write nor a log entry.
    if (TxfTools::Round(stara - wartosc, 10) == 0) {
      transakcja.Zatwierdz();
      return;
    }
    // Only an existing row gets this far, because a missing row with a value of 0 has already left
    // above. Stored 12.5 and a new 20 give roznica 7.5 and an update; without a row the same 20 is
    // inserted with roznica 20.
    roznica = wartosc - stara;
    baza->ExecSQL("Update KontrOpis set Tekst = " + t + " where KontrId = " + kontr + " and Znaczenie = " + zn);
    zmiana = "z: " + Punkty(stara) + " na: " + Punkty(wartosc);
  } else {
    roznica = wartosc;
    baza->ExecSQL("Insert into KontrOpis (KontrId, Znaczenie, Tekst) Values (" + kontr + ", " + zn + ", " + t + ")");
    zmiana = "z: 0 na: " + Punkty(wartosc);
  }
  Zmiana(wykazy, 310, zmiana, kontrId, opis);
  transakcja.Zatwierdz();
}

// The opening points share the text of Rezerwa1 with four other values, so they are parsed out of
// it. A contractor without a row has 0 points.
Extended OdczytajPunktyPocz(TDmTRVWDWykazy* wykazy, int kontrId) {
  auto q = OtworzZapytanie(wykazy->Baza, "select Rezerwa1 from Kontrahent where KontrId = " + IntToStr(kontrId));
  if (q->GetEof()) return 0;
  unsigned char a, b, c, d;
  Extended punkty = 0;
  ParsujRezerwa1(a, b, c, d, punkty, Trim(q->GetField(0)->GetAsString()));
  return punkty;
}

// Moves the opening points by a difference, working from the row as it is in the database now. A
// difference that rounds to 0 at four decimals does nothing, so no empty entry is logged.
void PrzesunPunktyPocz(TDmTRVWDWykazy* wykazy, int kontrId, Extended roznica) {
  if (kontrId < 0 || TxfTools::Round(roznica, 4) == 0) return;
  TTRVBazaDanych* baza = wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  const AnsiString kontr = IntToStr(kontrId);
  AnsiString rezerwa;
  {
    auto q = OtworzZapytanie(baza, "select Rezerwa1 from Kontrahent where KontrId = " + kontr);
    if (q->GetEof()) {
      transakcja.Zatwierdz();
      return;
    }
    rezerwa = Trim(q->GetField(0)->GetAsString());
  }
  unsigned char a, b, c, d;
  Extended punkty = 0;
  // The four neighbouring values are read only to be written back unchanged, since the column can
  // be replaced only as a whole.
  ParsujRezerwa1(a, b, c, d, punkty, rezerwa);
  // With 10.5 points stored, a roznica of -2.25 leaves 8.25. The log entry then carries this new
  // total and not the difference.
  punkty = TxfTools::Round(punkty + roznica, 4);
  baza->ExecSQL("update Kontrahent set Rezerwa1 = " + TxTools::ToDBField(FormatujRezerwa1(a, b, c, d, punkty), -1) +
                ", Zmiana = getdate()\r\nwhere KontrId = " + kontr);
  Zmiana(wykazy, 308, Punkty(punkty), kontrId);
  transakcja.Zatwierdz();
}

// ------------------------------------------------------------- parameter values

TVelSetOfIntegers* TDmTRVKontrahent::GetWartosciParametrow() {
  // The values are read on first request. A null WartosciParametrow therefore means that nobody
  // has asked for them, and both Dodaj and WartosciParametrowZmienione rely on that. The object's
  // own set is returned, so what a caller changes in it is what gets saved.
  if (!WartosciParametrow) WczytajWartosciParametrow();
  return WartosciParametrow;
}

void TDmTRVKontrahent::WczytajWartosciParametrow() {
  if (!WartosciParametrow) WartosciParametrow = new TVelSetOfIntegers(100);
  WartosciParametrow->Clear();
  WartosciParametrowWczytane.Wyczysc();
  // For a new contractor, or a copy from a shop, the record of what was read stays empty, so any
  // value given later shows up as a difference.
  if (CzyNowy() || CzyKopiaZeSklepu()) return;
  auto q = OtworzZapytanie(Wykazy->Baza, "select KPWId from KthWartosc where KontrId = " + IntToStr(GetId()) + CRLF);
  TTRVWierszePodzbioru wiersze;
  for (q->First(); !q->GetEof(); q->Next()) {
    WartosciParametrow->Add(q->GetField(0)->GetAsInteger());
    // The key is a ready SQL condition such as "KPWId = 17". WartosciDoZapisu must build its keys
    // and values in the same form, or unchanged values would compare as different.
    wiersze["KPWId = " + q->GetField(0)->ToIntegerSQL()] = q->GetField(0)->ToIntegerSQL();
  }
  WartosciParametrowWczytane.Przyjmij(std::move(wiersze));
}

// Filters the held values down to those the save will store. Without a permitted group the lookup
// map stays empty and nothing passes, which is the case for a contractor that is not a shop.
TTRVWierszePodzbioru TDmTRVKontrahent::WartosciDoZapisu() {
  // The groups of parameters this contractor may carry: a shop's only.
  AnsiString grupy;
  if (CzySklep()) grupy = "0";
  std::map<int, int> parametrWartosci;
  if (!grupy.empty()) {
    auto q = OtworzZapytanie(Wykazy->Baza,
                             "select KPWId, KthParId from KthParWartosc\r\n"
                             "where exists (select KthParId from KthParam\r\n"
                             "              where KthParId = KthParWartosc.KthParId\r\n"
                             "              and   Wymagany in (" +
                                 grupy + "))\r\n");
    for (q->First(); !q->GetEof(); q->Next())
      parametrWartosci.emplace(q->GetField(0)->GetAsInteger(), q->GetField(1)->GetAsInteger());
  }
  // One value per parameter, the first held.
  std::set<int> parametry;
  TTRVWierszePodzbioru wiersze;
  TVelSetOfIntegers* wartosci = GetWartosciParametrow();
  for (int i = 0; i < wartosci->GetCount(); ++i) {
    const int kpwId = wartosci->GetValues(i);
    const auto it = parametrWartosci.find(kpwId);
    // Drops a value outside the permitted groups, and a second value of a parameter already taken.
    // If values 11 and 12 both belong to parameter 3 and 11 comes first, 11 is kept and 12 is left
    // out.
    if (it == parametrWartosci.end() || !parametry.insert(it->second).second) continue;
    wiersze["KPWId = " + IntToStr(kpwId)] = IntToStr(kpwId);
  }
  return wiersze;
}

void TDmTRVKontrahent::ZapiszWartosciParametrow(int kontrId, bool nowy) {
  // The values the user gave or took against those read.
  WartosciParametrowWczytane.Zapisz(Wykazy->Baza, kontrId, WartosciDoZapisu(), nowy);
}

// ------------------------------------------------------------- the firm's data

void TDmTRVKontrahent::WypelnijDanymiFirmy(int kontrId) {
  // The element is made new before anything is set, so the settings below fill a fresh record.
  Nowy();
  const AnsiString nazwa1 = Ustawienie(Wykazy, 209), nazwa2 = Ustawienie(Wykazy, 210);
  SetNazwa(nazwa1 + " " + nazwa2);
  SetNaPrzelewie1(nazwa1);
  SetNaPrzelewie2(nazwa2);
  SetSkrot("");
  SetUlica(Ustawienie(Wykazy, 211));
  SetKod(Ustawienie(Wykazy, 212));
  SetMiasto(Ustawienie(Wykazy, 213));
  SetTelefon(Ustawienie(Wykazy, 215));
  SetFax(Ustawienie(Wykazy, 216));
  SetEMail(Ustawienie(Wykazy, 214));
  SetBank(Ustawienie(Wykazy, 217));
  SetKonto(Ustawienie(Wykazy, 218));
  SetNIP(Ustawienie(Wykazy, 219));
  SetStaly(1);
  SetProducent(false);
  SetSklep(false);
  const int nrSklepu = Wykazy->GetParam(220, true)->GetAsInteger();
  if (nrSklepu > 0) SetNrSklepu(nrSklepu);
  UstawDomyslneWarunki();
  // The contractor's text 7 names which of the firm's accounts to use for it. Bank and account
  // from the settings are replaced only if that account is found in the firm's list; without the
  // text or a match they stay.
  if (kontrId >= 0) {
    AnsiString konto;
    {
      auto q = OtworzZapytaniePrzewijane(Wykazy->Baza,
                                         "select Tekst from KontrOpis\r\nwhere KontrId = " + IntToStr(kontrId) +
                                             "\r\nand   Znaczenie = " + IntToStr(ZnaczenieKontaFirmy));
      if (!q->GetIsEmpty()) {
        q->First();
        konto = Trim(q->GetField(0)->GetAsString());
      }
    }
    if (!konto.empty()) {
      TTRVListaKontBankowych konta(Wykazy);
      konta.Wczytaj();
      for (int i = 0; i < konta.GetIlosc(); ++i) {
        // Both sides are trimmed before the comparison, but the account is taken over as the list
        // writes it, together with its own bank.
        if (Trim(konta.GetKonto(i)) != konto) continue;
        SetKonto(konta.GetKonto(i));
        SetBank(konta.GetBank(i));
        break;
      }
    }
  }
  if (GetNrSklepu() > 0) {
    int sklepId;
    AnsiString nazwaSklepu, nrObcy;
    // The result need not be checked: when no shop has the number, nrObcy comes back empty and
    // text 92 is set to an empty text. Inactive shops are searched too.
    ZnajdzSklepONumerze(Wykazy, GetNrSklepu(), -1, sklepId, nazwaSklepu, nrObcy, false);
    UstawOpis(ZnaczenieNrObcegoSklepu, nrObcy);
  }
}

// ------------------------------------------------------------- save

void TDmTRVKontrahent::SprawdzPrzedZapisem(int pomijanySklepId) {
  // Dodaj and Popraw both call this check before their first statement, so a refusal leaves the
  // database untouched.
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2839);
  int iloscSklepow = 0;
  // Shop numbers are checked for uniqueness only at the head office. Inactive shops still hold
  // their number, and pomijanySklepId keeps a shop being edited from clashing with itself; a new
  // one passes -1.
  if (CzySklep() && Wykazy->CzyCentralaSieci(iloscSklepow, false)) {
    int sklepId;
    AnsiString nazwa, nrObcy;
    if (ZnajdzSklepONumerze(Wykazy, GetNrSklepu(), pomijanySklepId, sklepId, nazwa, nrObcy, false))
      throw ETRVWDError(2860);
  }
}

// The 38 written columns: "name = value" pairs after separator, or only the
// values (separator "") for the insert.
AnsiString TDmTRVKontrahent::WartosciKolumn(const char* separator) {
  // The order here must match the column list of the insert in Dodaj, because the insert receives
  // bare values. A new column has to be added at the same place in both. The flag columns go
  // through Flaga and are always written as 0 or 1.
  const std::pair<const char*, AnsiString> kolumny[] = {
      {"AkwId", FAkwId->ToIntegerSQL()},
      {"Nazwa", FNazwa->ToStringSQL(-1)},
      {"NaPrzelewie1", FNaPrzelewie1->ToStringSQL(-1)},
      {"NaPrzelewie2", FNaPrzelewie2->ToStringSQL(-1)},
      {"Skrot", FSkrot->ToStringSQL(-1)},
      {"Ulica", FUlica->ToStringSQL(-1)},
      {"Kod", FKod->ToStringSQL(-1)},
      {"Miasto", FMiasto->ToStringSQL(-1)},
      {"Telefon", FTelefon->ToStringSQL(-1)},
      {"Fax", FFax->ToStringSQL(-1)},
      {"EMail", FEMail->ToStringSQL(-1)},
      {"Bank", FBank->ToStringSQL(-1)},
      {"Konto", FKonto->ToStringSQL(-1)},
      {"NIP", FNIP->ToStringSQL(-1)},
      {"Staly", FStaly->ToIntegerSQL()},
      {"Dostawca", Flaga(FDostawca)},
      {"RabatDost", FRabatDost->ToExtendedSQL(1, 10)},
      {"FormaPlatDost", FFormaPlatDost->ToIntegerSQL()},
      {"TermPlatDost", FTermPlatDost->ToIntegerSQL()},
      {"CzasRealZam", FCzasRealZam->ToIntegerSQL()},
      {"Producent", Flaga(FProducent)},
      {"Odbiorca", Flaga(FOdbiorca)},
      {"RabatOdb", FRabatOdb->ToExtendedSQL(1, 10)},
      {"FormaPlatOdb", FFormaPlatOdb->ToIntegerSQL()},
      {"TermPlatOdb", FTermPlatOdb->ToIntegerSQL()},
      {"MaxKredyt", FMaxKredyt->ToExtendedSQL(1, 10)},
      {"MaxPoTermPlat", FMaxPoTermPlat->ToIntegerSQL()},
      {"KodKarty", FKodKarty->ToStringSQL(-1)},
      {"KartaAktywna", Flaga(FKartaAktywna)},
      {"TermWaznKarty", FTermWaznKarty->ToDateTimeSQL(10)},
      {"PoziomRabatu", FPoziomRabatu->ToIntegerSQL()},
      {"NrAnalityki", FNrAnalityki->ToStringSQL(-1)},
      {"KodKontr", FKodKontr->ToStringSQL(-1)},
      {"ZakPracChron", Flaga(FZakPracChron)},
      {"Aktywny", Flaga(FAktywny)},
      {"Rezerwa1", FRezerwa1->ToStringSQL(-1)},
      {"Rezerwa2", FRezerwa2->ToStringSQL(-1)},
      {"IndeksCentr", FIndeksCentr->ToStringSQL(-1)},
  };
  AnsiString tekst;
  bool pierwsza = true;
  for (const auto& [nazwa, wartosc] : kolumny) {
    // The first pair goes out without its name, because Popraw has already written "set AkwId = ".
    // With AkwId 5 and the name X the text begins 5, followed by the separator and Nazwa = 'X'.
    // Reordering the first entry would therefore assign its value to AkwId.
    if (*separator) {
      if (!pierwsza) tekst += AnsiString(separator) + nazwa + " = ";
      tekst += wartosc;
    } else {
      if (!pierwsza) tekst += ",\r\n ";
      tekst += wartosc;
    }
    pierwsza = false;
  }
  return tekst;
}

// Collects the texts by Znaczenie; if one occurs twice, the later row wins. An inactive QOpisy
// gives an empty map that says nothing about the stored texts, so a caller that deletes must test
// GetActive first. The walk moves the dataset's position.
std::map<int, AnsiString> TDmTRVKontrahent::OpisyDoZapisu() {
  std::map<int, AnsiString> opisy;
  if (!QOpisy->GetActive()) return opisy;
  TMField* z = QOpisy->FieldByName("Znaczenie");
  TMField* t = QOpisy->FieldByName("Tekst");
  for (int i = 0; i < QOpisy->GetCount(); ++i) {
    QOpisy->SetPosition(i);
    const int znaczenie = z->GetAsInteger();
    if (znaczenie > MaxZnaczenia || znaczenie == ZnaczenieKCStatus) continue;
    opisy[znaczenie] = t->GetAsString();
  }
  return opisy;
}

// The texts held in memory (never 10) and the contact persons.
void TDmTRVKontrahent::ZapiszOpisyIOsoby(int id) {
  // Plain inserts without a comparison, so this suits only a contractor that has no such rows yet.
  // Popraw uses ZmienOpisyIOsoby instead.
  const AnsiString kontr = IntToStr(id);
  for (const auto& [znaczenie, tekst] : OpisyDoZapisu())
    Wykazy->Baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst)\r\nvalues (" + kontr + ",\r\n " +
                          IntToStr(znaczenie) + ",\r\n " + TxTools::ToDBField(tekst, -1) + ")");
  for (int i = 0; i < Osoby->GetCount(); ++i) {
    const AnsiString osoba = Trim(Osoby->GetStrings(i));
    if (osoba.empty()) continue;
    Wykazy->Baza->ExecSQL("insert into Osoba (KontrId, Nazwisko) values (" + kontr + ", " +
                          TxTools::ToDBField(osoba, -1) + ")");
  }
}

// Writes only the difference between the state read and the state held. If texts 1 and 2 were read
// and now 2 has new words and 3 is new, then 1 is deleted, 2 updated and 3 inserted.
void TDmTRVKontrahent::ZmienOpisyIOsoby(int id) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  const AnsiString kontr = IntToStr(id);
  // Texts that were never opened give an empty map, and without this test every text read before
  // would be deleted.
  if (QOpisy->GetActive()) {
    const std::map<int, AnsiString> opisy = OpisyDoZapisu();
    for (const auto& [znaczenie, tekst] : OpisyWczytane)
      if (!opisy.count(znaczenie))
        baza->ExecSQL("delete from KontrOpis where KontrId = " + kontr + " and Znaczenie = " + IntToStr(znaczenie));
    for (const auto& [znaczenie, tekst] : opisy) {
      const auto w = OpisyWczytane.find(znaczenie);
      if (w == OpisyWczytane.end())
        baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst)\r\nvalues (" + kontr + ",\r\n " +
                      IntToStr(znaczenie) + ",\r\n " + TxTools::ToDBField(tekst, -1) + ")");
      else if (w->second != tekst)
        baza->ExecSQL("update KontrOpis set Tekst = " + TxTools::ToDBField(tekst, -1) + "\r\nwhere KontrId = " +
                      kontr + " and Znaczenie = " + IntToStr(znaczenie));
    }
  }
  // A person has no key besides the name, so a corrected name is a deletion and an insertion.
  const std::set<AnsiString> osoby = OsobyDoZapisu(Osoby), wczytane = OsobyDoZapisu(OsobyWczytane);
  for (const AnsiString& osoba : wczytane)
    if (!osoby.count(osoba))
      baza->ExecSQL("delete from Osoba where KontrId = " + kontr + " and Nazwisko = " + TxTools::ToDBField(osoba, -1));
  for (const AnsiString& osoba : osoby)
    if (!wczytane.count(osoba))
      baza->ExecSQL("insert into Osoba (KontrId, Nazwisko) values (" + kontr + ", " + TxTools::ToDBField(osoba, -1) +
                    ")");
}

void TDmTRVKontrahent::PoZapisaniu() {
  TDmTRVElement::PoZapisaniu();
  // What was just written becomes the base of the next comparison. The save methods do not move
  // this base themselves, so after a failed save the differences are still there for a retry.
  OpisyWczytane = OpisyDoZapisu();
  OsobyWczytane->SetText(Osoby->GetText());
  WartosciParametrowWczytane.PrzyjmijZapisane();
}

void TDmTRVKontrahent::PoWycofaniu() {
  TDmTRVElement::PoWycofaniu();
  WartosciParametrowWczytane.OdrzucZapisane();
  if (UzytkownicySklepuWczytani) {
    UzytkownicySklepuZapisani.clear();
    for (int i = 0; i < UzytkownicySklepu->GetCount(); ++i) UzytkownicySklepuZapisani.insert(UzytkownicySklepu->GetValues(i));
  }
}

namespace {

// MagId, Rola and KrajId may be null pointers, and then the column is not named at all. The same
// three tests must stand in the same order in the column list and in the values. A new shop starts
// with an empty WymImport and PelnyImport 1.
AnsiString WstawienieSklepu(int id, TMField* nrSklepu, TMField* nrSeryjny, TMField* magId, TMField* rola,
                            TMField* krajId) {
  AnsiString sql = "insert into Sklep (SklepId, NrSklepu, NrSeryjny, WymImport, PelnyImport";
  if (magId) sql += ", MagId";
  if (rola) sql += ", Rola";
  if (krajId) sql += ", KrajId";
  sql += ")\r\nvalues (" + IntToStr(id) + ", " + nrSklepu->ToIntegerSQL() + ", " + nrSeryjny->ToStringSQL(-1) +
         ", null, 1";
  if (magId) sql += ", " + magId->ToIntegerSQL();
  if (rola) sql += ", " + rola->ToIntegerSQL();
  if (krajId) sql += ", " + krajId->ToIntegerSQL();
  sql += ")";
  return sql;
}

}  // namespace

// Inserts the row first, since texts, persons, shop, links, parameter values and discounts all
// need its key. The log entries come last. The returned id is the new KontrId.
int TDmTRVKontrahent::Dodaj() {
  SprawdzPrzedZapisem(-1);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL(
      "insert into Kontrahent (\r\n"
      " AkwId, Nazwa, NaPrzelewie1, NaPrzelewie2, Skrot,\r\n"
      " Ulica, Kod, Miasto, Telefon, Fax, EMail, Bank, Konto,\r\n"
      " NIP, Staly, Dostawca, RabatDost, FormaPlatDost, TermPlatDost, CzasRealZam, Producent,\r\n"
      " Odbiorca, RabatOdb, FormaPlatOdb, TermPlatOdb, MaxKredyt, MaxPoTermPlat,\r\n"
      " KodKarty, KartaAktywna, TermWaznKarty, PoziomRabatu,\r\n"
      " NrAnalityki, KodKontr, ZakPracChron, Aktywny, Rezerwa1, Rezerwa2, IndeksCentr, Zmiana)\r\n"
      "select\r\n " +
      WartosciKolumn("") + ",\r\ngetdate()\r\n");
  // Has to follow the insert directly, before the detail rows are written, as a later insert could
  // produce a key of its own.
  const int id = baza->PobierzAutoId();
  ZapiszOpisyIOsoby(id);
  if (CzySklep()) baza->ExecSQL(WstawienieSklepu(id, FNrSklepu, FNrSeryjny, FMagId, FRola, FKrajId));
  ZapiszPowiazaniaSklepu(id);
  // Values nobody asked for were never created, so there is nothing to store.
  if (WartosciParametrow) ZapiszWartosciParametrow(id, true);
  for (TTRVRabatyKontrahenta* r : {RabatyProducentowOdb, RabatyProducentowDost, RabatyNaWybraneTowary}) {
    if (!r) continue;
    // The discount lists were filled before the contractor had a key and must learn it before they
    // are written.
    r->UstawKontrId(id);
    r->Zapisz();
  }
  Zmiana(Wykazy, 301, GetOpisRodzaju(), id);
  // A new contractor counts as active, so only an inactive one gets an entry of its own.
  if (!GetAktywny()) Zmiana(Wykazy, 302, "", id);
  if (GetPunktyPocz() > 0) Zmiana(Wykazy, 308, Punkty(GetPunktyPocz()), id);
  // The shop's id follows the new key once everything is written.
  if (CzySklep()) FSklepId->SetAsInteger(id);
  return id;
}

// Reads the stored row for the comparisons in Popraw. The outer join keeps contractors that are
// not shops; for them SklepId is NULL and sklepIdNull is true.
TDmTRVKontrahent::TStanKontrahenta TDmTRVKontrahent::StanZapisany(int id) {
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText(
      "select K.Producent, K.Dostawca, K.Odbiorca, K.Aktywny, K.Nazwa, K.NIP, K.KodKarty, K.KartaAktywna,\r\n"
      " K.TermWaznKarty, S.SklepId, S.NrSklepu, S.NrSeryjny\r\n"
      "from Kontrahent K left outer join Sklep S on (K.KontrId = S.SklepId)\r\n"
      "where K.KontrId = " + IntToStr(id));
  q.Open();
  // A row gone meanwhile: the values as loaded.
  if (q.GetEof()) return StanWczytany();
  TStanKontrahenta s;
  // The NULL mark is kept beside the number, because the number alone could not tell an empty
  // column from a stored 0.
  auto liczba = [&q](const char* nazwa, bool& pusta, int& wartosc) {
    TMField* f = q.FieldByName(nazwa);
    pusta = f->GetIsNull();
    wartosc = f->GetAsInteger();
  };
  liczba("Producent", s.producentNull, s.producent);
  liczba("Dostawca", s.dostawcaNull, s.dostawca);
  liczba("Odbiorca", s.odbiorcaNull, s.odbiorca);
  liczba("SklepId", s.sklepIdNull, s.sklepId);
  s.nrSklepu = q.FieldByName("NrSklepu")->GetAsInteger();
  s.nrSeryjny = q.FieldByName("NrSeryjny")->GetAsString();
  s.kodKarty = q.FieldByName("KodKarty")->GetAsString();
  s.kartaAktywna = q.FieldByName("KartaAktywna")->GetAsInteger();
  s.termWaznKarty = q.FieldByName("TermWaznKarty")->GetAsDateTime();
  s.aktywny = q.FieldByName("Aktywny")->GetAsInteger();
  s.nazwa = q.FieldByName("Nazwa")->GetAsString();
  s.nip = q.FieldByName("NIP")->GetAsString();
  return s;
}

// The article counter and the card texts are fields of the row.
bool TDmTRVKontrahent::ZmianyPozaRekordem() {
  // Differences are judged by what a save would write, so a text that OpisyDoZapisu leaves out
  // does not count as a change.
  if (QOpisy->GetActive() && OpisyDoZapisu() != OpisyWczytane) return true;
  if (WartosciParametrowZmienione() || UzytkownicySklepuZmienieni()) return true;
  for (TTRVRabatyKontrahenta* r : {RabatyProducentowOdb, RabatyProducentowDost, RabatyNaWybraneTowary})
    if (r && r->CzyZmieniony()) return true;
  return OsobyDoZapisu(Osoby) != OsobyDoZapisu(OsobyWczytane);
}

// Trims, drops blank lines and merges repeats, so the lines "A ", an empty one and "A" give the
// single entry "A". Changed order or spacing is thus no change.
std::set<AnsiString> TDmTRVKontrahent::OsobyDoZapisu(TStringList* osoby) {
  std::set<AnsiString> w;
  for (int i = 0; i < osoby->GetCount(); ++i)
    if (!Trim(osoby->GetStrings(i)).empty()) w.insert(Trim(osoby->GetStrings(i)));
  return w;
}

// What the save would store against what was read (a value the save drops
// counts as a change).
bool TDmTRVKontrahent::WartosciParametrowZmienione() {
  // The pointer test comes first on purpose: WartosciDoZapisu would otherwise load the values just
  // to compare them.
  return WartosciParametrow && WartosciDoZapisu() != WartosciParametrowWczytane.GetWczytane();
}

bool TDmTRVKontrahent::UzytkownicySklepuZmienieni() {
  // A set that was never read is no change; compared as empty, it would look as if all users had
  // been removed.
  if (!UzytkownicySklepuWczytani) return false;
  std::set<int> teraz;
  for (int i = 0; i < UzytkownicySklepu->GetCount(); ++i) teraz.insert(UzytkownicySklepu->GetValues(i));
  return teraz != UzytkownicySklepuZapisani;
}

// Takes in what moved in the database since the load, reads the stored state, updates the row,
// then the details, and writes the log last. The stored state must be read before the update, or
// the row would be compared with itself and no change logged.
void TDmTRVKontrahent::Popraw(int id) {
  SprawdzPrzedZapisem(id);
  TTRVBazaDanych* baza = Wykazy->Baza;
  const AnsiString kontr = IntToStr(id);
  // The article counter in the database may have moved since the load.
  if (!ZmienionoArtCnt) {
    auto q = OtworzZapytanie(baza, "select Rezerwa2 from Kontrahent where KontrId = " + kontr);
    if (!q->GetEof()) {
      bool blokadaZapisana, blokada;
      int artCntZapisany, artCnt;
      ParsujRezerwa2(blokadaZapisana, artCntZapisany, Trim(q->GetField(0)->GetAsString()));
      ParsujRezerwa2(blokada, artCnt, Trim(FRezerwa2->GetAsString()));
      // Only the counter comes from the database; the block stays as edited. If the record was
      // loaded with 40 and the database now holds 43, 43 is written back.
      if (artCnt != artCntZapisany) FRezerwa2->SetAsString(FormatujRezerwa2(blokada, artCntZapisany));
    }
  }
  // The change log and the card history compare with the row as stored
  // before this update: a second save without reloading repeats nothing the
  // first wrote, and a save rolled back leaves nothing for a retry to miss.
  const TStanKontrahenta zapisany = StanZapisany(id);
  const Extended punktyZapisane = OdczytajPunktyPocz(Wykazy, id);
  // The points count as changed only if the user touched them and the result differs from the
  // stored points at four decimals.
  const bool zmienionePunkty =
      CzyZmienionoPunktyPocz() && TxfTools::Round(GetPunktyPocz() - punktyZapisane, 4) != 0;
  // Rezerwa1 is written whole, so points moved meanwhile by PrzesunPunktyPocz would be undone by
  // the loaded value. Loaded with 100 and since moved to 130, an untouched record saves 130.
  if (!zmienionePunkty) SetPunktyPocz(punktyZapisane);

  baza->ExecSQL("update Kontrahent\r\nset AkwId = " + WartosciKolumn(",\r\n    ") +
                ",\r\n    Zmiana = getdate()\r\nwhere KontrId = " + kontr);

  // The card history receives the old card, flag and date from the stored row and the new ones
  // from the record, with the server's time.
  if (HistoriaKarty()) {
    HistoriaKarty()(Wykazy, id, zapisany.kodKarty, baza->PobierzCzasSerwera(), zapisany.kartaAktywna != 0,
                    zapisany.termWaznKarty, FKodKarty->GetAsString(), FKartaAktywna->GetAsInteger() != 0,
                    FTermWaznKarty->GetAsDateTime());
  }

  // The texts and persons the user changed; the rows nobody here changed
  // are not written again.
  ZmienOpisyIOsoby(id);

  // The shop row follows the flag: a shop without a row gets one, a shop with a row has it
  // updated, and a contractor that is no longer a shop loses it. In the remaining case there is
  // nothing to do.
  bool jestSklep;
  {
    auto q = OtworzZapytaniePrzewijane(baza, "select SklepId from Sklep where SklepId = " + kontr);
    jestSklep = !q->GetIsEmpty();
  }
  if (CzySklep() && !jestSklep) {
    baza->ExecSQL(WstawienieSklepu(id, FNrSklepu, FNrSeryjny, FMagId, FRola, FKrajId));
  } else if (CzySklep()) {
    AnsiString sql = "update Sklep set\r\n";
    // The optional columns stand first and each brings its own comma, so the statement stays valid
    // whichever are absent; PelnyImport closes the list without one.
    if (FMagId) sql += " MagId = " + FMagId->ToIntegerSQL() + ",\r\n";
    if (FRola) sql += " Rola = " + FRola->ToIntegerSQL() + ",\r\n";
    if (FKrajId) sql += " KrajId = " + FKrajId->ToIntegerSQL() + ",\r\n";
    sql += " NrSklepu = " + FNrSklepu->ToIntegerSQL() + ",\r\n";
    sql += " NrSeryjny = " + FNrSeryjny->ToStringSQL(-1) + ",\r\n";
    sql += " WymImport = " + FWymImport->ToDateTimeSQL(10) + ",\r\n";
    sql += " PelnyImport = " + FPelnyImport->ToIntegerSQL() + "\r\n";
    sql += "where SklepId = " + kontr;
    baza->ExecSQL(sql);
  } else if (jestSklep) {
    try {
      baza->ExecSQL("delete from Sklep where SklepId = " + kontr);
    } catch (const std::exception& e) {
      // A failed deletion reaches the user as error 2882, with the database's own error passed
      // along as the cause.
      throw ETRVWDError(2882, "", &e);
    } catch (...) {
      throw ETRVWDError(2882);
    }
  }

  // Skipped when nothing changed, because the method switches off all user links and assigns them
  // again.
  if (UzytkownicySklepuZmienieni()) ZapiszPowiazaniaSklepu(id);
  if (WartosciParametrowZmienione()) ZapiszWartosciParametrow(id, false);
  for (TTRVRabatyKontrahenta* r : {RabatyProducentowOdb, RabatyProducentowDost, RabatyNaWybraneTowary})
    if (r) r->Zapisz();

  // Every save leaves a 304 entry; the entries after it appear only for what differs from the
  // stored row.
  Zmiana(Wykazy, 304, "", id);
  const bool aktywny = FAktywny->GetAsInteger() != 0;
  // Code 303 marks a contractor made active and 302 one made inactive. Comparing as true or false
  // keeps a change between two non-zero values out of the log.
  if (aktywny != (zapisany.aktywny != 0)) Zmiana(Wykazy, aktywny ? 303 : 302, "", id);
  if (CzyIstotnaZmianaOd(zapisany)) Zmiana(Wykazy, 305, GetOpisRodzaju(), id);
  if (Trim(FNazwa->GetAsString()) != Trim(zapisany.nazwa)) Zmiana(Wykazy, 306, "", id);
  // Both sides are trimmed, so padding from the database is not taken for a new number.
  const AnsiString nip = Trim(FNIP->GetAsString()), staryNip = Trim(zapisany.nip);
  if (nip != staryNip) Zmiana(Wykazy, 307, "z '" + staryNip + "' na '" + nip + "'", id);
  if (zmienionePunkty) Zmiana(Wykazy, 308, Punkty(GetPunktyPocz()), id);
}
