// The device element: its fields and defaults, VAT-rate positions, driver,
// change set, saving with its change log, deletion and restoration.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvkasa.h"
#include "devices/Utrvurz.h"
#include "devices/Utrvstzw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "tests/support/ZrzutBazy.h"
#include "trvdb/Sqlconn.h"
#include "vcl/core/SysUtils.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds one active till, id 4, and a driver list that starts empty. Tests add drivers and rows
// first and then load the device, since loading is what reads them.
class Kasa : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    Sql("insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko)"
        " values (4, 2, 3, 'Kasa przy wejściu', 1, 'ELZAB_K', 1, 'KASA1')");
    UtworzWykazy();
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  // The module gets the address of the driver list, not a copy made by the test, so a driver put
  // in later by Dodaj is found without building the module again.
  void UtworzWykazy() {
    wykazy.reset();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &sterowniki, baza.get(), nullptr);
  }
  void Sql(const std::string& sql) {
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql);
  }
  std::string Jeden(const std::string& sql) { return trvtest::Jedno(*baza, sql); }
  // Takes the part of the query after "from", so a where clause can follow the table name.
  int Ile(const std::string& sql) { return std::stoi(Jeden("select count(*) from " + sql)); }
  std::string Log(int kod) { return Jeden("select Opis from RejestrZmian where Kod = " + std::to_string(kod)); }
  TDataModulePtr<TDmTRVKasa> Nowa() { return MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get()); }
  TDataModulePtr<TDmTRVKasa> Wczytana(int id) {
    auto k = Nowa();
    k->Wczytaj(id);
    return k;
  }
  // A driver of that kind and code, with a 101 parameter "Port".
  TTRVSterownik* Dodaj(int typ, const char* kod) {
    auto s = std::make_unique<TTRVSterownik>(typ);
    s->NazwaKodowa = kod;
    s->Nazwa = kod;
    s->KontekstBiblioteki = 1;
    s->TRVDLLParametr = [](int konf, int nr, AnsiString& nazwa, AnsiString&, AnsiString& domyslna, AnsiString&,
                           AnsiString&, int&) {
      // One parameter, number 0 of configuration 101. The 0 returned for number 1 tells the reader
      // that the list has ended.
      if (konf != 101 || nr > 0) return 0;
      nazwa = "Port";
      domyslna = "COM1";
      return 1;
    };
    // The list keeps the plain pointer while posiadane owns the driver. Moving the unique_ptr, or
    // growing the vector, does not move the driver itself, so the pointer stays good.
    sterowniki.Add(s.get());
    posiadane.push_back(std::move(s));
    return posiadane.back().get();
  }
  TList sterowniki;
  std::vector<std::unique_ptr<TTRVSterownik>> posiadane;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(Kasa, LoadsByIdAndDescribesItself) {
  auto k = Wczytana(4);
  EXPECT_EQ(k->GetId(), 4);
  EXPECT_EQ(k->GetNumer(), 3);
  EXPECT_EQ(k->GetOpis(), "(3) Kasa przy wejściu");
  try {
    k->Wczytaj(5);
    FAIL() << "no device 5";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2001);
  }
  // A failed load does not leave the device read before in place: the element counts as new,
  // although device 4 had been loaded into it.
  EXPECT_TRUE(k->CzyNowy());
}

TEST_F(Kasa, AShopsCopyIsReadWithoutParametersOrAssortments) {
  // The copy has the id 4 within shop 2, the same as the local till. The parameter and assortment
  // rows below belong to the local till and would show up if the two were mixed.
  Sql("insert into SklepKasa (SklepId, SklepKasaId, Numer, Nazwa) values (2, 4, 12, 'Kasa sklepu w Radomiu')");
  Sql("insert into KasPar values (4, 'Port', 'COM2')");
  Sql("insert into Przydzial values (4, 12)");
  auto k = Nowa();
  k->WczytajKopie(2, 4, false);
  EXPECT_EQ(k->GetOpis(), "(12) Kasa sklepu w Radomiu");
  EXPECT_EQ(k->CfgKasPar->GetParams()->GetCount(), 0);
  EXPECT_TRUE(k->Przydzialy.empty());
}

TEST_F(Kasa, ANewDeviceHasTheDefaults) {
  // Parameter 28 supplies the warehouse of a new device.
  wykazy->GetParam(28, true)->SetValue("7");
  auto k = Nowa();
  EXPECT_TRUE(k->GetAktywny());
  EXPECT_EQ(k->GetMagId(), 7);
  EXPECT_EQ(k->GetNumer(), 0);
  EXPECT_EQ(k->GetRodzaj(), 1);
  EXPECT_EQ(k->GetTyp(), "");
  EXPECT_EQ(k->GetStanowisko(), baza->GetNazwaStanowiska());
  EXPECT_FALSE(k->GetStanowisko().empty());

  const struct {
    int podany, zapisany;
  } rodzaje[] = {{0, 1}, {9, 6}, {-3, 1}, {3, 3}};
  for (const auto& r : rodzaje) {
    k->UstawRodzaj(r.podany);
    EXPECT_EQ(k->GetRodzaj(), r.zapisany) << r.podany;
  }
  k->UstawNumer(-5);
  EXPECT_EQ(k->GetNumer(), 0);
  k->UstawNazwe("  Waga na stoisku mięsnym ");
  EXPECT_EQ(k->GetNazwa(), "Waga na stoisku mięsnym");
  // A workstation name is trimmed and put in capitals, while the device name above is trimmed
  // only.
  k->UstawStanowisko(" kasa2 ");
  EXPECT_EQ(k->GetStanowisko(), "KASA2");
  // The check ignores case and outer spaces. The last argument decides what a mismatch does: false
  // returns false, true raises 2899 with the name asked for.
  EXPECT_TRUE(SprawdzStanowiskoUrzadzenia(wykazy.get(), " " + LowerCase(baza->GetNazwaStanowiska()), true));
  EXPECT_FALSE(SprawdzStanowiskoUrzadzenia(wykazy.get(), "KASA2", false));
  try {
    SprawdzStanowiskoUrzadzenia(wykazy.get(), "KASA2", true);
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2899);
    EXPECT_EQ(e.TekstDodatkowy, "KASA2");
  }
}

TEST_F(Kasa, VatRatePositionsAndTheRateSymbol) {
  // Values out of range are corrected as they are read: 20000 gives 10000 and -7 gives -1.
  // Position 7 has no row and gives -1 as well.
  Sql("insert into KasPar values (4, 'KolejnoscStawek4', '20000'), (4, 'KolejnoscStawek5', '-7'),"
      " (4, 'KolejnoscStawek6', '800')");
  auto k = Wczytana(4);
  EXPECT_EQ(k->GetStawkeKolejnosci(4), 10000);
  EXPECT_EQ(k->GetStawkeKolejnosci(5), -1);
  EXPECT_EQ(k->GetStawkeKolejnosci(6), 800);
  EXPECT_EQ(k->GetStawkeKolejnosci(7), -1);
  EXPECT_TRUE(k->CzyStawkaAktywna(6));
  EXPECT_FALSE(k->CzyPozycjaKolejnosciStawek(30));

  // None of these five calls may count as a change: 30 and -1 are no valid positions, 7 is not
  // switched on yet, 6 already has 800, and switching off a symbol that was never stored must not
  // create its parameter.
  k->UstawStawkeKolejnosci(30, 500);
  k->UstawPozycjeKolejnosciStawek(-1, true);
  k->UstawStawkeKolejnosci(7, 500);
  k->UstawStawkeKolejnosci(6, 800);
  k->UstawDodawacSymbolStawki(false);
  EXPECT_EQ(k->CfgKasPar->FindParam("DrukFiskDodawacSymbolStawki"), nullptr);
  EXPECT_FALSE(k->ZmienioneParametryKasy);
  EXPECT_FALSE(k->CzyPozycjaKolejnosciStawek(7));
  EXPECT_EQ(k->GetZmiany(), 0);

  // A position has to be switched on before it takes a value. It starts at -1, and the 2300 set
  // below is then accepted, unlike the 500 before.
  k->UstawPozycjeKolejnosciStawek(7, true);
  EXPECT_EQ(k->GetStawkeKolejnosci(7), -1);
  EXPECT_TRUE(k->ZmienioneParametryKasy);
  k->UstawStawkeKolejnosci(7, 2300);
  k->UstawPozycjeKolejnosciStawek(4, false);
  k->UstawDodawacSymbolStawki(true);
  EXPECT_TRUE(k->GetDodawacSymbolStawki());
  // GetZmiany returns a set of bits, one for each zk constant, so a single kind of change equals 1
  // shifted by its constant.
  EXPECT_EQ(k->GetZmiany(), 1u << zkParametryKasy);
  k->Zapisz();
  // Position 4 was switched off and its row is gone. Position 5 keeps the stored -7: the
  // correction to -1 applies to reading and is not written back.
  EXPECT_EQ(Jeden("select group_concat(ParNazwa || '=' || ParWartosc, ';') from"
                  " (select * from KasPar where KasaId = 4 order by ParNazwa collate binary)"),
            "DrukFiskDodawacSymbolStawki=1;KolejnoscStawek5=-7;KolejnoscStawek6=800;KolejnoscStawek7=2300");
  // The description starts with a letter for what changed, here V for the device's own parameters.
  // The tests below show A for assortments, P for driver parameters and O for the name.
  EXPECT_EQ(Log(504), "V Kasa nr 3, typ 'ELZAB_K', mag 2, stan 'KASA1'");
}

TEST_F(Kasa, AssortmentsInAnotherOrderAreAChange) {
  // Read in the ids' order on either engine, whatever order the rows were
  // written in.
  Sql("insert into Przydzial values (4, 12), (4, 5)");
  auto k = Wczytana(4);
  EXPECT_EQ(k->Przydzialy, (std::vector<int>{5, 12}));
  EXPECT_EQ(k->GetZmiany(), 0);
  // The same two ids in another order. The lists are compared item by item, so this is a change
  // even though the stored rows come out the same.
  k->Przydzialy = {12, 5};
  EXPECT_EQ(k->GetZmiany(), 1u << zkPrzydzialy);
  k->Zapisz();
  EXPECT_EQ(Jeden("select count(*) from Przydzial where KasaId = 4 and AsId in (5, 12)"), "2");
  EXPECT_EQ(Log(504), "A Kasa nr 3, typ 'ELZAB_K', mag 2, stan 'KASA1'");
}

TEST_F(Kasa, ANewTillIsLoggedWithItsDescriptionAndPriceLevel) {
  Dodaj(1, "X");
  auto k = Nowa();
  k->UstawNumer(5);
  // The code is found without regard to case, and the driver's own spelling, X, is what gets
  // stored.
  k->UstawTyp("x");
  k->UstawMagId(1);
  k->UstawStanowisko("k");
  k->UstawNazwe("Kasa 3");
  k->CfgKasPar->DodajParametr("PoziomCen", "1", 0);
  // Choosing the driver must have filled in its parameters, or the save would have no Port=COM1 to
  // write.
  ASSERT_NE(k->CfgWlasne->FindParam("Port"), nullptr);
  // A new device gets its id from the save. It writes entry 501 for the device and 505 for the
  // price level, where 1 is "hurt".
  const int id = k->Zapisz();
  EXPECT_EQ(Log(501), "Kasa nr 5, typ 'X', mag 1, stan 'K'");
  EXPECT_EQ(Log(505), "hurt");
  EXPECT_EQ(Jeden("select Typ || '/' || Stanowisko || '/' || Aktywny from Kasa where KasaId = " + std::to_string(id)),
            "X/K/1");
  // Saved again without reloading: the same row, nothing more in the log.
  const int wpisy = Ile("RejestrZmian");
  EXPECT_EQ(k->Zapisz(), id);
  EXPECT_EQ(Ile("RejestrZmian"), wpisy);
  EXPECT_EQ(Ile("Kasa"), 2);
  EXPECT_EQ(Jeden("select group_concat(ParNazwa || '=' || ParWartosc, ';') from (select * from KasPar"
                  " where KasaId = " + std::to_string(id) + " order by ParNazwa collate binary)"),
            "Port=COM1;PoziomCen=1");
  EXPECT_EQ(Ile("Konfig where ParNazwa = 'Parametry'"), 1);

  const struct {
    int poziom;
    const char* tekst;
  } poziomy[] = {{0, "det"}, {2, "noc"}, {3, "dod"}, {9, "det"}};
  for (const auto& p : poziomy) {
    RejestrujZmianePoziomuCen(wykazy.get(), id, p.poziom);
    EXPECT_EQ(Jeden("select Opis from RejestrZmian where Kod = 505 order by RzId desc limit 1"), p.tekst);
  }
}

TEST_F(Kasa, ADriverParameterChangeRewritesOnlyTheOwnedRows) {
  Dodaj(1, "ELZAB_K");
  // Rows with other purposes stand among the parameters. STANKASY differs from the STAN_KASY_ rows
  // only by its missing underscores, so a loose pattern would confuse them.
  Sql("insert into KasPar values (4, 'Port', 'COM2'), (4, 'PoziomCen', '0'), (4, '_Z000123', 'W;E'),"
      " (4, '_P000123_Plik', 'a.txt'), (4, 'STAN_KASY_1', 'otwarta'), (4, 'ZAMKNIJ_ZMIANE_FISKALNA', '1'),"
      " (4, 'WYKONAJ_RAPORT_OKRESOWY', '1'), (4, 'STANKASY', 'x')");
  auto k = Wczytana(4);
  // Eight rows are stored but three are taken as parameters: Port, PoziomCen and STANKASY. The
  // other five must still come through the save untouched, as the list below checks.
  EXPECT_EQ(k->CfgKasPar->GetParams()->GetCount(), 3);
  EXPECT_EQ(k->CfgWlasne->FindParam("Port")->GetValue(), "COM2");
  EXPECT_EQ(k->GetZmiany(), 0);
  k->CfgWlasne->FindParam("Port")->SetAsString("COM3");
  EXPECT_EQ(k->GetZmiany(), 1u << zkParametrySterownika);
  k->Zapisz();
  // rfind with position 0 tests the start of the text alone, here the letter P for driver
  // parameters.
  EXPECT_EQ(Jeden("select Opis from RejestrZmian where Kod = 504").rfind("P Kasa nr ", 0), 0u);
  EXPECT_EQ(Jeden("select group_concat(ParNazwa || '=' || ParWartosc, ';') from"
                  " (select * from KasPar where KasaId = 4 order by ParNazwa collate binary)"),
            "Port=COM3;PoziomCen=0;STANKASY=x;STAN_KASY_1=otwarta;WYKONAJ_RAPORT_OKRESOWY=1;"
            "ZAMKNIJ_ZMIANE_FISKALNA=1;_P000123_Plik=a.txt;_Z000123=W;E");
  // The save logs the price level too, although PoziomCen was not touched. Level 0 is "det".
  EXPECT_EQ(Log(505), "det");
}

// A parameter changed by the user writes its own row only: the others,
// which another program may have set, are not written again.
TEST_F(Kasa, AParameterChangeWritesOnlyItsRow) {
  Dodaj(1, "ELZAB_K");
  Sql("insert into KasPar values (4, 'Port', 'COM2'), (4, 'PoziomCen', '0'), (4, 'DrukFiskDodawacSymbolStawki', '0')");
  Sql("create table ZapisKasPar (Opis text)");
  // The triggers note every write to the table: D for an insert, P for an update, U for a delete.
  // Comparing the rows alone would not tell an update of one row from rewriting them all with the
  // same values.
  Sql("create trigger ZapisKasParD after insert on KasPar begin insert into ZapisKasPar values ('D ' || new.ParNazwa); end");
  Sql("create trigger ZapisKasParP after update on KasPar begin insert into ZapisKasPar values ('P ' || new.ParNazwa); end");
  Sql("create trigger ZapisKasParU after delete on KasPar begin insert into ZapisKasPar values ('U ' || old.ParNazwa); end");
  auto k = Wczytana(4);
  k->UstawDodawacSymbolStawki(true);
  k->Zapisz();
  // One update and nothing else: Port and PoziomCen were neither updated nor deleted and inserted
  // again.
  EXPECT_EQ(Jeden("select group_concat(Opis, ';') from ZapisKasPar"), "P DrukFiskDodawacSymbolStawki");
  EXPECT_EQ(Jeden("select group_concat(ParNazwa || '=' || ParWartosc, ';') from"
                  " (select * from KasPar where KasaId = 4 order by ParNazwa collate binary)"),
            "DrukFiskDodawacSymbolStawki=1;Port=COM2;PoziomCen=0");
}

// A stored parameter whose name the configuration cannot take (written by a
// driver or the till server) does not stop the device loading; it is kept
// as stored through a save.
TEST_F(Kasa, AParameterNameTheConfigurationCannotTakeIsKept) {
  Dodaj(1, "ELZAB_K");
  // The space in "Port COM", and the leading digit, space and slash in "1 baud/s", make names the
  // configuration does not take as they are. Port is an ordinary one, to show that it still loads
  // beside them.
  Sql("insert into KasPar values (4, 'Port COM', 'COM5'), (4, 'Port', 'COM2'), (4, '1 baud/s', '9600')");
  auto k = Wczytana(4);
  EXPECT_EQ(k->GetNumer(), 3);
  EXPECT_EQ(k->CfgWlasne->FindParam("Port")->GetValue(), "COM2");
  // Shown after the driver's own, in name order, as rows no driver is given and no change counts.
  std::string pokazane;
  for (int i = 0; i < k->CfgWlasne->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = k->CfgWlasne->GetParams()->GetParams(i);
    // The stored name is read from the title, as the parameter cannot bear it as its own name.
    if (k->CzyParametrObcy(p)) pokazane += (pokazane.empty() ? "" : ";") + p->GetTitle() + "=" + p->GetValue();
  }
  EXPECT_EQ(pokazane, "1 baud/s=9600;Port COM=COM5");
  EXPECT_EQ(k->GetZmiany(), 0u);
  {
    // The device object handed to a driver has its own configuration. Each parameter in it is
    // looked up by name in CfgWlasne and must not be one of the foreign rows.
    TTRVUrzadzenie u(k.get(), nullptr, "", nullptr);
    for (int i = 0; i < u.Konfiguracja->GetParams()->GetCount(); ++i)
      EXPECT_FALSE(k->CzyParametrObcy(k->CfgWlasne->FindParam(u.Konfiguracja->GetParams()->GetParams(i)->GetName())))
          << u.Konfiguracja->GetParams()->GetParams(i)->GetName();
    EXPECT_EQ(u.Konfiguracja->FindParam("Port")->GetValue(), "COM2");
  }
  k->CfgWlasne->FindParam("Port")->SetAsString("COM3");
  // Changing Port makes the save write driver parameters, which is when the foreign rows could be
  // lost.
  k->Zapisz();
  EXPECT_EQ(Jeden("select group_concat(ParNazwa || '=' || ParWartosc, ';') from"
                  " (select * from KasPar where KasaId = 4 order by ParNazwa collate binary)"),
            "1 baud/s=9600;Port=COM3;Port COM=COM5");
}

TEST_F(Kasa, AStoredCodeWithoutItsDriverIsKept) {
  // No driver list at all, as in every program.
  wykazy.reset();
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  Sql("insert into KasPar values (4, 'Port', 'COM2')");
  auto k = Wczytana(4);
  EXPECT_EQ(k->GetTyp(), "ELZAB_K");
  // With true a missing driver gives null, with false it raises 2843 and names the code. Code that
  // can do without the driver has to pass true.
  EXPECT_EQ(k->GetSterownik(true), nullptr);
  EXPECT_EQ(k->CfgWlasne->GetParams()->GetCount(), 0);
  EXPECT_EQ(k->GetZmiany(), 0);
  try {
    k->GetSterownik(false);
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2843);
    EXPECT_EQ(e.TekstDodatkowy, "ELZAB_K");
  }
  // A rename keeps the code and the parameters.
  k->UstawNazwe("Kasa główna");
  k->UstawRodzaj(2);
  // Exactly these two bits. With no driver to be found, the change of kind leaves the code alone
  // and does not count as a change of the driver or its parameters.
  EXPECT_EQ(k->GetZmiany(), (1u << zkNazwa) | (1u << zkRodzaj));
  k->Zapisz();
  EXPECT_EQ(Jeden("select Typ || '/' || Nazwa from Kasa where KasaId = 4"), "ELZAB_K/Kasa główna");
  EXPECT_EQ(Jeden("select ParWartosc from KasPar where KasaId = 4 and ParNazwa = 'Port'"), "COM2");
  // Choosing "no driver" is a change of the code.
  auto k2 = Wczytana(4);
  k2->UstawTyp("");
  EXPECT_EQ(k2->GetZmiany(), 1u << zkTyp);
  try {
    // An empty code means no driver and is accepted, but a code that is not found is refused with
    // an error.
    k2->UstawTyp("POSNET");
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2843);
    EXPECT_EQ(e.VelDescription(), "Nie znaleziono sterownika o nazwie kodowej 'POSNET'");
  }
}

TEST_F(Kasa, AKindChangeKeepsTheDriverOnlyInTheNewCategory) {
  // Two drivers share one code and differ in type, so the device can keep its code when its kind
  // goes from 1 to 2 but must switch to the other driver.
  Dodaj(1, "ELZAB_K");
  Dodaj(2, "ELZAB_K");
  auto k = Wczytana(4);
  ASSERT_NE(k->GetSterownik(true), nullptr);
  k->UstawRodzaj(2);
  EXPECT_EQ(k->GetSterownik(false)->Typ(), 2);
  EXPECT_EQ(k->GetTyp(), "ELZAB_K");
  // No driver of this code serves kind 4, so the code is emptied and the driver's parameters go
  // with it.
  k->UstawRodzaj(4);
  EXPECT_EQ(k->GetTyp(), "");
  EXPECT_EQ(k->CfgWlasne->GetParams()->GetCount(), 0);
  // The parameters of the driver dropped are still saved with the device.
  EXPECT_NE(k->CfgKasPar->FindParam("Port"), nullptr);
}

TEST_F(Kasa, DeletionAndRestorationWriteOnlyARealChange) {
  const struct {
    void (*operacja)(TTRVBazaDanych*, int);
    int aktywny;
    int kodLogu;
  } kroki[] = {{AktywujKase, 1, 0}, {DezaktywujKase, 0, 502}, {DezaktywujKase, 0, 0}, {AktywujKase, 1, 503}};
  int wpisy = 0;
  for (const auto& k : kroki) {
    k.operacja(baza.get(), 4);
    EXPECT_EQ(Jeden("select Aktywny from Kasa where KasaId = 4"), std::to_string(k.aktywny));
    if (k.kodLogu) {
      ++wpisy;
      EXPECT_EQ(Jeden("select Kod from RejestrZmian order by RzId desc limit 1"), std::to_string(k.kodLogu));
    }
    EXPECT_EQ(Ile("RejestrZmian"), wpisy);
  }
  // Two real changes leave one stamp row: it is updated, not added again.
  EXPECT_EQ(Ile("Konfig where ParNazwa = 'Parametry'"), 1);

  // A fiscal printer leaves the settings stamp alone, unless its kind changed.
  Sql("delete from Konfig where ParNazwa = 'Parametry'");
  Sql("insert into Kasa (KasaId, Numer, Nazwa, Rodzaj, Typ, Aktywny) values (8, 1, 'Drukarka', 3, '', 1)");
  DezaktywujKase(baza.get(), 8);
  auto d = Wczytana(8);
  d->UstawNazwe("Drukarka fiskalna przy kasie 1");
  d->Zapisz();
  EXPECT_EQ(Ile("Konfig where ParNazwa = 'Parametry'"), 0);
  // Warehouse and workstation were not given in the insert, and the log shows the empty warehouse
  // as -1.
  EXPECT_EQ(Jeden("select Opis from RejestrZmian where Kod = 504"), "O Drukarka fiskalna nr 1, typ '', mag -1, stan ''");
  d->UstawAktywny(true);
  d->Zapisz();
  EXPECT_EQ(Jeden("select Kod from RejestrZmian order by RzId desc limit 1"), "503");
  // Kind 3 is the fiscal printer and 1 the till. Leaving the printers' kind is what brings the
  // stamp back.
  d->UstawRodzaj(1);
  d->Zapisz();
  EXPECT_EQ(Ile("Konfig where ParNazwa = 'Parametry'"), 1);
}

// Saved again without reloading, a device writes nothing the first save
// already wrote: no second change-log entry, deletion or price-level record.
TEST_F(Kasa, ASecondSaveWithoutReloadingLogsNothingMore) {
  auto k = Wczytana(4);
  k->UstawNazwe("Kasa przy wyjściu");
  k->UstawAktywny(false);
  k->CfgKasPar->DodajParametr("PoziomCen", "2", 0);
  // The parameter was put straight into the set, past the setters that raise this flag, so the
  // test raises it itself.
  k->ZmienioneParametryKasy = true;
  k->Zapisz();
  const int wpisy = Ile("RejestrZmian");
  // One save gives three entries: 502 for the deletion, 504 for the change and 505 for the price
  // level.
  EXPECT_EQ(Ile("RejestrZmian where Kod in (502, 504, 505)"), 3);
  k->Zapisz();
  EXPECT_EQ(Ile("RejestrZmian"), wpisy);
  EXPECT_EQ(Jeden("select Nazwa from Kasa where KasaId = 4"), "Kasa przy wyjściu");
  EXPECT_EQ(Jeden("select ParWartosc from KasPar where KasaId = 4 and ParNazwa = 'PoziomCen'"), "2");
}

// ---- Drivers served by the driver program.

const char* const SkryptDrukarki = R"({
  "typ": 5, "nazwa": "Posnet Thermal", "kod": "POSNET_DF", "kontekst": 3,
  "parametry": {
    "501": [{"rodzaj": 4, "nazwa": "Prędkość", "domyslna": "9600", "minimum": "1200", "maksimum": "115200"},
            {"rodzaj": 1, "nazwa": "Serwis", "domyslna": "nie", "tag": 2}],
    "101": [{"rodzaj": 1, "nazwa": "Niewlasciwy", "domyslna": "?"}]}
})";

// The mirror of the printer's script: a scale takes configuration 101 and a printer 501. Each
// script has a parameter called Niewlasciwy in the wrong one, which must not appear in the device.
const char* const SkryptWagi = R"({
  "typ": 2, "nazwa": "Waga Dibal", "kod": "WG_Dibal", "kontekst": 4,
  "parametry": {
    "501": [{"rodzaj": 1, "nazwa": "Niewlasciwy", "domyslna": "?"}],
    "101": [{"rodzaj": 1, "nazwa": "Dzial", "domyslna": "1"}]}
})";

TEST_F(Kasa, TheChosenDriversParametersComeFromTheKindsConfiguration) {
  trvtest::WriteFile(tmp.File("drukarka.json"), SkryptDrukarki);
  trvtest::WriteFile(tmp.File("waga.json"), SkryptWagi);
  auto drukarka = TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik", {"--skrypt", tmp.File("drukarka.json")});
  auto waga = TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik", {"--skrypt", tmp.File("waga.json")});
  sterowniki.Add(drukarka.get());
  sterowniki.Add(waga.get());
  Sql("insert into Kasa (KasaId, Numer, Nazwa, Rodzaj, Typ, Aktywny) values (8, 1, 'Drukarka', 3, '', 1)");
  // The driver gives the name as "Prędkość" and the parameter is kept as "Predkosc", without
  // Polish letters. The stored 19200 must win over the driver's default 9600.
  Sql("insert into KasPar values (8, 'Predkosc', '19200')");

  auto d = Wczytana(8);
  // Outer spaces and case do not matter when a code is chosen, and the driver's own spelling
  // replaces what was typed.
  d->UstawTyp(" posnet_df ");
  EXPECT_EQ(d->GetTyp(), "POSNET_DF");
  ASSERT_EQ(d->CfgWlasne->GetParams()->GetCount(), 2);
  EXPECT_EQ(d->CfgWlasne->GetTag(), 501);
  EXPECT_EQ(d->CfgWlasne->FindParam("Predkosc")->GetValue(), "19200");
  EXPECT_TRUE(d->CfgWlasne->FindParam("Predkosc")->GetVisible());
  // Serwis has the tag 2 in the script and is hidden, but it still counts among the two
  // parameters.
  EXPECT_FALSE(d->CfgWlasne->FindParam("Serwis")->GetVisible());
  EXPECT_EQ(d->GetZmiany(), (1u << zkTyp) | (1u << zkParametrySterownika));
  // The scale's code is not a fiscal printer's.
  try {
    // This driver is in the list, but its type is for scales and the device is a fiscal printer,
    // so it is reported as not found.
    d->UstawTyp("WG_Dibal");
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2843);
    EXPECT_EQ(e.TekstDodatkowy, "WG_Dibal");
  }
  // The refused choice has already dropped the former driver's parameters, so after the error the
  // element is not as it was before the call.
  EXPECT_EQ(d->CfgWlasne->GetParams()->GetCount(), 0);

  auto w = Nowa();
  w->UstawRodzaj(2);
  w->UstawTyp("wg_dibal");
  EXPECT_EQ(w->GetTyp(), "WG_Dibal");
  ASSERT_EQ(w->CfgWlasne->GetParams()->GetCount(), 1);
  EXPECT_EQ(w->CfgWlasne->FindParam("Dzial")->GetValue(), "1");
}

TEST_F(Kasa, ASaveTheCallerRollsBackIsWrittenAgainByTheRetry) {
  auto k = Wczytana(4);
  k->UstawNazwe("Kasa przy oknie");
  // With the transaction opened here, the save does not decide whether its rows stay. The element
  // may drop its change marks only once this transaction commits.
  baza->StartTransakcji();
  k->Zapisz();
  baza->WycofTransakcji();
  EXPECT_EQ(Jeden("select Nazwa from Kasa where KasaId = 4"), "Kasa przy wejściu");
  // After the rollback the element must still count as changed, or the retry below would find
  // nothing to write and the new name would be lost.
  EXPECT_TRUE(k->CzyZmieniony());
  EXPECT_EQ(Ile("RejestrZmian where Kod = 504"), 0);

  k->Zapisz();
  EXPECT_EQ(Jeden("select Nazwa from Kasa where KasaId = 4"), "Kasa przy oknie");
  EXPECT_EQ(Ile("RejestrZmian where Kod = 504"), 1);
  EXPECT_FALSE(k->CzyZmieniony());
  // Saved inside a caller's transaction that commits: marked saved then.
  k->UstawNumer(9);
  baza->StartTransakcji();
  k->Zapisz();
  // Written but not yet committed, so it is still marked as changed. The commit on the next line
  // clears the mark.
  EXPECT_TRUE(k->CzyZmieniony());
  baza->KoniecTransakcji();
  EXPECT_FALSE(k->CzyZmieniony());
  k->Zapisz();
  // One entry from the retry and one from the committed change of number. The last save had
  // nothing to write and added none.
  EXPECT_EQ(Ile("RejestrZmian where Kod = 504"), 2);

  // A new device whose insert went back is new again and inserted by the retry.
  auto n = Nowa();
  n->UstawNazwe("Waga przy ladzie");
  baza->StartTransakcji();
  n->Zapisz();
  baza->WycofTransakcji();
  // The id given during the save was rolled back with its row. If the element kept it, the retry
  // would update a row that does not exist instead of inserting one.
  EXPECT_TRUE(n->CzyNowy());
  const int id = n->Zapisz();
  EXPECT_EQ(n->GetId(), id);
  EXPECT_EQ(Jeden("select Nazwa from Kasa where KasaId = " + std::to_string(id)), "Waga przy ladzie");
  EXPECT_EQ(Ile("Kasa"), 2);
}

TEST_F(Kasa, AnUntouchedDeviceWithEmptyColumnsChangesNothing) {
  // Warehouse, name, code and workstation are NULL. The getters turn them into plain values, and
  // the save must not write those back in place of the NULLs.
  Sql("insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko)"
      " values (5, NULL, 2, NULL, 2, NULL, 1, NULL)");
  for (int id : {4, 5}) {
    SCOPED_TRACE(id);
    // Taken before loading, so that a write made by the load itself would show in the comparison
    // too.
    const trvtest::TZrzutBazy przed = trvtest::ZrzutBazy(dbPath);
    auto k = Wczytana(id);
    // What the device form puts back from its untouched controls.
    k->UstawNumer(k->GetNumer());
    k->UstawNazwe(k->GetNazwa());
    k->UstawStanowisko(k->GetStanowisko());
    k->UstawAktywny(k->GetAktywny());
    // An empty warehouse reads as a negative number, which is not put back. Device 5 takes this
    // path, while device 4 has warehouse 2.
    if (k->GetMagId() >= 0) k->UstawMagId(k->GetMagId());
    EXPECT_FALSE(k->CzyZmieniony());
    k->Zapisz();
    // An empty difference covers the change log as well as the device's row, so neither device
    // leaves a trace of the save.
    EXPECT_EQ(trvtest::RoznicaZrzutow(przed, trvtest::ZrzutBazy(dbPath)), "");
  }
}

}  // namespace
