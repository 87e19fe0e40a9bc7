// Pointer documents: a shop replica tied to a head-office document of type
// 65, refreshed from the replica with the head office's settlements, and
// the replica found again from the head-office document.
#include "documents/Dtrvdok.h"
#include "tests/documents/DocTestDb.h"

namespace {

// Fixture with one replica that can be tied and two that are refused. Replica 40 of shop 3 is
// active and untied, and its shop has MagId 2. Replica 41 is inactive, and shop 4 has a null
// MagId. No row goes into Dok here, so the tests may count that whole table.
class Wskaznikowy : public trvtest::DocTestNaDzien {
protected:
  void SetUp() override {
    DocTestNaDzien::SetUp();
    // The calls that make or refresh a pointer need this flag. A later test turns it off and gets
    // 2862 for the same replica.
    wykazy->CentralaSieci = true;
    // Shop 3 with head-office warehouse 2; shop 4 without one.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa) values (3, 'Sklep 1');"
        "insert into Sklep (SklepId, NrSklepu, MagId) values (3, 1, 2);"
        "insert into Kontrahent (KontrId, Nazwa) values (4, 'Sklep 2');"
        "insert into Sklep (SklepId, NrSklepu, MagId) values (4, 2, null);"
        "insert into Kontrahent (KontrId, Nazwa) values (77, 'Dostawca');"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (3, 8, 77);"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (4, 8, 77);"
        "insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, DataDod, DataPom, NrDok, TypDok,"
        "  Aktywny, DoZaplaty, Zaplacono, Zmiana)"
        "  values (3, 40, null, 8, 45300, 45301, 45302, 'S/1/24', 31, 1, 120.00, 20.00, 1);"
        "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok, Aktywny) values (3, 41, null, 31, 0);"
        "insert into SklepDok (SklepId, SklepDokId, DokId, NrDok, TypDok, Aktywny) values (4, 40, null, 'S2/1', 31, 1);");
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // d was built on wykazy, so it is released before the base class takes its own objects down.
    d.reset();
    DocTestNaDzien::TearDown();
  }
  // The argument is everything after "from", so a where clause can follow the table name.
  int Ile(const std::string& sql) { return std::stoi(Wartosc("select count(*) from " + sql)); }
  // The code of the inner ETRVWDError of a 2039 (0: none).
  static int KodWewnetrzny(const std::function<void()>& f) {
    try {
      f();
    } catch (const ETRVWDError& err) {
      EXPECT_EQ(err.GetKod(), 2039);
      // The cast gives null both for a missing inner exception and for one of another type, so
      // both cases return 0.
      const auto* w = dynamic_cast<const ETRVWDError*>(err.Inner());
      return w ? w->GetKod() : 0;
    }
    // Reached only when f returns normally. An exception of another type is not caught here and
    // goes on to the caller.
    ADD_FAILURE() << "no exception";
    return 0;
  }

  TDataModulePtr<TDmTRVDokument> d;
};

TEST_F(Wskaznikowy, AnUntiedReplicaGetsAPointerAndASecondCallRefreshesIt) {
  d->WczytajKopie(3, 40, false);
  const int dokId = d->DokumentWskaznikowy(false);
  ASSERT_GT(dokId, 0);
  EXPECT_EQ(d->GetId(), dokId);
  // The call has to close its own transaction, because the next reads and the second call start
  // from a clean state.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  const std::string dok = " from Dok where DokId = " + IntToStr(dokId);
  // 65 is the pointer's own type and 2 is the MagId of shop 3. The number, the three dates and the
  // active flag repeat the SklepDok row.
  EXPECT_EQ(trvtest::Wiersze(*baza, "select TypDok, MagId, NrDok, Data, DataDod, DataPom, Aktywny" + dok),
            "65|2|S/1/24|45300|45301|45302|1");
  // The contractor is translated, not copied: SklepKontrId 8 of shop 3 leads through SklepKontr to
  // KontrId 77.
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + IntToStr(dokId)), "77");
  EXPECT_DOUBLE_EQ(std::stod(Wartosc("select DoZaplaty" + dok)), 120);
  EXPECT_DOUBLE_EQ(std::stod(Wartosc("select Zaplacono" + dok)), 20);
  EXPECT_DOUBLE_EQ(std::stod(Wartosc("select coalesce(Razem, 0)" + dok)), 0);
  EXPECT_EQ(Wartosc("select DokId from SklepDok where SklepId = 3 and SklepDokId = 40"), IntToStr(dokId));
  // The row was inserted with Zmiana 1, so a greater value shows that tying the replica also
  // raised it.
  EXPECT_GT(std::stod(Wartosc("select Zmiana from SklepDok where SklepId = 3 and SklepDokId = 40")), 1);
  EXPECT_EQ(Ile("TekstDok where DokId = " + IntToStr(dokId)), 0);

  // The shop changed its replica: the pointer follows, no second one is made.
  Natywnie("update SklepDok set NrDok = 'S/1/24/K', DoZaplaty = 130, Zaplacono = 30 where SklepDokId = 40");
  // A new module reads the changed row; d still holds what it loaded before the update.
  auto kopia = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  kopia->WczytajKopie(3, 40, false);
  // The id is known right after loading, before the pointer is refreshed, because it comes from
  // the DokId stored by the first call.
  EXPECT_EQ(kopia->GetId(), dokId);
  EXPECT_EQ(kopia->DokumentWskaznikowy(false), dokId);
  EXPECT_EQ(Ile("Dok where TypDok = 65"), 1);
  EXPECT_EQ(Wartosc("select NrDok" + dok), "S/1/24/K");
  EXPECT_DOUBLE_EQ(std::stod(Wartosc("select DoZaplaty" + dok)), 130);
  EXPECT_DOUBLE_EQ(std::stod(Wartosc("select Zaplacono" + dok)), 30);

  int sklepId, sklepDokId, sklepKontrId, kontrId;
  // The way back from the head-office document: it must give the same shop, replica and contractor
  // ids that the pointer was made from.
  EXPECT_TRUE(ZnajdzReplikeDokumentu(wykazy.get(), sklepId, sklepDokId, sklepKontrId, kontrId, dokId, true));
  EXPECT_EQ(sklepId, 3);
  EXPECT_EQ(sklepDokId, 40);
  EXPECT_EQ(sklepKontrId, 8);
  EXPECT_EQ(kontrId, 77);
}

TEST_F(Wskaznikowy, ThePointerIsPaidWithTheReplicasOwnAndTheActiveSettlements) {
  d->WczytajKopie(3, 40, false);
  const int dokId = d->DokumentWskaznikowy(false);
  const std::string w = IntToStr(dokId);
  Natywnie(
      "insert into Dok (DokId, UzId, MagId, Data, NrDok, TypDok, Aktywny, Razem) values (501, 1, 2, 45310, 'KW/1', 51, 1, 10);"
      "insert into Dok (DokId, UzId, MagId, Data, NrDok, TypDok, Aktywny, Razem) values (502, 1, 2, 45310, 'KW/2', 51, 1, 5.5);"
      "insert into Dok (DokId, UzId, MagId, Data, NrDok, TypDok, Aktywny, Razem) values (503, 1, 2, 45310, 'KW/3', 51, 0, 3);"
      "insert into Rozlicza values (501, 1, " + w + ", 10.00);"
      "insert into Rozlicza values (502, 1, " + w + ", 5.50);"
      "insert into Rozlicza values (503, 1, " + w + ", 3.00);");
  // The settlements were inserted after the pointer was made, so only this second call can bring
  // them into Zaplacono.
  auto kopia = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  kopia->WczytajKopie(3, 40, false);
  EXPECT_EQ(kopia->DokumentWskaznikowy(false), dokId);
  // 20 paid in the replica plus 10 and 5.5 from documents 501 and 502 gives 35.5. Document 503 is
  // inactive, so its 3 stays out; with it the sum would be 38.5.
  EXPECT_DOUBLE_EQ(std::stod(Wartosc("select Zaplacono from Dok where DokId = " + w)), 35.5);
}

TEST_F(Wskaznikowy, ARefusedReplicaRaises2039WithTheCauseAndWritesNothing) {
  const struct {
    int sklepId, sklepDokId, wewnetrzny;
  } przypadki[] = {
      {3, 41, 2042},  // deleted in the shop and not tied
      {4, 40, 2041},  // the shop has no head-office warehouse
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wewnetrzny);
    auto kopia = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    kopia->WczytajKopie(p.sklepId, p.sklepDokId, false);
    // Both refusals carry 2039 outside, so the inner code is what tells the two causes apart.
    EXPECT_EQ(KodWewnetrzny([&] { kopia->DokumentWskaznikowy(false); }), p.wewnetrzny);
    EXPECT_EQ(Ile("Dok"), 0);
    EXPECT_EQ(Ile("SklepDok where DokId is not null"), 0);
    EXPECT_FALSE(baza->GetCzyWTransakcji());
  }
}

TEST_F(Wskaznikowy, AFailedTieRollsThePointerBack) {
  d->WczytajKopie(3, 40, false);
  // The trigger stops the update that writes DokId into SklepDok, not the insert into Dok. The
  // empty Dok below therefore proves that both steps share one transaction.
  Natywnie("create trigger Odmowa before update on SklepDok begin select raise(abort, 'odmowa'); end;");
  EXPECT_EQ(KodBledu([&] { d->DokumentWskaznikowy(false); }), 2039);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Ile("Dok"), 0);
  // The module must not keep the id of a row that was rolled back.
  EXPECT_EQ(d->GetId(), -1);
}

TEST_F(Wskaznikowy, AReplicaTiedToAHeadOfficeSettlement) {
  // The replica is tied by hand to a document of type 15 with Opcja4 set, so there is already a
  // DokId and it does not belong to a pointer.
  Natywnie(
      "insert into Dok (DokId, UzId, MagId, Data, NrDok, TypDok, Aktywny, Opcja4) values (600, 1, 2, 45310, 'RS/1', 15, 1, 1);"
      "update SklepDok set DokId = 600 where SklepId = 3 and SklepDokId = 40;");
  d->WczytajKopie(3, 40, false);
  EXPECT_EQ(KodWewnetrzny([&] { d->DokumentWskaznikowy(false); }), 2047);
  // Emptied so that the loop below sees just the statements of the next call.
  Polecenia.clear();
  EXPECT_EQ(d->DokumentWskaznikowy(true), 600);
  // rfind with position 0 matches only at the start of the text, so a statement that begins with
  // anything but "select" fails here.
  for (const auto& p : Polecenia) EXPECT_TRUE(p.rfind("select", 0) == 0) << p;
  EXPECT_EQ(Wartosc("select NrDok from Dok where DokId = 600"), "RS/1");

  // The same tie with Opcja4 at 0 is refused with 2040 instead of 2047.
  Natywnie("update Dok set Opcja4 = 0 where DokId = 600");
  EXPECT_EQ(KodWewnetrzny([&] { d->DokumentWskaznikowy(false); }), 2040);
}

TEST_F(Wskaznikowy, ANonCopyAndAShopDatabaseAreRefusedBeforeAnything) {
  d->Nowy();
  // Cleared after Nowy, so that its statements do not count against the refused call.
  Polecenia.clear();
  EXPECT_EQ(KodBledu([&] { d->DokumentWskaznikowy(false); }), 2043);
  EXPECT_TRUE(Polecenia.empty());

  // A proper replica is loaded now, which leaves CentralaSieci as the only reason to refuse.
  d->WczytajKopie(3, 40, false);
  wykazy->CentralaSieci = false;
  EXPECT_EQ(KodBledu([&] { d->DokumentWskaznikowy(false); }), 2862);
  EXPECT_EQ(Ile("Dok"), 0);
}

TEST_F(Wskaznikowy, AHeadOfficeDocumentWithoutAReplica) {
  // Started at 0 so that the -1 values below can only come from the function.
  int sklepId = 0, sklepDokId = 0, sklepKontrId = 0, kontrId = 0;
  EXPECT_FALSE(ZnajdzReplikeDokumentu(wykazy.get(), sklepId, sklepDokId, sklepKontrId, kontrId, 99, false));
  EXPECT_EQ(sklepId, -1);
  EXPECT_EQ(sklepDokId, -1);
  EXPECT_EQ(sklepKontrId, -1);
  EXPECT_EQ(kontrId, -1);
  // The last argument chooses how a missing replica is reported: false returns false, true raises
  // 2044.
  EXPECT_EQ(KodBledu([&] { ZnajdzReplikeDokumentu(wykazy.get(), sklepId, sklepDokId, sklepKontrId, kontrId, 99, true); }),
            2044);
}

}  // namespace
