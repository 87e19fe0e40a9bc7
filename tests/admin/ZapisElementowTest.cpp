// Every element class through its save on a database built from schema/:
// loaded with its columns filled and with its nullable columns NULL, saved
// unchanged by Zapisz and by its form's OK, nothing stored changes but the
// change-log entries the class writes for every save; a save whose
// transaction rolls back leaves the database as it was and the element as
// edited, so the retry writes the change.
#include "admin/Dtrvkraj.h"
#include "admin/Dtrvwal.h"
#include "context/Dwykazy.h"
#include "devices/Dtrvkasa.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvform.h"
#include "goods/barcodes/Dtrvkw.h"
#include "goods/classification/Dtrvkatg.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvmag.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/PrawaUzytkownika.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/ZrzutBazy.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

struct TKlasa {
  const char* nazwa;
  // The rows the class is loaded from, each id once with its columns filled
  // and once with the nullable ones NULL.
  std::string dane;
  std::vector<int> idy;
  std::function<TDmTRVElement*(TDmTRVWDWykazy*)> utworz;
  // The change-log codes the class writes for every save.
  std::set<int> logZawsze;
  // The table and key of the record, for the change the retry writes.
  const char* tabela;
  const char* poleId;
  // Records whose form asks once more before it saves ("Czy na pewno ...").
  std::set<int> pytaDwaRazy = {};
  // Tables whose stamps the class moves for every save.
  std::set<std::string> stemple = {};
};

template <class T>
std::function<TDmTRVElement*(TDmTRVWDWykazy*)> Klasa() {
  return [](TDmTRVWDWykazy* w) -> TDmTRVElement* { return CreateDataModule<T>(nullptr, w); };
}

const std::vector<TKlasa>& Klasy() {
  static const std::vector<TKlasa> klasy = {
      {"Jednostka", "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', -2), (2, 'kg', NULL)", {1, 2},
       Klasa<TDmTRVJednostka>(), {143}, "JM", "JMId"},
      {"Waluta",
       "insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny) values"
       " (1, 'USD', 'Dolar amerykański', 3.95, 3.9, 0.01, 0.02, 2, 1),"
       " (2, 'EUR', 'Euro', NULL, NULL, NULL, NULL, 0, 1),"
       " (3, 'PLN', 'Złoty', NULL, NULL, NULL, NULL, 1, 1)",
       {1, 2, 3}, Klasa<TDmTRVWaluta>(), {188}, "Waluta", "WalId"},
      {"Urzadzenie",
       "insert into Magazyn (MagId, Nazwa) values (1, 'Sklep przy Rynku');"
       "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko) values"
       " (1, 1, 3, 'Kasa przy wejściu', 1, 'BRAK', 1, 'KASA-99'), (2, 1, 0, NULL, 2, NULL, 1, NULL);"
       "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (1, 'KolejnoscStawek0', '2300')",
       {1, 2}, Klasa<TDmTRVKasa>(), {}, "Kasa", "KasaId", {2}},
      {"Kraj",
       "insert into Waluta (WalId, Kod, Nazwa) values (1, 'EUR', 'Euro');"
       "insert into Kraj (KrajId, WalId, Kod, Nazwa) values (1, 1, 'DE', 'Niemcy')",
       {1}, Klasa<TDmTRVKraj>(), {166}, "Kraj", "KrajId"},
      {"Magazyn", "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep przy Rynku')", {1, 2},
       Klasa<TDmTRVMagazyn>(), {123}, "Magazyn", "MagId"},
      {"KodWazony",
       "insert into KodWazony (KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie) values"
       " (1, 21, 'Wagowe', 5, 0, 0, 3), (2, NULL, 'Puste', NULL, NULL, NULL, NULL)",
       {1, 2}, Klasa<TDmTRVKodWazony>(), {153}, "KodWazony", "KWId", {}, {"Konfig"}},
      {"Kategoria",
       "insert into Kategoria (KatId, Nazwa) values (1, 'Napoje'), (2, 'Soki');"
       "insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 1, 'Format', ''), (1012, 1, 'ParRozmiar', '-1')",
       {1, 2}, Klasa<TDmTRVKategoria>(), {183}, "Kategoria", "KatId", {}, {"Konfig"}},
  };
  return klasy;
}

class ZapisElementow : public BazaWykazowTest, public ::testing::WithParamInterface<TKlasa> {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    plik = (tmp.Path() / "trv.db").string();
    baza->ExecSQLSkrypt(GetParam().dane);
    std::vector<int> prawa;
    for (int i = 1; i <= 300; ++i) prawa.push_back(i);
    Prawa(prawa);
    UtworzWykazy();
  }
  void TearDown() override {
    element.reset();
    BazaWykazowTest::TearDown();
  }
  TDmTRVElement* Wczytany(int id) {
    element.reset(GetParam().utworz(wykazy.get()));
    element->Wczytaj(id);
    return element.get();
  }
  // Everything stored but the change-log entries of every save.
  TZrzutBazy Zrzut() {
    TZrzutBazy z = ZrzutBazy(plik, GetParam().stemple);
    std::vector<std::string> rejestr;
    for (const std::string& w : z["RejestrZmian"]) {
      // rowid|RzId|Kod|...
      const std::size_t a = w.find('|', w.find('|') + 1) + 1;
      const int kod = std::stoi(w.substr(a, w.find('|', a) - a));
      if (!GetParam().logZawsze.count(kod)) rejestr.push_back(w);
    }
    z["RejestrZmian"] = rejestr;
    return z;
  }
  std::string Nazwa(int id) {
    return Jedno(std::string("select coalesce(Nazwa, 'NULL') from ") + GetParam().tabela + " where " +
                 GetParam().poleId + " = " + std::to_string(id));
  }
  struct Usun {
    void operator()(TDmTRVElement* e) const { FreeDataModule(e); }
  };
  std::unique_ptr<TDmTRVElement, Usun> element;
  std::string plik;
};

TEST_P(ZapisElementow, AnUnchangedSaveChangesNothingStored) {
  for (int id : GetParam().idy) {
    SCOPED_TRACE(id);
    const TZrzutBazy przed = Zrzut();
    Wczytany(id)->Zapisz();
    EXPECT_EQ(RoznicaZrzutow(przed, Zrzut()), "") << "Zapisz";
    Wczytany(id);
    NaNastepnymOknie<TFmTRVFormularzElementu>(script, [this, id](TFmTRVFormularzElementu* fm) {
      Application->ProcessMessages();
      script.AnswerBox(IDYES);
      if (GetParam().pytaDwaRazy.count(id)) script.AnswerBox(IDYES);
      PressKey(fm, VK_F2);
      EXPECT_EQ(fm->GetModalResult(), mrOk);
      if (fm->GetModalResult() == mrNone) fm->SetModalResult(mrCancel);
    });
    EXPECT_TRUE(element->Edytuj());
    for (const ShownException& b : TakeExceptions())
      ADD_FAILURE() << b.code << " " << b.message << " " << b.description;
    EXPECT_EQ(RoznicaZrzutow(przed, Zrzut()), "") << "OK";
  }
}

TEST_P(ZapisElementow, ARolledBackSaveIsWrittenByTheRetry) {
  const int id = GetParam().idy.front();
  TDmTRVElement* e = Wczytany(id);
  e->Query->FieldByName("Nazwa")->SetAsString("Zmieniona");
  const TZrzutBazy przed = ZrzutBazy(plik);
  baza->StartTransakcji();
  e->Zapisz();
  baza->WycofTransakcji();
  EXPECT_EQ(RoznicaZrzutow(przed, ZrzutBazy(plik)), "");
  EXPECT_TRUE(e->CzyDoZapisu());
  e->Zapisz();
  EXPECT_EQ(Nazwa(id), "Zmieniona");
  EXPECT_FALSE(e->CzyDoZapisu());
}

INSTANTIATE_TEST_SUITE_P(KazdaKlasa, ZapisElementow, ::testing::ValuesIn(Klasy()),
                         [](const ::testing::TestParamInfo<TKlasa>& i) { return std::string(i.param.nazwa); });

}  // namespace
