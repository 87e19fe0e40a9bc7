// The assortment list on a database built from schema/, and the
// process-wide values that the context object resets and frees.
#include "context/Dwykazy.h"
#include "goods/Dtrvlias.h"
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

class Asortymenty : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(Asortymenty, RowsCarryTheirParentLink) {
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, ' Soki '), (3, 'Alkohole')");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1'),"
                " (1052, 3, 'INNY', '1'), (1051, 3, 'TREE_PARENT', '1')");
  auto lista = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), false);
  lista->UstawSortowanie("Nazwa");
  lista->Odswiez();
  ASSERT_EQ(lista->GetIlosc(), 3);
  const struct {
    int asId;
    const char* nazwa;
    bool zRodzicem;
  } wiersze[] = {{2, "Soki", true}, {3, "Alkohole", false}, {1, "Napoje", false}};
  for (int i = 0; i < 3; ++i) {
    lista->UstawIndeks(i);
    EXPECT_EQ(lista->GetId(), wiersze[i].asId) << i;
    EXPECT_EQ(lista->GetNazwa(), wiersze[i].nazwa) << i;
    TMField* rodzic = lista->Query->FieldByName("RodzicAsId");
    EXPECT_EQ(!rodzic->GetIsNull(), wiersze[i].zRodzicem) << i;
    if (wiersze[i].zRodzicem) {
      EXPECT_EQ(rodzic->GetAsString(), "1");
    }
  }
  lista->UstawSortowanie("AsId");
  lista->UstawRosnaco(false);
  lista->Odswiez();
  lista->UstawIndeks(0);
  EXPECT_EQ(lista->GetId(), 3);
  AnsiString pole = "RodzicAsId";
  EXPECT_FALSE(lista->CzyPoleSortowania(pole));
}

TEST_F(Asortymenty, TheContextForgetsAndFreesTheSharedValues) {
  WspolnaListaAsortymentow = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), true).release();
  SprawdzonyDomyslnyAsortyment = 5;
  // Freed with the context (the sanitizer run sees a leak otherwise).
  wykazy.reset();
  EXPECT_EQ(WspolnaListaAsortymentow, nullptr);
  EXPECT_EQ(SprawdzonyDomyslnyAsortyment, 5);
  // A new context forgets the verified default.
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  EXPECT_EQ(WspolnaListaAsortymentow, nullptr);
  EXPECT_EQ(SprawdzonyDomyslnyAsortyment, -1);
}

}  // namespace
