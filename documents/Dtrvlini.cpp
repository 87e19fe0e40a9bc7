/*
 * Fills the parameters of the base class's statement so that it returns documents with something
 * left to settle, and works out their due date and remaining amount in SQL. After a refresh the
 * field pointers are fetched anew and the rows the open payment already holds are dropped. The row
 * getters read through those pointers, PoliczSumy adds the getters up, and GetSume only formats
 * what PoliczSumy left behind, so the calls must come in that order. The sign of an amount and the
 * start of its due date depend on the document type, and the type lists are shared by the select,
 * the filter and the sort. Confirming a choice checks the types again, from the rows or from the
 * database.
 */
#include "documents/Dtrvlini.h"

#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlirz.h"
#include "documents/Ftrvlini.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Windows.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const char* const NL = "\r\n";
// Types taken at their full Razem, with nothing paid. GetWyrazenieDoZaplaty and
// GetWyrazeniePozostalo spell the same five types out again, 4 apart from the others because of
// the sign, so a change here must be made there too.
const char* const TYPY_MAG = "4, 26, 2, 91, 82";
// Types whose payment term runs from DataDod instead of Data.
const char* const TYPY_DOD = "31, 32, 15";

// Rounds to two decimal places, halves away from zero: 12.346 gives 12.35 and -12.346 gives
// -12.35.
Extended Grosze(Extended kwota) { return std::round(kwota * 100.0L) / 100.0L; }

}  // namespace

// Only adds to the set. A caller that wants just these types must pass an empty one, as GetTypyDok
// does by resetting it first.
void TypyRozliczane(TTRVTypyDok& typy) {
  for (int t : {1, 8, 15, 31, 32, 33, 34, 36, 37, 43}) typy.set(t);
}

// Sorts the keys by shop, because each shop needs its own query, and reads each group in portions.
// A first key below 0 comes back as -1 in the result. A document the database does not have gets
// no entry, so callers must not expect one for each key.
std::map<std::pair<int, int>, TTRVDaneDokumentu> DaneDokumentow(TTRVBazaDanych* baza, const TVelSetOfCoords& klucze) {
  std::map<int, std::vector<int>> wgSklepu;
  for (int i = 0; i < klucze.GetCount(); ++i) {
    int k1, k2;
    klucze.GetValues(i, k1, k2);
    wgSklepu[k1 < 0 ? -1 : k1].push_back(k2);
  }
  std::map<std::pair<int, int>, TTRVDaneDokumentu> dane;
  // Keeps the id list of one query short: 600 documents of one shop are read as 250, 250 and 100.
  constexpr size_t kPorcja = 250;
  for (const auto& [sklep, idy] : wgSklepu) {
    for (size_t od = 0; od < idy.size(); od += kPorcja) {
      AnsiString lista;
      for (size_t i = od; i < std::min(idy.size(), od + kPorcja); ++i) lista += (i > od ? ", " : "") + IntToStr(idy[i]);
      const AnsiString sql =
          sklep < 0 ? "select D.DokId, DK.KontrId, D.TypDok from Dok D\r\n"
                      "left outer join DokKontr DK on (DK.DokId = D.DokId)\r\n"
                      "where D.DokId in (" +
                          lista + ")"
                    : "select SD.SklepDokId, SK.KontrId, SD.TypDok from SklepDok SD\r\n"
                      "left outer join SklepKontr SK\r\n"
                      " on (SK.SklepId = SD.SklepId and SK.SklepKontrId = SD.SklepKontrId)\r\n"
                      "where SD.SklepId = " +
                          IntToStr(sklep) + "\r\nand   SD.SklepDokId in (" + lista + ")";
      auto q = OtworzZapytaniePrzewijane(baza, sql);
      for (; !q->GetEof(); q->Next()) {
        TMField* kontr = q->GetField(1);
        TTRVDaneDokumentu& d = dane[{sklep, q->GetField(0)->GetAsInteger()}];
        // The outer joins keep a document that has no contractor; its null becomes -1 here.
        d.KontrId = kontr->GetIsNull() ? -1 : kontr->GetAsInteger();
        d.TypDok = q->GetField(2)->GetAsInteger();
      }
    }
  }
  return dane;
}

TDmTRVListaFakturNierozliczonych::TDmTRVListaFakturNierozliczonych(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaDokumentowBase(owner, wykazy, false) {
  DataOdniesienia = Date();
  FiltrAktywne = 0;
  FiltrAktywneDostepny = true;
  DataOd = 0;
  DataDo = 0;
  FiltrMagazynu = -1;
  FiltrMagazynuDostepny = true;
  FiltrKontrahenta = -1;
  FiltrKontrahentaDostepny = true;
}

TFmTRVWykazElementow* TDmTRVListaFakturNierozliczonych::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazFakturNierozliczonych(nullptr, this, tryb);
}

// Gives the SQL for the date plus TerminPlat days: 10 March with a term of 14 gives 24 March.
// Server kind 3 adds the days to a date with a plain plus, the others need dateadd.
AnsiString TDmTRVListaFakturNierozliczonych::TerminZDaty(const AnsiString& pole) {
  const AnsiString p = Prefiks();
  if (RodzajSerwera() == 3) return "cast(" + p + pole + " as date) + " + p + "TerminPlat";
  return "dateadd(day, " + p + "TerminPlat, " + p + pole + ")";
}

// The text is appended straight after Zaplacono, so it must be empty or begin with a plus.
// Replicas are tested first, then a shop of the chain, then the head office. The coalesce calls
// matter: a sum over no rows is null and would turn the whole paid amount into null.
AnsiString TDmTRVListaFakturNierozliczonych::DodatkowoZaplacono() {
  if (Repliki)
    return AnsiString(" +") + NL + "       coalesce((select sum(CPR.Rozliczenie) from Dok DCPR, Rozlicza CPR, Dok CPRD" + NL +
           "                 where DCPR.TypDok = 65 and DCPR.DokId = SD.DokId" + NL +
           "                 and   DCPR.DokId = CPR.RozliczanyDokId and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0), "
           "0.0)";
  int nrSklepu = 0, iloscSklepow = 0;
  if (Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false)) return AnsiString(NL) + " + coalesce(D.Kwota12, 0.0)";
  // At the head office, adds what active shop replicas of a type 15 document have paid, if the
  // document has Opcja4 set.
  if (Wykazy->CzyCentralaSieci(iloscSklepow, false))
    return AnsiString(NL) + " + coalesce((select sum(SDRS.Zaplacono) from SklepDok SDRS, Dok DRS" + NL +
           "                 where SDRS.DokId = D.DokId and SDRS.Aktywny <> 0 and SDRS.TypDok = 15" + NL +
           "                 and   SDRS.DokId = DRS.DokId and DRS.TypDok = 15 and DRS.Opcja4 <> 0), 0.0)";
  return "";
}

// Type 4 counts as plus and 26, 2, 91 and 82 as minus. A type 26 document with Razem 100 therefore
// gives -100, which GetSume turns into 100 on the payables side.
AnsiString TDmTRVListaFakturNierozliczonych::GetWyrazenieDoZaplaty() {
  const AnsiString p = Prefiks();
  return AnsiString("(case") + NL + " when " + p + "TypDok = 4 then " + p + "Razem" + NL + " when " + p +
         "TypDok in (26, 2, 91, 82) then -" + p + "Razem" + NL + " else " + p + "DoZaplaty end) as DoZaplaty";
}

// With a settling document given, its own share is taken off: of 70 paid, 30 of it by that
// document, 40 is shown. The alias PR must be joined in the statement whenever the id is 0 or
// more.
AnsiString TDmTRVListaFakturNierozliczonych::GetWyrazenieZaplacono(int dokIdRozliczajacego) {
  const AnsiString p = Prefiks();
  AnsiString t = AnsiString("(case") + NL + " when " + p + "TypDok in (" + TYPY_MAG + ") then 0" + NL + " else " + p +
                 "Zaplacono" + DodatkowoZaplacono();
  if (dokIdRozliczajacego >= 0) t += " - coalesce(PR.Rozliczenie, 0.0)";
  return t + " end) as Zaplacono";
}

// The bracket opened after the minus closes only in the return, so that the extra payments and the
// deducted share both belong to the paid part: 100 due, 70 paid, 30 of it by the open payment,
// gives 100 - (70 - 30) = 60.
AnsiString TDmTRVListaFakturNierozliczonych::GetWyrazeniePozostalo(int dokIdRozliczajacego) {
  const AnsiString p = Prefiks();
  AnsiString t = AnsiString("(case") + NL + " when " + p + "TypDok = 4 then " + p + "Razem" + NL + " when " + p +
                 "TypDok in (26, 2, 91, 82) then -" + p + "Razem" + NL + " else " + p + "DoZaplaty - (" + p +
                 "Zaplacono" + DodatkowoZaplacono();
  if (dokIdRozliczajacego >= 0) t += " - coalesce(PR.Rozliczenie, 0.0)";
  return t + ") end) as Pozostalo";
}

// A new payment has no stored settlements to leave out, so it counts as none.
int TDmTRVListaFakturNierozliczonych::GetDokIdRozliczajacego() {
  if (!Dokument || Dokument->CzyNowy()) return -1;
  return Dokument->GetId();
}

// With a contractor chosen, both sides of the books are listed together. Without one, the side
// decides, and DokumentyMagazynowe then matters only for payables.
void TDmTRVListaFakturNierozliczonych::GetTypyDok(TTRVTypyDok& typy) {
  typy.reset();
  auto magazynowe = [&] {
    if (DokumentyMagazynowe >= 1) typy.set(4), typy.set(26);
    if (DokumentyMagazynowe >= 2) typy.set(2), typy.set(91), typy.set(82);
  };
  if (TDmTRVListaDokumentowBase::GetFiltrKontrahenta() >= 0) {
    TypyRozliczane(typy);
    magazynowe();
  } else if (Naleznosci) {
    for (int t : {15, 33, 34, 36, 37, 8, 1, 43}) typy.set(t);
  } else {
    for (int t : {15, 31, 32, 1, 43}) typy.set(t);
    magazynowe();
  }
}

bool TDmTRVListaFakturNierozliczonych::GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono,
                                                             bool& aktywne) {
  aktywne = true;
  doZaplaty = Naleznosci ? "Do wpłaty" : "Do wypłaty";
  zaplacono = Naleznosci ? "Wpłacono" : "Wypłacono";
  return !Naleznosci;
}

// Accepts five more columns in any letter case and writes the name back in its fixed spelling.
// PrzygotujSQL itself builds the order for DataPlat and FormaPlat.
bool TDmTRVListaFakturNierozliczonych::CzyPoleSortowania(AnsiString& nazwa) {
  for (const char* n : {"DoZaplaty", "Zaplacono", "Pozostalo", "DataPlat", "FormaPlat"})
    if (SameText(nazwa, n)) {
      nazwa = n;
      return true;
    }
  return TDmTRVListaDokumentowBase::CzyPoleSortowania(nazwa);
}

// The condition has two branches because the term starts from a different column by type. For a
// lower limit of 1 March, a type 31 document is tested on DataDod plus its term, a type 1 document
// on Data plus its term.
AnsiString TDmTRVListaFakturNierozliczonych::WarunekDaty(bool od, std::uint8_t ktora) {
  if (!FiltrTerminu || ktora != 0) return TDmTRVListaDokumentowBase::WarunekDaty(od, ktora);
  // The due date is spelt out for every server kind: a select alias cannot
  // be used in WHERE.
  const AnsiString p = Prefiks();
  const AnsiString porownanie =
      AnsiString(od ? " >= " : " <= ") + TdtTools::ToDBField(od ? DataOd : DataDo, 9);
  return "and   ((" + p + "TypDok in (" + TYPY_DOD + ") and" + NL + "        " + TerminZDaty("DataDod") + porownanie +
         ") or" + NL + "       (" + p + "TypDok not in (" + TYPY_DOD + ") and" + NL + "        " + TerminZDaty("Data") +
         porownanie + "))" + NL;
}

// The base class must prepare the statement first; the parameters set below then replace its
// values.
void TDmTRVListaFakturNierozliczonych::PrzygotujSQL() {
  const int d = GetDokIdRozliczajacego();
  TDmTRVListaDokumentowBase::PrzygotujSQL();
  const AnsiString p = Prefiks();
  Query->ParamByName("DodatkowePola")
      ->SetAsString(p + "FormaPlat," + NL + " (case" + NL + "  when " + p + "TypDok in (" + TYPY_DOD + ") then " +
                    TerminZDaty("DataDod") + NL + "  else " + TerminZDaty("Data") + NL + "  end) as DataPlat,");
  AnsiString w;
  // Types 1, 43 and 15 occur on both sides, so Opcja1 tells them apart. Receivables take type 1
  // with Opcja1 other than 0, and 43 and 15 with Opcja1 equal to 0; payables take the reverse.
  // With a contractor chosen both sides are wanted and the test is left out.
  if (TDmTRVListaDokumentowBase::GetFiltrKontrahenta() < 0) {
    w += "and   (" + p + "TypDok <> 1" + (Naleznosci ? " or " + p + "Opcja1 <> " : " or " + p + "Opcja1 = ") + "0)" +
         NL;
    for (const char* typ : {"43", "15"})
      w += "and   (" + p + "TypDok <> " + typ + (Naleznosci ? " or " + p + "Opcja1 = " : " or " + p + "Opcja1 <> ") +
           "0)" + NL;
  }
  // Amounts are compared rounded to 4 places: parts that add up to the
  // whole with floating-point noise still settle it.
  AnsiString zaplacono = p + "Zaplacono" + DodatkowoZaplacono();
  // Without this, a document the open payment has fully settled would be missing even after the
  // user takes it off that payment. PoOdswiezeniu removes those that are still on it.
  if (d >= 0) zaplacono += " - coalesce(PR.Rozliczenie, 0.0)";
  // The test is for a difference, not for a debt: 100 due and 120 paid leaves -20, so an overpaid
  // document stays listed.
  w += " and ((" + p + "TypDok not in (" + TYPY_MAG + ") and round(" + p + "DoZaplaty - (" + zaplacono + "), 4) <> 0";
  // A replica that Dok already holds under the same id and type is left out. The test belongs to
  // this branch only and does not touch the warehouse types.
  if (Repliki) w += AnsiString(NL) + "       and not exists (select DokId from Dok where DokId = SD.DokId and TypDok = SD.TypDok)";
  // For warehouse types there is no partial payment: one active settling row of whatever amount
  // takes the document off the list.
  w += AnsiString(") or") + NL + "      (" + p + "TypDok in (" + TYPY_MAG + ") and " + p + "Razem <> 0 and not exists ";
  // A warehouse document counts as paid only through an active settling document.
  if (Repliki)
    w += "(select SR.SklepDokId from SklepRozlicza SR, SklepDok SRD where SR.RozliczanySklepId = SD.SklepId and "
         "SR.RozliczanySklepDokId = SD.SklepDokId and SRD.SklepId = SR.SklepId and SRD.SklepDokId = SR.SklepDokId and "
         "SRD.Aktywny <> 0)";
  else
    w += "(select R.DokId from Rozlicza R, Dok RD where R.RozliczanyDokId = D.DokId and RD.DokId = R.DokId and "
         "RD.Aktywny <> 0)";
  w += "))";
  Query->ParamByName("DodatkoweWarunki")->SetAsString(w);
  // An order clause, unlike a where clause, may use the alias DataPlat. Data and KolejnyWDniu
  // settle the order of rows with equal values.
  if (SameText(Sortowanie, "DataPlat"))
    Query->ParamByName("KolejnoscSortowania")
        ->SetAsString(Rosnaco ? "DataPlat desc, " + p + "Data desc, " + p + "KolejnyWDniu desc"
                              : "DataPlat asc, " + p + "Data asc, " + p + "KolejnyWDniu asc");
  else if (SameText(Sortowanie, "FormaPlat"))
    Query->ParamByName("KolejnoscSortowania")
        ->SetAsString(Rosnaco ? p + "FormaPlat asc, " + p + "Data desc, " + p + "KolejnyWDniu desc"
                              : p + "FormaPlat desc, " + p + "Data asc, " + p + "KolejnyWDniu asc");
}

// Runs after each refresh, since the field pointers belong to the query's current fields.
// Resetting DataOdniesienia keeps DniDoTerminu right in a list left open past midnight.
void TDmTRVListaFakturNierozliczonych::PoOdswiezeniu(bool pelne) {
  DataOdniesienia = Date();
  TDmTRVListaDokumentowBase::PoOdswiezeniu(pelne);
  PoleDoZaplaty = Query->FindField("DoZaplaty");
  PoleZaplacono = Query->FindField("Zaplacono");
  PolePozostalo = Query->FindField("Pozostalo");
  PoleDataPlat = Query->FindField("DataPlat");
  PoleFormaPlat = Query->FindField("FormaPlat");
  if (!pelne || !Dokument) return;
  // Documents the payment already settles are taken out of the list.
  TDmTRVListaDokumentowRozliczanych* rozliczane = Dokument->GetRozliczane();
  TVelSetOfIntegers idy(100);
  // This moves the current row of the payment's own list.
  for (int i = 0; i < rozliczane->GetIlosc(); ++i) {
    rozliczane->UstawIndeks(i);
    if (!rozliczane->CzyIdPuste()) idy.Add(rozliczane->GetId());
  }
  TMField* poleDokId = Query->FindField("DokId");
  if (idy.GetIsEmpty() || !poleDokId) return;
  for (int i = 0; i < GetIlosc(); ++i) {
    UstawIndeks(i);
    if (!poleDokId->GetIsNull() && idy.Contains(poleDokId->GetAsInteger())) {
      UsunWiersz();
      // The next row slides into the freed position, so the same index must be looked at again;
      // the row count is read anew on each pass.
      --i;
    }
  }
}

Extended TDmTRVListaFakturNierozliczonych::GetDoZaplaty() { return KwotaZPola(PoleDoZaplaty); }
Extended TDmTRVListaFakturNierozliczonych::GetZaplacono() { return KwotaZPola(PoleZaplacono); }
Extended TDmTRVListaFakturNierozliczonych::GetPozostalo() { return KwotaZPola(PolePozostalo); }

// Answers 0 when the row has no due date, and otherwise drops the time of day so that DniDoTerminu
// counts whole days.
TDateTime TDmTRVListaFakturNierozliczonych::GetDataPlat() {
  if (!PoleDataPlat || PoleDataPlat->GetIsNull()) return 0;
  return std::trunc(PoleDataPlat->GetAsDateTime());
}

// Due on 10 March and seen on 12 March gives -2. A missing due date counts as day 0 and gives a
// large negative number, so test GetDataPlat for 0 first.
int TDmTRVListaFakturNierozliczonych::DniDoTerminu() {
  return static_cast<int>(std::trunc(GetDataPlat() - DataOdniesienia));
}

void TDmTRVListaFakturNierozliczonych::PoliczSumy(bool zaznaczone, TVelSetOfCoords* kopie, TVelSetOfIntegers* idy,
                                                  TMSections* sekcje) {
  (void)zaznaczone, (void)sekcje;
  SumaDoZaplaty = SumaZaplacono = SumaPozostalo = 0;
  SaSumy = false;
  // Leaving here with SaSumy false makes GetSume answer an empty text instead of a zero.
  if ((kopie && kopie->GetIsEmpty()) || !Query->GetActive()) return;
  Query->BeginScrollUpdate();
  try {
    const int ilosc = GetIlosc();
    for (int i = 0; i < ilosc; ++i) {
      // idy holds row positions, while kopie holds document keys; a row must pass both.
      if (idy && !idy->Contains(i)) continue;
      UstawIndeks(i);
      int k1 = 0, k2 = 0;
      if (!GetKlucz(k1, k2) || (kopie && !kopie->Contains(k1, k2))) continue;
      SaSumy = true;
      // Rounding at each step keeps binary noise from building up over a long list.
      SumaDoZaplaty = Grosze(SumaDoZaplaty + GetDoZaplaty());
      SumaZaplacono = Grosze(SumaZaplacono + GetZaplacono());
      SumaPozostalo = Grosze(SumaPozostalo + GetPozostalo());
    }
  } catch (...) {
    Query->EndScrollUpdate();
    throw;
  }
  Query->EndScrollUpdate();
}

// False means the column is not one of the three summed here. A known column with no counted rows
// still answers true, with an empty text.
bool TDmTRVListaFakturNierozliczonych::GetSume(AnsiString& tekst, AnsiString nazwaPola, bool zaznaczone) {
  (void)zaznaczone;
  tekst = "";
  Extended suma = 0;
  if (SameText(nazwaPola, "DoZaplaty")) suma = SumaDoZaplaty;
  else if (SameText(nazwaPola, "Zaplacono")) suma = SumaZaplacono;
  else if (SameText(nazwaPola, "Pozostalo")) suma = SumaPozostalo;
  else return false;
  if (SaSumy) tekst = KwotaNaTekst(true, Naleznosci ? suma : -suma);
  return true;
}

// Only mode 5 is checked here. Marked documents found in the list are judged by their row, the
// rest by their stored type, and the unsuitable ones are removed together at the end, so that the
// marks do not change while they are being read.
bool TDmTRVListaFakturNierozliczonych::ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) {
  if (!okno || !zaznaczone || okno->Tryb != 5) return TDmTRVListaDokumentowBase::ZatwierdzWybor(okno, zaznaczone);
  TTRVTypyDok rozliczane;
  TypyRozliczane(rozliczane);
  int wykluczone = 0;
  TVelSetOfCoords ukryte(200);
  std::vector<std::pair<int, int>> niewidoczne, wykluczane;
  Query->BeginScrollUpdate();
  try {
    for (int i = zaznaczone->GetCount() - 1; i >= 0; --i) {
      int k1 = 0, id = 0;
      zaznaczone->GetValues(i, k1, id);
      // Znajdz also makes the found row current, which is what GetTypDok reads next.
      if (!Znajdz(id, k1))
        niewidoczne.emplace_back(k1, id);
      else if (!rozliczane.test(static_cast<std::size_t>(GetTypDok())))
        wykluczane.emplace_back(k1, id);
    }
  } catch (...) {
    Query->EndScrollUpdate();
    throw;
  }
  Query->EndScrollUpdate();
  ukryte.AddMany(std::move(niewidoczne));
  // Marked documents the filter hides, by their stored type.
  for (const auto& [klucz, dane] : DaneDokumentow(Wykazy->Baza, ukryte))
    if (!rozliczane.test(static_cast<std::size_t>(std::clamp(dane.TypDok, 0, 999)))) wykluczane.push_back(klucz);
  wykluczone = zaznaczone->RemoveMany(std::move(wykluczane));
  if (wykluczone > 0) {
    // The window is told before the question, so it already shows the reduced marks; Cancel does
    // not bring them back.
    okno->PoZmianieZaznaczenia(true);
    if (Application->MessageBox(AnsiString("Nie wszystkie z zaznaczonych dokumentów można rozliczać dokumentem "
                                           "zapłaty.\r\n") +
                                    "Z grupy zaznaczonych dokumentów wykluczono: " + IntToStr(wykluczone),
                                "Niewłaściwy typ dokumentu", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
      return false;
  }
  // Tested after the removal, because that may have left nothing marked.
  if (zaznaczone->GetIsEmpty() && !okno->PustyWyborDozwolony) return false;
  if (zaznaczone->GetCount() > 1 && okno->CzyZaznaczanieJednego()) return false;
  return TDmTRVListaDokumentowBase::ZatwierdzWybor(okno, zaznaczone);
}
