// The context object on a database built from schema/, the machine settings
// in a temporary folder, and the unit's helpers.
#include "context/Dtrvnrdk.h"
#include "context/Dwykazy.h"
#include "context/Utrvbsm.h"
#include "context/Utrvdlog.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvinw.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/print/Dtrvdruk.h"
#include "goods/catalogue/Dtrvlias.h"
#include "stock/Dtrvlijm.h"
#include "stock/Dtrvlimg.h"
#include "framework/Utrvwder.h"
#include "tests/context/KontekstTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <thread>

namespace {

// ------------------------------------------------------------------ helpers

TEST(SekundyNaCzas, WholeSecondsAsADaySpan) {
  // Negative input counts as zero. 3661 is one hour, one minute and one second, and 90061 is a
  // full day plus that same span, so the result keeps its whole-day part instead of wrapping at
  // midnight.
  const struct {
    int sekundy;
    double dni;
  } przypadki[] = {
      {-5, 0.0}, {0, 0.0}, {1, 1.0 / 86400}, {59, 59.0 / 86400}, {3661, 3661.0 / 86400},
      {86400, 1.0}, {90061, 1.0 + 3661.0 / 86400},
  };
  // The tolerance of 1e-9 day is under a tenth of a millisecond, while one second is about 1.16e-5
  // day, so an answer that is one second off fails.
  for (const auto& p : przypadki) EXPECT_NEAR(SekundyNaCzas(p.sekundy), p.dni, 1e-9) << p.sekundy;
}

TEST(MinutyNaCzas, WholeMinutesAsADaySpanPastOneDay) {
  const struct {
    int minuty;
    double dni;
  } przypadki[] = {{-1, 0.0}, {0, 0.0}, {59, 59.0 / 1440}, {61, 61.0 / 1440}, {1500, 25.0 / 24}, {2880, 2.0}};
  // 1500 minutes are 25 hours, so the expected value 25/24 is above 1; a conversion that kept just
  // the time of day would give 1/24.
  for (const auto& p : przypadki) EXPECT_NEAR(MinutyNaCzas(p.minuty), p.dni, 1e-9) << p.minuty;
}

// The order of steps shows in the first row: the outer trim leaves "abc def", the cut at 4 leaves
// "abc " and the second trim drops the space the cut exposed. The limit counts characters, not
// bytes: "łąk" takes 5 bytes in UTF-8, and a cut after 3 bytes would split the second letter. A
// limit of zero or below gives an empty text.
TEST(ObetnijTekst, TrimsCutsByCharactersAndTrimsAgain) {
  const struct {
    const char* tekst;
    int n;
    const char* wynik;
  } przypadki[] = {
      {"  abc def  ", 4, "abc"}, {"  ab  ", 10, "ab"}, {"abc", -1, ""}, {"abc", 0, ""},
      {"łąka łódź", 3, "łąk"},   {"abc", 3, "abc"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(ObetnijTekst(p.tekst, p.n), p.wynik) << p.tekst << " " << p.n;
}

TEST(ListaIdowNaTekst, IndentAndLineBreaksAfterEveryNIds) {
  TVelSetOfIntegers ids;
  for (int i = 1; i <= 5; ++i) ids.Add(i);
  // The second argument is the indent and the third the number of ids per line. The indent is
  // repeated after each break, and the comma before a break has no space after it.
  EXPECT_EQ(ListaIdowNaTekst(&ids, 2, 2), "  1, 2,\r\n  3, 4,\r\n  5");
  EXPECT_EQ(ListaIdowNaTekst(&ids, 0, 16), "1, 2, 3, 4, 5");
  // Out-of-range arguments are brought into range: an indent of -3 acts as none, and 0 ids per
  // line acts as 1.
  EXPECT_EQ(ListaIdowNaTekst(&ids, -3, 0), "1,\r\n2,\r\n3,\r\n4,\r\n5");
  // The indent stops at 80 spaces although 100 are asked for. Five ids stay below 100 per line, so
  // no break appears.
  const std::string wciecie(80, ' ');
  EXPECT_EQ(ListaIdowNaTekst(&ids, 100, 100), wciecie + "1, 2, 3, 4, 5");
  TVelSetOfIntegers pusty;
  // With no ids there is no indent either, and a null set gives the same empty text as an empty
  // one.
  EXPECT_EQ(ListaIdowNaTekst(&pusty, 4, 2), "");
  EXPECT_EQ(ListaIdowNaTekst(nullptr, 4, 2), "");
}

// A character outside the kept set is written as a backslash and two upper-case hex digits for
// each of its bytes. Polish letters are kept whole, while "é", which is not among them, becomes
// two codes, one for each UTF-8 byte.
TEST(ZnakiSpecjalne, KeptCharactersAndEscapedBytes) {
  EXPECT_EQ(ZakodujZnakiSpecjalne("a b!ł"), "a\\20b!ł");
  EXPECT_EQ(OdkodujZnakiSpecjalne("a\\20b!ł"), "a b!ł");
  const std::string bezZmian = "azAZ09!#$%&()*+,-./:<=>?@[]^_{|}ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
  EXPECT_EQ(ZakodujZnakiSpecjalne(bezZmian), bezZmian);
  const struct {
    // These are std::string because one row holds a single zero byte, which a C string would take
    // for its end.
    std::string tekst, kod;
  } przypadki[] = {
      {" ", "\\20"},  {"\"", "\\22"}, {"'", "\\27"},          {";", "\\3B"},   {"\\", "\\5C"},
      {"`", "\\60"},  {"~", "\\7E"},  {"\t", "\\09"},         {"é", "\\C3\\A9"}, {std::string(1, '\0'), "\\00"},
      {"\xff", "\\FF"},
  };
  for (const auto& p : przypadki) {
    // Both directions are checked on each row, so the backslash, which introduces a code, has to
    // be encoded itself to come back unchanged.
    EXPECT_EQ(ZakodujZnakiSpecjalne(p.tekst), p.kod);
    EXPECT_EQ(OdkodujZnakiSpecjalne(p.kod), p.tekst);
  }
}

TEST(ZnakiSpecjalne, EveryByteComesBackAndStrayBackslashesStay) {
  // The bytes 0 to 255 in sequence are not valid UTF-8, so the round trip must also hold for bytes
  // that form no character.
  std::string bajty;
  for (int i = 0; i < 256; ++i) bajty += static_cast<char>(i);
  EXPECT_EQ(OdkodujZnakiSpecjalne(ZakodujZnakiSpecjalne(bajty)), bajty);
  // A backslash that two hex digits do not follow is ordinary text and is copied as it stands,
  // also at the very end of the text.
  for (const char* t : {"a\\zz", "a\\4", "a\\", "\\g1", "a\\4z"}) EXPECT_EQ(OdkodujZnakiSpecjalne(t), t);
  // Decoding takes hex digits of either case, though encoding writes upper case: both codes are
  // byte 0x4A, the letter J.
  EXPECT_EQ(OdkodujZnakiSpecjalne("\\4a\\4A"), "JJ");
}

// ------------------------------------------------------------------ the context object

class Wykazy : public trvtest::KontekstTest {
protected:
  // Writes machine values under the product key.
  static TRegistry* Klucz(TRegistry& reg, const std::string& podklucz) {
    // The root is chosen before the key is opened, because the path is relative to it. The second
    // argument of OpenKey creates a missing key. The check is an EXPECT since a fatal assertion
    // cannot be used in a function that returns a value.
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\" + podklucz, true));
    // The caller's own object is handed back so that a write can be chained to the call; its
    // lifetime stays with the caller.
    return &reg;
  }
};

// A new context already has its goods buffer, stock buffers and control settings, with nothing
// loaded into them. The helpers that have getters, such as the document numbers and the logistics
// data, are still null and appear on first use.
TEST_F(Wykazy, ConstructionOwnsItsBuffersAndControlSettings) {
  EXPECT_EQ(wykazy->Baza, baza.get());
  EXPECT_EQ(wykazy->ListaSterownikow, nullptr);
  ASSERT_NE(wykazy->BuforTowarow, nullptr);
  EXPECT_FALSE(wykazy->BuforTowarowObcy);
  EXPECT_FALSE(wykazy->BuforTowarow->GetCzyWczytany());
  ASSERT_NE(wykazy->BuforyStanowMag, nullptr);
  EXPECT_EQ(wykazy->BuforyStanowMag->GetIlosc(), 0);
  // The parts point back to the context that made them, so they must not be used after it is gone.
  EXPECT_EQ(wykazy->BuforyStanowMag->Wykazy, wykazy.get());
  ASSERT_NE(wykazy->KontrolaCentralna, nullptr);
  EXPECT_EQ(wykazy->KontrolaCentralna->Wykazy, wykazy.get());
  EXPECT_FALSE(wykazy->KontrolaCentralna->ZarzTowK);
  EXPECT_EQ(wykazy->IloscSklepowWSieci, 0);
  EXPECT_FALSE(wykazy->CentralaSieci);
  EXPECT_EQ(wykazy->CzasWczytania, 0);
  EXPECT_FALSE(wykazy->WeryfikacjaPozycji);
  EXPECT_FALSE(wykazy->AktualizacjaTowarowPotwierdzona);
  EXPECT_EQ(wykazy->IdyZlecen, nullptr);
  EXPECT_EQ(wykazy->TekstyZlecen, nullptr);
  EXPECT_EQ(wykazy->NumeryDokumentow, nullptr);
  EXPECT_EQ(wykazy->DaneLogistyczne, nullptr);
  EXPECT_FALSE(wykazy->OnOknoStatusuKomunikacji);
  EXPECT_FALSE(wykazy->OnObrotTowaru);
  EXPECT_EQ(wykazy->BlokadaPlikowLokalnych, nullptr);
  EXPECT_FALSE(wykazy->CzyStanStacjiPaliw());
}

TEST_F(Wykazy, AGivenGoodsBufferIsUsedAndOutlivesTheContext) {
  // Declared outside the inner block so that it outlives the context that borrows it. If the
  // context deleted a buffer it was given, the load after the block would run on a destroyed
  // object.
  TTRVBuforTowarow bufor(nullptr, baza.get());
  {
    auto inne = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), &bufor);
    EXPECT_EQ(inne->BuforTowarow, &bufor);
    EXPECT_TRUE(inne->BuforTowarowObcy);
  }
  bufor.WczytajZmiany(nullptr, nullptr);
  EXPECT_TRUE(bufor.GetCzyWczytany());
}

TEST_F(Wykazy, CreatingAndFreeingTouchesNoDatabase) {
  // The connection is dropped first, so a query in the constructor or the destructor of the second
  // context would have no database to run on.
  baza->Odlacz();
  auto inne = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  EXPECT_EQ(inne->BuforyStanowMag->GetIlosc(), 0);
}

TEST_F(Wykazy, PositionCheckIsOnOnlyForANonZeroIntegerValue) {
  const struct {
    int rodzaj;  // 0 missing, 1 integer, 2 string
    int liczba;
    bool wynik;
  } przypadki[] = {{0, 0, false}, {1, 1, true}, {1, 7, true}, {1, 0, false}, {2, 1, false}};
  for (const auto& p : przypadki) {
    TRegistry reg;
    Klucz(reg, "Instalacja");
    // The value left by the previous row is removed first; otherwise the "missing" case would
    // depend on the order of the rows, or on what an earlier write left.
    reg.DeleteValue("WeryfikacjaPozycji");
    if (p.rodzaj == 1) reg.WriteInteger("WeryfikacjaPozycji", p.liczba);
    if (p.rodzaj == 2) reg.WriteString("WeryfikacjaPozycji", "1");
    // The flag is read while the context is built, so each row needs a context of its own. The
    // string "1" in the last row does not count as an integer and leaves the check off.
    auto inne = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    EXPECT_EQ(inne->WeryfikacjaPozycji, p.wynik) << p.rodzaj << " " << p.liczba;
  }
}

TEST_F(Wykazy, FuelStationTextsAreReadForKinds3And5OnlyAndOnlyAsStrings) {
  {
    TRegistry reg;
    Klucz(reg, "StanStacjiPaliw");
    reg.WriteString("CmdLine", "  stan.sh  ");
    reg.WriteInteger("FilePath", 5);  // of another type: stays empty
    reg.WriteString("BackupPath", "/kopie");
  }
  for (int rodzaj : {3, 4, 5}) {
    // The kind belongs to the database object, so three objects are opened in turn on the same
    // file, and each new context sees the same registry values.
    TTRVBazaDanych inna(rodzaj, "test");
    inna.Polacz(dbPath, 3, "", "", false);
    auto inne = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &inna, nullptr);
    // The surrounding spaces are trimmed on reading. For kind 4 the texts stay empty although the
    // key holds them.
    EXPECT_EQ(inne->StanStacjiPaliw.CmdLine, rodzaj == 4 ? "" : "stan.sh") << rodzaj;
    EXPECT_EQ(inne->StanStacjiPaliw.FilePath, "");
    EXPECT_EQ(inne->StanStacjiPaliw.BackupPath, rodzaj == 4 ? "" : "/kopie");
    // The command line and the backup path are not enough: FilePath was stored as an integer, so
    // it is empty and the feature counts as not configured.
    EXPECT_FALSE(inne->CzyStanStacjiPaliw());
  }
  {
    TRegistry reg;
    Klucz(reg, "StanStacjiPaliw");
    reg.WriteString("FilePath", "/stan");
  }
  // The fixture's context was built before these values were written, so it has to load them
  // explicitly. With FilePath now stored as a string the load answers true.
  EXPECT_TRUE(wykazy->WczytajStanStacjiPaliw());  // TablePath may stay empty
  EXPECT_EQ(wykazy->StanStacjiPaliw.TablePath, "");
}

TEST_F(Wykazy, HeadOfficeRoleComesFromTheInstallationValues) {
  // Starts at -1 so that a count written by the call, even zero, can be told from an untouched
  // variable.
  int ilosc = -1;
  EXPECT_FALSE(wykazy->CzyCentralaSieci(ilosc, false));
  try {
    // The second argument turns the refusal from a false answer into an exception with a code, a
    // message and a description.
    wykazy->CzyCentralaSieci(ilosc, true);
    FAIL() << "no exception";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2862);
    EXPECT_EQ(e.VelMessage(), "To nie jest centrala sieci");
    EXPECT_EQ(e.VelDescription(), "Operacja może być wykonana tylko w centrali sieci sklepów");
  }
  // The fields are set directly here, which tests the question apart from where the values are
  // read. The role alone is enough: a head office with no shops still answers true, with a count
  // of 0.
  wykazy->CentralaSieci = true;
  EXPECT_TRUE(wykazy->CzyCentralaSieci(ilosc, true));
  EXPECT_EQ(ilosc, 0);
  wykazy->IloscSklepowWSieci = 4;
  EXPECT_TRUE(wykazy->CzyCentralaSieci(ilosc, false));
  EXPECT_EQ(ilosc, 4);
}

TEST_F(Wykazy, TheChainRoleIsReadFromTheMachineKeyOrTheEnvironment) {
  int ilosc = -1;
  wykazy->WczytajUstawienia();
  EXPECT_FALSE(wykazy->CzyCentralaSieci(ilosc, false)) << "nothing installed: no head office";
  {
    TRegistry reg;
    Klucz(reg, "Instalacja")->WriteInteger("CentralaSieci", 1);
    reg.WriteInteger("IloscSklepowWSieci", 2);
  }
  wykazy->WczytajUstawienia();
  EXPECT_TRUE(wykazy->CzyCentralaSieci(ilosc, false));
  EXPECT_EQ(ilosc, 2);
  EXPECT_FALSE(wykazy->CentralaModemowa);
  {
    TRegistry reg;
    // The role is switched off while the shop count of 2 stays in the key, so the next answer
    // shows that a count alone does not make a head office.
    Klucz(reg, "Instalacja")->WriteInteger("CentralaSieci", 0);
    // The modem flag is read like the role, also beside the environment's role.
    reg.WriteInteger("CentralaModemowa", 1);
  }
  wykazy->WczytajUstawienia();
  EXPECT_FALSE(wykazy->CzyCentralaSieci(ilosc, false));
  // The environment's 3 supplies both the role and the count, and wins over the 0 and the 2 still
  // held in the registry.
  setenv("TRV_CENTRALA_SIECI", "3", 1);
  wykazy->WczytajUstawienia();
  // Removed right after the load, since the variable belongs to the whole process and would change
  // the role in later tests. The checks below use the values already loaded.
  unsetenv("TRV_CENTRALA_SIECI");
  EXPECT_TRUE(wykazy->CzyCentralaSieci(ilosc, false));
  EXPECT_EQ(ilosc, 3);
  EXPECT_TRUE(wykazy->CentralaModemowa);
}

TEST_F(Wykazy, LotsAreInUseWithUpgrade117AskedEveryTime) {
  EXPECT_FALSE(wykazy->CzyPartieMagazynowe());
  // The row is added between two calls on the same context, so the second answer can change only
  // if the table is asked again.
  baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  EXPECT_TRUE(wykazy->CzyPartieMagazynowe());
}

TEST_F(Wykazy, InsideAScopeLotsInUseAreAskedOnceByItsThreadOnly) {
  bool wInnymWatku = true;
  {
    // The answer false is taken before the row is added and then held by the scope, so the calls
    // on this thread go on saying false although the table has changed.
    TDmTRVWDWykazy::TZakresPartii zakres(wykazy.get());
    EXPECT_FALSE(wykazy->CzyPartieMagazynowe());
    baza->ExecSQL("insert into Upgrade (Nr) values (117)");
    {
      // A nested scope goes on with the outer one's answer, and its end does not drop it: the call
      // after the inner block still gives false.
      TDmTRVWDWykazy::TZakresPartii zagniezdzony(wykazy.get());
      EXPECT_FALSE(wykazy->CzyPartieMagazynowe());
    }
    EXPECT_FALSE(wykazy->CzyPartieMagazynowe());
    // Another thread is not answered from this thread's scope.
    std::thread([&] { wInnymWatku = wykazy->CzyPartieMagazynowe(); }).join();
  }
  EXPECT_TRUE(wInnymWatku);
  // With the outer scope gone the table is asked again, and a scope opened afterwards starts from
  // the current state, not from the old answer.
  EXPECT_TRUE(wykazy->CzyPartieMagazynowe());
  {
    TDmTRVWDWykazy::TZakresPartii zakres(wykazy.get());
    EXPECT_TRUE(wykazy->CzyPartieMagazynowe());
  }
}

TEST_F(Wykazy, SharedHelpersAreCreatedOnceAndKept) {
  // The lists are read when the helper is made, so the settings must be stored before the first
  // getter call. The pieces give "pacz" + "ka; list ;" = "paczka; list ;", which splits at the
  // semicolons into "paczka", "list" and an empty last entry, each trimmed.
  Konfig("Dane_logistyczne_wysylki", "Rodzaje_wysylki_0", "pacz");
  Konfig("Dane_logistyczne_wysylki", "Rodzaje_wysylki_1", "ka; list ;");
  Konfig("Dane_logistyczne_kurierzy", "Kurierzy_0", "Szybki");
  TDmTRVNumeryDokumentow* numery = wykazy->GetNumeryDokumentow();
  ASSERT_NE(numery, nullptr);
  EXPECT_EQ(numery->Wykazy, wykazy.get());
  EXPECT_EQ(wykazy->GetNumeryDokumentow(), numery);
  EXPECT_EQ(wykazy->NumeryDokumentow, numery);

  TTRVDaneLogistyczne* dane = wykazy->GetDaneLogistyczne();
  ASSERT_NE(dane, nullptr);
  EXPECT_EQ(wykazy->GetDaneLogistyczne(), dane);
  // The pieces join before the split.
  ASSERT_EQ(dane->GetIloscRodzajowWysylki(), 3);
  EXPECT_EQ(dane->GetRodzajWysylki(0), "paczka");
  EXPECT_EQ(dane->GetRodzajWysylki(1), "list");
  EXPECT_EQ(dane->GetRodzajWysylki(2), "");
  // An index past the end, like a negative one, gives an empty text. Entry 2 is empty too, so the
  // count is what tells a stored empty entry from a missing one.
  EXPECT_EQ(dane->GetRodzajWysylki(3), "");
  EXPECT_EQ(dane->GetIloscKurierow(), 1);
  EXPECT_EQ(dane->GetKurier(0), "Szybki");
  EXPECT_EQ(dane->GetKurier(-1), "");
}

TEST_F(Wykazy, SettingsHelpersReadTheirSettingsWhenMadeAndAreKept) {
  // All three sources are filled before the getters run, because each helper reads its settings as
  // it is made: one from Konfig, one from the machine's registry and one from the user's.
  Konfig("TypyDokEDI", "WZ_AutoEksportEDI", "1");
  TRegistry reg;
  Klucz(reg, "Inwentaryzator")->WriteInteger("ZbijacPozycje", 1);
  TRegistry uzytkownik;
  uzytkownik.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(uzytkownik.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Wydruki", true));
  uzytkownik.WriteInteger("Special", 1);

  TDmTRVInwentaryzator* inw = wykazy->GetInwentaryzator();
  ASSERT_NE(inw, nullptr);
  EXPECT_EQ(wykazy->GetInwentaryzator(), inw);
  EXPECT_EQ(wykazy->Inwentaryzator, inw);
  EXPECT_EQ(inw->Wykazy, wykazy.get());
  EXPECT_EQ(inw->ZbijacPozycje, 1);

  TDmTRVDrukarka* druk = wykazy->GetDrukarka();
  EXPECT_EQ(wykazy->GetDrukarka(), druk);
  EXPECT_EQ(wykazy->Drukarka, druk);
  EXPECT_EQ(druk->Special, 1);

  TTRVUstawieniaTypowDokEDI* edi = wykazy->GetUstawieniaTypowDokEDI();
  ASSERT_NE(edi, nullptr);
  EXPECT_EQ(wykazy->GetUstawieniaTypowDokEDI(), edi);
  EXPECT_EQ(edi->Ustawienia->FindParam("WZ_AutoEksportEDI")->GetValue(), "1");
}

TEST_F(Wykazy, ASettingsLoadRereadsTheHelpersThatExistOnly) {
  wykazy->WczytajUstawienia();
  // Loading the settings does not create helpers, so a context that has no use for them does not
  // pay for them.
  EXPECT_EQ(wykazy->Inwentaryzator, nullptr);
  EXPECT_EQ(wykazy->Drukarka, nullptr);
  EXPECT_EQ(wykazy->UstawieniaTypowDokEDI, nullptr);

  TDmTRVInwentaryzator* inw = wykazy->GetInwentaryzator();
  TDmTRVDrukarka* druk = wykazy->GetDrukarka();
  TTRVUstawieniaTypowDokEDI* edi = wykazy->GetUstawieniaTypowDokEDI();
  // Both fields are spoiled on purpose, so that the load has to overwrite them; values already
  // right would prove nothing.
  inw->ZbijacPozycje = 0;
  druk->PDFFolder = "/inny";
  Konfig("TypyDokEDI", "PZ_AutoEksportEDI", "1");
  TRegistry reg;
  Klucz(reg, "Inwentaryzator")->WriteInteger("ZbijacPozycje", 9);

  wykazy->WczytajUstawienia();
  // The helpers are refreshed in place. Code that holds a pointer from a getter can keep it across
  // a settings load.
  EXPECT_EQ(wykazy->Inwentaryzator, inw);
  EXPECT_EQ(wykazy->Drukarka, druk);
  EXPECT_EQ(wykazy->UstawieniaTypowDokEDI, edi);
  // The stored 9 is beyond the accepted range and comes back as 2.
  EXPECT_EQ(inw->ZbijacPozycje, 2);
  EXPECT_NE(druk->PDFFolder, "/inny") << "back at the default folder";
  EXPECT_EQ(edi->Ustawienia->FindParam("PZ_AutoEksportEDI")->GetValue(), "1");
}

TEST_F(Wykazy, PickListsAndSharedAssortmentsGoWithTheContext) {
  // Everything made here is freed by the context (the sanitizer run sees a
  // leak otherwise).
  wykazy->ListaJednostek = CreateDataModule<TDmTRVListaJednostek>(nullptr, wykazy.get(), false);
  wykazy->ListaAsortymentow = CreateDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), false);
  wykazy->ListaMagazynow = CreateDataModule<TDmTRVListaMagazynow>(nullptr, wykazy.get(), false);
  wykazy->ListaJednostek->Odswiez();
  WspolnaListaAsortymentow = CreateDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), true);
  wykazy->GetInwentaryzator();
  wykazy->GetDrukarka();
  wykazy->GetUstawieniaTypowDokEDI();
  wykazy->GetNumeryDokumentow();
  // The context is destroyed here rather than in the fixture's tear-down, so the shared pointer
  // can still be checked. It has to be null afterwards, or the next user would follow a pointer to
  // a freed list.
  wykazy.reset();
  EXPECT_EQ(WspolnaListaAsortymentow, nullptr);
}

TEST_F(Wykazy, LoadTimeInTheFutureIsPutBackToNow) {
  std::int64_t teraz = 9'000'000;
  // The clock reads a local variable by reference, so it has to be removed before the test
  // returns.
  SetSteadyClock([&teraz] { return teraz; });
  wykazy->CzasWczytania = teraz + 3'600'000;
  EXPECT_EQ(wykazy->GetCzasWczytania(), teraz);
  // The correction is stored as well as returned. A time in the past, checked next, is left alone.
  EXPECT_EQ(wykazy->CzasWczytania, teraz);
  wykazy->CzasWczytania = teraz - 1000;
  EXPECT_EQ(wykazy->GetCzasWczytania(), teraz - 1000);
  SetSteadyClock(nullptr);
}

// The set hands its ids back in ascending order: 7, 3, 5 become 3, 5, 7. With five texts and three
// ids the first three texts are kept, so the two lists always have equal length.
TEST_F(Wykazy, OrdersKeepTheShorterOfIdsAndTexts) {
  TVelSetOfIntegers idy;
  for (int id : {7, 3, 5}) idy.Add(id);
  TStringList teksty;
  for (const char* t : {"a", "b", "c", "d", "e"}) teksty.Add(t);
  EXPECT_EQ(wykazy->ZapamietajZlecenia(&idy, &teksty, "Kasy"), 3);
  ASSERT_EQ(wykazy->IdyZlecen->GetCount(), 3);
  EXPECT_EQ(wykazy->IdyZlecen->GetValues(0), 3);
  EXPECT_EQ(wykazy->IdyZlecen->GetValues(2), 7);
  ASSERT_EQ(wykazy->TekstyZlecen->GetCount(), 3);
  EXPECT_EQ(wykazy->TekstyZlecen->GetStrings(2), "c");
  EXPECT_EQ(wykazy->TytulZlecen, "Kasy");

  TVelSetOfIntegers pusty;
  // A call with nothing to remember returns 0 and leaves the earlier orders and their title as
  // they were.
  EXPECT_EQ(wykazy->ZapamietajZlecenia(&pusty, &teksty, "Inny"), 0);
  EXPECT_EQ(wykazy->ZapamietajZlecenia(nullptr, &teksty, "Inny"), 0);
  EXPECT_EQ(wykazy->ZapamietajZlecenia(&idy, nullptr, "Inny"), 0);
  EXPECT_EQ(wykazy->TytulZlecen, "Kasy");
  EXPECT_EQ(wykazy->IdyZlecen->GetCount(), 3);

  TStringList jeden;
  jeden.Add("x");
  // The cut works the other way too: one text reduces the three ids to one, and the new lists
  // replace the former ones.
  EXPECT_EQ(wykazy->ZapamietajZlecenia(&idy, &jeden, "Nowy"), 1);
  EXPECT_EQ(wykazy->TekstyZlecen->GetCount(), 1);
  EXPECT_EQ(wykazy->IdyZlecen->GetCount(), 1);
}

TEST_F(Wykazy, GoodsBufferRefreshWithAndWithoutProgress) {
  trvtest::EnsureApplication();  // the progress service runs its window loop
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Zmiana) values (1, 'Mąka', getdate())");
  wykazy->OdswiezBuforTowarow(false);
  EXPECT_EQ(wykazy->BuforTowarow->GetIloscTowarow(), 1);
  // The clock runs one minute ahead (1/1440 of a day) just for the second insert, which gives that
  // row a change time later than the first refresh, so that the refresh of changes picks it up.
  SetClock([] { return SystemNow() + 1.0 / 1440; });
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Zmiana) values (2, 'Cukier', getdate())");
  SetClock(nullptr);
  wykazy->OdswiezBuforTowarow(true);
  EXPECT_EQ(wykazy->BuforTowarow->GetIloscTowarow(), 2);
  // The buffer is locked on one item while its fields are read. The assertion is fatal so that the
  // fields and the unlock are not reached without the lock.
  ASSERT_TRUE(wykazy->BuforTowarow->ZablokujNaTowarze(2));
  EXPECT_EQ(wykazy->BuforTowarow->FieldByName("Nazwa")->GetAsString(), "Cukier");
  wykazy->BuforTowarow->Odblokuj();
}

TEST_F(Wykazy, LocalFilesLockNestsAndIsReleased) {
  // The second request comes while the first is still held and must succeed, and each gets its own
  // unlock. Closing the lock afterwards does not prevent taking it again.
  EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(true, "Import EDI"));
  EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(true, "Import EDI"));
  wykazy->OdblokujPlikiLokalne();
  wykazy->OdblokujPlikiLokalne();
  wykazy->ZamknijBlokadePlikow();
  EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(false, "Import EDI"));
  wykazy->ZamknijBlokadePlikow();
}

// ------------------------------------------------------------------ goods pictures

// A picture as the system loads one: from a file, raising when it cannot.
struct Obraz {
  QImage obraz;
  void LoadFromFile(const std::string& sciezka) {
    // QImage reports failure by its return value. The exception is needed because the picture
    // loader learns of an unreadable file from a throw.
    if (!obraz.load(QString::fromStdString(sciezka))) throw Exception("Nieczytelny plik " + sciezka);
  }
};

// Sets up a folder with a good picture, another in its subfolder, a third beside the folder, and a
// text file named as a picture. The tests can thus tell a refused name from a missing file, and a
// missing file from an unreadable one.
class Zdjecia : public Wykazy {
protected:
  void SetUp() override {
    Wykazy::SetUp();
    katalog = tmp.Path() / "zdjecia";
    std::filesystem::create_directories(katalog / "pod");
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(QString::fromStdString((katalog / "jablko.jpg").string()), "JPG"));
    ASSERT_TRUE(img.save(QString::fromStdString((katalog / "pod" / "ukryte.jpg").string()), "JPG"));
    ASSERT_TRUE(img.save(QString::fromStdString((tmp.Path() / "obok.jpg").string()), "JPG"));
    trvtest::WriteFile((katalog / "zepsute.jpg").string(), "to nie jest obraz");
  }
  void UstawKatalog(const std::string& k) { Konfig("Baza", "KatalogZdjec", k); }
  std::filesystem::path katalog;
};

TEST_F(Zdjecia, FolderMustBeSetAndExist) {
  // Filled beforehand to show that a refusal also clears the caller's text instead of leaving an
  // old path in it.
  AnsiString k = "stare";
  EXPECT_FALSE(wykazy->GetKatalogZdjec(&k));
  EXPECT_EQ(k, "");
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Baza', 'KatalogZdjec', '" +
                (tmp.Path() / "brak").string() + "')");
  EXPECT_FALSE(wykazy->GetKatalogZdjec(&k));
  // The spaces around the stored path are trimmed before the folder is looked up, and the trimmed
  // path is what the caller receives.
  baza->ExecSQL("update Konfig set ParWartosc = '  " + katalog.string() + "  ' where ParNazwa = 'KatalogZdjec'");
  EXPECT_TRUE(wykazy->GetKatalogZdjec(&k));
  EXPECT_EQ(k, katalog.string());
  // A caller that needs just the answer may pass null.
  EXPECT_TRUE(wykazy->GetKatalogZdjec(nullptr));
}

TEST_F(Zdjecia, APictureIsLoadedFromTheFolder) {
  UstawKatalog(katalog.string());
  Obraz o;
  EXPECT_TRUE(wykazy->WczytajZdjecie("  jablko.jpg ", &o, true));
  EXPECT_EQ(o.obraz.width(), 4);
  // A folder given by the caller, without the database's.
  Obraz o2;
  // The picture lies in the subfolder and not in the configured folder, so it is found only if the
  // given folder takes the place of the configured one.
  EXPECT_TRUE(wykazy->WczytajZdjecie("ukryte.jpg", &o2, false, (katalog / "pod").string()));
  // The type is spelled out because a null pointer leaves the template nothing to deduce it from.
  // A missing target answers false even when exceptions are asked for.
  EXPECT_FALSE(wykazy->WczytajZdjecie<Obraz>("jablko.jpg", nullptr, true));
}

TEST_F(Zdjecia, EmptyMissingAndUnreadableFiles) {
  // No folder at all: an empty name answers false before anything else.
  Obraz o;
  EXPECT_FALSE(wykazy->WczytajZdjecie(" ", &o, true));
  EXPECT_FALSE(wykazy->WczytajZdjecie("jablko.jpg", &o, true));  // no folder
  UstawKatalog(katalog.string());
  // With a folder configured, the last argument decides: false reports a missing or unreadable
  // file by the return value, true by an exception. The missing folder above answered false even
  // with true.
  EXPECT_FALSE(wykazy->WczytajZdjecie("brak.jpg", &o, false));
  try {
    wykazy->WczytajZdjecie("brak.jpg", &o, true);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Nie znaleziono pliku zdjęcia");
  }
  EXPECT_FALSE(wykazy->WczytajZdjecie("zepsute.jpg", &o, false));
  EXPECT_THROW(wykazy->WczytajZdjecie("zepsute.jpg", &o, true), Exception);
}

TEST_F(Zdjecia, ANameCannotLeadOutOfTheFolder) {
  UstawKatalog(katalog.string());
  const std::string obok = (tmp.Path() / "obok.jpg").string();
  // The names step up to the parent, go into a subfolder with either slash, give a full path, or
  // are just "..". The pictures beside the folder and in the subfolder exist and can be read, so
  // it is the form of the name that is refused.
  for (const std::string& nazwa : {std::string("../obok.jpg"), std::string("pod/ukryte.jpg"),
                                   std::string("pod\\ukryte.jpg"), obok, std::string("..")}) {
    Obraz o;
    EXPECT_FALSE(wykazy->WczytajZdjecie(nazwa, &o, false)) << nazwa;
    EXPECT_TRUE(o.obraz.isNull()) << nazwa;
    EXPECT_THROW(wykazy->WczytajZdjecie(nazwa, &o, true), Exception) << nazwa;
    // Filled beforehand, since a refused name must also leave no path behind that a caller could
    // open.
    AnsiString sciezka = "x";
    EXPECT_FALSE(wykazy->SciezkaZdjecia(nazwa, false, "", sciezka));
    EXPECT_EQ(sciezka, "");
  }
}

// ------------------------------------------------------------------ services on settings
// These read the numbered settings (28, 29, 51, 220).

class WykazyZUstawieniami : public Wykazy {
protected:
  void Ustaw(int numer, const std::string& wartosc) { wykazy->GetParam(numer, true)->SetValue(wartosc); }
  void MagazynyUzytkownika(std::initializer_list<int> magazyny) {
    for (int m : magazyny)
      baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (1, 2000, " + std::to_string(m) + ")");
    // The user's links are held in memory by the database object, so they have to be reloaded
    // after rows are added directly.
    baza->OdswiezDaneUzytkownika();
  }
};

TEST_F(WykazyZUstawieniami, ShopNumberIsHeldWithinTheChain) {
  int nr = -1, ilosc = -1;
  wykazy->IloscSklepowWSieci = 3;
  // A number above the chain's size is brought down to it: 5 in a chain of 3 becomes shop 3.
  // Below, -2 becomes 0, and 0 means this is not a shop of the chain.
  Ustaw(220, "5");
  EXPECT_TRUE(wykazy->CzySklepSieci(nr, ilosc, true));
  EXPECT_EQ(nr, 3);
  EXPECT_EQ(ilosc, 3);
  Ustaw(220, "-2");
  EXPECT_FALSE(wykazy->CzySklepSieci(nr, ilosc, false));
  EXPECT_EQ(nr, 0);
  try {
    wykazy->CzySklepSieci(nr, ilosc, true);
    FAIL() << "no exception";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2863);
    EXPECT_EQ(e.VelDescription(), "Operacja może być wykonana tylko na sklepie w sieci");
  }
  // With no shops in the chain, even a valid-looking number 2 does not make this one of them.
  wykazy->IloscSklepowWSieci = 0;
  Ustaw(220, "2");
  EXPECT_FALSE(wykazy->CzySklepSieci(nr, ilosc, false));
}

TEST_F(WykazyZUstawieniami, DefaultWarehouseIsAmongTheUsers) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'A'), (4, 'B'), (7, 'C'), (9, 'D')");
  MagazynyUzytkownika({4, 7});
  // Setting 51 limits the choice to the user's warehouses, here 4 and 7. The preferred 1 is not
  // among them, so 4 is taken; the preferred 7 is, so it stays.
  Ustaw(51, "1");
  Ustaw(28, "1");
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(false), 4);
  Ustaw(28, "7");
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(false), 7);
  // The argument true reads setting 29 instead of 28. Its 9 is not one of the user's warehouses,
  // so the answer is again 4 and not the 7 still in setting 28.
  Ustaw(29, "9");
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(true), 4);
  Ustaw(51, "0");
  Ustaw(28, "1");
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(false), 1);
}

// A deleted warehouse's id in the setting or the user's links is passed over.
TEST_F(WykazyZUstawieniami, DefaultWarehouseThatIsGoneIsPassedOver) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (4, 'A'), (7, 'B')");
  // Without the users' warehouses the setting alone: a deleted one names none.
  Ustaw(51, "0");
  Ustaw(28, "9");
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(false), -1);
  Ustaw(28, "4");
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(false), 4);
  Ustaw(28, "9");
  // Warehouse 9 is linked to the user and preferred, but has no row in Magazyn, so the existing 7
  // is chosen. Next, 4 exists but is not linked, which also leads to 7.
  MagazynyUzytkownika({9, 7});
  Ustaw(51, "1");
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(false), 7);
  Ustaw(28, "4");
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(false), 7);
  // The one link left points to the missing warehouse 9, so there is no candidate and the answer
  // is -1. The preferred 4 is not used in its place.
  baza->ExecSQL("delete from PowiazanieUz where Id = 7");
  baza->OdswiezDaneUzytkownika();
  EXPECT_EQ(wykazy->GetDomyslnyMagazyn(false), -1);
}

TEST_F(WykazyZUstawieniami, UsersWarehousesThatStillExist) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (4, 'A'), (7, 'B'), (8, 'C')");
  MagazynyUzytkownika({4, 9, 7});
  TVelSetOfIntegers zbior;
  Ustaw(51, "0");
  // With the limit off the answer is false, yet the set is still filled with all three links,
  // including the 9 that has no warehouse. Callers must look at the answer before using the set as
  // a restriction.
  EXPECT_FALSE(wykazy->GetMagazynyUzytkownika(&zbior));
  EXPECT_EQ(zbior.GetCount(), 3);
  Ustaw(51, "1");
  EXPECT_TRUE(wykazy->GetMagazynyUzytkownika(&zbior));
  ASSERT_EQ(zbior.GetCount(), 2);
  EXPECT_TRUE(zbior.Contains(4));
  EXPECT_TRUE(zbior.Contains(7));
  // Without a set only the answer.
  EXPECT_TRUE(wykazy->GetMagazynyUzytkownika(nullptr));
}

TEST_F(WykazyZUstawieniami, UsersWarehousesPassDatabaseErrorsOn) {
  baza->ExecSQL("drop table Magazyn");
  TVelSetOfIntegers zbior;
  // The set holds one id beforehand; after the failed query it must still have just that one, so a
  // caller does not end up with a half-filled or emptied set.
  zbior.Add(3);
  EXPECT_ANY_THROW(wykazy->GetMagazynyUzytkownika(&zbior));
  EXPECT_EQ(zbior.GetCount(), 1);
}

}  // namespace
