// The device list: tills only for operation 0, by the active flag, in the
// order of the number (then the id) or the name.
#include "context/Dwykazy.h"
#include "devices/Dtrvlika.h"
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

class ListaKas : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    baza->ExecSQL("insert into Kasa (KasaId, Numer, Nazwa, Rodzaj, Aktywny) values "
                  "(1, 2, 'Kasa B', 1, 1), (2, 1, 'Kasa A', 1, 1), (3, 2, 'Kasa C', 1, 1), (4, 5, 'Kasa stara', 1, 0),"
                  "(5, 1, 'Waga', 2, 1), (6, 3, 'Drukarka fiskalna', 3, 1)");
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(ListaKas, OperationZeroListsTillsByTheActiveFilterAndTheSortKey) {
  const struct {
    std::uint8_t filtr;
    const char* sortowanie;
    bool rosnaco;
    std::vector<int> idy;
  } przypadki[] = {
      {0, "Numer", true, {2, 1, 3}},   {0, "NUMER", false, {1, 3, 2}}, {1, "Numer", true, {4}},
      {2, "Numer", true, {2, 1, 3, 4}}, {0, "Nazwa", true, {2, 1, 3}},  {0, "", true, {1, 2, 3}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.filtr) + p.sortowanie);
    auto lista = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), 0);
    lista->FiltrAktywnych = p.filtr;
    lista->UstawSortowanie(p.sortowanie);
    lista->UstawRosnaco(p.rosnaco);
    lista->Odswiez();
    std::vector<int> idy;
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      idy.push_back(lista->GetId());
      EXPECT_EQ(lista->GetRodzaj(), 1);
    }
    EXPECT_EQ(idy, p.idy);
  }
  auto lista = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), 0);
  lista->UstawSortowanie("Numer");
  lista->Odswiez();
  AnsiString opis;
  lista->GetOpis(opis);
  EXPECT_EQ(opis, "(1) Kasa A");
  EXPECT_EQ(lista->Query->FieldByName("Nazwa")->GetAsString(), "Kasa A");
}

TEST_F(ListaKas, TheKindsShownFollowTheOperationAndMayBeNarrowed) {
  const struct {
    std::uint8_t operacja;
    std::set<int> rodzaje;
    std::vector<int> idy;
  } przypadki[] = {
      {0, {}, {1, 2, 3}}, {3, {}, {6}}, {4, {}, {1, 2, 3, 6}}, {4, {3}, {6}}, {3, {1}, {1, 2, 3}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.operacja));
    auto lista = MakeDataModule<TDmTRVListaKas>(nullptr, nullptr, nullptr, nullptr, p.operacja, wykazy.get());
    EXPECT_TRUE(lista->ZmianaFiltruAktywnych);
    if (!p.rodzaje.empty()) lista->Rodzaje = p.rodzaje;
    lista->Odswiez();
    std::vector<int> idy;
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      idy.push_back(lista->GetId());
    }
    std::sort(idy.begin(), idy.end());
    EXPECT_EQ(idy, p.idy);
  }
}

}  // namespace
