// The EDI type codes and the per-type EDI settings of configuration
// "TypyDokEDI".
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/edi/Utrvtedi.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

namespace {

TEST(KodTypuEDI, CodesAndDescriptions) {
  const struct {
    int typ;
    const char* kod;
    const char* opis;
  } przypadki[] = {{0, "PZ", "PZ"},
                   {3, "ROZB", "rozbieżność z dostawy"},
                   {20, "FW_KOR", "faktura korygująca dla odbiorcy"},
                   {33, "HZC_PROMOCJA", "wpis HZC: tymczasowa zmiana cen (promocja)"},
                   {34, "FW_WE", "faktura własna"},
                   {36, "CENNIK_DOST", "cennik dostawcy"},
                   {37, "", ""},
                   {255, "", ""}};
  for (const auto& p : przypadki) {
    EXPECT_EQ(KodTypuEDI(static_cast<std::uint8_t>(p.typ), false), p.kod) << p.typ;
    EXPECT_EQ(KodTypuEDI(static_cast<std::uint8_t>(p.typ), true), p.opis) << p.typ;
  }
  std::uint8_t cel = 0;
  EXPECT_FALSE(TypEDIDlaImportu(20, cel));
  EXPECT_EQ(cel, 19);
  EXPECT_TRUE(TypEDIDlaImportu(21, cel));
  EXPECT_EQ(cel, 21);
}

TEST(UstawieniaTypowDokEDI, SeventyTwoParametersWithTheirDefaults) {
  TTRVUstawieniaTypowDokEDI u;
  TMCfgParams* p = u.Ustawienia->GetParams();
  ASSERT_EQ(p->GetCount(), 72);
  EXPECT_EQ(p->GetParams(0)->GetName(), "PZ_AutoEksportEDI");
  EXPECT_EQ(p->GetParams(0)->GetValue(), "0");
  EXPECT_EQ(p->GetParams(1)->GetName(), "PZ_ImportEDIJako");
  EXPECT_EQ(p->GetParams(1)->GetValue(), "PZ");
  EXPECT_EQ(p->GetParams(71)->GetName(), "CENNIK_DOST_ImportEDIJako");
  EXPECT_EQ(u.Ustawienia->FindParam("FW_KOR_ImportEDIJako")->GetValue(), "FW");
  EXPECT_EQ(u.Ustawienia->FindParam("HZC_ZMIANA_AutoEksportEDI"), nullptr);
  EXPECT_EQ(u.Ustawienia->FindParam("HZC_PROMOCJA_ImportEDIJako")->GetValue(), "HZC_PROMOCJA");
}

class UstawieniaEDI : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  void Konfig(const std::string& nazwa, const std::string& wartosc) {
    baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('TypyDokEDI', '" + nazwa + "', '" +
                  wartosc + "')");
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(UstawieniaEDI, StoredValuesReplaceKnownNamesOnly) {
  Konfig("WZ_AutoEksportEDI", "1");
  Konfig("fw_kor_importedijako", "FW_KOR");
  Konfig("Obcy_Parametr", "x");
  TTRVUstawieniaTypowDokEDI u;
  u.Wczytaj(wykazy.get());
  EXPECT_EQ(u.Ustawienia->GetParams()->GetCount(), 72);
  EXPECT_EQ(u.Ustawienia->FindParam("WZ_AutoEksportEDI")->GetValue(), "1");
  EXPECT_EQ(u.Ustawienia->FindParam("FW_KOR_ImportEDIJako")->GetValue(), "FW_KOR");
  EXPECT_EQ(u.Ustawienia->FindParam("PZ_AutoEksportEDI")->GetValue(), "0");
  EXPECT_EQ(u.Ustawienia->FindParam("Obcy_Parametr"), nullptr);
}

TEST_F(UstawieniaEDI, DatabaseErrorsPassOn) {
  baza->ExecSQL("drop table Konfig");
  TTRVUstawieniaTypowDokEDI u;
  EXPECT_ANY_THROW(u.Wczytaj(wykazy.get()));
}

}  // namespace
