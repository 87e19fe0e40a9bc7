// Weighed-barcode formats on a database built from schema/: the patterns,
// the coding of DodKontrola, the clamped accessors, insert and update with
// the prefix test and the change log, delete.
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "goods/barcodes/Dtrvkw.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace {

// Checks the free functions for patterns and coding against tables of values, then whole formats
// against a database. The KodyWazone fixture builds the context after the database is set up, and
// Element() makes formats tied to that context. A database test takes a format through Nowy or
// Wczytaj, then setters, then Zapisz, and reads rows back with Jedno or through Query, so the
// stored state is tested apart from the accessors.
TEST(KodWazony, PatternsFollowTheFormat) {
  // The patterns have 13 places: for 21 with 5 fixed places and the extra check, 2 + 5 + 1 + 4 +
  // 1. Input out of range is limited: 22 with one fixed place and two group places gets no G,
  // since one S must remain, and 24 with 9 and 3 gets two G within eight fixed places.
  const struct {
    int prefix, czescStala, grupa;
    bool kontrola;
    const char* wzorzec;
  } przypadki[] = {
      {21, 5, 0, true, "21SSSSSK????K"},  {27, 4, 2, false, "27GGSS??????K"}, {21, 4, 0, true, "21SSSSK?????K"},
      {21, 8, 0, true, "21SSSSSSSSK?K"},  {21, 5, 0, false, "21SSSSS?????K"}, {22, 1, 2, false, "22S?????????K"},
      {22, 2, 2, false, "22GS????????K"}, {23, 0, 0, false, "23S?????????K"}, {24, 9, 3, true, "24GGSSSSSSK?K"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(UtworzWzorzecKoduWazonego(p.prefix, p.czescStala, p.grupa, p.kontrola, false, 3), p.wzorzec)
        << p.prefix << " " << p.czescStala << " " << p.grupa << " " << p.kontrola;
}

TEST(KodWazony, DodKontrolaIsTenTimesGPlusE) {
  // Decoding cuts G to at most CzescStala - 1: 21 gives G 2 with 5 fixed places, 1 with 2 and 0
  // with 1. In the last row 15 still yields E, because its units digit is not zero.
  const struct {
    int wartosc, czescStala, g;
    bool e;
  } przypadki[] = {{21, 5, 2, true}, {21, 2, 1, true}, {21, 1, 0, true}, {20, 8, 2, false},
                   {10, 4, 1, false}, {1, 4, 0, true}, {0, 4, 0, false}, {15, 0, 0, true}};
  for (const auto& p : przypadki) {
    // Both outputs start at values the row does not expect, so a result left unwritten fails.
    int g = -1;
    bool e = !p.e;
    RozbierzDodKontrola(p.wartosc, p.czescStala, g, e);
    EXPECT_EQ(g, p.g) << p.wartosc << " with " << p.czescStala;
    EXPECT_EQ(e, p.e) << p.wartosc << " with " << p.czescStala;
  }
  EXPECT_EQ(KodujDodKontrola(2, true), 21);
  EXPECT_EQ(KodujDodKontrola(5, false), 20);
  EXPECT_EQ(KodujDodKontrola(-1, true), 1);
}

class KodyWazone : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    UtworzWykazy();
  }
  // Stores the flag in the configuration, not in a format object, so a format takes it up when it
  // is next initialised.
  void Nietypowy(const char* wartosc) {
    TTRVParametryKonfiguracji zbior;
    zbior.DodajParametr("NietypowyKodWaga", wartosc, 0);
    baza->ZapiszKonfiguracje(&zbior, "ParametryZewn");
  }
  TDataModulePtr<TDmTRVKodWazony> Element() { return MakeDataModule<TDmTRVKodWazony>(nullptr, wykazy.get()); }
  AnsiString Jedno(const AnsiString& sql) { return trvtest::Jedno(*baza, sql); }
};

TEST_F(KodyWazone, NewFormatHasItsDefaultsAndPrefixIsClamped) {
  auto kw = Element();
  kw->Nowy();
  EXPECT_EQ(kw->GetWzorzec(), "21SSSSK?????K");
  EXPECT_EQ(kw->GetPrefix(), 21);
  EXPECT_EQ(kw->GetCzescStala(), 4);
  EXPECT_EQ(kw->GetCyfryGrupy(), 0);
  EXPECT_TRUE(kw->GetDodatkowaKontrola());
  EXPECT_FALSE(kw->GetWartoscWKodzie());
  EXPECT_EQ(kw->GetPrecyzjaWKodzie(), 3);
  // 20 and 30 lie just outside the range 21 to 29; 25 passes unchanged.
  const std::pair<int, int> prefiksy[] = {{35, 29}, {5, 21}, {20, 21}, {30, 29}, {25, 25}};
  for (const auto& [wpisany, zapisany] : prefiksy) {
    kw->SetPrefix(wpisany);
    EXPECT_EQ(kw->Query->FieldByName("Prefix")->GetAsInteger(), zapisany) << wpisany;
  }
  Nietypowy("1");
  kw->Nowy();  // the flag is read on every Inicjuj
  kw->SetPrefix(5);
  EXPECT_EQ(kw->Query->FieldByName("Prefix")->GetAsInteger(), 20);
  Nietypowy("0");
  kw->Nowy();
  kw->SetPrefix(5);
  EXPECT_EQ(kw->Query->FieldByName("Prefix")->GetAsInteger(), 21);
}

TEST_F(KodyWazone, StoredDodKontrolaStaysUntilGOrEChanges) {
  baza->ExecSQL("insert into KodWazony (KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                " values (5, 27, 'Wędliny', 5, 0, 21, 2)");
  auto kw = Element();
  kw->Wczytaj(5);
  const std::pair<int, int> czesci[] = {{5, 2}, {2, 1}, {1, 0}};
  for (const auto& [czescStala, g] : czesci) {
    // Shortening the fixed part narrows the G that is read, while the field keeps 21 (G 2 with the
    // extra check).
    kw->SetCzescStala(czescStala);
    EXPECT_EQ(kw->GetCyfryGrupy(), g) << czescStala;
    EXPECT_TRUE(kw->GetDodatkowaKontrola());
    EXPECT_EQ(kw->Query->FieldByName("DodKontrola")->GetAsInteger(), 21);
  }
  kw->SetDodatkowaKontrola(false);  // G read with CzescStala 1: 0
  EXPECT_EQ(kw->Query->FieldByName("DodKontrola")->GetAsInteger(), 0);
}

TEST_F(KodyWazone, InsertUpdateAndDeleteKeepPrefixesUniqueAndLogEveryChange) {
  auto pierwszy = Element();
  pierwszy->Nowy();
  pierwszy->SetNazwa("  Sery na wagę  ");
  const int id = pierwszy->Zapisz();
  EXPECT_EQ(Jedno("select Nazwa || '|' || Prefix || '|' || CzescStala || '|' || DodKontrola || '|' || "
                  "WartoscWKodzie || '|' || PrecyzjaWKodzie from KodWazony where KWId = " + IntToStr(id)),
            "Sery na wagę|21|4|1|0|3");
  EXPECT_EQ(Jedno("select Opis || '|' || Tabela || '|' || Id || '|' || Id2 from RejestrZmian where Kod = 151"),
            "21SSSSK?????K|8|" + IntToStr(id) + "|-1");

  auto drugi = Element();
  drugi->Nowy();
  drugi->SetNazwa("Drugi");
  // The error is caught by hand to look inside it: TekstDodatkowy names the id of the format that
  // already holds the prefix.
  try {
    drugi->Zapisz();
    FAIL() << "a second prefix 21 was saved";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2866);
    EXPECT_EQ(e.TekstDodatkowy, IntToStr(id));
  }
  // The refused save leaves neither a row nor a log entry behind.
  EXPECT_EQ(Jedno("select count(*) from KodWazony"), "1");
  EXPECT_EQ(Jedno("select count(*) from RejestrZmian where Kod = 151"), "1");

  drugi->SetPrefix(27);
  const int id2 = drugi->Zapisz();
  pierwszy->Wczytaj(id);  // its own prefix kept
  pierwszy->SetCzescStala(5);
  pierwszy->Zapisz();
  EXPECT_EQ(Jedno("select Opis from RejestrZmian where Kod = 153 and Id = " + IntToStr(id)), "21SSSSSK????K");
  drugi->Wczytaj(id2);
  drugi->SetPrefix(21);
  EXPECT_THROW(drugi->Zapisz(), ETRVWDError);
  EXPECT_EQ(Jedno("select Prefix from KodWazony where KWId = " + IntToStr(id2)), "27");

  UsunKodWazony(baza.get(), id2);
  EXPECT_EQ(Jedno("select count(*) from KodWazony"), "1");
  EXPECT_EQ(Jedno("select Tabela || '|' || Id from RejestrZmian where Kod = 152"), "8|" + IntToStr(id2));
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A commit that fails hands up its own error, not the clean-up's after it.
TEST_F(KodyWazone, ADeleteWhoseCommitFailsIsReportedAsItselfAndLeavesTheFormat) {
  auto kw = Element();
  kw->Nowy();
  kw->SetNazwa("Sery");
  const int id = kw->Zapisz();
  baza->ExecSQL("PRAGMA foreign_keys = ON");
  baza->ExecSQL("create temp table Rodzic (Id integer primary key)");
  // The foreign key is deferred, so a child row without a parent is accepted at first and rejected
  // at commit. The delete writes a log row, the trigger then adds such a child, and the failure
  // falls on the commit, not on an earlier statement.
  baza->ExecSQL("create temp table Dziecko (Id integer references Rodzic (Id) deferrable initially deferred)");
  baza->ExecSQLSkrypt(
      "create temp trigger PoUsunieciu after insert on main.RejestrZmian begin insert into Dziecko values (1); end");
  std::string blad;
  try {
    UsunKodWazony(baza.get(), id);
  } catch (const std::exception& e) {
    blad = e.what();
  }
  EXPECT_NE(blad.find("FOREIGN KEY"), std::string::npos) << blad;
  // SQLite keeps the transaction open after such a failed commit, so a rollback is needed for this
  // to hold and for the row to be back.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Jedno("select count(*) from KodWazony"), "1");
  baza->ExecSQL("drop trigger PoUsunieciu");
  baza->ExecSQL("PRAGMA foreign_keys = OFF");
}

}  // namespace
