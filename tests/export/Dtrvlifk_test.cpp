// The export's unpaid documents list on a small database: the payment forms,
// what counts as paid or still owed, the due date, the document types and
// the order of the added columns.
#include "export/Dtrvlifk.h"

#include "framework/Kskladn.h"
#include "tests/documents/DocTestDb.h"
#include "tests/documents/ListaNaSerwerze.h"
#include "tests/documents/NumeryListy.h"

#include <string>

namespace {

using trvtest::Numery;
using Lista = trvtest::NaSerwerze<TDmTRVListaFakturNierozliczonychFK>;

// Fixture for the unpaid documents list: contractors 5 and 6 exist, "today" is 20 May 2024, and
// helpers insert documents, build the list as the export does and search the SQL it sent.
class ListaFK : public trvtest::DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    SetClock([] { return EncodeDateTime(2024, 5, 20, 10, 0, 0, 0); });
    Natywnie("insert into Kontrahent (KontrId, Nazwa) values (5, 'Dostawca'), (6, 'Odbiorca');");
  }
  void TearDown() override {
    SetClock(nullptr);
    DocTest::TearDown();
  }
  // As the export sets it up: payables, every contractor, transfers only.
  TDataModulePtr<Lista> Eksportowa(bool repliki = false) {
    // The last argument chooses the source: 1 for head-office documents, 0 for the replicas, which
    // the list then shows as Centrala equal to 0.
    auto l = MakeDataModule<Lista>(wykazy.get(), repliki ? 0 : 1);
    l->Naleznosci = false;
    l->Repliki = repliki;
    l->RodzajePlatnosci.set(1);
    return l;
  }
  // A head-office document of contractor 5.
  void Dokument(int id, const std::string& nr, int typ, double doZaplaty, double zaplacono, int formaPlat = 1,
                const std::string& kwota12 = "null") {
    // All documents share day 45432, which is 20 May 2024, and KolejnyWDniu repeats the id. The
    // list shows the newest first, so a higher id comes earlier in the expected strings. A
    // negative DoZaplaty is what the firm owes.
    Natywnie("insert into Dok (DokId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok, TypDok, FormaPlat, DoZaplaty,"
             " Zaplacono, Kwota12) values (" +
             std::to_string(id) + ", 45432, " + std::to_string(id) + ", 45432, 0, '" + nr + "', " +
             std::to_string(typ) + ", " + std::to_string(formaPlat) + ", " + std::to_string(doZaplaty) + ", " +
             std::to_string(zaplacono) + ", " + kwota12 + ");"
             "insert into DokKontr values (" + std::to_string(id) + ", 5);");
  }
  // Some statement sent so far holds the fragment.
  bool Wyslano(const std::string& fragment) const {
    // Searches everything collected in Polecenia since it was last cleared, so a test that repeats
    // a query must clear it in between.
    for (const std::string& sql : Polecenia)
      if (sql.find(fragment) != std::string::npos) return true;
    return false;
  }
  // The payment forms of the database as the export's filter holds them.
  static void Formy(TLkSkladniki& filtr, std::initializer_list<int> stany) {
    filtr.Wyczysc();
    filtr.DodajStan(0, "Pomiń", "Pomiń");
    filtr.DodajStan(1, "Uwzględnij", "Uwzględnij");
    // The position in the list is the payment form's code: {1, 0, 0, 1, 0} includes forms 0 and 3
    // and skips 1, 2 and 4.
    int id = 0;
    for (int stan : stany) {
      filtr.DodajSkladnik(id, stan, id == 1 ? 1 : 0, "FPL_" + std::to_string(id), "forma " + std::to_string(id));
      ++id;
    }
  }
};

TEST_F(ListaFK, EveryPaymentFormSkippedGivesAnEmptyListWithoutSql) {
  Dokument(1, "FZ 1", 31, -100, 0, 0);
  Dokument(2, "FZ 2", 31, -100, 0, 1);
  Dokument(3, "FZ 3", 31, -100, 0, 3);
  auto l = Eksportowa();
  l->WgFiltraFormPlatnosci = true;
  Formy(*l->FiltrFormPlatnosci, {0, 0, 0, 0, 0});
  // Cleared after the inserts, so an empty list afterwards means that refreshing sent nothing.
  // With no form included no document could match.
  Polecenia.clear();
  l->Odswiez();
  EXPECT_EQ(l->GetIlosc(), 0);
  EXPECT_TRUE(Polecenia.empty()) << Polecenia.front();
  EXPECT_EQ(l->KodyFormPlatnosci(), "");
  // The filter decides, not the fixed set (which holds 1).
  Formy(*l->FiltrFormPlatnosci, {1, 0, 0, 1, 0});
  EXPECT_EQ(l->KodyFormPlatnosci(), "0, 3");
  l->Odswiez();
  // FZ 2 has form 1, which the fixed set holds but the filter skips, so its absence shows which of
  // the two is used.
  EXPECT_EQ(Numery(l.get()), "FZ 3|FZ 1");
  EXPECT_TRUE(Wyslano("D.FormaPlat in (0, 3)"));
  // The fixed set of the five check boxes.
  l->WgFiltraFormPlatnosci = false;
  l->RodzajePlatnosci.reset();
  Polecenia.clear();
  l->Odswiez();
  EXPECT_EQ(l->GetIlosc(), 0);
  EXPECT_TRUE(Polecenia.empty()) << Polecenia.front();
  // Set in the order 1, 0, yet the codes come out ascending.
  l->RodzajePlatnosci.set(1).set(0);
  EXPECT_EQ(l->KodyFormPlatnosci(), "0, 1");
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "FZ 2|FZ 1");
}

TEST_F(ListaFK, WithoutCombiningOnlyWhatTheFirmOwesIsListed) {
  // 50.00 to be paid to the firm (a correction lowering an invoice).
  Dokument(1, "KFZ 1", 32, 50, 0);
  Dokument(2, "FZ 1", 31, -100, 0);
  // One hundredth is still owed, and that is enough to keep the document on the list.
  Dokument(3, "FZ 2", 31, -100, -99.99);
  auto l = Eksportowa();
  ASSERT_FALSE(l->LaczZobowiazania);
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "FZ 2|FZ 1");
  // Combining lets in amounts of the opposite sign, as they can be set off against what is owed;
  // KFZ 1 now appears.
  l->LaczZobowiazania = true;
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "FZ 2|FZ 1|KFZ 1");
}

TEST_F(ListaFK, Kwota12CountsAsPaid) {
  // -60 and -40 make up the whole -100, so this one is settled. With -39.99 in FZ 3 one hundredth
  // is left, and a null in FZ 2 counts as nothing paid.
  Dokument(1, "FZ 1", 31, -100, -60, 1, "-40");
  Dokument(2, "FZ 2", 31, -100, -60);
  Dokument(3, "FZ 3", 31, -100, -60, 1, "-39.99");
  auto l = Eksportowa();
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "FZ 3|FZ 2");
  // Once the extra amount is gone, 40 is owed again and the document returns.
  Natywnie("update Dok set Kwota12 = null where DokId = 1;");
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "FZ 3|FZ 2|FZ 1");
}

TEST_F(ListaFK, SupplierInvoicesAreDueFromDataDod) {
  // 2 May 2024 with DataDod 30 April and 14 days: the invoice and its
  // correction on 14 May, any other type on 16 May.
  const TDateTime data = EncodeDate(2024, 5, 2), dataDod = EncodeDate(2024, 4, 30);
  for (auto [id, typ] : {std::pair{1, 31}, {2, 32}, {3, 1}, {4, 43}})
    Natywnie("insert into Dok (DokId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok, TypDok, FormaPlat, DoZaplaty,"
             " Zaplacono) values (" +
             std::to_string(id) + ", " + std::to_string(static_cast<double>(data)) + ", " + std::to_string(id) + ", " +
             std::to_string(static_cast<double>(dataDod)) + ", 14, 'D" + std::to_string(typ) + "', " +
             std::to_string(typ) + ", 1, -10, 0);"
             "insert into DokKontr values (" + std::to_string(id) + ", 5);");
  // Rodzaj decides how the due date is written in SQL: 3 adds the days to a cast date, 1 and 2 use
  // dateadd. The dates read back must be the same for all three.
  for (int rodzaj : {1, 2, 3}) {
    SCOPED_TRACE(rodzaj);
    auto l = Eksportowa();
    l->Rodzaj = rodzaj;
    l->Odswiez();
    ASSERT_EQ(l->GetIlosc(), 4);
    for (int i = 0; i < 4; ++i) {
      l->UstawIndeks(i);
      const short typ = l->GetTypDok();
      EXPECT_EQ(l->GetDataPlat(), typ == 31 || typ == 32 ? EncodeDate(2024, 5, 14) : EncodeDate(2024, 5, 16)) << typ;
      // Counted from 20 May: 14 May gives -6 and 16 May gives -4, negative once the date has
      // passed.
      EXPECT_EQ(l->DniDoTerminu(), typ == 31 || typ == 32 ? -6 : -4);
    }
    EXPECT_TRUE(Wyslano(rodzaj == 3 ? "cast(D.DataDod as date) + D.TerminPlat" : "dateadd(day, D.TerminPlat, D.DataDod)"));
    // Without this the next round could find the expression sent by this one.
    Polecenia.clear();
  }
}

TEST_F(ListaFK, CompensationAddsTheSalesTypesOnlyForAllContractors) {
  Dokument(1, "FZ 1", 31, -100, 0);
  Dokument(2, "FV 1", 33, 20, 0);
  Dokument(3, "KFV 1", 34, -5, 0);
  Dokument(4, "PA 1", 8, -5, 0);
  auto l = Eksportowa();
  l->LaczZobowiazania = true;
  TTRVTypyDok bez, z;
  // For all contractors without compensation, the sales types are left out whatever the sign of
  // their amount: KFV 1 and PA 1 are negative and still missing.
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "FZ 1");
  l->GetTypyDok(bez);
  l->Kompensaty = true;
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "PA 1|KFV 1|FV 1|FZ 1");
  l->GetTypyDok(z);
  TTRVTypyDok rozliczane;
  TypyRozliczane(rozliczane);
  EXPECT_EQ(z, rozliczane);
  // Compensation adds exactly these five types; the others were already in the set.
  EXPECT_EQ(z & ~bez, TTRVTypyDok().set(8).set(33).set(34).set(36).set(37));
  // One contractor: the settleable types either way.
  l->FiltrKontrahenta = 5;
  l->GetTypyDok(z);
  // With a contractor chosen the switch no longer matters, so both settings must give the same set
  // of types.
  l->Kompensaty = false;
  l->GetTypyDok(bez);
  EXPECT_EQ(z, bez);
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "PA 1|KFV 1|FV 1|FZ 1");
}

TEST_F(ListaFK, DocumentsWithoutAContractorAreLeftOutOfTheListOfAll) {
  Dokument(1, "FZ 1", 31, -100, 0);
  // No DokKontr row is inserted for this document, which is the single difference that keeps it
  // out.
  Natywnie("insert into Dok (DokId, Data, KolejnyWDniu, NrDok, TypDok, FormaPlat, DoZaplaty, Zaplacono)"
           " values (2, 45432, 2, 'FZ 2', 31, 1, -100, 0);");
  auto l = Eksportowa();
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "FZ 1");
}

TEST_F(ListaFK, AReplicaIsPaidThroughItsPointerDocument) {
  // S12/1 points to WSK 1 through DokId 8, and KW 1 settles -60 against that document. Together
  // with its own -40 this covers the whole -100, so S12/1 counts as paid. S12/3 has no pointer and
  // stays owed.
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa) values (12, 'Sklep');"
      "insert into Sklep (SklepId, NrSklepu) values (12, 1);"
      "insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (12, 3, 5);"
      "insert into Dok (DokId, Data, NrDok, TypDok, Aktywny) values (8, 45432, 'WSK 1', 65, 1),"
      "  (7, 45432, 'KW 1', 51, 1);"
      "insert into Rozlicza values (7, 1, 8, -60);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, KolejnyWDniu, DataDod, NrDok, TypDok,"
      "  FormaPlat, DoZaplaty, Zaplacono) values"
      "  (12, 1, 8, 3, 45432, 1, 45432, 'S12/1', 31, 1, -100, -40),"
      "  (12, 2, null, null, 45432, 2, 45432, 'S12/2', 31, 1, -100, 0),"
      "  (12, 3, null, 3, 45432, 3, 45432, 'S12/3', 31, 1, -100, 0);");
  auto l = Eksportowa(true);
  EXPECT_EQ(l->Centrala, 0);
  l->Odswiez();
  // S12/2 has no contractor.
  EXPECT_EQ(Numery(l.get()), "S12/3");
  // A payment by an inactive document does not count, so 60 is owed again on S12/1.
  Natywnie("update Dok set Aktywny = 0 where DokId = 7;");
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "S12/3|S12/1");
  // Settled in part only.
  Natywnie("update Dok set Aktywny = 1 where DokId = 7; update Rozlicza set Rozliczenie = -50;");
  l->Odswiez();
  EXPECT_EQ(Numery(l.get()), "S12/3|S12/1");
  // One contractor, by due date and by payment form.
  Natywnie("update SklepDok set TerminPlat = SklepDokId, FormaPlat = SklepDokId;");
  // The update gave S12/3 payment form 3, so that form must be let in next to form 1 for both
  // documents to be listed.
  l->RodzajePlatnosci.set(3);
  l->FiltrKontrahenta = 5;
  for (const char* pole : {"DataPlat", "FormaPlat"}) {
    SCOPED_TRACE(pole);
    l->UstawSortowanie(pole);
    l->Rosnaco = false;
    l->Odswiez();
    EXPECT_EQ(Numery(l.get()), std::string(pole) == "DataPlat" ? "S12/1|S12/3" : "S12/3|S12/1");
  }
}

TEST_F(ListaFK, SortingByTheAddedColumns) {
  Natywnie(
      "insert into Dok (DokId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok, TypDok, FormaPlat, DoZaplaty, Zaplacono)"
      " values (1, 45430, 1, 45430, 10, 'A', 1, 0, -10, 0), (2, 45431, 1, 45431, 0, 'B', 1, 1, -10, 0),"
      "        (3, 45432, 1, 45432, 5, 'C', 1, 1, -10, 0);"
      "insert into DokKontr values (1, 5), (2, 5), (3, 5);");
  auto l = Eksportowa();
  // Document A has form 0, which the export's usual set would leave out.
  l->RodzajePlatnosci.set(0);
  const struct {
    const char* pole;
    bool rosnaco;
    const char* numery;
  } przypadki[] = {
      {"DataPlat", true, "A|C|B"},  {"DataPlat", false, "B|C|A"}, {"FormaPlat", true, "A|C|B"},
      {"FormaPlat", false, "B|C|A"}, {"NrDok", true, "A|B|C"},     {"NrDok", false, "C|B|A"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.pole) + (p.rosnaco ? " rosnąco" : " malejąco"));
    l->UstawSortowanie(p.pole);
    l->Rosnaco = p.rosnaco;
    l->Odswiez();
    EXPECT_EQ(Numery(l.get()), p.numery);
  }
}

}  // namespace
