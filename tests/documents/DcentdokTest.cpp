// The head office's views of shop replicas: one shop document, one shop
// contractor and the statement of all active shop documents.
#include "documents/Dcentdok.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/documents/DocTestDb.h"

namespace {

// Reads replicated shop rows through data modules and checks how raw columns become the values the
// getters give. Document 40 of shop 3 has a contractor row and an order in the head office's
// numbering, while 41 lacks both and is linked to 40. Document getters follow the last Wczytaj,
// and Zamknij or a failed load brings the ids back to -1. The list works in two steps:
// PrzygotujSQL builds the query from the current filters, and only then is Query opened.
class Centrala : public trvtest::DocTestNaDzien {
protected:
  void SetUp() override {
    DocTestNaDzien::SetUp();
    // Several values lie outside their range on purpose, among them type 0, payment form -1 and
    // terms of -5 and 20000, to show what the getters make of them.
    Natywnie(
        "insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, DataDod, NrDok, TypDok, FormaPlat,"
        "  TerminPlat, DoZaplaty, Zaplacono) values (3, 40, 500, 8, 45300.75, null, 'S/1', 0, -1, -5, 120.004, 20.5);"
        "insert into SklepDok (SklepId, SklepDokId, SklepKontrId, TypDok, TerminPlat) values (3, 41, 9, 10031, 20000);"
        "insert into SklepZaleznosc values (3, 41, 3, 40);"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, Ulica, Kod, Miasto, Staly, Konto, NIP)"
        "  values (3, 8, 77, 'Dostawca', ' Polna 1 ', '', 'Gdańsk', 2, '11 2222', '123');");
    d = MakeDataModule<TDmCentrDokument>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The module uses the fixture's database, so it is released before the base class tears down.
    d.reset();
    DocTestNaDzien::TearDown();
  }
  void PusteId() {
    EXPECT_TRUE(d->CzyPusty());
    EXPECT_EQ(d->GetDokId(), -1);
    EXPECT_EQ(d->GetSklepId(), -1);
    EXPECT_EQ(d->GetSklepDokId(), -1);
    EXPECT_EQ(d->GetSklepKontrId(), -1);
  }

  TDataModulePtr<TDmCentrDokument> d;
};

TEST_F(Centrala, AShopDocumentIsReadWithItsRules) {
  PusteId();
  d->Wczytaj(40, 3);
  EXPECT_FALSE(d->CzyPusty());
  EXPECT_EQ(d->GetDokId(), 500);
  EXPECT_EQ(d->GetSklepId(), 3);
  EXPECT_EQ(d->GetSklepDokId(), 40);
  EXPECT_EQ(d->GetSklepKontrId(), 8);
  EXPECT_EQ(d->GetKontrId(), 77);
  EXPECT_TRUE(d->Query->FieldByName("PoprzedniSklepDokId")->GetIsNull());
  // The time of day is cut off: 45300.75 becomes 45300.
  EXPECT_EQ(d->GetData(), 45300);
  // The column is null, so the getter supplies 15 March 2024, which is not the document's own date
  // (45300 is 9 January 2024).
  EXPECT_EQ(d->GetDataDod(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(d->GetNrDok(), "S/1");
  // Types are kept within 1 to 999: 0 becomes 1 here, and 10031 becomes 999 below.
  EXPECT_EQ(d->GetTypDok(), 1);
  EXPECT_EQ(d->GetFormaPlat(), 0);
  // Terms are kept within 0 to 9999, so -5 gives 0 and 20000 gives 9999.
  EXPECT_EQ(d->GetTerminPlat(), 0);
  // The stored 120.004 loses its fraction of a hundredth, while 20.5 stays as it is.
  EXPECT_DOUBLE_EQ(d->GetDoZaplaty(), 120);
  EXPECT_DOUBLE_EQ(d->GetZaplacono(), 20.5);

  // Reused for the next pair: no SklepKontr row, a predecessor.
  d->Wczytaj(41, 3);
  EXPECT_EQ(d->GetDokId(), -1);
  // The head office's contractor number comes from SklepKontr, which has no row for contractor 9;
  // the shop's own number is in the document itself.
  EXPECT_EQ(d->GetKontrId(), -1);
  EXPECT_EQ(d->GetSklepKontrId(), 9);
  EXPECT_EQ(d->Query->FieldByName("PoprzedniSklepDokId")->GetAsInteger(), 40);
  EXPECT_EQ(d->GetTypDok(), 999);
  EXPECT_EQ(d->GetTerminPlat(), 9999);

  d->Zamknij();
  PusteId();
}

TEST_F(Centrala, AMissingPairRaises2001AndLeavesNothingLoaded) {
  d->Wczytaj(40, 3);
  // The pair loaded just before must not survive the failed load, or the caller would go on with
  // document 40 of shop 3.
  EXPECT_EQ(KodBledu([&] { d->Wczytaj(40, 4); }), 2001);
  PusteId();
}

TEST_F(Centrala, AShopContractorAndItsAddress) {
  auto k = MakeDataModule<TDmCKontrahent>(nullptr, wykazy.get());
  k->Wczytaj(8, 3);
  EXPECT_EQ(k->GetNazwa(), "Dostawca");
  EXPECT_EQ(k->GetKonto(), "11 2222");
  EXPECT_EQ(k->GetNIP(), "123");
  EXPECT_EQ(k->GetStaly(), 2);
  EXPECT_EQ(k->QueryKontr->FieldByName("Staly")->GetDisplayText(), "umowa");
  // The street is trimmed and the empty postal code leaves no stray blank or comma.
  EXPECT_EQ(k->GetAdres(), "Polna 1, Gdańsk");

  const struct {
    const char *ulica, *kod, *miasto, *adres;
  } przypadki[] = {
      {"Polna 1", "", "", "Polna 1"},
      {"", "80-001", "Gdańsk", "80-001 Gdańsk"},
  };
  for (const auto& p : przypadki) {
    Natywnie(std::string("update SklepKontr set Ulica = '") + p.ulica + "', Kod = '" + p.kod + "', Miasto = '" +
             p.miasto + "'");
    k->Wczytaj(8, 3);
    EXPECT_EQ(k->GetAdres(), p.adres);
  }

  // Unlike a document, a missing contractor raises no error; the getters give empty values.
  k->Wczytaj(8, 4);
  EXPECT_EQ(k->GetNazwa(), "");
  EXPECT_EQ(k->GetStaly(), 0);
}

TEST_F(Centrala, TheListOfAllShopDocuments) {
  auto l = MakeDataModule<TDmCentrListaDokumentowWszystkich>(nullptr, wykazy.get());
  l->PrzygotujSQL();
  const std::string sql = l->Query->GetSQL()->GetText();
  // With no dates and no shops set, these conditions are left out altogether.
  EXPECT_EQ(sql.find("SD.Data >="), std::string::npos);
  EXPECT_EQ(sql.find("SD.SklepId in"), std::string::npos);
  EXPECT_NE(sql.find("where SD.Aktywny <> 0\r\n:DodatkoweWarunki\r\norder by :KolejnoscSortowania"), std::string::npos);
  EXPECT_EQ(l->Query->ParamByName("KolejnoscSortowania")->GetAsString(),
            "SD.Data desc, SD.SklepId desc, SD.KolejnyWDniu desc");
  l->Query->Open();
  ASSERT_EQ(l->Query->GetCount(), 2);
  EXPECT_EQ(l->Query->FieldByName("SklepDokId")->GetAsInteger(), 40);

  TVelSetOfIntegers sklepy;
  sklepy.Add(4);
  sklepy.Add(3);
  // The list takes the address of the set, so the set must still exist when PrzygotujSQL reads it.
  l->Sklepy = &sklepy;
  l->DataOd = EncodeDate(2024, 1, 1);
  l->PrzygotujSQL();
  const std::string sql2 = l->Query->GetSQL()->GetText();
  EXPECT_NE(sql2.find(" and SD.Data >= "), std::string::npos);
  EXPECT_EQ(sql2.find("SD.Data <="), std::string::npos);
  // Shops were added as 4 and 3 but are written in ascending order.
  EXPECT_NE(sql2.find("and SD.SklepId in (3, 4)\r\n"), std::string::npos);
}

}  // namespace

namespace {

// A list of chosen types.
class ListaTypow : public TDmCentrListaDokumentowWszystkich {
public:
  using TDmCentrListaDokumentowWszystkich::TDmCentrListaDokumentowWszystkich;
  void GetTypyDokumentow(TTypyDok& t) override { t = typy; }
  // Returning false makes the list ask GetTypyDokumentow and restrict the query to those types.
  bool CzyWszystkieTypy() override { return false; }
  TTypyDok typy;
};

TEST_F(Centrala, TheListOfChosenTypesAndOfNone) {
  auto l = MakeDataModule<ListaTypow>(nullptr, wykazy.get());
  l->typy.set(31);
  // Type 0 is left out of the condition, so only 2 and 31 remain.
  l->typy.set(0);
  l->typy.set(2);
  l->PrzygotujSQL();
  EXPECT_NE(l->Query->GetSQL()->GetText().find("and SD.TypDok in (2, 31)\r\n"), std::string::npos);

  l->typy.reset();
  l->typy.set(0);
  l->PrzygotujSQL();
  // Cleared after the query is built, so that only statements sent by Open are counted. With type
  // 0 alone nothing is left to look for, and Open gives an empty result without asking the
  // database.
  Polecenia.clear();
  l->Query->Open();
  EXPECT_EQ(l->Query->GetCount(), 0);
  EXPECT_TRUE(Polecenia.empty());
}

}  // namespace
