/*
 * Reads and writes the links between payments and the documents they settle, seen from either end.
 * The common base class picks the head-office or the replica tables by the document shown and lets
 * its two descendants supply the extra columns, tables, conditions and order. Saving goes the
 * other way: the old amounts are taken off the settled documents, the links are deleted and
 * inserted again, and the new amounts are added. ZmienZaplacono works from the stored links, so it
 * must run before the deletion and after the insertion.
 */
#include "documents/Dtrvlirz.h"

#include "documents/Dtrvdok.h"
#include "framework/Utrvipcw.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <memory>
#include <string>
#include <vector>

TDmTRVListaDokumentowRozliczen::TDmTRVListaDokumentowRozliczen(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaDokumentowBase(owner, wykazy, false) {
  for (int n : {1, 21, 22, 23, 24, 46}) Kolumny.reset(n);
  FiltrAktywne = 2;
  DataOd = DataDo = 0;
  FiltrMagazynu = -1;
  FiltrKontrahenta = -1;
}

// Answers null, so a caller must not count on getting a window from this list.
TFmTRVWykazElementow* TDmTRVListaDokumentowRozliczen::UtworzWykaz(std::uint8_t tryb) {
  (void)tryb;
  return nullptr;
}

bool TDmTRVListaDokumentowRozliczen::CzyRepliki() { return Dokument && Dokument->CzyKopiaZeSklepu(); }

void TDmTRVListaDokumentowRozliczen::PrzygotujSQL() {
  // A new document has nothing stored to read. A shop's copy is let through even when it counts as
  // new, because its links are looked up by shop and element id.
  if (!Dokument || (Dokument->CzyNowy() && !CzyRepliki())) {
    // No stored links: the caller adds the rows.
    Query->SetOpenEmpty(true);
    return;
  }
  TDmTRVListaDokumentowBase::PrzygotujSQL();
  // A replica is found by two ids, a head-office document by one.
  const TDodatkiSQL dodatki = CzyRepliki()
                                  ? DodatkiRepliki(IntToStr(Dokument->SklepId), IntToStr(Dokument->SklepElementId))
                                  : DodatkiCentrali(IntToStr(Dokument->GetId()));
  // Set after the base class has prepared the statement, so that these values are the ones that
  // stay.
  Query->ParamByName("DodatkowePola")->SetAsString(dodatki.Pola);
  Query->ParamByName("DodatkoweTabele")->SetAsString(dodatki.Tabele);
  Query->ParamByName("DodatkoweWarunki")->SetAsString(dodatki.Warunki);
  // An empty order keeps the one the base class set.
  if (!dodatki.Sortowanie.empty()) Query->ParamByName("KolejnoscSortowania")->SetAsString(dodatki.Sortowanie);
}

// ---------------------------------------------------------------- settled documents

TDmTRVListaDokumentowRozliczanych::TDmTRVListaDokumentowRozliczanych(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaDokumentowRozliczen(owner, wykazy) {
  // The name must match the alias that DodatkiCentrali and DodatkiRepliki give to Kolejnosc.
  Query->GetFields()->Add("KolejnoscRozliczania", mftInteger);
}

Extended TDmTRVListaDokumentowRozliczanych::GetRozliczenie() { return KwotaZPola(Query->FieldByName("Rozliczenie")); }

void TDmTRVListaDokumentowRozliczanych::SetRozliczenie(Extended kwota) {
  UstawKwote(Query->FieldByName("Rozliczenie"), kwota);
}

// Walks the stored links and the rows side by side, so the same documents in another order count
// as different. Amounts are compared to 4 places. The current row of the list moves.
bool TDmTRVListaDokumentowRozliczanych::CzyJakZapisane(int dokId) {
  auto q = std::make_unique<TKMQuery>();
  Wykazy->Baza->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->GetSQL()->SetText("select Kolejnosc, RozliczanyDokId, Rozliczenie from Rozlicza\r\n"
                       "where DokId = " + IntToStr(dokId) + "\r\n"
                       "order by DokId, Kolejnosc");
  q->Open();
  const int n = GetIlosc();
  int i = 0;
  for (q->First(); !q->GetEof() && i < n; q->Next(), ++i) {
    UstawIndeks(i);
    // Stored numbering must run 1, 2, 3 without gaps, as ZapiszRozliczenia writes it.
    if (q->FieldByName("Kolejnosc")->GetAsInteger() != i + 1 || q->FieldByName("RozliczanyDokId")->GetAsInteger() != GetId() ||
        PorownajZaokraglone(4, KwotaZPola(q->FieldByName("Rozliczenie")), GetRozliczenie()) != 0)
      return false;
  }
  // Both sides must end together: with 3 rows and 2 stored links i stops at 2, and with a link too
  // many the query is not at its end.
  return i == n && q->GetEof();
}

// Replaces the stored links of the payment dokId with the rows of the list. The steps depend on
// each other, so a caller that needs all or nothing must hold a transaction around them.
void TDmTRVListaDokumentowRozliczanych::ZapiszRozliczenia(int dokId, const TTRVFlagiRozliczen& flagi) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  const int n = GetIlosc();
  bool dodaj = true;
  if (flagi.Nowy) {
    if (n == 0) return;
    // For a new payment the settled documents need updating only if some row has an amount; the
    // links themselves are inserted even when they are all zero.
    dodaj = false;
    for (int i = 0; i < n && !dodaj; ++i) {
      UstawIndeks(i);
      dodaj = GetRozliczenie() != 0;
    }
  } else {
    // Nothing is written only if the caller reports no change, the active state is the same and
    // the stored links match the rows.
    if (!flagi.Zmieniony && flagi.Aktywny == flagi.PoprzedniAktywny && CzyJakZapisane(dokId)) return;
    // Must come before the deletion, since the amounts to take off are summed from the stored
    // links. The previous active state is used because an inactive payment had added nothing.
    ZmienZaplacono(Wykazy, dokId, false, flagi.PoprzedniAktywny);
    baza->ExecSQL("delete from Rozlicza where DokId = " + IntToStr(dokId));
  }
  // In order, several rows to a statement: portions of 32 and 8 rows, the
  // rest one by one, so that three statements serve every count. The values
  // are bound, each the value its literal gives.
  struct TWstawienie {
    AnsiString sql;
    std::vector<std::string> nazwy;
  };
  auto wstawienie = [](int porcja) {
    TWstawienie w;
    w.sql = "insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie)\r\nvalues ";
    for (int k = 1; k <= porcja; ++k) {
      const std::string nr = std::to_string(k);
      // The order K, D, R is relied on below, where row k of a portion finds its names at 3k, 3k +
      // 1 and 3k + 2. DokId is one name shared by all rows.
      for (const char* kolumna : {"K", "D", "R"}) w.nazwy.push_back(kolumna + nr);
      w.sql += std::string(k > 1 ? ",\r\n       (" : "(") + ":DokId, :K" + nr + ", :D" + nr + ", :R" + nr + ")";
    }
    return w;
  };
  static const TWstawienie wstawienia[] = {wstawienie(32), wstawienie(8), wstawienie(1)};
  std::vector<TTRVBazaDanych::TParametr> wartosci;
  for (int i = 0; i < n;) {
    // 45 rows go as one statement of 32, one of 8 and five of 1.
    const TWstawienie& w = wstawienia[n - i >= 32 ? 0 : n - i >= 8 ? 1 : 2];
    const int porcja = static_cast<int>(w.nazwy.size() / 3);
    wartosci.clear();
    wartosci.push_back({"DokId", TMValue::OfInteger(dokId)});
    // Both counters advance here, so i carries on from one portion to the next and Kolejnosc stays
    // continuous.
    for (int k = 0; k < porcja; ++k, ++i) {
      UstawIndeks(i);
      wartosci.push_back({w.nazwy[3 * k], TMValue::OfInteger(i + 1)});
      wartosci.push_back({w.nazwy[3 * k + 1], TMValue::OfInteger(GetId())});
      wartosci.push_back({w.nazwy[3 * k + 2], TRVWartoscLiteralu(KwotaDoSQL(GetRozliczenie()))});
    }
    baza->ExecSQL(w.sql, wartosci);
  }
  // Must follow the insertion, as the sums come from the links just written.
  if (dodaj) ZmienZaplacono(Wykazy, dokId, true, flagi.Aktywny);
}

// With Zaplacono 50 and two links of 30 and 20 to the same document, adding gives 100 and taking
// off gives 0.
void ZmienZaplacono(TDmTRVWDWykazy* wykazy, int dokId, bool dodaj, bool aktywny) {
  // One statement for every document the payment settles: each gets the sum
  // of its settled rows, relative, so that concurrent settlements of one
  // document all count; a document whose rows sum to 0 keeps its amount.
  const AnsiString id = IntToStr(dokId);
  AnsiString sql = "update Dok set\r\n";
  // An inactive payment changes no amounts, but the documents it links to still get a new Zmiana.
  if (aktywny) {
    const AnsiString suma = "(select sum(R.Rozliczenie) from Rozlicza R\r\n"
                            "  where R.DokId = " + id + " and R.RozliczanyDokId = Dok.DokId)";
    sql += " Zaplacono = case when coalesce(" + suma + ", 0) = 0 then Zaplacono\r\n"
           "  else round(Zaplacono " + (dodaj ? "+ " : "- ") + suma + ", 4) end,\r\n";
  }
  sql += " Zmiana = getdate()\r\n"
         "where DokId in (select RozliczanyDokId from Rozlicza where DokId = " + id + ")";
  wykazy->Baza->ExecSQL(sql);
}

bool TDmTRVListaDokumentowRozliczanych::GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono,
                                                              bool& aktywne) {
  doZaplaty = "Do zapłaty";
  zaplacono = "Zapłacono";
  aktywne = false;
  return false;
}

void TDmTRVListaDokumentowRozliczanych::GetNazwyKwot(bool domyslne, AnsiString& przychBrutto, AnsiString& rozchBrutto,
                                                     AnsiString& netto, AnsiString& brutto, AnsiString& nettoDet,
                                                     AnsiString& bruttoDet, bool& roznica) {
  // Called first for the names that are not replaced below: przychBrutto, rozchBrutto and roznica.
  TDmTRVListaDokumentowRozliczen::GetNazwyKwot(domyslne, przychBrutto, rozchBrutto, netto, brutto, nettoDet, bruttoDet,
                                               roznica);
  netto = "Netto";
  brutto = "Brutto";
  nettoDet = "Netto det.";
  bruttoDet = "Brutto det.";
}

void TDmTRVListaDokumentowRozliczanych::GetNazwyKwotMag(bool domyslne, AnsiString& nettoMag, AnsiString& bruttoMag) {
  TDmTRVListaDokumentowRozliczen::GetNazwyKwotMag(domyslne, nettoMag, bruttoMag);
  nettoMag = "Netto mag.";
  bruttoMag = "Brutto mag.";
}

// Rows are the documents at the settled end of the link. The trailing commas are needed because
// the statement goes on after the inserted columns and tables.
TDmTRVListaDokumentowRozliczen::TDodatkiSQL TDmTRVListaDokumentowRozliczanych::DodatkiCentrali(
    const AnsiString& dokId) {
  return {"R.Kolejnosc as KolejnoscRozliczania, R.Rozliczenie,", "Rozlicza R,",
          "and   D.DokId = R.RozliczanyDokId and R.DokId = " + dokId, "KolejnoscRozliczania asc"};
}

TDmTRVListaDokumentowRozliczen::TDodatkiSQL TDmTRVListaDokumentowRozliczanych::DodatkiRepliki(
    const AnsiString& sklepId, const AnsiString& sklepDokId) {
  return {"SROZ.Kolejnosc as KolejnoscRozliczania, SROZ.Rozliczenie,", "SklepRozlicza SROZ,",
          "and   SD.SklepId = SROZ.RozliczanySklepId and SD.SklepDokId = SROZ.RozliczanySklepDokId\r\n"
          "and   SROZ.SklepId = " + sklepId + "\r\n"
          "and   SROZ.SklepDokId = " + sklepDokId,
          "KolejnoscRozliczania asc"};
}

// ---------------------------------------------------------------- settling documents

TDmTRVListaDokumentowRozliczajacych::TDmTRVListaDokumentowRozliczajacych(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaDokumentowRozliczen(owner, wykazy) {
  Query->GetFields()->Add("InneRozliczenia", mftExtended);
}

bool TDmTRVListaDokumentowRozliczajacych::GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono,
                                                                bool& aktywne) {
  doZaplaty = "";
  zaplacono = "Zapłacono";
  aktywne = true;
  return false;
}

// Here the link is read from its other end, so the rows are the payments. A payment of 100 with 60
// on this document and 40 on others shows Rozliczenie 60 and InneRozliczenia 40, which is null
// when it settles nothing else.
TDmTRVListaDokumentowRozliczen::TDodatkiSQL TDmTRVListaDokumentowRozliczajacych::DodatkiCentrali(
    const AnsiString& dokId) {
  return {"R.Rozliczenie,\r\n"
          " (select sum(Rozliczenie) from Rozlicza R2\r\n"
          "  where R2.DokId = D.DokId\r\n"
          "  and   R2.RozliczanyDokId <> " + dokId + ") as InneRozliczenia,",
          "Rozlicza R,", "and   D.DokId = R.DokId and R.RozliczanyDokId = " + dokId, ""};
}

// The two id tests are joined by "or", since a document is another one as soon as either id
// differs: seen from document 15 of shop 2, document 15 of shop 3 counts among the others.
TDmTRVListaDokumentowRozliczen::TDodatkiSQL TDmTRVListaDokumentowRozliczajacych::DodatkiRepliki(
    const AnsiString& sklepId, const AnsiString& sklepDokId) {
  return {"SROZ.Rozliczenie,\r\n"
          " (select sum(Rozliczenie) from SklepRozlicza SROZ2\r\n"
          "  where SROZ2.SklepId = SD.SklepId and SROZ2.SklepDokId = SD.SklepDokId\r\n"
          "  and  (SROZ2.RozliczanySklepId <> " + sklepId + "\r\n"
          "  or    SROZ2.RozliczanySklepDokId <> " + sklepDokId + ")) as InneRozliczenia,",
          "SklepRozlicza SROZ,",
          "and   SD.SklepId = SROZ.SklepId and SD.SklepDokId = SROZ.SklepDokId\r\n"
          "and   SROZ.RozliczanySklepId = " + sklepId + "\r\n"
          "and   SROZ.RozliczanySklepDokId = " + sklepDokId,
          ""};
}
