// The inventory collector's machine settings and the unit names by id.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvinw.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mfile.h"
#include "qx7print/Mprband.h"
#include "stock/Dtrvlijm.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds to the shared fixture the registry key the collector's settings are read from.
class Inwentaryzator : public trvtest::WykazyDbTest {
protected:
  static void Klucz(TRegistry& reg) {
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // Passing true creates the key when it is missing. A failed ASSERT_TRUE leaves just this
    // helper, and the calling test goes on with the failure recorded.
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Inwentaryzator", true));
  }
};

// Klucz is not called here, so there is nothing to read: the merge setting stays at 2, import from
// file stays off and the parameter set is empty.
TEST_F(Inwentaryzator, WithoutTheKeyTheDefaultsStay) {
  auto inw = MakeDataModule<TDmTRVInwentaryzator>(nullptr, wykazy.get());
  inw->WczytajUstawienia(false);
  EXPECT_EQ(inw->Wykazy, wykazy.get());
  EXPECT_FALSE(inw->ImportZPliku);
  EXPECT_EQ(inw->ZbijacPozycje, 2);
  EXPECT_EQ(inw->Config->GetParams()->GetCount(), 0);
}

TEST_F(Inwentaryzator, MergeSettingAndImportFromFile) {
  const struct {
    int zapisane;
    // Values 0 to 2 are taken as stored. Anything outside, such as 7 or -1, becomes 2, the same as
    // the default.
    int wynik;
  } przypadki[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
  for (const auto& p : przypadki) {
    {
      TRegistry reg;
      Klucz(reg);
      reg.WriteInteger("ZbijacPozycje", p.zapisane);
      // Any number but 0 switches the import on, hence 3 and not 1.
      reg.WriteInteger("ImportZPliku", 3);
    }
    // A new module for each case, so that a value left by the case before cannot pass for the one
    // just read.
    auto inw = MakeDataModule<TDmTRVInwentaryzator>(nullptr, wykazy.get());
    inw->WczytajUstawienia(false);
    EXPECT_EQ(inw->ZbijacPozycje, p.wynik) << p.zapisane;
    EXPECT_TRUE(inw->ImportZPliku);
  }
  // Values of another type are ignored, and only the parameters are read
  // when asked for them alone.
  {
    TRegistry reg;
    Klucz(reg);
    reg.WriteString("ZbijacPozycje", "1");
    reg.WriteInteger("ImportZPliku", 0);
  }
  auto inw = MakeDataModule<TDmTRVInwentaryzator>(nullptr, wykazy.get());
  // The starting values differ from what a wrong read would leave: 0 is neither the default 2 nor
  // the stored "1", and true is the opposite of the stored 0.
  inw->ZbijacPozycje = 0;
  inw->ImportZPliku = true;
  inw->WczytajUstawienia(true);
  EXPECT_TRUE(inw->ImportZPliku);
  inw->WczytajUstawienia(false);
  EXPECT_EQ(inw->ZbijacPozycje, 0);
  EXPECT_FALSE(inw->ImportZPliku);
}

TEST_F(Inwentaryzator, UnitNamesByIdWithAMarkForMissingOnes) {
  // The spaces around kg are there to be trimmed in the result.
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0), (2, ' kg ', 3), (5, 'l', 1)");
  auto lista = MakeDataModule<TDmTRVListaJednostek>(nullptr, wykazy.get(), false);
  lista->Odswiez();
  const struct {
    const char* idy;
    const char* nazwy;
  } przypadki[] = {{"", ""}, {"  ", ""}, {"2", "kg"}, {"5;1", "szt;l"}, {"1;9;2", "szt;kg;?"}, {"x;-3", ""}};
  for (const auto& p : przypadki) EXPECT_EQ(NazwyJednostekZListyIdow(lista.get(), p.idy), p.nazwy) << p.idy;
}


// A collector driver with two parameters of configuration 301.
std::unique_ptr<TTRVSterownik> Kolektor(int typ, const char* nazwa, const char* kod) {
  auto s = std::make_unique<TTRVSterownik>(typ);
  s->Nazwa = nazwa;
  s->NazwaKodowa = kod;
  s->KontekstBiblioteki = 1;
  s->TRVDLLParametr = [](int konf, int nr, AnsiString& n, AnsiString&, AnsiString& d, AnsiString&, AnsiString&,
                         int&) {
    // Returning 0 ends the list of parameters, so numbers 0 and 1 are given for configuration 301
    // and nothing for any other.
    if (konf != 301 || nr > 1) return 0;
    n = nr == 0 ? "Port" : "Separator";
    d = nr == 0 ? "COM1" : ";";
    return 1;
  };
  return s;
}

TEST_F(Inwentaryzator, TheDriverIsFoundByItsDisplayNameAndItsValuesByItsCodeName) {
  // Has the same display name as the collector but another driver type, and stands first in the
  // list, so a search by name alone would pick it.
  auto obcy = Kolektor(4, "SKANER X", "SKANER_EDI");
  auto skaner = Kolektor(3, "SKANER X", "CIPHER");
  auto bezKodu = Kolektor(3, "Kolektor prosty", " ");
  // The list holds plain pointers, and the drivers stay owned by the unique_ptrs above. Both are
  // locals while wykazy belongs to the fixture, which is why the test resets inw and wykazy itself
  // at the end.
  TList lista;
  for (auto* s : {obcy.get(), skaner.get(), bezKodu.get()}) lista.Add(s);
  wykazy.reset();
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &lista, baza.get(), nullptr);
  {
    TRegistry reg;
    Klucz(reg);
    // The name is matched without regard to case or outer spaces, so this finds "SKANER X".
    reg.WriteString("TypUrzadzenia", " skaner x ");
    // Port is stored twice with different values to show which key was read: COM7 in the common
    // key, COM3 in the subkey named after the driver's code.
    reg.WriteString("Port", "COM7");
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Inwentaryzator\\CIPHER", true));
    reg.WriteString("Port", " COM3 ");
    reg.WriteInteger("Separator", 9);
  }
  auto inw = MakeDataModule<TDmTRVInwentaryzator>(nullptr, wykazy.get());
  inw->WczytajUstawienia(false);
  EXPECT_EQ(inw->Sterownik, skaner.get());
  EXPECT_EQ(inw->Config->GetTag(), 301);
  EXPECT_EQ(inw->Config->FindParam("Port")->GetValue(), "COM3");
  // A number is not a parameter's value: the driver's default stays.
  EXPECT_EQ(inw->Config->FindParam("Separator")->GetValue(), ";");

  {
    TRegistry reg;
    Klucz(reg);
    // Only the chosen name changes. This driver's code is blank, so there is no subkey for it, and
    // Port comes from the common key, where COM7 is still stored.
    reg.WriteString("TypUrzadzenia", "Kolektor prosty");
  }
  inw->WczytajUstawienia(false);
  EXPECT_EQ(inw->Sterownik, bezKodu.get());
  EXPECT_EQ(inw->Config->FindParam("Port")->GetValue(), "COM7");
  inw.reset();
  wykazy.reset();
}

TEST_F(Inwentaryzator, DeclaredDataSetsAndTheImportOrder) {
  auto inw = MakeDataModule<TDmTRVInwentaryzator>(nullptr, wykazy.get());
  EXPECT_EQ(inw->DSImport->GetFieldCount(), 13);
  EXPECT_EQ(inw->DSImport->GetField(12)->GetName(), "Towar");
  EXPECT_EQ(inw->DSStanyDokStan->GetName(), "Stan");
  EXPECT_TRUE(inw->PlikImp->GetReadOnly());
  EXPECT_EQ(inw->BLinia->GetFields()->GetCount(), 1);
  inw->DSImport->Open();
  auto wiersz = [&](int nr, const char* kod) {
    inw->DSImport->Append();
    inw->DSImportNrLinii->SetAsInteger(nr);
    inw->DSImportKod->SetAsString(kod);
  };
  wiersz(5, " 5900 ");
  // Remembers number 5 and code 5900 as the values that the rows added later are compared with.
  inw->DSImportCacheCurrentValue(inw->DSImport);
  const struct {
    int nr;
    const char* kod;
    bool kolejnoscKodow;
    int wynik;
  } przypadki[] = {{5, "5900", false, 1}, {4, "ABC", false, 0}, {6, "0001", false, 2}, {5, "5900", true, 1},
                   {9, "4000", true, 0},   {1, "6000", true, 2},  {7, "5900 ", true, 2}, {3, "ABC", true, 2}};
  for (const auto& p : przypadki) {
    wiersz(p.nr, p.kod);
    inw->KolejnoscKodow = p.kolejnoscKodow;
    EXPECT_EQ(inw->DSImportCompareCurrentValue(inw->DSImport), p.wynik) << p.nr << " " << p.kod;
  }
  // Codes compare without regard to letter case.
  wiersz(1, "zb-1");
  inw->DSImportCacheCurrentValue(inw->DSImport);
  // The codes are equal apart from case, so the line numbers decide: 2 after 1 gives 2, and the
  // same number below gives 1.
  wiersz(2, "ZB-1");
  inw->KolejnoscKodow = true;
  EXPECT_EQ(inw->DSImportCompareCurrentValue(inw->DSImport), 2);
  wiersz(1, "ZB-1");
  EXPECT_EQ(inw->DSImportCompareCurrentValue(inw->DSImport), 1);
}

}  // namespace
