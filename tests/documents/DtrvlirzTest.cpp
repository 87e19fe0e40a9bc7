// The settlement lists: their statements over the head office's links and a
// shop's, their captions, and the writer of the links with the paid amounts
// of the settled documents kept in step.
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlirz.h"
#include "framework/Utrvipcw.h"
#include "qx7tools/Velcont.h"
#include "tests/documents/DocTestDb.h"
#include "tests/support/Wiersze.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <sstream>

namespace {

// The clock of every test in the fixture stands at this moment, so a change time written by a save
// can be compared with getdate() for equality. Its day is 45366, the Data of the stored payment.
const TDateTime Teraz = EncodeDateTime(2024, 3, 15, 10, 30, 0, 0);

// Each test starts from the same three documents with known paid amounts and reads the results
// back from the database. The helpers fall into two groups: those that read stored rows, and those
// that look through the recorded statements.
class Rozliczenia : public trvtest::DocTest {
protected:
  // The base sets up first, since the inserts need its database. The opening paid amounts of 50, 0
  // and 7.25 are what the expected values are built on; document 12 differs from the others in
  // type, 1 against 31.
  void SetUp() override {
    DocTest::SetUp();
    SetClock([] { return Teraz; });
    // Documents to settle, partly paid by other means.
    Natywnie(
        "insert into Dok (DokId, MagId, Data, NrDok, TypDok, Aktywny, DoZaplaty, Zaplacono)"
        "  values (10, 1, 45300, 'FZ/10', 31, 1, 300, 50);"
        "insert into Dok (DokId, MagId, Data, NrDok, TypDok, Aktywny, DoZaplaty, Zaplacono)"
        "  values (11, 1, 45301, 'FZ/11', 31, 1, 200, 0);"
        "insert into Dok (DokId, MagId, Data, NrDok, TypDok, Aktywny, DoZaplaty, Zaplacono)"
        "  values (12, 1, 45302, 'FZ/12', 1, 1, 80, 7.25);");
  }
  // The clock is reset here so that the fixed time does not carry over into other tests.
  void TearDown() override {
    SetClock(nullptr);
    DocTest::TearDown();
  }

  TDataModulePtr<TDmTRVDokument> Dokument() { return MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get()); }
  // A new payment settling the documents by the amounts, in that order.
  TDataModulePtr<TDmTRVDokument> NowaPlatnosc(const std::vector<std::pair<int, Extended>>& wiersze) {
    // The document is returned unsaved: it gets its id from Zapisz, and until then its settlements
    // exist only in the list.
    auto d = Dokument();
    d->Nowy();
    d->SetTypDok(51);
    d->SetFormaPlat(1);
    d->SetMagId(1);
    // The list belongs to the document, so the pointer must not be used after the document is
    // gone.
    TDmTRVListaDokumentowRozliczanych* rozliczane = d->GetRozliczane();
    for (const auto& [id, kwota] : wiersze) {
      // DodajWiersz leaves the new row current, and SetRozliczenie then fills that row. The same
      // document may be added more than once.
      rozliczane->DodajWiersz(id);
      rozliczane->SetRozliczenie(kwota);
    }
    return d;
  }
  // A stored payment (id 20, active) of 100 to 10, 50 to 11 and 12.34 to
  // 12, with the paid amounts that follow.
  void ZapisanaPlatnosc() {
    // The paid amounts are set outright, not added to: 50 + 100 = 150, 0 + 50 = 50 and 7.25 +
    // 12.34 = 19.59. Calling this again after payment 20 and its links are deleted therefore
    // restores the same state.
    Natywnie(
        "insert into Dok (DokId, UzId, MagId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny, FormaPlat)"
        "  values (20, 1, 1, 45366, 1, 'PLAT/1', 51, 1, 1);"
        "insert into Rozlicza values (20, 1, 10, 100);"
        "insert into Rozlicza values (20, 2, 11, 50);"
        "insert into Rozlicza values (20, 3, 12, 12.34);"
        "update Dok set Zaplacono = 150 where DokId = 10;"
        "update Dok set Zaplacono = 50 where DokId = 11;"
        "update Dok set Zaplacono = 19.59 where DokId = 12;");
  }
  // The value comes back as text, so the tests compare with forms such as "19.6" and not "19.60".
  std::string Zaplacono(int dokId) { return Wartosc("select Zaplacono from Dok where DokId = " + IntToStr(dokId)); }
  // The first column of the first row as a number.
  Extended Liczba(const std::string& sql) {
    // Reading as a number serves the random test, where sums of many amounts are compared with a
    // tolerance and not as text.
    TKMQuery q;
    trvtest::Otworz(q, *baza, sql);
    return q.GetField(0)->GetAsExtended();
  }
  // The stored links of a settling document: "settled:amount" by Kolejnosc.
  std::string Linki(int dokId) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    // The order by matters twice: the text returned depends on it, and so does the check of the
    // numbering in the loop.
    q.GetSQL()->SetText("select Kolejnosc, RozliczanyDokId, Rozliczenie from Rozlicza where DokId = " + IntToStr(dokId) +
                        " order by Kolejnosc");
    q.Open();
    std::string tekst;
    int kolejnosc = 0;
    for (q.First(); !q.GetEof(); q.Next()) {
      // Kolejnosc runs 1..n without gaps.
      EXPECT_EQ(q.GetField(0)->GetAsInteger(), ++kolejnosc) << dokId;
      // Two links give "10:100 11:0", with one space between them and none at the end; a document
      // without links gives an empty text.
      tekst += (tekst.empty() ? "" : " ") + q.GetField(1)->GetAsString() + ":" + q.GetField(2)->GetAsString();
    }
    return tekst;
  }
  // Keeps the statements run so far for Zapisy and Zawierajace.
  void Zapamietaj() { Ostatnie = Polecenia; }
  // Any statement that does not begin with "select" in lower case counts as a write, so a select
  // inside an update does not hide that update.
  std::vector<std::string> Zapisy() {
    std::vector<std::string> zapisy;
    for (const std::string& p : Ostatnie)
      if (p.rfind("select", 0) != 0) zapisy.push_back(p);
    return zapisy;
  }
  // Matches are returned in the order the statements ran, which lets a test check the order by
  // index. The fragment may stand anywhere, also inside a subselect.
  std::vector<std::string> Zawierajace(const std::string& fragment) {
    std::vector<std::string> wynik;
    for (const std::string& p : Ostatnie)
      if (p.find(fragment) != std::string::npos) wynik.push_back(p);
    return wynik;
  }
  // Dok's paid amounts, activity and change times, and every link.
  std::string Stan() {
    TKMQuery q;
    // NrDok and Aktywny are included so that a change to the document itself shows up, not only a
    // change to its links or paid amounts.
    trvtest::Otworz(q, *baza, "select DokId, Aktywny, Zaplacono, Zmiana, NrDok from Dok order by DokId");
    std::string stan;
    for (q.First(); !q.GetEof(); q.Next())
      for (int i = 0; i < 5; ++i) stan += q.GetField(i)->GetAsString() + (i == 4 ? "\n" : "|");
    // The query is closed before it is given its second statement.
    q.Close();
    q.GetSQL()->SetText("select DokId, Kolejnosc, RozliczanyDokId, Rozliczenie from Rozlicza order by DokId, Kolejnosc");
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
      for (int i = 0; i < 4; ++i) stan += q.GetField(i)->GetAsString() + (i == 3 ? "\n" : "|");
    return stan;
  }

  // A copy is kept because the checks run queries of their own, which must not mix with those of
  // the save. Until Zapamietaj is called it is empty, and a check that something is absent would
  // pass without proving anything.
  std::vector<std::string> Ostatnie;
};

// ---------------------------------------------------------------- the lists

TEST_F(Rozliczenia, BothListsShowEveryDocumentWithoutTheContractorAndTillColumns) {
  auto rozliczane = MakeDataModule<TDmTRVListaDokumentowRozliczanych>(nullptr, wykazy.get());
  auto rozliczajace = MakeDataModule<TDmTRVListaDokumentowRozliczajacych>(nullptr, wykazy.get());
  // The casts give both pointers one type, which the braced list needs in order to be looped over.
  for (TDmTRVListaDokumentowBase* lista : {static_cast<TDmTRVListaDokumentowBase*>(rozliczane.get()),
                                           static_cast<TDmTRVListaDokumentowBase*>(rozliczajace.get())}) {
    for (int n : {1, 21, 22, 23, 24, 46}) EXPECT_FALSE(lista->Kolumny.test(n)) << n;
    for (int n : {0, 2, 7, 8, 9, 14, 47}) EXPECT_TRUE(lista->Kolumny.test(n)) << n;
    // The dates, warehouse, contractor, types and shops start out unrestricted, so a settlement is
    // not hidden by a default filter.
    EXPECT_EQ(lista->FiltrAktywne, 2);
    EXPECT_EQ(lista->DataOd, 0);
    EXPECT_EQ(lista->DataDo, 0);
    EXPECT_EQ(lista->FiltrMagazynu, -1);
    EXPECT_EQ(lista->FiltrKontrahenta, -1);
    EXPECT_TRUE(lista->CzyWszystkieTypy());
    EXPECT_TRUE(lista->CzyWszystkieSklepy());
    EXPECT_FALSE(lista->CzyRepliki());
    TTRVTypyDok typy;
    // All bits are set beforehand, so none() shows that GetTypyDok cleared the set and did not
    // merely leave it alone.
    typy.set();
    lista->GetTypyDok(typy);
    EXPECT_TRUE(typy.none());
    // Neither list offers a window of its own.
    EXPECT_EQ(lista->UtworzWykaz(0), nullptr);
  }
}

TEST_F(Rozliczenia, TheCaptionsOfEachList) {
  auto rozliczane = MakeDataModule<TDmTRVListaDokumentowRozliczanych>(nullptr, wykazy.get());
  auto rozliczajace = MakeDataModule<TDmTRVListaDokumentowRozliczajacych>(nullptr, wykazy.get());
  // The variables start with values the call must replace: "x" for the texts and true for the
  // flag. After the first call the flag is false, so the true expected from the second list also
  // proves a write.
  AnsiString doZaplaty = "x", zaplacono = "x";
  bool aktywne = true;
  EXPECT_FALSE(rozliczane->GetNazwyKwotRozliczen(doZaplaty, zaplacono, aktywne));
  EXPECT_EQ(doZaplaty, "Do zapłaty");
  EXPECT_EQ(zaplacono, "Zapłacono");
  EXPECT_FALSE(aktywne);
  EXPECT_FALSE(rozliczajace->GetNazwyKwotRozliczen(doZaplaty, zaplacono, aktywne));
  EXPECT_EQ(doZaplaty, "");
  EXPECT_EQ(zaplacono, "Zapłacono");
  EXPECT_TRUE(aktywne);

  AnsiString przych = "x", rozch = "x", netto, brutto, nettoDet, bruttoDet, nettoMag, bruttoMag;
  bool roznica = true;
  rozliczane->GetNazwyKwot(false, przych, rozch, netto, brutto, nettoDet, bruttoDet, roznica);
  // The leading "||" stands for two empty captions, przych and rozch, which held "x" before the
  // call.
  EXPECT_EQ(przych + "|" + rozch + "|" + netto + "|" + brutto + "|" + nettoDet + "|" + bruttoDet,
            "||Netto|Brutto|Netto det.|Brutto det.");
  EXPECT_FALSE(roznica);
  rozliczane->GetNazwyKwotMag(false, nettoMag, bruttoMag);
  EXPECT_EQ(nettoMag + "|" + bruttoMag, "Netto mag.|Brutto mag.");

  // netto and the captions after it still hold the texts of the settled list, so the empty result
  // below shows that this list clears them.
  rozliczajace->GetNazwyKwot(false, przych, rozch, netto, brutto, nettoDet, bruttoDet, roznica);
  EXPECT_EQ(przych + netto + brutto + nettoDet + bruttoDet, "");
  rozliczajace->GetNazwyKwotMag(false, nettoMag, bruttoMag);
  EXPECT_EQ(nettoMag + bruttoMag, "");
}

// There are two ways to have nothing to read: no document at all, and a new document that has no
// stored links yet. In both cases the list is still open afterwards and can take rows.
TEST_F(Rozliczenia, WithoutADocumentOrForANewOneTheListsOpenEmpty) {
  auto rozliczane = MakeDataModule<TDmTRVListaDokumentowRozliczanych>(nullptr, wykazy.get());
  Polecenia.clear();
  rozliczane->Odswiez();
  EXPECT_EQ(rozliczane->GetIlosc(), 0);
  EXPECT_TRUE(rozliczane->Query->GetOpenEmpty());

  auto d = Dokument();
  d->Nowy();
  // Cleared after Nowy, so that just the statements of the two lists are counted. None may run,
  // since a new document has nothing stored to look up.
  Polecenia.clear();
  rozliczane->Dokument = d.get();
  rozliczane->Odswiez();
  auto rozliczajace = MakeDataModule<TDmTRVListaDokumentowRozliczajacych>(nullptr, wykazy.get());
  rozliczajace->Dokument = d.get();
  rozliczajace->Odswiez();
  EXPECT_EQ(rozliczajace->GetIlosc(), 0);
  EXPECT_TRUE(Polecenia.empty());
  // The caller's rows carry their amount and link position.
  rozliczane->DodajWiersz(12);
  EXPECT_TRUE(rozliczane->Query->FieldByName("KolejnoscRozliczania")->GetIsNull());
  // The amount is rounded to two places when it is set, and the half goes away from zero: -7.005
  // becomes -7.01.
  rozliczane->SetRozliczenie(-7.005);
  EXPECT_DOUBLE_EQ(rozliczane->GetRozliczenie(), -7.01);
}

TEST_F(Rozliczenia, TheSettledListOfAHeadOfficePaymentIsInLinkOrderWhateverTheSort) {
  ZapisanaPlatnosc();
  // The positions are first moved up to 11 to 13, so that no two links of payment 20 share one
  // while they are renumbered. The new order is 12, 10, 11, which follows neither the ids nor the
  // original positions. The link of payment 21 to document 10 must stay out of the list.
  Natywnie("update Rozlicza set Kolejnosc = Kolejnosc + 10 where DokId = 20;"
           "update Rozlicza set Kolejnosc = 1 where DokId = 20 and RozliczanyDokId = 12;"
           "update Rozlicza set Kolejnosc = 2 where DokId = 20 and RozliczanyDokId = 10;"
           "update Rozlicza set Kolejnosc = 3 where DokId = 20 and RozliczanyDokId = 11;"
           "insert into Rozlicza values (21, 1, 10, 1);");
  auto d = Dokument();
  d->Wczytaj(20);
  auto rozliczane = MakeDataModule<TDmTRVListaDokumentowRozliczanych>(nullptr, wykazy.get());
  rozliczane->Dokument = d.get();
  // Sorting by NrDok downwards would give FZ/12, FZ/11, FZ/10. The expected order 12, 10, 11 can
  // come only from the links.
  rozliczane->UstawSortowanie("NrDok");
  rozliczane->UstawRosnaco(false);
  rozliczane->Odswiez();
  // The extra parts are spliced into a shared statement, so their commas and the leading "and"
  // belong to the text: the fields and the table end in a comma because more follows them.
  EXPECT_EQ(rozliczane->Query->ParamByName("DodatkowePola")->GetAsString(),
            "R.Kolejnosc as KolejnoscRozliczania, R.Rozliczenie,");
  EXPECT_EQ(rozliczane->Query->ParamByName("DodatkoweTabele")->GetAsString(), "Rozlicza R,");
  EXPECT_EQ(rozliczane->Query->ParamByName("DodatkoweWarunki")->GetAsString(),
            "and   D.DokId = R.RozliczanyDokId and R.DokId = 20");
  // Saving numbers the links by the order of the rows, so a list read in another order would
  // renumber them when rewritten. That is why the requested sort is overridden.
  EXPECT_EQ(rozliczane->Query->ParamByName("KolejnoscSortowania")->GetAsString(), "KolejnoscRozliczania asc");

  ASSERT_EQ(rozliczane->GetIlosc(), 3);
  // Each row gives the document, its position, its amount and its number, in the order in which
  // the list must return them.
  const struct {
    int id, kolejnosc;
    Extended kwota;
    const char* nr;
  } oczekiwane[] = {{12, 1, 12.34, "FZ/12"}, {10, 2, 100, "FZ/10"}, {11, 3, 50, "FZ/11"}};
  for (int i = 0; i < 3; ++i) {
    rozliczane->UstawIndeks(i);
    EXPECT_EQ(rozliczane->GetId(), oczekiwane[i].id);
    EXPECT_EQ(rozliczane->Query->FieldByName("KolejnoscRozliczania")->GetAsInteger(), oczekiwane[i].kolejnosc);
    EXPECT_DOUBLE_EQ(rozliczane->GetRozliczenie(), oczekiwane[i].kwota);
    EXPECT_EQ(rozliczane->GetNrDok(), oczekiwane[i].nr);
  }
}

// Document 10 is settled by payment 20 with 100 and by payment 21 with -7. Payment 20 also settles
// 11 with 30.5 and 12 with 4.5, which makes 35 settled elsewhere.
TEST_F(Rozliczenia, TheSettlingListGivesEachPaymentsAmountAndItsOtherSettlements) {
  Natywnie(
      "insert into Dok (DokId, NrDok, TypDok, Aktywny, Data) values (20, 'KW 1', 51, 1, 45400);"
      "insert into Dok (DokId, NrDok, TypDok, Aktywny, Data) values (21, 'KW 2', 51, 0, 45401);"
      "insert into Rozlicza values (20, 1, 11, 30.5);"
      "insert into Rozlicza values (20, 2, 10, 100);"
      "insert into Rozlicza values (20, 3, 12, 4.5);"
      "insert into Rozlicza values (21, 1, 10, -7);");
  auto d = Dokument();
  d->Wczytaj(10);
  // The document hands out its list already loaded; no Odswiez is needed here.
  TDmTRVListaDokumentowRozliczajacych* rozliczajace = d->GetRozliczajace();
  EXPECT_EQ(rozliczajace->Query->ParamByName("DodatkoweTabele")->GetAsString(), "Rozlicza R,");
  EXPECT_EQ(rozliczajace->Query->ParamByName("DodatkoweWarunki")->GetAsString(),
            "and   D.DokId = R.DokId and R.RozliczanyDokId = 10");
  // The subselect leaves out document 10, so InneRozliczenia is the part of the payment that went
  // to other documents.
  EXPECT_EQ(rozliczajace->Query->ParamByName("DodatkowePola")->GetAsString(),
            "R.Rozliczenie,\r\n"
            " (select sum(Rozliczenie) from Rozlicza R2\r\n"
            "  where R2.DokId = D.DokId\r\n"
            "  and   R2.RozliczanyDokId <> 10) as InneRozliczenia,");
  ASSERT_EQ(rozliczajace->GetIlosc(), 2);
  // Results are collected by document id, so the test does not depend on the order of the rows.
  std::map<int, std::pair<Extended, Extended>> wiersze;
  for (int i = 0; i < 2; ++i) {
    rozliczajace->UstawIndeks(i);
    wiersze[rozliczajace->GetId()] = {KwotaZPola(rozliczajace->Query->FieldByName("Rozliczenie")),
                                      KwotaZPola(rozliczajace->Query->FieldByName("InneRozliczenia"))};
  }
  EXPECT_DOUBLE_EQ(wiersze[20].first, 100);
  EXPECT_DOUBLE_EQ(wiersze[20].second, 35);
  // An inactive payment is listed too; with no other link the sum is empty.
  EXPECT_DOUBLE_EQ(wiersze[21].first, -7);
  ASSERT_TRUE(rozliczajace->Znajdz(21, -1));
  // In SQL a sum over no rows is null, not 0, so code reading this field has to allow for null.
  EXPECT_TRUE(rozliczajace->Query->FieldByName("InneRozliczenia")->GetIsNull());
}

// The ids repeat on purpose. Shops 3 and 4 both have a payment 50, and the head office's Rozlicza
// has a link from 50 with 1000. A condition that misses the shop's id, or a read from the wrong
// table, would bring in a foreign row.
TEST_F(Rozliczenia, AShopCopysListsReadTheShopsLinks) {
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa) values (3, 'Sklep 3'), (4, 'Sklep 4');"
      "insert into Sklep (SklepId, NrSklepu) values (3, 1), (4, 2);"
      "insert into SklepDok (SklepId, SklepDokId, TypDok, NrDok, Aktywny) values (3, 50, 51, 'KW/S', 1);"
      "insert into SklepDok (SklepId, SklepDokId, TypDok, NrDok, Aktywny) values (3, 40, 31, 'S/1', 1);"
      "insert into SklepDok (SklepId, SklepDokId, TypDok, NrDok, Aktywny) values (3, 41, 31, 'S/2', 1);"
      "insert into SklepDok (SklepId, SklepDokId, TypDok, NrDok, Aktywny) values (4, 50, 51, 'KW/4', 1);"
      "insert into SklepRozlicza values (3, 50, 1, 3, 41, 12.5);"
      "insert into SklepRozlicza values (3, 50, 2, 3, 40, 8);"
      "insert into SklepRozlicza values (4, 50, 1, 3, 40, 99);"
      "insert into Rozlicza values (50, 1, 10, 1000);");
  auto platnosc = Dokument();
  platnosc->WczytajKopie(3, 50, false);
  TDmTRVListaDokumentowRozliczanych* rozliczane = platnosc->GetRozliczane();
  EXPECT_TRUE(rozliczane->CzyRepliki());
  EXPECT_EQ(rozliczane->Query->ParamByName("DodatkowePola")->GetAsString(),
            "SROZ.Kolejnosc as KolejnoscRozliczania, SROZ.Rozliczenie,");
  EXPECT_EQ(rozliczane->Query->ParamByName("DodatkoweTabele")->GetAsString(), "SklepRozlicza SROZ,");
  // A shop's document is identified by the pair of shop and document ids, so both the join and the
  // filter use both. The settled side has its own shop id, as a payment of one shop may settle a
  // document of another.
  EXPECT_EQ(rozliczane->Query->ParamByName("DodatkoweWarunki")->GetAsString(),
            "and   SD.SklepId = SROZ.RozliczanySklepId and SD.SklepDokId = SROZ.RozliczanySklepDokId\r\n"
            "and   SROZ.SklepId = 3\r\n"
            "and   SROZ.SklepDokId = 50");
  EXPECT_EQ(rozliczane->Query->ParamByName("KolejnoscSortowania")->GetAsString(), "KolejnoscRozliczania asc");
  ASSERT_EQ(rozliczane->GetIlosc(), 2);
  rozliczane->UstawIndeks(0);
  // 41 comes first because its link has position 1, although 40 is the lower id and was inserted
  // earlier.
  EXPECT_EQ(rozliczane->GetId(), 41);
  EXPECT_DOUBLE_EQ(rozliczane->GetRozliczenie(), 12.5);
  rozliczane->UstawIndeks(1);
  EXPECT_EQ(rozliczane->GetId(), 40);
  EXPECT_EQ(rozliczane->Query->FieldByName("KolejnoscRozliczania")->GetAsInteger(), 2);

  auto zaplacony = Dokument();
  zaplacony->WczytajKopie(3, 40, false);
  TDmTRVListaDokumentowRozliczajacych* rozliczajace = zaplacony->GetRozliczajace();
  // The direction is reversed: the settled pair is fixed to (3, 40), and the join finds the
  // documents that pay it.
  EXPECT_EQ(rozliczajace->Query->ParamByName("DodatkoweWarunki")->GetAsString(),
            "and   SD.SklepId = SROZ.SklepId and SD.SklepDokId = SROZ.SklepDokId\r\n"
            "and   SROZ.RozliczanySklepId = 3\r\n"
            "and   SROZ.RozliczanySklepDokId = 40");
  ASSERT_EQ(rozliczajace->GetIlosc(), 2);
  std::map<int, std::pair<Extended, Extended>> wiersze;
  for (int i = 0; i < 2; ++i) {
    rozliczajace->UstawIndeks(i);
    // Both settling payments have the id 50, so the map is keyed by shop; keyed by id, one would
    // overwrite the other.
    wiersze[rozliczajace->GetSklepId()] = {KwotaZPola(rozliczajace->Query->FieldByName("Rozliczenie")),
                                           KwotaZPola(rozliczajace->Query->FieldByName("InneRozliczenia"))};
  }
  EXPECT_DOUBLE_EQ(wiersze[3].first, 8);
  // Payment 50 of shop 3 gives 8 to this document and its other 12.5 to document 41. Shop 4's
  // payment has no other link, so its value reads as 0.
  EXPECT_DOUBLE_EQ(wiersze[3].second, 12.5);
  EXPECT_DOUBLE_EQ(wiersze[4].first, 99);
  EXPECT_DOUBLE_EQ(wiersze[4].second, 0);
}

// ---------------------------------------------------------------- the writer

TEST_F(Rozliczenia, ANewPaymentWritesItsLinksInOrderAndPutsTheAmountsOn) {
  // The second row has the amount 0 on purpose: its link must be stored, and its document is
  // marked as changed along with the first.
  auto d = NowaPlatnosc({{10, 100.00}, {11, 0.00}});
  Polecenia.clear();
  const int id = d->Zapisz();
  Zapamietaj();
  EXPECT_EQ(Linki(id), "10:100 11:0");
  // The 100 is added to the 50 already paid by other means.
  EXPECT_EQ(Zaplacono(10), "150");
  EXPECT_EQ(Zaplacono(11), "0");
  // Both settled documents are marked changed; the third is not touched.
  EXPECT_EQ(Wartosc("select count(*) from Dok where DokId in (10, 11) and Zmiana = getdate()"), "2");
  EXPECT_EQ(Wartosc("select Zmiana from Dok where DokId = 12"), "");
  const auto rozlicza = Zawierajace("Rozlicza");
  // Two inserts and one update mention the table. Nothing is compared or deleted first, as a new
  // payment has no stored links.
  ASSERT_EQ(rozlicza.size(), 3u);
  // Each row by its own insert, in order; the amounts stored as reals.
  for (int i : {0, 1})
    EXPECT_EQ(rozlicza[i].rfind("insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie)\r\nvalues (", 0),
              0u)
        << rozlicza[i];
  // typeof shows how the value is held in the database, which Linki hides: the 0 is a real 0.0
  // there, while Linki prints it as 0.
  EXPECT_EQ(Wartosc("select group_concat(Kolejnosc || ':' || RozliczanyDokId || ':' || typeof(Rozliczenie) || ':' ||"
                    " Rozliczenie, ' ') from Rozlicza where DokId = " + IntToStr(id)),
            "1:10:real:100.0 2:11:real:0.0");
  // One relative update puts every settled row on, in the database.
  const auto zmiany = Zawierajace("update Dok set\r\n");
  ASSERT_EQ(zmiany.size(), 1u);
  // The update comes after both inserts. It has to, because it sums the links from the table and
  // would miss any row not yet written.
  EXPECT_EQ(rozlicza[2], zmiany[0]);
  // The new value is worked out from the current Zaplacono inside the database, so a payment saved
  // by someone else in the meantime is not overwritten. The sum also covers a document that
  // appears in several rows, and the result is rounded to four places.
  EXPECT_NE(zmiany[0].find("round(Zaplacono + (select sum(R.Rozliczenie) from Rozlicza R\r\n"
                           "  where R.DokId = " + IntToStr(id) + " and R.RozliczanyDokId = Dok.DokId), 4)"),
            std::string::npos)
      << zmiany[0];
  // The condition keeps the update to the settled documents. For others the sum would be null, and
  // adding null would wipe their paid amount.
  EXPECT_NE(zmiany[0].find("where DokId in (select RozliczanyDokId from Rozlicza where DokId = " + IntToStr(id) + ")"),
            std::string::npos)
      << zmiany[0];
}

TEST_F(Rozliczenia, ANewPaymentWithZeroAmountsStoresItsLinksAndTouchesNoDocument) {
  // 0.004 rounds to 0 at two places, so both amounts count as zero when the save decides whether
  // there is anything to put on.
  auto d = NowaPlatnosc({{10, 0}, {12, 0.004}});
  Polecenia.clear();
  const int id = d->Zapisz();
  Zapamietaj();
  // The links are kept even with nothing to pay, unlike the update, which is skipped when every
  // amount is 0. In the previous test one non-zero row was enough to mark both documents.
  EXPECT_EQ(Linki(id), "10:0 12:0");
  EXPECT_TRUE(Zawierajace("update Dok set\r\n").empty());
  EXPECT_TRUE(Zawierajace("select RozliczanyDokId").empty());
  // The new payment is left out of the count, so its own change time does not matter here.
  EXPECT_EQ(Wartosc("select count(*) from Dok where Zmiana is not null and DokId <> " + IntToStr(id)), "0");
  EXPECT_EQ(Zaplacono(10), "50");
  EXPECT_EQ(Zaplacono(12), "7.25");
}

TEST_F(Rozliczenia, ANewPaymentWithNoRowsWritesNoLinks) {
  // NowaPlatnosc still asks for the list, so this covers a list that is loaded but empty.
  auto d = NowaPlatnosc({});
  Polecenia.clear();
  d->Zapisz();
  Zapamietaj();
  EXPECT_TRUE(Zawierajace("Rozlicza").empty());
  EXPECT_EQ(Wartosc("select count(*) from Dok where Zmiana is not null and DokId in (10, 11, 12)"), "0");
}

// The sign belongs to the stored amount and not to the operator: putting on uses plus and taking
// off uses minus, whatever the sign of the sum.
TEST_F(Rozliczenia, ANegativeLinkIsPutOnAsASubtractionAndTakenOffAsAnAddition) {
  auto d = NowaPlatnosc({{10, -30}});
  Polecenia.clear();
  const int id = d->Zapisz();
  Zapamietaj();
  // 50 + (-30) = 20.
  EXPECT_EQ(Zaplacono(10), "20");
  ASSERT_EQ(Zawierajace("round(Zaplacono ").size(), 1u);
  EXPECT_NE(Zawierajace("round(Zaplacono ")[0].find("round(Zaplacono + (select sum("), std::string::npos);

  Polecenia.clear();
  // A second document object reads the payment back, so the deactivation works from stored data
  // and not from the rows still held by d.
  auto p = Dokument();
  p->Wczytaj(id);
  p->SetAktywny(false);
  p->Zapisz();
  Zapamietaj();
  // 20 - (-30) = 50, the amount before the payment. The link stays stored, ready for a later
  // reactivation.
  EXPECT_EQ(Zaplacono(10), "50");
  EXPECT_EQ(Linki(id), "10:-30");
  ASSERT_EQ(Zawierajace("round(Zaplacono ").size(), 1u);
  EXPECT_NE(Zawierajace("round(Zaplacono ")[0].find("round(Zaplacono - (select sum("), std::string::npos);
}

TEST_F(Rozliczenia, DeactivatingKeepsTheLinksAndTakesTheAmountsOffReactivatingPutsThemBack) {
  // Deactivation takes 150, 50 and 19.59 back to the opening 50, 0 and 7.25, and reactivation
  // restores them. The links must survive in between, as they are the sole record of how much to
  // put back.
  ZapisanaPlatnosc();
  auto d = Dokument();
  d->Wczytaj(20);
  d->SetAktywny(false);
  d->Zapisz();
  EXPECT_EQ(Linki(20), "10:100 11:50 12:12.34");
  EXPECT_EQ(Zaplacono(10), "50");
  EXPECT_EQ(Zaplacono(11), "0");
  EXPECT_EQ(Zaplacono(12), "7.25");

  // Saving the inactive payment again moves nothing.
  d = Dokument();
  d->Wczytaj(20);
  // Loading the list makes the save consider it. If the links of an inactive payment were taken
  // off a second time, document 10 would end at 50 - 100 = -50.
  d->GetRozliczane();
  d->Zapisz();
  EXPECT_EQ(Zaplacono(10), "50");

  d = Dokument();
  d->Wczytaj(20);
  d->SetAktywny(true);
  d->Zapisz();
  EXPECT_EQ(Linki(20), "10:100 11:50 12:12.34");
  EXPECT_EQ(Zaplacono(10), "150");
  EXPECT_EQ(Zaplacono(11), "50");
  EXPECT_EQ(Zaplacono(12), "19.59");
}

// Payment 20 settles 10 (warehouse 1), 11 (warehouse 2) and 12 (a flagged
// variant, stored as 10031); the user may see warehouse 1 only. Each save
// keeps every link but the one the user removed, and every paid amount but
// that link's.
TEST_F(Rozliczenia, EverySaveKeepsTheLinksTheUserCannotSeeAndTheirPaidAmounts) {
  // Losing a hidden row when the list is loaded would delete its link at the next rewrite, so the
  // list must not apply the user's rights or a filter on types.
  ZapisanaPlatnosc();
  Natywnie("insert into Magazyn (MagId, Nazwa) values (1, 'Główny'), (2, 'Hurtownia');"
           "update Dok set MagId = 2 where DokId = 11;"
           "update Dok set TypDok = 10031 where DokId = 12;"
           "insert into PowiazanieUz (UzId, RodzajPow, Id) values (1, 2000, 1);");
  wykazy->GetParam(51, true)->SetValue("1");
  // The rights were inserted directly into the table, so the user's data has to be read again
  // before they count.
  baza->OdswiezDaneUzytkownika();
  TVelSetOfIntegers magazyny(10);
  ASSERT_TRUE(wykazy->GetMagazynyUzytkownika(&magazyny));
  // This confirms the starting condition. If the user could see both warehouses, the rest of the
  // test would prove nothing.
  ASSERT_EQ(magazyny.GetCount(), 1);

  // The steps build on each other: each starts from what the previous one stored, so reactivating
  // needs the deactivation before it, and their order must be kept.
  const struct {
    const char* opis;
    std::function<void(TDmTRVDokument*)> zmien;
    const char* linki;
    const char* zaplacono;  // of 10, 11 and 12
  } zapisy[] = {
      {"unchanged, the list loaded", [](TDmTRVDokument* d) { d->GetRozliczane(); }, "10:100 11:50 12:12.34",
       "150 50 19.59"},
      {"deactivated", [](TDmTRVDokument* d) { d->SetAktywny(false); }, "10:100 11:50 12:12.34", "50 0 7.25"},
      {"reactivated", [](TDmTRVDokument* d) { d->SetAktywny(true); }, "10:100 11:50 12:12.34", "150 50 19.59"},
      {"the link to 10 removed",
       [](TDmTRVDokument* d) {
         TDmTRVListaDokumentowRozliczanych* lista = d->GetRozliczane();
         // All three rows have to be there, including 11 from the other warehouse and 12 with the
         // type 10031.
         ASSERT_EQ(lista->GetIlosc(), 3);
         ASSERT_TRUE(lista->Znajdz(10, -1));
         // UsunWiersz removes the current row, which Znajdz has just set to document 10.
         lista->UsunWiersz();
       },
       "11:50 12:12.34", "50 50 19.59"},
  };
  for (const auto& z : zapisy) {
    SCOPED_TRACE(z.opis);
    auto d = Dokument();
    d->Wczytaj(20);
    z.zmien(d.get());
    d->Zapisz();
    EXPECT_EQ(Linki(20), z.linki);
    // After the last step document 10 drops from 150 to 50, while 11 and 12 keep 50 and 19.59.
    EXPECT_EQ(Zaplacono(10) + " " + Zaplacono(11) + " " + Zaplacono(12), z.zaplacono);
  }
  // The list holds every link, in the links' order, whatever the list's
  // filters say.
  auto d = Dokument();
  d->Wczytaj(20);
  auto lista = MakeDataModule<TDmTRVListaDokumentowRozliczanych>(nullptr, wykazy.get());
  lista->Dokument = d.get();
  // Each setting would hide something in an ordinary list: the warehouse filter document 11, and
  // the start date of 2030 every document here. Document 11 is also made inactive just before the
  // refresh.
  lista->FiltrMagazynu = 1;
  lista->FiltrAktywne = 0;
  lista->DataOd = EncodeDate(2030, 1, 1);
  Natywnie("update Dok set Aktywny = 0 where DokId = 11;");
  lista->Odswiez();
  // Two rows remain because the last step above removed the link to document 10.
  ASSERT_EQ(lista->GetIlosc(), 2);
  lista->UstawIndeks(0);
  EXPECT_EQ(lista->GetId(), 11);
  lista->UstawIndeks(1);
  EXPECT_EQ(lista->GetId(), 12);
}

// A stored payment's list changed by the caller, then written directly.
struct ZmianaListy {
  // The case's name, shown by SCOPED_TRACE when a check fails.
  const char* opis;
  // Applied to the loaded list, before the recorded statements are cleared.
  std::function<void(TDmTRVListaDokumentowRozliczanych*)> zmien;
  // Passed straight to the writer, so a case can describe a deactivation or a changed document
  // without altering the document object.
  TTRVFlagiRozliczen flagi;
  const char* linki;                  // after the write
  std::map<int, const char*> zaplacono;  // after the write
  bool zapis;                          // anything but the comparing select ran
};

TEST_F(Rozliczenia, AStoredPaymentsListIsRewrittenOnlyWhenItDiffers) {
  // Makes a step that turns row i into a settlement of document id by kwota. The inner lambda
  // copies its values, since the parameters are gone by the time it runs.
  auto wiersz = [](int i, int id, Extended kwota) {
    return [=](TDmTRVListaDokumentowRozliczanych* l) {
      l->UstawIndeks(i);
      l->UstawId(id);
      l->SetRozliczenie(kwota);
    };
  };
  // Active before and after, not changed and not new: with these flags a difference in the list is
  // the one reason left to write.
  const TTRVFlagiRozliczen bezZmian{.Aktywny = true, .PoprzedniAktywny = true, .Zmieniony = false, .Nowy = false};
  // The paid amounts as ZapisanaPlatnosc leaves them.
  const std::map<int, const char*> jak{{10, "150"}, {11, "50"}, {12, "19.59"}};
  // Both sides of the rounding are covered: 12.344 becomes 12.34 and equals the stored link, while
  // 12.345 becomes 12.35 and raises document 12 from 19.59 to 19.6. In the case of the added row,
  // document 11 is linked twice, by 50 and by 0, and its total stays 50.
  const ZmianaListy przypadki[] = {
      {"unchanged", [](auto*) {}, bezZmian, "10:100 11:50 12:12.34", jak, false},
      {"12.344 against a stored 12.34", wiersz(2, 12, 12.344), bezZmian, "10:100 11:50 12:12.34", jak, false},
      {"12.345 rounds to 12.35", wiersz(2, 12, 12.345), bezZmian, "10:100 11:50 12:12.35",
       {{10, "150"}, {11, "50"}, {12, "19.6"}}, true},
      {"100 to 80", wiersz(0, 10, 80), bezZmian, "10:80 11:50 12:12.34", {{10, "130"}, {11, "50"}, {12, "19.59"}},
       true},
      {"swapped rows",
       [&](auto* l) {
         // Rows 0 and 1 exchange both document and amount. The totals stay as they were, but the
         // positions differ, and that alone must cause a rewrite.
         wiersz(0, 11, 50)(l);
         wiersz(1, 10, 100)(l);
       },
       bezZmian, "11:50 10:100 12:12.34", jak, true},
      {"a row removed",
       [](auto* l) {
         l->UstawIndeks(1);
         // Row 1 is the link to document 11, whose paid amount falls from 50 to 0.
         l->UsunWiersz();
       },
       bezZmian, "10:100 12:12.34", {{10, "150"}, {11, "0"}, {12, "19.59"}}, true},
      {"a row added", [](auto* l) { l->DodajWiersz(11); }, bezZmian, "10:100 11:50 12:12.34 11:0", jak, true},
      {"the document changed", [](auto*) {},
       {.Aktywny = true, .PoprzedniAktywny = true, .Zmieniony = true, .Nowy = false}, "10:100 11:50 12:12.34", jak,
       true},
      {"deactivated", [](auto*) {},
       {.Aktywny = false, .PoprzedniAktywny = true, .Zmieniony = true, .Nowy = false}, "10:100 11:50 12:12.34",
       {{10, "50"}, {11, "0"}, {12, "7.25"}}, true},
  };
  for (const ZmianaListy& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Each case starts afresh. Payment 20 has to be deleted before it can be inserted again, and
    // the change times are emptied so that those found later come from this write.
    Natywnie("delete from Rozlicza; delete from Dok where DokId = 20; update Dok set Zmiana = null;");
    ZapisanaPlatnosc();
    auto d = Dokument();
    d->Wczytaj(20);
    TDmTRVListaDokumentowRozliczanych* lista = d->GetRozliczane();
    p.zmien(lista);
    // Cleared after the list was loaded and changed, so that what is recorded comes from the
    // writer alone.
    Polecenia.clear();
    // The writer is called directly and not through Zapisz, which keeps the statements that save
    // the document out of the record.
    lista->ZapiszRozliczenia(20, p.flagi);
    Zapamietaj();
    EXPECT_EQ(Linki(20), p.linki);
    for (const auto& [id, kwota] : p.zaplacono) EXPECT_EQ(Zaplacono(id), kwota) << id;
    if (!p.zapis) {
      // One select and nothing else.
      ASSERT_EQ(Ostatnie.size(), 1u);
      EXPECT_EQ(Ostatnie[0], "select Kolejnosc, RozliczanyDokId, Rozliczenie from Rozlicza\r\n"
                              "where DokId = 20\r\n"
                              "order by DokId, Kolejnosc\r\n");
      // Without a difference, the settled documents must not look changed either.
      EXPECT_EQ(Wartosc("select count(*) from Dok where Zmiana is not null"), "0");
    } else {
      // Taken off whole, deleted, written again and put on whole.
      const auto zapisy = Zapisy();
      ASSERT_GE(zapisy.size(), 3u);
      // The amounts are taken off first because that update sums the stored links; after the
      // delete there would be nothing left to sum.
      EXPECT_EQ(zapisy[0].rfind("update Dok set", 0), 0u) << zapisy[0];
      EXPECT_EQ(zapisy[1], "delete from Rozlicza where DokId = 20");
      EXPECT_EQ(std::count_if(zapisy.begin(), zapisy.end(),
                              [](const std::string& z) { return z.rfind("insert into Rozlicza", 0) == 0; }),
                lista->GetIlosc());
      // All three are marked, even a document whose link was removed: the update that takes the
      // amounts off reaches it while its link is still stored.
      EXPECT_EQ(Wartosc("select count(*) from Dok where DokId in (10, 11, 12) and Zmiana is not null"), "3");
    }
  }
}

TEST_F(Rozliczenia, ChangingAnAmountNetsTheDifferenceThroughRelativeUpdates) {
  ZapisanaPlatnosc();
  auto d = Dokument();
  d->Wczytaj(20);
  TDmTRVListaDokumentowRozliczanych* lista = d->GetRozliczane();
  // Row 0 is document 10, whose link goes from 100 to 80.
  lista->UstawIndeks(0);
  lista->SetRozliczenie(80);
  // Another payment settles document 10 meanwhile: both count.
  Natywnie("update Dok set Zaplacono = Zaplacono + 5 where DokId = 10;");
  Polecenia.clear();
  d->Zapisz();
  Zapamietaj();
  // 150 + 5 from the other payment is 155, then 155 - 100 + 80 = 135. Writing back a total worked
  // out when the list was loaded would give 130 and lose the 5.
  EXPECT_EQ(Zaplacono(10), "135");
  // The stored rows taken off, the new ones put on: relative, each once.
  const auto zmiany = Zawierajace("round(Zaplacono ");
  ASSERT_EQ(zmiany.size(), 2u);
  EXPECT_NE(zmiany[0].find("round(Zaplacono - (select sum("), std::string::npos);
  EXPECT_NE(zmiany[1].find("round(Zaplacono + (select sum("), std::string::npos);
  // The other links are also taken off and put on again, and come out unchanged.
  EXPECT_EQ(Zaplacono(11), "50");
  EXPECT_EQ(Zaplacono(12), "19.59");
}

TEST_F(Rozliczenia, ARollbackOfTheCallersTransactionLeavesEverythingAsBefore) {
  ZapisanaPlatnosc();
  // The state is kept as one text, so a single comparison covers documents and links together.
  const std::string przed = Stan();
  {
    // Nothing commits the transaction in this block, so leaving it undoes everything done inside.
    TTRVTransakcja transakcja(baza.get());
    auto d = Dokument();
    d->Wczytaj(20);
    TDmTRVListaDokumentowRozliczanych* lista = d->GetRozliczane();
    // One save combines a changed amount, a further row for document 11 and a deactivation; a new
    // payment for document 12 follows, so both kinds of save are undone.
    lista->UstawIndeks(0);
    lista->SetRozliczenie(80);
    lista->DodajWiersz(11);
    lista->SetRozliczenie(-3);
    d->SetAktywny(false);
    d->Zapisz();
    auto nowa = NowaPlatnosc({{12, 5}});
    nowa->Zapisz();
    // The saves left the caller's transaction open.
    EXPECT_TRUE(baza->GetCzyWTransakcji());
    // The state must differ here, or the comparison after the block would pass even if nothing had
    // been saved.
    EXPECT_NE(Stan(), przed);
  }
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Stan(), przed);
}

TEST_F(Rozliczenia, AFailedWriteOfTheLinksRollsTheWholeSaveBack) {
  ZapisanaPlatnosc();
  const std::string przed = Stan();
  // The put-on of the new amounts fails after the links were rewritten.
  Natywnie("create trigger Blad before update of Zaplacono on Dok when new.Zaplacono > old.Zaplacono"
           " begin select raise(abort, 'blad'); end;");
  auto d = Dokument();
  d->Wczytaj(20);
  // The number is changed too, so the comparison at the end also shows whether the payment's own
  // row was rolled back.
  d->SetNrDok("PLAT/2");
  TDmTRVListaDokumentowRozliczanych* lista = d->GetRozliczane();
  lista->UstawIndeks(1);
  // 50 becomes 70. The trigger refuses only an increase, so taking the old amounts off passes and
  // the failure comes with the put-on, when links have already been deleted and inserted.
  lista->SetRozliczenie(70);
  EXPECT_ANY_THROW(d->Zapisz());
  // In SQLite abort undoes just the failing statement, so the earlier ones must be undone by the
  // save, which also has to close its transaction.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Stan(), przed);
}

// Any sequence of new payments, changed lists, deactivations and
// reactivations leaves every document's Zaplacono equal to what it had
// plus the links of the active payments.
TEST_F(Rozliczenia, ThePaidAmountsFollowTheActiveLinksThroughAnySequenceOfSaves) {
  const std::vector<int> rozliczane = {10, 11, 12};
  // What SetUp stored as paid by other means. It stays fixed, as every later change to these
  // documents comes from the payments made here.
  std::map<int, Extended> poczatkowe{{10, 50}, {11, 0}, {12, 7.25}};
  // With a fixed seed the run repeats the same numbers, so a failure at a given step can be
  // reproduced.
  std::mt19937 los(29);
  // Gives a number from 0 to n - 1; n must be greater than 0.
  auto z = [&](int n) { return static_cast<int>(los() % static_cast<unsigned>(n)); };
  // The mix covers zero, a plain negative amount and 12.344, which has to be rounded. It adds 0 to
  // 99.999 in thousandths, and -200.00 to 399.99 in hundredths.
  auto kwota = [&]() -> Extended {
    switch (z(5)) {
      case 0: return 0;
      case 1: return -30;
      case 2: return 12.344;
      case 3: return z(100000) / 1000.0L;
      default: return (z(60000) - 20000) / 100.0L;
    }
  };
  auto dokument = [&]() { return rozliczane[z(static_cast<int>(rozliczane.size()))]; };
  std::vector<int> platnosci;
  // Counts how often each kind of step ran; the check at the end fails if the random choice left
  // one out.
  std::map<std::string, int> wykonane;

  for (int krok = 0; krok < 250; ++krok) {
    // The first step has to create a payment, as there is none to load yet.
    const int rodzaj = platnosci.empty() ? 0 : z(6);
    std::string opis;
    if (rodzaj == 0) {
      std::vector<std::pair<int, Extended>> wiersze;
      // From no rows to three, and the same document may come up more than once within a payment.
      for (int n = z(4); n > 0; --n) wiersze.emplace_back(dokument(), kwota());
      auto d = NowaPlatnosc(wiersze);
      // About one new payment in five is saved inactive: its links are stored but must not count
      // as paid.
      if (z(5) == 0) d->SetAktywny(false);
      platnosci.push_back(d->Zapisz());
      opis = "new";
    } else {
      auto d = Dokument();
      d->Wczytaj(platnosci[z(static_cast<int>(platnosci.size()))]);
      TDmTRVListaDokumentowRozliczanych* lista = nullptr;
      // Changing amounts needs the list. For the other kinds it is loaded about one time in three,
      // so saves with and without a loaded list are both tried.
      if (rodzaj == 1 || z(3) == 0) lista = d->GetRozliczane();
      const int ile = lista ? lista->GetIlosc() : 0;
      if (rodzaj == 1 && ile > 0) {
        lista->UstawIndeks(z(ile));
        lista->SetRozliczenie(kwota());
        opis = "amount";
      } else if (rodzaj == 1) {
        // A payment without rows has no amount to change, so it gets a new row instead.
        lista->DodajWiersz(dokument());
        lista->SetRozliczenie(kwota());
        opis = "added";
      } else if (rodzaj == 2 && lista && ile > 1) {
        // b is the row after a and wraps round at the end: with three rows, a = 2 gives b = 0.
        // With at least two rows they differ.
        const int a = z(ile), b = (a + 1) % ile;
        lista->UstawIndeks(a);
        const int idA = lista->GetId();
        const Extended kA = lista->GetRozliczenie();
        lista->UstawIndeks(b);
        const int idB = lista->GetId();
        const Extended kB = lista->GetRozliczenie();
        // Both rows were read before either is written, as this call already replaces the contents
        // of row b.
        lista->UstawId(idA);
        lista->SetRozliczenie(kA);
        lista->UstawIndeks(a);
        lista->UstawId(idB);
        lista->SetRozliczenie(kB);
        opis = "swapped";
      } else if (rodzaj == 2 && lista && ile > 0) {
        lista->UstawIndeks(0);
        // Larger lists go to the swap above, so this removes the only row and the payment is left
        // with no links.
        lista->UsunWiersz();
        opis = "removed";
      } else if (rodzaj == 3 || rodzaj == 4) {
        d->SetAktywny(!d->CzyAktywny());
        // Read after the switch, so the name tells the new state.
        opis = d->CzyAktywny() ? "reactivated" : "deactivated";
      } else {
        // Reached by the remaining kind of step, and by a planned swap when no list was loaded or
        // it is empty.
        opis = "unchanged";
      }
      // What the list holds is what the save must store.
      std::string oczekiwane;
      if (lista) {
        for (int i = 0; i < lista->GetIlosc(); ++i) {
          // Moving through the rows changes the current one, which does no harm because the edits
          // are already finished.
          lista->UstawIndeks(i);
          std::ostringstream wiersz;
          // Stored and expected amounts go through the same conversion to double and the same
          // stream format, so equal amounts give equal texts.
          wiersz << lista->GetId() << ":" << static_cast<double>(lista->GetRozliczenie());
          oczekiwane += (oczekiwane.empty() ? "" : " ") + wiersz.str();
        }
      }
      const int id = d->GetId();
      // Read before the save, for the case where the list was not loaded and the links have to
      // stay exactly as they were.
      const std::string przed = Linki(id);
      d->Zapisz();
      if (lista) {
        std::string zapisane;
        TKMQuery q;
        baza->PowiazQuery(&q);
        q.GetSQL()->SetText("select RozliczanyDokId, Rozliczenie from Rozlicza where DokId = " + IntToStr(id) +
                            " order by Kolejnosc");
        q.Open();
        for (q.First(); !q.GetEof(); q.Next()) {
          std::ostringstream wiersz;
          wiersz << q.GetField(0)->GetAsInteger() << ":" << static_cast<double>(KwotaZPola(q.GetField(1)));
          zapisane += (zapisane.empty() ? "" : " ") + wiersz.str();
        }
        ASSERT_EQ(zapisane, oczekiwane) << "step " << krok << " " << opis;
      } else {
        // A save that did not load the list must not take that for an empty list and delete the
        // links.
        ASSERT_EQ(Linki(id), przed) << "step " << krok << " " << opis;
      }
    }
    ++wykonane[opis];

    for (int dok : rozliczane) {
      // Only the links of active payments are summed. coalesce turns the empty sum of a document
      // with no such link into 0.
      const Extended linki = Liczba(
          "select coalesce(sum(R.Rozliczenie), 0) from Rozlicza R, Dok P"
          " where P.DokId = R.DokId and P.Aktywny = 1 and R.RozliczanyDokId = " + IntToStr(dok));
      const Extended zaplacono = Liczba("select Zaplacono from Dok where DokId = " + IntToStr(dok));
      // Checked for all three documents after each step, so an error is reported where it arises.
      // The tolerance allows for binary noise in long sums and is far below one hundredth.
      ASSERT_NEAR(static_cast<double>(zaplacono), static_cast<double>(poczatkowe[dok] + linki), 1e-6)
          << "step " << krok << " " << opis << " document " << dok;
    }
  }
  // Every kind of step ran.
  for (const char* opis : {"new", "amount", "added", "swapped", "removed", "deactivated", "reactivated", "unchanged"})
    EXPECT_GT(wykonane[opis], 0) << opis;
}

}  // namespace
